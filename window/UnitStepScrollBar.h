#pragma once

#include <QScrollBar>

class QKeyEvent;

// A horizontal scroll bar that moves by 1 for every step: arrow buttons, arrow keys and
// clicks in the groove alike, whatever its page size.
class UnitStepScrollBar : public QScrollBar {
public:
    explicit UnitStepScrollBar(QWidget* parent);

protected:
    // The arrow keys follow the screen: right and down move the thumb right.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void stepPage(int action);
};
