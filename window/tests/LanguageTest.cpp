/*
 * Checks that the window, its menus, its help and its screen reader names appear in the language
 * this run expects, Russian or English. The program's main installs the translation before a test
 * opens a window, and ends the run if the locale chose another one, so the tests can rely on it.
 * The tables hold both languages side by side, and one helper picks the column. Further tests
 * measure where the titles stand on a grabbed image, check that formulas keep their notation, and
 * try the choice of language on fixed lists without a window.
 */
#include <gtest/gtest.h>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextBrowser>
#include <cstdlib>
#include <string>

#include "commands/PanelFormula.h"
#include "window/HelpWindow.h"
#include "window/ImageControl.h"
#include "window/Translation.h"
#include "window/UnitStepScrollBar.h"
#include "window/tests/WindowFixture.h"

// This program runs once per system language (see CMakeLists.txt): VESTREL_EXPECTED_LANGUAGE
// says which texts the window must show under the environment's locale.

namespace {

// Only the exact value "en" means English. An unset variable or another value selects the Russian
// texts.
bool english() {
    const char* expected = std::getenv("VESTREL_EXPECTED_LANGUAGE");
    return expected != nullptr && std::string(expected) == "en";
}

// One row serves both runs. The strings are compared whole, so the blanks that pad some Russian
// labels are part of the expected text.
struct TextCase {
    const char* control;  // object name on the form
    const char* russian;
    const char* english;
};

// Every text of the window that has words, as a user sees it in each language.
const TextCase kTexts[] = {
    {"Form1", "Vestrel (справочник по математике для инженеров)",
     "Vestrel (a mathematics reference for engineers)"},
    {"Label1", "                       Произведение гиперболических функций.                      ",
     "Products of hyperbolic functions."},
    {"Label2",
     "(синус гиперболический, косинус гиперболический, тангенс гиперболический, котангенс "
     "гиперболический.)",
     "(hyperbolic sine, hyperbolic cosine, hyperbolic tangent, hyperbolic cotangent.)"},
    {"Label3", "число функций", "factors"},
    {"Label4",
     "                             Степени гиперболических функций.                            ",
     "Powers of hyperbolic functions."},
    {"Label5", "(синус гиперболический, косинус гиперболический)",
     "(hyperbolic sine, hyperbolic cosine)"},
    {"Label6", "степень функции", "exponent"},
    {"Label7", "администратор сайта:", "site administrator:"},
    {"Button1", "sh", "sh"},
    {"Button2", "ch", "ch"},
    {"Button3", "th", "th"},
    {"Button4", "cth", "cth"},
    {"Button5", "синус гиперболический", "hyperbolic sine"},
    {"Button6", "косинус гиперболический", "hyperbolic cosine"},
    {"HelpWindow", "Справка — Vestrel", "Vestrel help"},
};

// What a screen reader says for each control.
const TextCase kAccessibleNames[] = {
    {"Image1", "произведение гиперболических функций", "product of hyperbolic functions"},
    {"Image2", "степень гиперболической функции", "power of a hyperbolic function"},
    {"ScrollBar1", "сдвиг формулы", "formula shift"},
    {"Edit1", "число функций", "factors"},
    {"Edit4", "степень функции", "exponent"},
    {"Edit5", "адрес сайта", "web address"},
    {"Button1", "синус гиперболический", "hyperbolic sine"},
    {"Button2", "косинус гиперболический", "hyperbolic cosine"},
    {"Button3", "тангенс гиперболический", "hyperbolic tangent"},
    {"Button4", "котангенс гиперболический", "hyperbolic cotangent"},
    {"Button5", "синус гиперболический", "hyperbolic sine"},
    {"Button6", "косинус гиперболический", "hyperbolic cosine"},
};

// The order of the rows is part of the check: a menu's first row is compared with its first
// action, the second with the second, and so on. An action inserted into a menu needs its row at
// the same place here. A separator would count too, since QMenu keeps separators among its
// actions.
const TextCase kMenuItems[] = {
    {"Image1Menu", "Копировать как текст", "Copy as text"},
    {"Image1Menu", "Копировать как LaTeX", "Copy as LaTeX"},
    {"Image1Menu", "Копировать как MathML", "Copy as MathML"},
    {"Image1Menu", "Копировать тождество как LaTeX", "Copy the identity as LaTeX"},
    {"Image1Menu", "Копировать тождество как MathML", "Copy the identity as MathML"},
    {"Image2Menu", "Копировать как текст", "Copy as text"},
    {"Image2Menu", "Копировать как LaTeX", "Copy as LaTeX"},
    {"Image2Menu", "Копировать как MathML", "Copy as MathML"},
    {"Image2Menu", "Копировать тождество как LaTeX", "Copy the identity as LaTeX"},
    {"Image2Menu", "Копировать тождество как MathML", "Copy the identity as MathML"},
};

// The Russian strings are UTF-8, so they must be decoded as such; Latin-1 would turn each Cyrillic
// letter into two wrong characters.
QString expected(const TextCase& c) {
    return QString::fromUtf8(english() ? c.english : c.russian);
}

// Labels and buttons show their text. Whatever is left, such as the form and the help window, is
// judged by its title, so an object that is neither label nor button must still be a widget,
// because the last cast is used unchecked.
QString shownText(QObject* object) {
    if (auto* label = qobject_cast<QLabel*>(object)) {
        return label->text();
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        return button->text();
    }
    return qobject_cast<QWidget*>(object)->windowTitle();
}

// The columns of the row that are not the background's colour: first and last.
std::pair<int, int> inkColumns(const QImage& image, int top, int bottom, QRgb background) {
    // These start values stand for no ink at all: without a differing pixel the result is (width,
    // -1), first greater than last, which the caller tests for. The mask drops the alpha byte, so
    // a background given as 0x00FFFF matches an opaque pixel of that colour.
    int first = image.width();
    int last = -1;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    return {first, last};
}

class LanguageTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The tests look up the help window by its name under the form and read its text, so it is
        // opened before they start.
        form->showHelp();
    }
};

}  // namespace

