/*
 * Checks what the window tells assistive tools and the desktop: the names of its controls, the
 * formula each panel describes, and its icon. The texts are read through Qt's accessibility
 * interface, as a screen reader gets them, after the fixture's helpers have filled fields and
 * clicked buttons. Expected formulas are written out where short and built from closed forms where
 * long. Within the panel test the steps build on each other, so their order matters.
 */
#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "testsupport/ClosedForms.h"
#include "window/CommandButton.h"
#include "window/ImageControl.h"
#include "window/UnitStepScrollBar.h"
#include "window/tests/ClosedFormats.h"
#include "window/tests/WindowFixture.h"

namespace {

QString accessibleText(QWidget* widget, QAccessible::Text kind) {
    // A control without an interface yields a marker text, not an empty one, which would pass
    // where an empty description is expected.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face == nullptr ? QStringLiteral("<no interface>") : face->text(kind);
}

QString nameOf(QWidget* widget) {
    return accessibleText(widget, QAccessible::Name);
}

QString descriptionOf(QWidget* widget) {
    return accessibleText(widget, QAccessible::Description);
}

// Builds the expected text from the closed form, so that a product too long to write out can still
// be compared in full.
QString productText(bool ch, int n) {
    return QString::fromStdString(
        closed::plainText(closed::coefficient(n), closed::productSum(ch, n)));
}

}  // namespace

TEST_F(WindowTest, ControlsHaveNamesThatSayWhatTheyAre) {
    // The sh and ch buttons for products and for powers share their names, so a failure is told
    // apart by the object name in the trace.
    const struct {
        QWidget* control;
        const char* name;
    } cases[] = {
        {form->widgets().factorsField, "число функций"},
        {form->widgets().exponentField, "степень функции"},
        {form->widgets().shProductButton, "синус гиперболический"},
        {form->widgets().chProductButton, "косинус гиперболический"},
        {form->widgets().thQuotientButton, "тангенс гиперболический"},
        {form->widgets().cthQuotientButton, "котангенс гиперболический"},
        {form->widgets().shPowerButton, "синус гиперболический"},
        {form->widgets().chPowerButton, "косинус гиперболический"},
        {form->widgets().upperPanel, "произведение гиперболических функций"},
        {form->widgets().lowerPanel, "степень гиперболической функции"},
        {form->widgets().formulaScrollBar, "сдвиг формулы"},
        {form->widgets().webAddressField, "адрес сайта"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control->objectName().toStdString());
        EXPECT_EQ(nameOf(c.control), QString::fromUtf8(c.name));
    }
    // The number fields' names are their labels on the form, which say so too.
    for (const auto& [field, label] :
         {std::pair<QLineEdit*, QLabel*>{form->widgets().factorsField,
                                         form->widgets().factorsCaption},
          {form->widgets().exponentField, form->widgets().exponentCaption}}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // Compared with the label's present text, so the spoken name and the visible caption can't
        // drift apart.
        EXPECT_EQ(nameOf(field), label->text());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::EditableText);
        const auto labels = face->relations(QAccessible::Label);
        // Stops the test here unless there is exactly one label, since the next line reads the
        // first entry.
        ASSERT_EQ(labels.size(), 1);
        // Compares the object itself; another label with the same text would not do.
        EXPECT_EQ(labels.front().first->object(), label);
    }
}

TEST_F(WindowTest, EachPanelDescribesTheWholeFormulaItLastDrew) {
    // Nothing has been drawn yet, so there is no formula to describe.
    EXPECT_EQ(descriptionOf(form->widgets().upperPanel), QString());
    EXPECT_EQ(descriptionOf(form->widgets().lowerPanel), QString());

    paste(form->widgets().factorsField, "3");
    click(form->widgets().shProductButton);
    // Three factors give 2^2 = 4 terms and the coefficient 1/2^2. A term's sign is the product of
    // the signs inside it: x1-x2-x3 has two minuses and so gets a plus.
    EXPECT_EQ(descriptionOf(form->widgets().upperPanel),
              "1/4 (sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3)+sh(x1-x2-x3))");

    // Scrolling draws the same formula again.
    for (int i = 0; i < 5; ++i) {
        step(+1);
    }
    EXPECT_EQ(descriptionOf(form->widgets().upperPanel),
              "1/4 (sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3)+sh(x1-x2-x3))");

    click(form->widgets().thQuotientButton);
    // The quotient has two arguments, although 3 was pasted as the number of factors before.
    EXPECT_EQ(descriptionOf(form->widgets().upperPanel), "(th(x1)+th(x2))/(cth(x1)+cth(x2))");

    paste(form->widgets().factorsField, "11");
    click(form->widgets().chProductButton);
    EXPECT_EQ(descriptionOf(form->widgets().upperPanel), productText(true, 11));
    // Eleven factors give 1024 terms of 38 characters, such as ch(x1+x2+...+x11) written out: 3
    // for "ch(", 24 for the names, 10 signs and the bracket. With 1023 signs between them and the
    // outer brackets that is 38912 + 1023 + 2 = 39937, so nothing has been cut off.
    EXPECT_EQ(descriptionOf(form->widgets().upperPanel).size(),
              7 + 39937);  // "1/1024 " and the sum

    // A power redraws only the lower panel, though it runs the product command.
    paste(form->widgets().exponentField, "4");
    click(form->widgets().shPowerButton);
    // An even power of sh turns into ch terms and a constant; at x = 0 they add up to 1 - 4 + 3 =
    // 0, as sh(0)^4 must.
    EXPECT_EQ(descriptionOf(form->widgets().lowerPanel), "1/8 (ch(4x)-4ch(2x)+3)");
    EXPECT_EQ(descriptionOf(form->widgets().upperPanel), productText(true, 11));
    paste(form->widgets().exponentField, "1");
    click(form->widgets().chPowerButton);
    // The first power is the function itself, written without coefficient or brackets around it.
    EXPECT_EQ(descriptionOf(form->widgets().lowerPanel), "ch(x)");
}

TEST_F(WindowTest, TheWindowShowsTheApplicationsIcon) {
    // The icon follows the first painted frame.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->windowIcon().isNull(); }));
    // Copies of an icon share its cache key, so equal keys mean the same icon and not merely a
    // similar one.
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), form->windowIcon().cacheKey());
    const QIcon icon = form->windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        // One arg call fills both places: 16 gives /16x16/vestrel.png.
        const QString file =
            QStringLiteral(VESTREL_ICONS "/%1x%1/vestrel.png").arg(QString::number(size));
        const QImage installed(file);
        // An unreadable file loads as a null image, which is reported with its path before any
        // pixels are compared.
        ASSERT_FALSE(installed.isNull()) << file.toStdString();
        const QImage shown = icon.pixmap(QSize(size, size)).toImage();
        // Both sides go to one format first, because images of different formats can compare
        // unequal even when they look alike.
        EXPECT_EQ(shown.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}
