/*
 * Builds a push button without text, owned by its parent, Tag starting at 0.
 */
#include "window/TButton.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {}