TEST_F(LanguageTest, EveryTextIsInTheSystemsLanguage) {
    for (const TextCase& c : kTexts) {
        SCOPED_TRACE(c.control);
        // findChild searches an object's descendants and not the object itself, so the form has to
        // be picked by hand.
        QObject* control = std::string(c.control) == "Form1"
                               ? form.get()
                               : form->findChild<QObject*>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(shownText(control), expected(c));
    }
    for (const TextCase& c : kAccessibleNames) {
        SCOPED_TRACE(c.control);
        auto* control = form->findChild<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_NE(control, nullptr);
        // Asking the accessibility interface gives the name that Qt hands to a screen reader,
        // whichever property of the control it comes from.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), expected(c));
    }
    // One counter for each menu, upper first. The sixth row is the first for Image2Menu, so it is
    // compared with that menu's action 0 although five rows came before it. The ASSERT keeps a
    // menu that is too short from being indexed past its end.
    int item[2] = {0, 0};
    for (const TextCase& c : kMenuItems) {
        SCOPED_TRACE(c.russian);
        const bool upper = std::string(c.control) == "Image1Menu";
        const QMenu* menu =
            form->panelMenu(upper ? commands::Panel::Upper : commands::Panel::Lower);
        EXPECT_EQ(menu->objectName(), QString::fromLatin1(c.control));
        ASSERT_LT(item[upper ? 0 : 1], menu->actions().size());
        EXPECT_EQ(menu->actions()[item[upper ? 0 : 1]++]->text(), expected(c));
    }
}

TEST_F(LanguageTest, TheHelpIsInTheSystemsLanguage) {
    const QString help = form->helpWindow()->text()->toPlainText();
    // The two lists are paired by index, and both must have the same length. The text in the
    // expected language must occur and its counterpart must not, so a help page that is only
    // partly translated fails.
    const char* const inRussian[] = {"Клавиатура", "Копирование формулы", "В поле «число функций»",
                                     "Ctrl+Shift+M — Копировать как MathML (нижняя панель)",
                                     "Ctrl+I — Копировать тождество как MathML (верхняя панель)"};
    const char* const inEnglish[] = {"Keyboard", "Copying a formula", "The field “factors”",
                                     "Ctrl+Shift+M — Copy as MathML (lower panel)",
                                     "Ctrl+I — Copy the identity as MathML (upper panel)"};
    for (std::size_t i = 0; i < std::size(inRussian); ++i) {
        const char* shown = english() ? inEnglish[i] : inRussian[i];
        const char* other = english() ? inRussian[i] : inEnglish[i];
        EXPECT_TRUE(help.contains(QString::fromUtf8(shown))) << shown;
        EXPECT_FALSE(help.contains(QString::fromUtf8(other))) << other;
    }
    // The notation is the same in every language.
    EXPECT_TRUE(help.contains(QStringLiteral("sinh, cosh, tanh")));
}

