#pragma once

#include <QFont>
#include <QKeyCombination>
#include <QPalette>
#include <QRect>
#include <QString>
#include <span>
#include <string_view>
#include <variant>

#include "commands/CopyCommand.h"
#include "formulas/Format.h"
#include "window/WindowWidgets.h"

// The layout of the main window as data: its controls with kind, bounds, text, font, look,
// visibility and tab place, in the order of creation, each under its name on the form.
namespace layout {

// Which of the window's widgets a control is; the member's type gives the control's kind.
using ControlSlot = std::variant<QLabel * WindowWidgets::*, ImageControl * WindowWidgets::*,
                                 UnitStepScrollBar * WindowWidgets::*, QLineEdit * WindowWidgets::*,
                                 CommandButton * WindowWidgets::*>;

// How a control is painted beyond the window's own font and colours.
enum class Look {
    Plain,
    Aqua,               // label filled with red 0, green 255, blue 255
    MenuHighlightText,  // label text in the menu highlight colour
    HighlightText,      // label text in the highlight colour
    BorderlessMenuBar,  // edit field without border on the menu bar's colour
};

struct ControlRow {
    ControlSlot slot;
    const char* name;
    QRect bounds;      // left, top, width x height in the client area
    const char* text;  // UTF-8
    int fontPixels;    // character height in pixels; 0 for the window's font
    Look look;
    bool visible;
    int tab;  // place in the tab order; -1 outside it
};

// What a screen reader says for a control: a name of its own, or the text of the label
// that names it on the form (the label then points at it as its buddy).
struct AccessibleRow {
    ControlSlot control;
    const char* name;               // UTF-8; nullptr where the label names the control
    QLabel* WindowWidgets::*label;  // nullptr where the control has a name of its own
};

// An item of a panel's context menu: it copies the panel's whole formula in a format, also
// from the keyboard anywhere in the window.
struct CopyRow {
    commands::Panel panel;
    formulas::Format format;
    const char* text;  // UTF-8
    QKeyCombination shortcut;
    formulas::Sides sides = formulas::Sides::Right;
};

inline constexpr int kWindowFontPixels = 11;
inline constexpr QRect kOuterBounds{192, 117, 696, 477};
inline constexpr int kTimerInterval = 1000;  // milliseconds

// The face of the window and its controls at a character height in pixels.
QFont font(int pixels);
// The window's own colours, whatever the system's palette, for the window, its menus and its
// help: Fusion's standard colours with the window in the button face, every colour set.
QPalette palette();

// The window's texts are its own Russian ones, each translated when it is shown.
const char* caption();  // UTF-8
// A text of the layout in the window's language: the text itself without a translation.
QString translated(const char* text);
std::span<const ControlRow> controls();
std::span<const AccessibleRow> accessibleNames();
// In menu order, the upper panel's items first.
std::span<const CopyRow> copyItems();
// The controls whose bounds the start-up sets again, in that order.
std::span<const ControlSlot> startUpBounds();
// The layout's row of a control; the control must be in the layout.
const ControlRow& control(const ControlSlot& slot);
// The control in the window's widgets.
QWidget* widgetOf(const WindowWidgets& widgets, const ControlSlot& slot);

}  // namespace layout
