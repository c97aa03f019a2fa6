/*
 * Checks that F1 opens the help window and Esc closes it, that its text covers what the window
 * does, and that it lists the panel menus' shortcuts. The first test sends real keys, so the
 * fixture waits for the form to be active. The other two build a help window of their own and read
 * its plain text.
 */
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

#include "window/HelpWindow.h"
#include "window/tests/WindowFixture.h"

namespace {

class HelpTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // Sends the key to the widget with the focus, or to the form when none has it. The result is
    // null if no help was ever opened.
    HelpWindow* pressF1() {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(),
                        Qt::Key_F1);
        return form->helpWindow();
    }
};

}  // namespace

TEST_F(HelpTest, F1OpensTheHelpAndEscClosesIt) {
    // The help window is made only at the first F1.
    EXPECT_EQ(form->helpWindow(), nullptr);
    HelpWindow* help = pressF1();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowTitle(), QString::fromUtf8("Справка — Vestrel"));

    // The keys go to the help's text, which leaves Esc to the help window.
    ASSERT_TRUE(QTest::qWaitFor([help] { return QApplication::activeWindow() == help; }));
    ASSERT_EQ(QApplication::focusWidget(), help->text());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    // The window is still there, and F1 opens the same help again.
    EXPECT_TRUE(form->isVisible());
    form->activateWindow();
    // Activation takes effect later, and pressF1() goes by the focus, which has to be back in the
    // form first.
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form.get(); }));
    EXPECT_EQ(pressF1(), help);
    EXPECT_TRUE(help->isVisible());
}

TEST_F(HelpTest, TheHelpSaysWhatTheWindowDoes) {
    // The temporary window lives until the end of this statement; the text is a copy and stays.
    const QString text = HelpWindow(form.get(), form->palette()).text()->toPlainText();
    for (const char* part :
         {"sh, ch, th и cth — синус, косинус, тангенс и котангенс гиперболические: sinh, cosh, "
          "tanh и coth.",
          "Произведение гиперболических функций", "В поле «число функций»", "от 1 до 11",
          "Степени гиперболических функций", "В поле «степень функции»", "от 1 до 12",
          "Кнопки «синус гиперболический» и «косинус гиперболический»", "набор -3 даёт 13",
          "Клавиатура", "F1 открывает эту справку, Esc закрывает её", "Копирование формулы",
          "vestrel-formula power sh 4 --latex"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
    }
}

// Every item of both panels' menus, with its shortcut, and nothing else.
TEST_F(HelpTest, TheHelpListsTheShortcutsOfThePanelMenus) {
    QSet<QString> menuItems;
    int actions = 0;
    for (const auto& [panel, place] : {std::pair{commands::Panel::Upper, "верхняя панель"},
                                       std::pair{commands::Panel::Lower, "нижняя панель"}}) {
        for (const QAction* action : form->panelMenu(panel)->actions()) {
            ++actions;
            // Builds the line the help must have, such as "Ctrl+C — Копировать как текст (верхняя
            // панель)".
            menuItems.insert(action->shortcut().toString(QKeySequence::NativeText) +
                             QString::fromUtf8(" — ") + action->text() + QStringLiteral(" (") +
                             QString::fromUtf8(place) + QStringLiteral(")"));
        }
    }
    // Without this, empty menus and a help without shortcuts would agree.
    ASSERT_GE(actions, 6);

    const QString text = HelpWindow(form.get(), form->palette()).text()->toPlainText();
    // With the multiline option ^ and $ match at each line, and \S+ also takes in "Shift+C".
    const QRegularExpression shortcutLine(QStringLiteral("^Ctrl\\+\\S+ — .*$"),
                                          QRegularExpression::MultilineOption);
    QSet<QString> helpItems;
    int lines = 0;
    for (auto match = shortcutLine.globalMatch(text); match.hasNext();) {
        helpItems.insert(match.next().captured().trimmed());
        ++lines;
    }
    // The sets drop duplicates, so only the count shows a line that the help lists twice.
    EXPECT_EQ(lines, actions);
    EXPECT_EQ(helpItems, menuItems);
}