// A translated title and subtitle are centred on their aqua bar: as many bare columns of the
// bar's width on the left of the text as on its right. The Russian ones keep their places
// (their first columns of ink as the layout and its leading blanks put them).
TEST_F(LanguageTest, TitlesAndSubtitlesStandOnTheirBars) {
    const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The bar covers columns 40 to 650, both included, which makes 611 columns.
    const int barLeft = 40;
    const int barRight = 40 + 611 - 1;
    const QRgb face = form->palette().color(QPalette::Window).rgb();
    // The rows of pixels run from top up to but not including bottom. The first ink column is
    // counted from the window's left edge, not the bar's: 179 for Label1 is column 139 of the
    // strip cut out below.
    const struct {
        const char* name;
        int top, bottom;
        QRgb background;
        int russianFirstInk;  // the Russian text's first column: where the layout puts it
    } rows[] = {
        {"Label1", 24, 48, 0x00FFFF, 179},
        {"Label2", 48, 61, face, 72},
        {"Label4", 240, 264, 0x00FFFF, 215},
        {"Label5", 264, 277, face, 248},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QImage band =
            window.copy(barLeft, row.top, barRight - barLeft + 1, row.bottom - row.top);
        const auto [first, last] = inkColumns(band, 0, band.height(), row.background);
        // Without ink the margins below would be meaningless numbers, so the test stops here.
        ASSERT_LE(first, last) << "no text on the bar";
        const int leftMargin = first;
        // Counts the bare columns to the right of the last ink. With ink from column 100 to 510 of
        // 611, the left margin is 100 and the right one 611 - 1 - 510 = 100.
        const int rightMargin = band.width() - 1 - last;
        // A text shifted by one pixel gains a column on one side and loses one on the other, so
        // the margins then differ by 2. That is why the limit is 2 for one pixel of shift.
        if (english()) {
            // The text's middle within a pixel of the bar's: the glyphs' own side bearings
            // differ by a pixel or so.
            EXPECT_LE(std::abs(leftMargin - rightMargin), 2) << leftMargin << " " << rightMargin;
        } else {
            EXPECT_EQ(barLeft + first, row.russianFirstInk);
        }
    }
}

// The formulas are written the same in every language.
TEST_F(LanguageTest, TheFormulasDoNotChangeWithTheLanguage) {
    paste(form->widgets().factorsField, "3");
    click(form->widgets().shProductButton);
    // The expected string is written out here rather than computed, so it holds the same letters
    // in both runs. The picture and the description for screen readers are checked as well.
    EXPECT_EQ(upperSum(), "(sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3)+sh(x1-x2-x3))");
    const commands::PanelFormula product =
        commands::productPanelFormula(engine::HyperbolicFunction::Sh, 3);
    EXPECT_EQ(upper(), productPanel(0, product.coefficient, product.sum));
    // The description puts the divisor in front as a fraction: the coefficient 4 of a product of
    // three factors is read as 1/4 before the sum.
    EXPECT_EQ(form->widgets().upperPanel->accessibleDescription(),
              QStringLiteral("1/4 (sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3)+sh(x1-x2-x3))"));
}

// Which translation the system's languages choose, most wanted first.
TEST(TranslationChoice, TheFirstLanguageWithATranslationOrRussianWins) {
    // An empty result means that no translation is loaded and the window keeps its own Russian
    // texts. In the list that begins with de, the German entries are passed over and en is found;
    // where ru stands before en, the search ends at ru. The C locale gives the empty result even
    // with en in the list. The entry "english" shows that a mere prefix "en" is not enough.
    const struct {
        QStringList languages;
        bool cLocale;
        const char* chosen;
    } cases[] = {
        {{"en-US", "en-Latn-US", "en"}, false, "en"},
        {{"en-GB", "en-Latn-GB"}, false, "en"},
        {{"en_AU"}, false, "en"},
        {{"de", "de-Latn-DE", "de-DE", "en", "en-Latn-US", "en-US"}, false, "en"},  // de:en
        {{"ru-RU", "ru-Cyrl-RU", "ru"}, false, ""},
        {{"ru", "ru-Cyrl-RU", "ru-RU", "en", "en-Latn-US", "en-US"}, false, ""},  // ru:en
        {{"de-DE", "de-Latn-DE", "de"}, false, ""},  // no German: the window's own texts
        {{"C"}, true, ""},
        {{"en", "en-Latn-US", "en-US"}, true, ""},  // LANGUAGE=en under LANG=C
        {{}, false, ""},
        {{"", "-", "english"}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.languages.join(',').toStdString());
        EXPECT_EQ(translation::chooseLanguage(c.languages, c.cLocale),
                  QString::fromLatin1(c.chosen));
    }
}

// The order counts: the application object must exist before a translator can be installed on it,
// and the translation must be in place before the tests create windows, whose texts are looked up
// while they are built.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QString language = translation::installForSystem();
    ::testing::InitGoogleTest(&argc, argv);
    // A run whose locale led to the wrong translation ends here with code 1 and one clear message,
    // instead of a long row of failed text comparisons. In a Russian run the expected name is the
    // empty string.
    if (language != QLatin1String(english() ? "en" : "")) {
        std::fprintf(stderr, "the locale chose the translation \"%s\"\n", qPrintable(language));
        return 1;
    }
    return RUN_ALL_TESTS();
}
