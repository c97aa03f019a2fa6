/*
 * Builds a push button that its parent widget owns, with tag 0.
 */
#include "window/TaggedButton.h"

TaggedButton::TaggedButton(QWidget* parent) : QPushButton(parent) {}
