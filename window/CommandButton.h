#pragma once

#include <QPushButton>

class QKeyEvent;

// A push button of a command: Enter and Return click it as Space does.
class CommandButton : public QPushButton {
public:
    explicit CommandButton(QWidget* parent);

protected:
    // Enter and Return click the focused button, once however long the key is held, as
    // Space does.
    void keyPressEvent(QKeyEvent* event) override;
};
