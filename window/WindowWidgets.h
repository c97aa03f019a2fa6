#pragma once

#include "window/CommandButton.h"

class ImageControl;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;
class UnitStepScrollBar;

// The controls of the main window by their role, created from the layout table as its
// children, in the table's order.
struct WindowWidgets {
    QLabel* productTitle = nullptr;
    QLabel* productSubtitle = nullptr;
    ImageControl* upperPanel = nullptr;
    QLabel* factorsCaption = nullptr;
    QLabel* powerTitle = nullptr;
    QLabel* powerSubtitle = nullptr;
    ImageControl* lowerPanel = nullptr;
    QLabel* exponentCaption = nullptr;
    ImageControl* startupPicture = nullptr;
    ImageControl* banner = nullptr;
    ImageControl* portrait = nullptr;
    QLabel* adminCaption = nullptr;
    QLabel* adminSurname = nullptr;
    QLabel* adminGivenName = nullptr;
    QLabel* adminPatronymic = nullptr;
    UnitStepScrollBar* formulaScrollBar = nullptr;
    QLineEdit* factorsField = nullptr;
    CommandButton* shProductButton = nullptr;
    CommandButton* chProductButton = nullptr;
    CommandButton* thQuotientButton = nullptr;
    CommandButton* cthQuotientButton = nullptr;
    CommandButton* shPowerButton = nullptr;
    CommandButton* chPowerButton = nullptr;
    QLineEdit* exponentField = nullptr;
    QLineEdit* webAddressField = nullptr;
    QTimer* promotionTimer = nullptr;

    // Every control of the layout table in `window`, in the table's tab order, and the
    // promotion timer, stopped.
    void create(QWidget* window);
    // The bounds the start-up sets again, in their order.
    void setStartUpBounds();
};
