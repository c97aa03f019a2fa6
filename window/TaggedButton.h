#pragma once

#include <QPushButton>

class QKeyEvent;

// A push button with an integer tag that the program reads and writes; three of them keep
// the window state.
class TaggedButton : public QPushButton {
public:
    explicit TaggedButton(QWidget* parent);

    int Tag = 0;

protected:
    // Enter and Return click the focused button, once however long the key is held, as
    // Space does.
    void keyPressEvent(QKeyEvent* event) override;
};
