#pragma once

#include <QPushButton>

// A push button with an integer tag that the program reads and writes; three of them keep
// the window state.
class TaggedButton : public QPushButton {
public:
    explicit TaggedButton(QWidget* parent);

    int Tag = 0;
};
