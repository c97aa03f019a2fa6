#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "window/tests/WindowFixture.h"

namespace {

constexpr int kLongPaste = 100000;

class FieldEditTest : public WindowTest {
protected:
    QLineEdit* field(bool factors) const {
        return factors ? form->widgets().factorsField : form->widgets().exponentField;
    }
};

}  // namespace

// A long paste leaves the field as it always did: the text kept when its leading number is
// in range (the characters after it ignored), or corrected to the field's highest number,
// the cursor after the text. The field keeps no undo record of the pasted characters, which
// would hold about 20 bytes per character for as long as the text stays.
TEST_F(FieldEditTest, ALongPasteIsShownAndCorrectedAsBeforeAndLeavesNothingToUndo) {
    const QString numberThenLetters =
        QStringLiteral("5") + QString(kLongPaste - 1, QLatin1Char('x'));
    const QString digits(kLongPaste, QLatin1Char('9'));
    const struct {
        bool factors;
        QString pasted;
        QString shown;
    } cases[] = {
        {true, numberThenLetters, numberThenLetters},
        {false, numberThenLetters, numberThenLetters},
        {true, digits, QStringLiteral("11")},
        {false, digits, QStringLiteral("12")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.factors ? "factors" : "exponent");
        SCOPED_TRACE(c.shown.left(8).toStdString());
        QLineEdit* edit = field(c.factors);
        paste(edit, c.pasted);
        EXPECT_EQ(edit->text(), c.shown);
        EXPECT_EQ(edit->cursorPosition(), c.shown.size());
        EXPECT_FALSE(edit->isUndoAvailable());
        // Another paste over it, as the hundredth would be.
        paste(edit, c.pasted);
        EXPECT_EQ(edit->text(), c.shown);
        EXPECT_FALSE(edit->isUndoAvailable());
    }
}

// Replacing a long text by a typed digit drops the record of the removed characters too;
// a paste into the middle of a long text leaves the cursor after the pasted part.
TEST_F(FieldEditTest, EditsOfALongTextLeaveNothingToUndoAndTheCursorWhereTheEditPutIt) {
    QLineEdit* edit = form->widgets().factorsField;
    const QString letters(kLongPaste, QLatin1Char('x'));
    paste(edit, QStringLiteral("4") + letters);
    type(edit, QStringLiteral("3"));
    EXPECT_EQ(edit->text(), QStringLiteral("3"));
    EXPECT_FALSE(edit->isUndoAvailable());

    paste(edit, QStringLiteral("4") + letters);
    edit->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("yyyy"));
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("4yyyy") + letters);
    EXPECT_EQ(edit->cursorPosition(), 5);
    EXPECT_FALSE(edit->hasSelectedText());
    EXPECT_FALSE(edit->isUndoAvailable());
}

// A short number typed over another can still be taken back with Ctrl+Z.
TEST_F(FieldEditTest, ATypedNumberCanStillBeUndone) {
    for (const bool factors : {true, false}) {
        SCOPED_TRACE(factors ? "factors" : "exponent");
        QLineEdit* edit = field(factors);
        paste(edit, QStringLiteral("1"));
        QTest::keyClicks(edit, QStringLiteral("0"));
        EXPECT_EQ(edit->text(), QStringLiteral("10"));
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QStringLiteral("1"));
    }
}
