/*
 * Keeps the main window's layout in constant tables and answers questions about them. A row names
 * its control by a pointer to a member of WindowWidgets, so the tables need no widget to exist;
 * widgetOf() turns such a slot into the real widget, and control() finds the row that belongs to
 * it. Texts are only marked for translation in the tables and go through translated() when they
 * are shown. The accessors hand out spans over static arrays, so nothing is copied and the rows
 * stay valid while the program runs. font() and palette() supply the face and the colours.
 */
#include "window/MainWindowLayout.h"

#include "vestrel/BuildSettings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>

#include "window/ImageControl.h"
#include "window/UnitStepScrollBar.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace layout {

namespace {

using enum Look;
using Widgets = WindowWidgets;

// Character heights in pixels for the fontPixels column; rows with 0 there take the window's font
// instead.
constexpr int Title = 21;
constexpr int Caption = 13;

// One row per control, in the order of creation, under its name on the form.
// clang-format off
const ControlRow kControls[] = {
    {&Widgets::productTitle, "Label1", {40, 24, 611, 24}, QT_TRANSLATE_NOOP("MainWindow", "                       Произведение гиперболических функций.                      "), Title, Aqua, true, -1},
    {&Widgets::productSubtitle, "Label2", {72, 48, 553, 13}, QT_TRANSLATE_NOOP("MainWindow", "(синус гиперболический, косинус гиперболический, тангенс гиперболический, котангенс гиперболический.)"), 0, MenuHighlightText, true, -1},
    {&Widgets::upperPanel, "Image1", {192, 72, 457, 65}, "", 0, Plain, true, -1},
    {&Widgets::factorsCaption, "Label3", {40, 72, 100, 16}, QT_TRANSLATE_NOOP("MainWindow", "число функций"), Caption, Plain, true, -1},
    {&Widgets::powerTitle, "Label4", {40, 240, 611, 24}, QT_TRANSLATE_NOOP("MainWindow", "                             Степени гиперболических функций.                            "), Title, Aqua, true, -1},
    {&Widgets::powerSubtitle, "Label5", {248, 264, 264, 13}, QT_TRANSLATE_NOOP("MainWindow", "(синус гиперболический, косинус гиперболический)"), 0, HighlightText, true, -1},
    {&Widgets::lowerPanel, "Image2", {192, 288, 457, 65}, "", 0, Plain, true, -1},
    {&Widgets::exponentCaption, "Label6", {40, 288, 114, 16}, QT_TRANSLATE_NOOP("MainWindow", "степень функции"), Caption, Plain, true, -1},
    {&Widgets::startupPicture, "Image3", {40, 104, 105, 97}, "", 0, Plain, true, -1},
    {&Widgets::banner, "Image4", {40, 312, 105, 121}, "", 0, Plain, false, -1},
    {&Widgets::portrait, "Image5", {40, 104, 51, 75}, "", 0, Plain, false, -1},
    {&Widgets::adminCaption, "Label7", {40, 184, 113, 13}, QT_TRANSLATE_NOOP("MainWindow", "администратор сайта:"), 0, Plain, false, -1},
    {&Widgets::adminSurname, "Label8", {104, 104, 44, 13}, vestrel::kAdminSurname, 0, Plain, false, -1},
    {&Widgets::adminGivenName, "Label9", {104, 128, 55, 13}, vestrel::kAdminGivenName, 0, Plain, false, -1},
    {&Widgets::adminPatronymic, "Label10", {104, 152, 31, 13}, vestrel::kAdminPatronymic, 0, Plain, false, -1},
    {&Widgets::formulaScrollBar, "ScrollBar1", {192, 144, 457, 17}, "", 0, Plain, true, 0},
    {&Widgets::factorsField, "Edit1", {152, 72, 25, 21}, "1", 0, Plain, true, 1},
    {&Widgets::shProductButton, "Button1", {191, 184, 110, 25}, "sh", 0, Plain, true, 2},
    {&Widgets::chProductButton, "Button2", {307, 184, 110, 25}, "ch", 0, Plain, true, 3},
    {&Widgets::thQuotientButton, "Button3", {423, 184, 110, 25}, "th", 0, Plain, true, 4},
    {&Widgets::cthQuotientButton, "Button4", {539, 184, 110, 25}, "cth", 0, Plain, true, 5},
    {&Widgets::shPowerButton, "Button5", {192, 368, 225, 25}, QT_TRANSLATE_NOOP("MainWindow", "синус гиперболический"), 0, Plain, true, 8},
    {&Widgets::chPowerButton, "Button6", {424, 368, 225, 25}, QT_TRANSLATE_NOOP("MainWindow", "косинус гиперболический"), 0, Plain, true, 9},
    {&Widgets::exponentField, "Edit4", {160, 288, 25, 21}, "1", 0, Plain, true, 10},
    {&Widgets::webAddressField, "Edit5", {44, 208, 105, 21}, vestrel::kWebAddress, 0, BorderlessMenuBar, true, 11},
};
// clang-format on

const AccessibleRow kAccessibleNames[] = {
    {&Widgets::upperPanel, QT_TRANSLATE_NOOP("MainWindow", "произведение гиперболических функций"),
     nullptr},
    {&Widgets::lowerPanel, QT_TRANSLATE_NOOP("MainWindow", "степень гиперболической функции"),
     nullptr},
    {&Widgets::formulaScrollBar, QT_TRANSLATE_NOOP("MainWindow", "сдвиг формулы"), nullptr},
    {&Widgets::factorsField, nullptr, &Widgets::factorsCaption},
    {&Widgets::exponentField, nullptr, &Widgets::exponentCaption},
    {&Widgets::webAddressField, QT_TRANSLATE_NOOP("MainWindow", "адрес сайта"), nullptr},
    {&Widgets::shProductButton, QT_TRANSLATE_NOOP("MainWindow", "синус гиперболический"), nullptr},
    {&Widgets::chProductButton, QT_TRANSLATE_NOOP("MainWindow", "косинус гиперболический"),
     nullptr},
    {&Widgets::thQuotientButton, QT_TRANSLATE_NOOP("MainWindow", "тангенс гиперболический"),
     nullptr},
    {&Widgets::cthQuotientButton, QT_TRANSLATE_NOOP("MainWindow", "котангенс гиперболический"),
     nullptr},
    {&Widgets::shPowerButton, QT_TRANSLATE_NOOP("MainWindow", "синус гиперболический"), nullptr},
    {&Widgets::chPowerButton, QT_TRANSLATE_NOOP("MainWindow", "косинус гиперболический"), nullptr},
};

// Ctrl+C copies the upper formula, the one a user most often wants; Shift adds the lower
// panel to each key.
const CopyRow kCopyItems[] = {
    {commands::Panel::Upper, formulas::Format::Text,
     QT_TRANSLATE_NOOP("MainWindow", "Копировать как текст"), Qt::CTRL | Qt::Key_C},
    {commands::Panel::Upper, formulas::Format::Latex,
     QT_TRANSLATE_NOOP("MainWindow", "Копировать как LaTeX"), Qt::CTRL | Qt::Key_L},
    {commands::Panel::Upper, formulas::Format::Mathml,
     QT_TRANSLATE_NOOP("MainWindow", "Копировать как MathML"), Qt::CTRL | Qt::Key_M},
    {commands::Panel::Upper, formulas::Format::LatexDisplay,
     QT_TRANSLATE_NOOP("MainWindow", "Копировать тождество как LaTeX"), Qt::CTRL | Qt::Key_D,
     formulas::Sides::Both},
    {commands::Panel::Upper, formulas::Format::Mathml,
     QT_TRANSLATE_NOOP("MainWindow", "Копировать тождество как MathML"), Qt::CTRL | Qt::Key_I,
     formulas::Sides::Both},
    {commands::Panel::Lower, formulas::Format::Text,
     QT_TRANSLATE_NOOP("MainWindow", "Копировать как текст"), Qt::CTRL | Qt::SHIFT | Qt::Key_C},
    {commands::Panel::Lower, formulas::Format::Latex,
     QT_TRANSLATE_NOOP("MainWindow", "Копировать как LaTeX"), Qt::CTRL | Qt::SHIFT | Qt::Key_L},
    {commands::Panel::Lower, formulas::Format::Mathml,
     QT_TRANSLATE_NOOP("MainWindow", "Копировать как MathML"), Qt::CTRL | Qt::SHIFT | Qt::Key_M},
    {commands::Panel::Lower, formulas::Format::LatexDisplay,
     QT_TRANSLATE_NOOP("MainWindow", "Копировать тождество как LaTeX"),
     Qt::CTRL | Qt::SHIFT | Qt::Key_D, formulas::Sides::Both},
    {commands::Panel::Lower, formulas::Format::Mathml,
     QT_TRANSLATE_NOOP("MainWindow", "Копировать тождество как MathML"),
     Qt::CTRL | Qt::SHIFT | Qt::Key_I, formulas::Sides::Both},
};

// These nineteen are the controls whose rows start visible; the banner, the portrait and the four
// admin labels, created hidden, are left out. The order is its own, panels first and scroll bar
// last, and differs from the order of creation. Only slots stand here: the rectangles are in
// kControls, so a control is moved by editing its row there.
const ControlSlot kStartUpBounds[] = {
    &Widgets::upperPanel,        &Widgets::lowerPanel,      &Widgets::startupPicture,
    &Widgets::factorsField,      &Widgets::exponentField,   &Widgets::webAddressField,
    &Widgets::productTitle,      &Widgets::productSubtitle, &Widgets::factorsCaption,
    &Widgets::powerTitle,        &Widgets::powerSubtitle,   &Widgets::exponentCaption,
    &Widgets::shProductButton,   &Widgets::chProductButton, &Widgets::thQuotientButton,
    &Widgets::cthQuotientButton, &Widgets::shPowerButton,   &Widgets::chPowerButton,
    &Widgets::formulaScrollBar,
};

}  // namespace

