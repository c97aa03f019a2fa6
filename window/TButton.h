#pragma once

#include <QPushButton>

// A push button with an integer tag that the program reads and writes; three of them keep
// the window state.
class TButton : public QPushButton {
public:
    explicit TButton(QWidget* parent);

    int Tag = 0;
};
