#pragma once

struct WindowWidgets;

// Names every control a screen reader announces: a name of its own from the layout, or the
// text of the label beside it, which then points at it as its buddy.
void nameForScreenReaders(const WindowWidgets& widgets);
