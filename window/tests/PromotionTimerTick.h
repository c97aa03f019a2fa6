#pragma once

#include <QMetaObject>
#include <QTimer>

#include "window/MainWindow.h"

// One tick of the window's promotion timer, through the timer's own signal and so through
// the window's connection to it.
inline void tickPromotionTimer(MainWindow& window) {
    QMetaObject::invokeMethod(window.widgets().promotionTimer, "timeout", Qt::DirectConnection);
}
