#pragma once

#include <QObject>
#include <array>

#include "commands/CopyCommand.h"
#include "commands/WindowCommands.h"
#include "formulas/Format.h"

class QAction;
class QContextMenuEvent;
class QMenu;
class QWidget;
struct WindowWidgets;

// The formula panels' context menus: an item per format that copies the panel's whole
// formula to the clipboard, and two that copy the whole identity (a LaTeX display, MathML),
// also by its shortcut anywhere in the window; disabled while the panel shows no formula.
// Ctrl+C in a number field copies the field's selection, or the upper formula when nothing
// is selected. The fields' own menus get the window's colours.
class PanelCopyMenus : public QObject {
public:
    // The menus of the window's panels, their items and shortcuts in the window, and the
    // key filter on its edit fields.
    PanelCopyMenus(QWidget* window, const WindowWidgets& widgets,
                   const commands::WindowCommands& commands);

    QMenu* menu(commands::Panel panel) const;
    QAction* action(commands::Panel panel, formulas::Format format,
                    formulas::Sides sides = formulas::Sides::Right) const;

    // Puts the panel's whole formula on the clipboard in the format, its right side or the
    // whole identity (MathML also under its own type); nothing while the panel shows no
    // formula.
    void copy(commands::Panel panel, formulas::Format format,
              formulas::Sides sides = formulas::Sides::Right);
    // The panel's items follow whether it shows a formula.
    void enable(commands::Panel panel, bool enabled);

    // A right click on a panel, or the menu key, opens the panel's menu; false where the
    // event concerns no panel.
    bool open(QContextMenuEvent* event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    const WindowWidgets& widgets_;
    const commands::WindowCommands& commands_;
    std::array<QMenu*, 2> menus_{};
};
