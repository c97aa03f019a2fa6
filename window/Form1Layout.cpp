/*
 * Describes the form as constant tables: its controls, their event handlers, accessible names,
 * copy commands and the controls listed for start-up bounds. The accessors hand the tables out as
 * spans over static storage, so callers may keep them, and nothing here touches a live form. Rows
 * refer to controls by pointers to members of TForm1, which ties the tables together without
 * needing an instance. control() goes the other way, from such a pointer to its layout row, and
 * font() makes the font whose text widths the bounds rely on.
 */
#include "window/Form1Layout.h"

#include "vestrel/BuildSettings.h"

#include <algorithm>
#include <cstdlib>

namespace form1 {

namespace {

using enum Look;

constexpr int Title = 21;
constexpr int Caption = 13;

// Bounds are left, top, width and height. The four upper buttons show how they fit: 191 + 110 =
// 301, and the next starts at 307, a gap of 6; the last ends at 539 + 110 = 649, level with the
// right edge of Image1 at 192 + 457. The final number is -1 for labels and images and otherwise
// runs from 0 to 11 without 6 and 7. Each control has one row, which control() counts on, as it
// returns the first match.
const ControlRow kControls[] = {
    {&TForm1::Label1,
     "Label1",
     {40, 24, 611, 24},
     "                       Произведение гиперболических функций.                      ",
     Title,
     Aqua,
     true,
     -1},
    {&TForm1::Label2,
     "Label2",
     {72, 48, 553, 13},
     "(синус гиперболический, косинус гиперболический, тангенс гиперболический, котангенс "
     "гиперболический.)",
     0,
     MenuHighlightText,
     true,
     -1},
    {&TForm1::Image1, "Image1", {192, 72, 457, 65}, "", 0, Plain, true, -1},
    {&TForm1::Label3, "Label3", {40, 72, 100, 16}, "число функций", Caption, Plain, true, -1},
    {&TForm1::Label4,
     "Label4",
     {40, 240, 611, 24},
     "                             Степени гиперболических функций.                            ",
     Title,
     Aqua,
     true,
     -1},
    {&TForm1::Label5,
     "Label5",
     {248, 264, 264, 13},
     "(синус гиперболический, косинус гиперболический)",
     0,
     HighlightText,
     true,
     -1},
    {&TForm1::Image2, "Image2", {192, 288, 457, 65}, "", 0, Plain, true, -1},
    {&TForm1::Label6, "Label6", {40, 288, 114, 16}, "степень функции", Caption, Plain, true, -1},
    {&TForm1::Image3, "Image3", {40, 104, 105, 97}, "", 0, Plain, true, -1},
    {&TForm1::Image4, "Image4", {40, 312, 105, 121}, "", 0, Plain, false, -1},
    {&TForm1::Image5, "Image5", {40, 104, 51, 75}, "", 0, Plain, false, -1},
    {&TForm1::Label7, "Label7", {40, 184, 113, 13}, "администратор сайта:", 0, Plain, false, -1},
    {&TForm1::Label8, "Label8", {104, 104, 44, 13}, vestrel::kAdminSurname, 0, Plain, false, -1},
    {&TForm1::Label9, "Label9", {104, 128, 55, 13}, vestrel::kAdminGivenName, 0, Plain, false, -1},
    {&TForm1::Label10,
     "Label10",
     {104, 152, 31, 13},
     vestrel::kAdminPatronymic,
     0,
     Plain,
     false,
     -1},
    {&TForm1::ScrollBar1, "ScrollBar1", {192, 144, 457, 17}, "", 0, Plain, true, 0},
    {&TForm1::Edit1, "Edit1", {152, 72, 25, 21}, "1", 0, Plain, true, 1},
    {&TForm1::Button1, "Button1", {191, 184, 110, 25}, "sh", 0, Plain, true, 2},
    {&TForm1::Button2, "Button2", {307, 184, 110, 25}, "ch", 0, Plain, true, 3},
    {&TForm1::Button3, "Button3", {423, 184, 110, 25}, "th", 0, Plain, true, 4},
    {&TForm1::Button4, "Button4", {539, 184, 110, 25}, "cth", 0, Plain, true, 5},
    {&TForm1::Button5, "Button5", {192, 368, 225, 25}, "синус гиперболический", 0, Plain, true, 8},
    {&TForm1::Button6,
     "Button6",
     {424, 368, 225, 25},
     "косинус гиперболический",
     0,
     Plain,
     true,
     9},
    {&TForm1::Edit4, "Edit4", {160, 288, 25, 21}, "1", 0, Plain, true, 10},
    {&TForm1::Edit5,
     "Edit5",
     {44, 208, 105, 21},
     vestrel::kWebAddress,
     0,
     BorderlessMenuBar,
     true,
     11},
};

// Pairs a control with the TForm1 method for its event. Timer1 appears here but has no row in
// kControls, so its slot must not be passed to control().
const EventRow kEvents[] = {
    {&TForm1::Edit1, &TForm1::Edit1Change},    {&TForm1::Button1, &TForm1::Button1Click},
    {&TForm1::Button2, &TForm1::Button2Click}, {&TForm1::Button3, &TForm1::Button3Click},
    {&TForm1::Button4, &TForm1::Button4Click}, {&TForm1::ScrollBar1, &TForm1::ScrollBar1Change},
    {&TForm1::Button5, &TForm1::Button5Click}, {&TForm1::Button6, &TForm1::Button6Click},
    {&TForm1::Edit4, &TForm1::Edit4Change},    {&TForm1::Timer1, &TForm1::Timer1Timer},
};

// Each row fills one of its last two fields and leaves the other null: a text of its own, or the
// label that already names the control, as Label3 does for Edit1. Button1 to Button4 need a text
// because their faces show just sh, ch, th and cth.
const AccessibleRow kAccessibleNames[] = {
    {&TForm1::Image1, "произведение гиперболических функций", nullptr},
    {&TForm1::Image2, "степень гиперболической функции", nullptr},
    {&TForm1::ScrollBar1, "сдвиг формулы", nullptr},
    {&TForm1::Edit1, nullptr, &TForm1::Label3},
    {&TForm1::Edit4, nullptr, &TForm1::Label6},
    {&TForm1::Edit5, "адрес сайта", nullptr},
    {&TForm1::Button1, "синус гиперболический", nullptr},
    {&TForm1::Button2, "косинус гиперболический", nullptr},
    {&TForm1::Button3, "тангенс гиперболический", nullptr},
    {&TForm1::Button4, "котангенс гиперболический", nullptr},
    {&TForm1::Button5, "синус гиперболический", nullptr},
    {&TForm1::Button6, "косинус гиперболический", nullptr},
};

// Ctrl+C copies the upper formula, the one a user most often wants; Shift adds the lower
// panel to each key.
const CopyRow kCopyItems[] = {
    {commands::Panel::Upper, formulas::Format::Text, "Копировать как текст", Qt::CTRL | Qt::Key_C},
    {commands::Panel::Upper, formulas::Format::Latex, "Копировать как LaTeX", Qt::CTRL | Qt::Key_L},
    {commands::Panel::Upper, formulas::Format::Mathml, "Копировать как MathML",
     Qt::CTRL | Qt::Key_M},
    {commands::Panel::Lower, formulas::Format::Text, "Копировать как текст",
     Qt::CTRL | Qt::SHIFT | Qt::Key_C},
    {commands::Panel::Lower, formulas::Format::Latex, "Копировать как LaTeX",
     Qt::CTRL | Qt::SHIFT | Qt::Key_L},
    {commands::Panel::Lower, formulas::Format::Mathml, "Копировать как MathML",
     Qt::CTRL | Qt::SHIFT | Qt::Key_M},
};

// These are the 19 controls whose kControls row has true; the six with false, Image4, Image5 and
// Label7 to Label10, are absent. Keep the two tables in step when a control is added.
const ControlSlot kStartUpBounds[] = {
    &TForm1::Image1,  &TForm1::Image2,  &TForm1::Image3,  &TForm1::Edit1,      &TForm1::Edit4,
    &TForm1::Edit5,   &TForm1::Label1,  &TForm1::Label2,  &TForm1::Label3,     &TForm1::Label4,
    &TForm1::Label5,  &TForm1::Label6,  &TForm1::Button1, &TForm1::Button2,    &TForm1::Button3,
    &TForm1::Button4, &TForm1::Button5, &TForm1::Button6, &TForm1::ScrollBar1,
};

}  // namespace

QFont font(int pixels) {
    QFont font;
    // Fully hinted, the condensed face has the text widths the layout's bounds were made
    // for; the plain face is wider and stands in only where the condensed one is missing.
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    // A size in pixels does not vary with the screen's DPI setting, as one in points would, so the
    // text keeps its proportion to bounds. Qt refuses a size of 0 or less.
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

const char* caption() {
    return "Vestrel (справочник по математике для инженеров)";
}

std::span<const ControlRow> controls() {
    return kControls;
}

std::span<const EventRow> events() {
    return kEvents;
}

std::span<const AccessibleRow> accessibleNames() {
    return kAccessibleNames;
}

// Both panels use the same three captions, so a row has to be told apart by its panel and format,
// not by its text.
std::span<const CopyRow> copyItems() {
    return kCopyItems;
}

std::span<const ControlSlot> startUpBounds() {
    return kStartUpBounds;
}

// Searches the table from the start and returns a reference into it, valid for the whole run.
// There is no result for an unknown slot: the program ends instead, so callers need no check.
const ControlRow& control(const ControlSlot& slot) {
    const auto found = std::find_if(std::begin(kControls), std::end(kControls),
                                    [&slot](const ControlRow& row) { return row.slot == slot; });
    if (found == std::end(kControls)) {
        std::abort();  // a control missing from the layout is a fault of the program itself
    }
    return *found;
}

}  // namespace form1