// `pixels` must be above zero, because Qt refuses other pixel sizes. A row's fontPixels of 0
// therefore has to be replaced by kWindowFontPixels before it gets here.
QFont font(int pixels) {
    QFont font;
    // Fully hinted, the condensed face has the text widths the layout's bounds were made
    // for; the plain face is wider and stands in only where the condensed one is missing.
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    // A size in pixels rather than points keeps the text height independent of the screen's
    // logical DPI, in step with the bounds, which are fixed numbers too.
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// The factory hands the style over to its caller, so the unique_ptr deletes it on return; the
// palette is a value of its own and outlives it. Fusion is built into Qt Widgets, so it is found
// whatever style the system uses.
QPalette palette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette palette = fusion->standardPalette();
    // Without a group, color() reads the current group and setColor() writes all three, so the
    // window's background is the same whether it is active, inactive or disabled.
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    // A colour the widget's palette sets itself does not follow the application's palette.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // NColorRoles is the number of roles, not a role, so the loop stops before it. Counting up
        // to it also takes in roles that a newer Qt adds.
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            // Writing a brush back unchanged looks idle, but setBrush() also marks the role as set
            // in the palette's resolve mask. Qt fills unmarked roles from the parent's or the
            // application's palette, so without this loop the system's colours could come through.
            palette.setBrush(group, colorRole, palette.brush(group, colorRole));
        }
    }
    return palette;
}

