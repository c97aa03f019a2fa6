/*
 * Checks that a formula drawn in a panel reaches the clipboard whole by menu, shortcut or direct
 * call, and that copying leaves the window as it was. A test draws with draw(), copies by one of
 * those routes and reads the result back with clipboard(). Copies in different formats are
 * compared through a common form: readable() reduces MathML to its visible tokens, and
 * expectedReadable() converts the closed form's plain text to match. The clipboard is one for the
 * whole application, so a result has to be read before the next copy replaces it.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <functional>
#include <string>
#include <vector>

#include "commands/CopyCommand.h"
#include "families/Builders.h"
#include "limits/Limits.h"
#include "testsupport/ClosedForms.h"
#include "window/CommandButton.h"
#include "window/ImageControl.h"
#include "window/UnitStepScrollBar.h"
#include "window/tests/ClosedFormats.h"
#include "window/tests/WindowFixture.h"

using commands::Panel;
using formulas::Format;

namespace {

// The clipboard type that a MathML copy offers besides its text, and that a text or LaTeX copy
// must not offer.
const QString kMathmlType = QStringLiteral("application/mathml+xml");
// A marker put on the clipboard before a step: if it is still there afterwards, the step copied
// nothing.
const QString kUntouched = QStringLiteral("untouched");

// What the clipboard held at one moment, kept by value so that it outlasts the next copy.
struct Copied {
    QStringList types;
    QString text;
    // Empty when the clipboard does not offer the MathML type.
    QByteArray mathml;
};

// What a reader meets in a copy: for MathML the texts of its tokens in order (the invisible
// function application and times left out, the minus sign as "-") after a check that the
// document is well formed with as many fractions as the plain text has; else the text.
std::string readable(const QString& copied, Format format, const std::string& plain) {
    // LaTeX and plain text are compared character for character, so they pass through unchanged.
    if (format != Format::Mathml) {
        return copied.toStdString();
    }
    QXmlStreamReader reader(copied);
    std::string tokens;
    int fractions = 0;
    while (!reader.atEnd()) {
        // Only start tags matter here: the text inside the token elements is read below, and end
        // tags and the space between elements are skipped.
        if (reader.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QStringView name = reader.name();
        // The comparison counts as 1 when true, so this adds one for each fraction element.
        fractions += name == QLatin1String("mfrac");
        if (name == QLatin1String("mi") || name == QLatin1String("mn") ||
            name == QLatin1String("mo")) {
            // readElementText() reads on to the closing tag and raises a reader error if it meets
            // a child element, so a token with markup inside it ends in the error return below.
            for (const QChar c : reader.readElementText()) {
                if (c == QChar(0x2212)) {
                    tokens += '-';
                } else if (c != QChar(0x2061) && c != QChar(0x2062)) {
                    // Converted to UTF-8, so a character outside ASCII adds more than one byte to
                    // the tokens.
                    tokens += QString(c).toStdString();
                }
            }
        }
    }
    // The loop also ends at the first error, with the tokens read only up to that point, so this
    // has to be asked before they are used.
    if (reader.hasError()) {
        // The fault is returned in place of the tokens, so the caller's comparison fails and
        // prints the reason.
        return "not well formed: " + reader.errorString().toStdString();
    }
    // One fraction at most: "1/4 (...)" has the coefficient's and
    // "(th(x1)+th(x2))/(cth(x1)+cth(x2))" is one as a whole. A text without a slash must give no
    // fraction element.
    const int expectedFractions = plain.find('/') == std::string::npos ? 0 : 1;
    if (fractions != expectedFractions) {
        return std::to_string(fractions) + " fractions";
    }
    return tokens;
}

// The same for the copy the closed form's plain text must give.
std::string expectedReadable(const std::string& plain, Format format) {
    // Only the three formats of kFormats are meant to come here. The display format would fall to
    // the default and get the plain text, so the tests compare it with formatIdentity() instead.
    switch (format) {
        case Format::Latex:
            return closed::latexOf(plain);
        case Format::Mathml:
            return closed::mathmlTokensOf(plain);
        default:
            return plain;
    }
}

// The clipboard owns the data behind the pointer and may drop it when its contents change, so
// everything is copied out at once. Without data the result is all empty.
Copied clipboard() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data == nullptr) {
        return {};
    }
    return {data->formats(), data->text(), data->data(kMathmlType)};
}

// What the window keeps between events and shows, for checking that something changed none
// of it.
struct Snapshot {
    // The state the commands keep, as against what the widgets below show.
    commands::WindowState state;
    QString fields[3];
    int scrollValue;
    int scrollMaximum;
    QImage panels[2];
    // The formulas behind the pictures, so a change shows even if the panel was not drawn again.
    std::string formulas[2];
    bool visible[7];

    // Compares member by member, the arrays element by element and the images by their pixels. A
    // member added above is compared without further work here.
    bool operator==(const Snapshot&) const = default;
};

// Reads the window without sending it events, so that taking a snapshot does not itself disturb
// what is compared.
Snapshot snapshot(const MainWindow& form) {
    // A panel without a formula gives "none", so a formula that appears or disappears also counts
    // as a change.
    const auto text = [&form](Panel panel) {
        return commands::copyFormula(form.commands(), panel, Format::Internal).value_or("none");
    };
    // The values follow the order of Snapshot's members, so the two have to be changed together.
    // copy() gives the images pixels of their own, which a later drawing into the panels cannot
    // alter.
    return {
        form.commands().state(),
        {form.widgets().factorsField->text(), form.widgets().exponentField->text(),
         form.widgets().webAddressField->text()},
        form.widgets().formulaScrollBar->value(),
        form.widgets().formulaScrollBar->maximum(),
        {form.widgets().upperPanel->picture().copy(), form.widgets().lowerPanel->picture().copy()},
        {text(Panel::Upper), text(Panel::Lower)},
        {form.widgets().startupPicture->isVisible(), form.widgets().banner->isVisible(),
         form.widgets().portrait->isVisible(), form.widgets().adminCaption->isVisible(),
         form.widgets().adminSurname->isVisible(), form.widgets().adminGivenName->isVisible(),
         form.widgets().adminPatronymic->isVisible()}};
}

// Starts each test with an active window and the marker on the clipboard.
class CopyTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->activateWindow();
        // Qt matches shortcuts only in the active window, so the key tests would fail without this
        // wait. If it fails here, the test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QApplication::clipboard()->setText(kUntouched);
    }

    // Triggers the action directly, without menu or keys, for tests that care about what is copied
    // and not how. Without a third argument the action copies the right side alone.
    void copy(Panel panel, Format format) { form->copyAction(panel, format)->trigger(); }

    // The user right-clicks the control; the menu that opens, or none. (The window system
    // makes this event of a right click; QTest's clicks go to the widget directly.)
    QMenu* rightClick(QWidget* control, QPoint at = QPoint(200, 30)) {
        // The event carries the point twice, in the control's coordinates and on the screen.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, control->mapToGlobal(at));
        // Returns only when the event has been handled, so the menu has to open without blocking
        // for the next line to be reached.
        QApplication::sendEvent(control, &event);
        // Null when no popup is open, and also when the open popup is not a menu.
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // Puts n in the field and presses the button. Afterwards the clipboard holds the marker and
    // not n, so a test can go straight on to check whether a copy took place.
    void draw(CommandButton* button, QLineEdit* field, int n) {
        paste(field, QString::number(n));
        QApplication::clipboard()->setText(kUntouched);  // the paste went through it
        click(button);
    }
};

// Each command with its formula for an n as plain text, from the closed forms, and as its
// builder makes it, for the copies of the whole identity.
struct Command {
    const char* name;
    // Pointers to members, because the table is made once while each test has a form of its own; a
    // test applies them to that form's widgets.
    CommandButton* WindowWidgets::*button;
    QLineEdit* WindowWidgets::*field;
    Panel panel;
    // The tests run n from 1 up to and including this.
    int largestN;
    // The expected formula worked out apart from the builders, so it can tell a wrong formula from
    // a right one.
    std::function<std::string(int)> plain;
    // Uses the builders themselves, so a comparison with it shows that the copy is complete and in
    // the right format, but not that the formula is true.
    std::function<families::Identity(int)> builtForTheIdentity;
};

// For sh and n = 3 the coefficient is 2^2 = 4 and the sum has four terms, which gives "1/4
// (sh(x1+x2+x3)-...)".
std::string productText(bool ch, int n) {
    return closed::plainText(closed::coefficient(n), closed::productSum(ch, n));
}

std::string powerText(bool ch, int n) {
    return closed::plainText(closed::coefficient(n), closed::powerSum(ch, n));
}

// The identities are dereferenced without a check, so each row may be called only with an n its
// builder accepts, from 1 to its limit.
const Command kCommands[] = {
    {"sh", &WindowWidgets::shProductButton, &WindowWidgets::factorsField, Panel::Upper,
     limits::kMaxProductFactors, [](int n) { return productText(false, n); },
     [](int n) { return *families::productIdentity(families::Function::Sh, n).identity; }},
    {"ch", &WindowWidgets::chProductButton, &WindowWidgets::factorsField, Panel::Upper,
     limits::kMaxProductFactors, [](int n) { return productText(true, n); },
     [](int n) { return *families::productIdentity(families::Function::Ch, n).identity; }},
    {"th", &WindowWidgets::thQuotientButton, &WindowWidgets::factorsField, Panel::Upper,
     limits::kMaxQuotientFactors, [](int n) { return closed::quotientText(true, n); },
     [](int n) { return *families::quotientIdentity(families::Function::Th, n).identity; }},
    {"cth", &WindowWidgets::cthQuotientButton, &WindowWidgets::factorsField, Panel::Upper,
     limits::kMaxQuotientFactors, [](int n) { return closed::quotientText(false, n); },
     [](int n) { return *families::quotientIdentity(families::Function::Cth, n).identity; }},
    {"sh^n", &WindowWidgets::shPowerButton, &WindowWidgets::exponentField, Panel::Lower,
     limits::kMaxPowerExponent, [](int n) { return powerText(false, n); },
     [](int n) { return *families::powerIdentity(families::Function::Sh, n).identity; }},
    {"ch^n", &WindowWidgets::chPowerButton, &WindowWidgets::exponentField, Panel::Lower,
     limits::kMaxPowerExponent, [](int n) { return powerText(true, n); },
     [](int n) { return *families::powerIdentity(families::Function::Ch, n).identity; }},
};

// In the order of the first three menu items: TheMenuItemsCopyFromTheMenuByKeyboard uses the
// item's number as an index here.
const Format kFormats[] = {Format::Text, Format::Latex, Format::Mathml};

}  // namespace

// For each command and n the whole identity is copied first in two formats, then the right side in
// three. Each result is read before the next copy.
TEST_F(CopyTest, EveryKindAndEveryNIsCopiedWholeInEachFormat) {
    for (const Command& command : kCommands) {
        for (int n = 1; n <= command.largestN; ++n) {
            SCOPED_TRACE(std::string(command.name) + " " + std::to_string(n));
            draw(form->widgets().*command.button, form->widgets().*command.field, n);
            // Scrolled on, the panel shows only the end of a product; the copy is whole.
            dragTo(form->widgets().formulaScrollBar->maximum());
            const std::string plain = command.plain(n);
            const families::Identity expected = command.builtForTheIdentity(n);
            // The whole identity, a display with both sides and MathML in one element: a same-code
            // comparison with the writers, which tools' tests hold against pdflatex and MPFR.
            form->copyFormula(command.panel, Format::LatexDisplay, formulas::Sides::Both);
            EXPECT_EQ(
                clipboard().text.toStdString(),
                formulas::formatIdentity(expected, Format::LatexDisplay, formulas::Sides::Both));
            form->copyFormula(command.panel, Format::Mathml, formulas::Sides::Both);
            const Copied identity = clipboard();
            EXPECT_EQ(identity.mathml.toStdString(),
                      formulas::formatIdentity(expected, Format::Mathml, formulas::Sides::Both));
            // Exactly one equals sign, so the "=" put before the right side below can match only
            // the one that joins the two sides.
            EXPECT_EQ(identity.text.count("<mo>=</mo>"), 1);
            // Its right side read token by token is the closed form's.
            const std::string tokens = readable(identity.text, Format::Mathml, plain);
            const std::string right = "=" + closed::mathmlTokensOf(plain);
            // The size is compared first for two reasons: it shows that there is a left side, and
            // it keeps the unsigned subtraction after it from wrapping round when the tokens are
            // too short.
            EXPECT_TRUE(tokens.size() > right.size() &&
                        tokens.compare(tokens.size() - right.size(), right.size(), right) == 0)
                << tokens;
            for (const Format format : kFormats) {
                copy(command.panel, format);
                const Copied got = clipboard();
                EXPECT_EQ(readable(got.text, format, plain), expectedReadable(plain, format));
                if (format == Format::Mathml) {
                    // The typed data and the text must be the same document, so a program gets the
                    // same formula whichever it asks for.
                    EXPECT_EQ(got.mathml, got.text.toUtf8());
                    EXPECT_TRUE(got.text.startsWith("<math "));
                } else {
                    // The copy before this loop was MathML, so the first turn also shows that a
                    // text copy clears the type the last one left.
                    EXPECT_FALSE(got.types.contains(kMathmlType));
                }
            }
        }
    }
}

// The expected texts are written out here, so they hold even if the closed forms and the window
// went wrong in the same way.
TEST_F(CopyTest, CopiesMatchWhatVestrelFormulaPrints) {
    // The signs of x2 and x3 run ++, +-, -+, --, and each term takes their product as its own
    // sign: +, -, -, +.
    draw(form->widgets().shProductButton, form->widgets().factorsField, 3);
    copy(Panel::Upper, Format::Text);
    EXPECT_EQ(clipboard().text, "1/4 (sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3)+sh(x1-x2-x3))");
    // A third factor is cut off the quotient.
    draw(form->widgets().thQuotientButton, form->widgets().factorsField, 3);
    copy(Panel::Upper, Format::Text);
    EXPECT_EQ(clipboard().text, "(th(x1)+th(x2))/(cth(x1)+cth(x2))");
    copy(Panel::Upper, Format::Latex);
    EXPECT_EQ(clipboard().text,
              "\\frac{\\operatorname{th}(x_{1})+\\operatorname{th}(x_{2})}{\\operatorname{cth}(x_"
              "{1})+\\operatorname{cth}(x_{2})}");
    // Of the eight sign choices, four give the multiple 2 or -2, three give 0 and one gives 4.
    // Since ch is even and ch(0) = 1, that makes 4ch(2x)+3+ch(4x), in the order in which the
    // multiples first occur.
    draw(form->widgets().chPowerButton, form->widgets().exponentField, 4);
    copy(Panel::Lower, Format::Latex);
    EXPECT_EQ(clipboard().text,
              "\\frac{1}{8}\\left(4\\operatorname{ch}(2x)+3+\\operatorname{ch}(4x)\\right)");
    // The upper panel still holds its quotient after a power.
    copy(Panel::Upper, Format::Text);
    EXPECT_EQ(clipboard().text, "(th(x1)+th(x2))/(cth(x1)+cth(x2))");
}

TEST_F(CopyTest, RightClickOpensThePanelsMenuInRussianWithItsShortcuts) {
    // In menu order, which is also the order of the keys below: item i must have text i and
    // shortcut i.
    const char* const items[] = {"Копировать как текст", "Копировать как LaTeX",
                                 "Копировать как MathML", "Копировать тождество как LaTeX",
                                 "Копировать тождество как MathML"};
    const struct {
        Panel panel;
        ImageControl* WindowWidgets::*image;
        QKeySequence keys[5];
    } menus[] = {
        {Panel::Upper,
         &WindowWidgets::upperPanel,
         {QKeySequence("Ctrl+C"), QKeySequence("Ctrl+L"), QKeySequence("Ctrl+M"),
          QKeySequence("Ctrl+D"), QKeySequence("Ctrl+I")}},
        {Panel::Lower,
         &WindowWidgets::lowerPanel,
         {QKeySequence("Ctrl+Shift+C"), QKeySequence("Ctrl+Shift+L"), QKeySequence("Ctrl+Shift+M"),
          QKeySequence("Ctrl+Shift+D"), QKeySequence("Ctrl+Shift+I")}},
    };
    for (const auto& m : menus) {
        QMenu* menu = rightClick(form->widgets().*m.image);
        ASSERT_NE(menu, nullptr);
        // The menu the user sees is the one panelMenu() returns, so what other tests learn from
        // its actions holds for the right click too.
        EXPECT_EQ(menu, form->panelMenu(m.panel));
        const QList<QAction*> actions = menu->actions();
        ASSERT_EQ(actions.size(), 5);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(items[i]));
            EXPECT_EQ(actions[i]->shortcut(), m.keys[i]);
            // Some platforms hide shortcuts in context menus unless the action asks for them.
            EXPECT_TRUE(actions[i]->isShortcutVisibleInContextMenu());
        }
        // rightClick() returns whatever popup is active, so a menu left open would be taken for
        // the next one.
        menu->close();
    }
    // Elsewhere in the window a right click opens nothing.
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.get(), form->widgets().startupPicture, form->widgets().productTitle,
             form->widgets().shProductButton, form->widgets().formulaScrollBar}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // The point is near the corner, as the default one could lie outside a small control. Qt
        // passes an ignored context menu event on to the parent, so null also means that no parent
        // opened a menu.
        EXPECT_EQ(rightClick(control, QPoint(3, 3)), nullptr);
    }
}

TEST_F(CopyTest, ItemsAndShortcutsDoNothingWhileThePanelShowsNoFormula) {
    // The items' states in menu order; comparing them with a vector of five also checks their
    // number.
    const auto enabled = [this](Panel panel) {
        std::vector<bool> states;
        for (QAction* action : form->panelMenu(panel)->actions()) {
            states.push_back(action->isEnabled());
        }
        return states;
    };
    const std::vector<bool> off(5, false);
    const std::vector<bool> on(5, true);
    EXPECT_EQ(enabled(Panel::Upper), off);
    EXPECT_EQ(enabled(Panel::Lower), off);
    QMenu* menu = rightClick(form->widgets().upperPanel);
    ASSERT_NE(menu, nullptr);
    // No item is chosen beforehand, so Return alone could not set one off.
    EXPECT_EQ(menu->activeAction(), nullptr);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    menu->close();
    for (const QKeyCombination keys :
         {Qt::ControlModifier | Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_M}) {
        QTest::keyClick(form->widgets().formulaScrollBar, keys.key(), keys.keyboardModifiers());
    }
    EXPECT_EQ(clipboard().text, kUntouched);

    // An empty field draws nothing, and the items stay off.
    empty(form->widgets().factorsField);
    // Clicked directly, because draw() would first paste a number into the field.
    click(form->widgets().shProductButton);
    EXPECT_EQ(enabled(Panel::Upper), off);

    draw(form->widgets().shProductButton, form->widgets().factorsField, 2);
    EXPECT_EQ(enabled(Panel::Upper), on);
    EXPECT_EQ(enabled(Panel::Lower), off);
    // The upper panel has a formula by now, but the lower panel's keys must not fall back on it.
    // draw() has put the marker back, so it shows whether they did.
    QTest::keyClick(form->widgets().shProductButton, Qt::Key_C,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard().text, kUntouched);
    draw(form->widgets().shPowerButton, form->widgets().exponentField, 2);
    EXPECT_EQ(enabled(Panel::Lower), on);
}

// Both panels hold formulas, and different ones, so a shortcut that copied the wrong panel's would
// be caught.
TEST_F(CopyTest, ShortcutsCopyTheirPanelsFormulaFromAnywhereInTheWindow) {
    draw(form->widgets().chProductButton, form->widgets().factorsField, 3);
    draw(form->widgets().shPowerButton, form->widgets().exponentField, 5);
    const std::string upper = productText(true, 3);
    const std::string lower = powerText(false, 5);
    const families::Identity upperBuilt =
        *families::productIdentity(families::Function::Ch, 3).identity;
    const families::Identity lowerBuilt =
        *families::powerIdentity(families::Function::Sh, 5).identity;
    const struct {
        QKeyCombination keys;
        // Also marks the panel: the loop compares this pointer with &upper to choose the built
        // identity and the menu.
        const std::string* formula;
        Format format;
        // Rows that leave this out copy the right side alone.
        formulas::Sides sides = formulas::Sides::Right;
    } cases[] = {
        {Qt::ControlModifier | Qt::Key_C, &upper, Format::Text},
        {Qt::ControlModifier | Qt::Key_L, &upper, Format::Latex},
        {Qt::ControlModifier | Qt::Key_M, &upper, Format::Mathml},
        {Qt::ControlModifier | Qt::Key_D, &upper, Format::LatexDisplay, formulas::Sides::Both},
        {Qt::ControlModifier | Qt::Key_I, &upper, Format::Mathml, formulas::Sides::Both},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_C, &lower, Format::Text},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_L, &lower, Format::Latex},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_M, &lower, Format::Mathml},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_D, &lower, Format::LatexDisplay,
         formulas::Sides::Both},
        {Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_I, &lower, Format::Mathml,
         formulas::Sides::Both},
    };
    for (QWidget* focus : std::initializer_list<QWidget*>{
             form->widgets().formulaScrollBar, form->widgets().chPowerButton,
             form->widgets().exponentField, form->widgets().factorsField}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(focus->objectName().toStdString() + " " +
                         QKeySequence(c.keys).toString().toStdString());
            // Set again for each case, so that the copy made by the case before cannot pass for
            // this one.
            QApplication::clipboard()->setText(kUntouched);
            // Focus given this way does not select a field's text, as Tab would, so Ctrl+C in a
            // field still goes to the panel.
            focus->setFocus();
            QTest::keyClick(focus, c.keys.key(), c.keys.keyboardModifiers());
            if (c.sides == formulas::Sides::Both) {
                // The whole identity: a same-code comparison with the writers.
                const families::Identity& built = c.formula == &upper ? upperBuilt : lowerBuilt;
                EXPECT_EQ(clipboard().text.toStdString(),
                          formulas::formatIdentity(built, c.format, c.sides));
            } else {
                EXPECT_EQ(readable(clipboard().text, c.format, *c.formula),
                          expectedReadable(*c.formula, c.format));
            }
            // The item in the menu shows the same keys.
            const Panel panel = c.formula == &upper ? Panel::Upper : Panel::Lower;
            EXPECT_EQ(form->copyAction(panel, c.format, c.sides)->shortcut(), QKeySequence(c.keys));
        }
    }
}

TEST_F(CopyTest, CtrlCInAFieldCopiesItsSelectionWhenThereIsOne) {
    draw(form->widgets().shProductButton, form->widgets().factorsField, 3);
    // The lower panel is filled too, to show that a plain Ctrl+C takes the upper formula even in
    // the exponent field.
    draw(form->widgets().chPowerButton, form->widgets().exponentField, 12);
    const std::string upper = productText(false, 3);
    for (QLineEdit* field : {form->widgets().factorsField, form->widgets().exponentField,
                             form->widgets().webAddressField}) {
        SCOPED_TRACE(field->objectName().toStdString());
        field->setFocus();
        field->deselect();
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        // Before this the clipboard held the marker or the last field's selection, so only a new
        // copy can give the formula.
        EXPECT_EQ(clipboard().text.toStdString(), upper);

        // Selects up to two characters; a shorter text such as "3" is selected whole.
        field->setSelection(0, 2);
        const QString selected = field->selectedText();
        ASSERT_FALSE(selected.isEmpty());
        QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard().text, selected);
    }
    EXPECT_EQ(form->widgets().exponentField->text(), "12");
}

TEST_F(CopyTest, OpeningTheMenuAndCopyingChangeNothingInTheWindow) {
    draw(form->widgets().thQuotientButton, form->widgets().factorsField, 2);
    // Scrolled away from the start, so a copy that moved the panel back would show in the
    // snapshot.
    dragTo(40);
    draw(form->widgets().chPowerButton, form->widgets().exponentField, 4);
    clock->set("01.07.2010");  // the banner's days: the timer has a state to keep
    // The form looks at the date when the timer ticks, so the clock has to be set first.
    tickPromotionTimer(*form);
    // Throws away the drawings made so far, so that the check at the end sees only those caused by
    // menus and copying.
    takeDrawings();
    const Snapshot before = snapshot(*form);

    for (ImageControl* image : {form->widgets().upperPanel, form->widgets().lowerPanel}) {
        QMenu* menu = rightClick(image);
        ASSERT_NE(menu, nullptr);
        // Compared while the menu is still open, since opening it must change nothing either.
        EXPECT_EQ(snapshot(*form), before);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);  // the first item: copy as text
        EXPECT_FALSE(menu->isVisible());
    }
    copy(Panel::Upper, Format::Mathml);
    copy(Panel::Lower, Format::Latex);
    QTest::keyClick(form->widgets().formulaScrollBar, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(form->widgets().chProductButton, Qt::Key_M,
                    Qt::ControlModifier | Qt::ShiftModifier);

    EXPECT_EQ(snapshot(*form), before);
    EXPECT_TRUE(takeDrawings().empty());
    // The last keys belong to the lower panel's MathML. This shows that copying did happen, so the
    // unchanged snapshot is no empty result.
    EXPECT_EQ(readable(clipboard().text, Format::Mathml, powerText(true, 4)),
              expectedReadable(powerText(true, 4), Format::Mathml));
}

TEST_F(CopyTest, TheMenuItemsCopyFromTheMenuByKeyboard) {
    draw(form->widgets().cthQuotientButton, form->widgets().factorsField, 2);
    const std::string expected = closed::quotientText(false, 2);
    for (int item = 0; item < 3; ++item) {
        QMenu* menu = rightClick(form->widgets().upperPanel);
        ASSERT_NE(menu, nullptr);
        // With nothing chosen at first, the first Down reaches item 0, so item 2 takes three
        // presses.
        for (int i = 0; i <= item; ++i) {
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QTest::keyClick(menu, Qt::Key_Return);
        // The three formats give different texts, so a copy left from the turn before would not
        // match.
        EXPECT_EQ(readable(clipboard().text, kFormats[item], expected),
                  expectedReadable(expected, kFormats[item]));
    }
    // The menu key opens the menu of the section the focus is in.
    for (const auto& [focus, panel] :
         {std::pair<QWidget*, Panel>{form->widgets().chPowerButton, Panel::Lower},
          {form->widgets().shPowerButton, Panel::Lower},
          {form->widgets().formulaScrollBar, Panel::Upper},
          {form->widgets().chProductButton, Panel::Upper}}) {
        focus->setFocus();
        // The reason is the keyboard this time: the same event from the mouse opens nothing on a
        // button, as the right-click test checks.
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(2, 2),
                                focus->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(focus, &event);
        EXPECT_EQ(QApplication::activePopupWidget(), form->panelMenu(panel));
        // A failed check does not stop the loop, so there may be no popup to close. One left open
        // would be found again in the next turn.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }
}
