#pragma once

#include <QScrollBar>

class QKeyEvent;
class QPaintEvent;
class QWheelEvent;

// A horizontal scroll bar that moves by 1 for every step: arrow buttons, arrow keys, clicks
// in the groove and notches of the mouse wheel alike, whatever its page size. It shows the
// keyboard focus with a frame in the highlight colour.
class UnitStepScrollBar : public QScrollBar {
public:
    explicit UnitStepScrollBar(QWidget* parent);

    // One step per notch (120 units of angle, summed over finer wheels); turning the wheel
    // towards the user, or to the right, moves the thumb right. The wheel over the bar and
    // over the panel it moves share the part of a notch turned so far.
    void turnWheel(QPoint angleDelta);

protected:
    // The arrow keys follow the screen: right and down move the thumb right.
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void stepPage(int action);

    int wheelRest_ = 0;  // the part of a notch turned so far
};
