#pragma once

#include <gtest/gtest.h>
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "commands/WindowState.h"
#include "display/FormulaPanel.h"
#include "testsupport/FixedClock.h"
#include "window/MainWindow.h"
#include "window/PanelDrawing.h"
#include "window/tests/PromotionTimerTick.h"

class QAbstractButton;
class QLineEdit;

// The window after its start-up, shown offscreen, with every drawing request recorded.
// Its clock reads a date before the promotion (31.12.2009), so that timer ticks change
// nothing unless a test sets another date.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The user selects the field's text and types over it (Latin text only).
    void type(QLineEdit* edit, const QString& text);
    // The user selects the field's text and pastes over it: one change of the text.
    void paste(QLineEdit* edit, const QString& text);
    // The user selects the field's text and deletes it.
    void empty(QLineEdit* edit);
    void click(QAbstractButton* button);
    // The user drags the thumb to the position.
    void dragTo(int position);
    // The user presses the arrow keys on the focused scroll bar: +1 right, -1 left.
    void step(int direction);

    QImage upper() const;
    QImage lower() const;

    // The formulas the panels last drew, as the commands keep them; empty before the first.
    std::string upperSum() const;
    std::string upperDenominator() const;
    std::string lowerInternal() const;

    // The drawing requests made since the last call.
    std::vector<PanelDrawing> takeDrawings();

    std::unique_ptr<MainWindow> form;
    FixedClock* clock = nullptr;  // owned by the window
    std::vector<PanelDrawing> drawings;
};

using commands::PanelKind;
using commands::PowerMode;
using commands::PromotionState;

namespace commands {
// The panel kind by its name in a test's message.
inline std::ostream& operator<<(std::ostream& out, PanelKind kind) {
    static const char* const names[] = {"None", "Product", "Th", "Cth"};
    return out << names[static_cast<int>(kind)];
}
}  // namespace commands

// The quotient a th or cth panel kind draws.
engine::QuotientKind quotientKindOf(PanelKind kind);

// A panel drawn the way the window draws, starting from the start-up picture.
// At a device pixel ratio the image is ratio times the panel's size, drawn at that ratio.
QImage referencePanel(const std::function<void(display::FormulaPanel&)>& draw, qreal ratio = 1);
QImage blankPanel();
QImage productPanel(int P, const std::string& C, std::string S);
QImage quotientPanel(int O, const std::string& N, const std::string& D, long long n,
                     PanelKind kind);
QImage powerPanel(const std::string& C, const std::string& S);

// The first and last black column of row 28 (the bar row) from column 4 on, or -1 when
// column 4 is not black.
int barEnd(const QImage& panel);