// QT_TRANSLATE_NOOP marks the literal for lupdate and yields it as it stands, so the result is
// still the Russian source text and has to go through translated() before it is shown.
const char* caption() {
    return QT_TRANSLATE_NOOP("MainWindow", "Vestrel (справочник по математике для инженеров)");
}

// The context must be the same "MainWindow" as in the QT_TRANSLATE_NOOP marks; under another name
// the lookup would find nothing and Qt would return the source text. Unmarked texts such as "sh"
// or "1" come back unchanged in the same way.
QString translated(const char* text) {
    return QCoreApplication::translate("MainWindow", text);
}

std::span<const ControlRow> controls() {
    return kControls;
}

std::span<const AccessibleRow> accessibleNames() {
    return kAccessibleNames;
}

std::span<const CopyRow> copyItems() {
    return kCopyItems;
}

std::span<const ControlSlot> startUpBounds() {
    return kStartUpBounds;
}

// Slots compare first by the kind of widget they hold, then by the member itself. For
// exponentField the search passes the rows of labels, panels and buttons on kind, passes
// factorsField, also a QLineEdit, on the member, and stops at "Edit4". The reference points into
// the static table, so it may be kept.
const ControlRow& control(const ControlSlot& slot) {
    const auto found = std::find_if(std::begin(kControls), std::end(kControls),
                                    [&slot](const ControlRow& row) { return row.slot == slot; });
    // Dereferencing the end would read past the table. std::abort() stops the program in every
    // build, where an assert would vanish under NDEBUG.
    if (found == std::end(kControls)) {
        std::abort();  // a control missing from the layout is a fault of the program itself
    }
    return *found;
}

QWidget* widgetOf(const WindowWidgets& widgets, const ControlSlot& slot) {
    // std::visit needs one return type for all alternatives, so the lambda names QWidget* instead
    // of letting each kind return its own pointer. That conversion needs the full widget classes,
    // which is why their headers are included above. The result is whatever the member holds now,
    // so the widgets must have been created first.
    return std::visit([&widgets](auto member) -> QWidget* { return widgets.*member; }, slot);
}

}  // namespace layout
