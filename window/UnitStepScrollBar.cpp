#include "window/UnitStepScrollBar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kNotch = 120;  // angle units of one wheel notch

}  // namespace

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

// Qt's own bar moves by the desktop's lines per notch (3 by default); the wheel's sign
// is Qt's: away from the user and to the left are positive.
void UnitStepScrollBar::wheelEvent(QWheelEvent* event) {
    turnWheel(event->angleDelta());
    event->accept();
}

void UnitStepScrollBar::turnWheel(QPoint angle) {
    const long long across = angle.x();
    const long long along = angle.y();
    const long long turn = std::llabs(across) > std::llabs(along) ? across : along;
    // A turn against the one begun starts a notch afresh.
    const bool against = (turn > 0 && wheelRest_ < 0) || (turn < 0 && wheelRest_ > 0);
    const long long total = against ? turn : wheelRest_ + turn;
    const long long notches = total / kNotch;
    wheelRest_ = static_cast<int>(total % kNotch);
    // More steps than the range holds move no further.
    const long long range = static_cast<long long>(maximum()) - minimum();
    for (long long i = 0; i < std::min(std::llabs(notches), range); ++i) {
        triggerAction(notches > 0 ? SliderSingleStepSub : SliderSingleStepAdd);
    }
}

// The style draws no focus on a scroll bar; the frame goes over the bar's own border.
void UnitStepScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Highlight));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
