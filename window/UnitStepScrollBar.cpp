#include "window/UnitStepScrollBar.h"

#include <QKeyEvent>

UnitStepScrollBar::UnitStepScrollBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    connect(this, &QAbstractSlider::actionTriggered, this, &UnitStepScrollBar::stepPage);
}

// A page step of its own: with page size 0 a groove click or a page key would not move
// the bar at all. The action has been applied when this runs, the value is set after it.
void UnitStepScrollBar::stepPage(int action) {
    if (action == SliderPageStepAdd) {
        setSliderPosition(sliderPosition() + 1);
    } else if (action == SliderPageStepSub) {
        setSliderPosition(sliderPosition() - 1);
    }
}

void UnitStepScrollBar::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepAdd);
            break;
        case Qt::Key_Left:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepSub);
            break;
        default:
            QScrollBar::keyPressEvent(event);
            return;
    }
    event->accept();
}
