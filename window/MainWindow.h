#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "commands/CopyCommand.h"
#include "commands/WindowCommands.h"
#include "formulas/Format.h"
#include "pictures/Clock.h"
#include "pictures/PixelSurface.h"
#include "window/FramePlacement.h"
#include "window/MainWindowControls.h"
#include "window/PanelDrawing.h"
#include "window/WindowWidgets.h"

class HelpWindow;
class PanelCopyMenus;
class QAction;
class QContextMenuEvent;
class QMenu;
class QMouseEvent;

// The one window: its controls from the layout table, and its events wired to the commands,
// which work through the controls and keep the state between events.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    // Creates the window from its layout: every control, the state at its start, the
    // promotion timer running.
    MainWindow();
    ~MainWindow() override;

    // The controls, for reading them back.
    const WindowWidgets& widgets() const { return widgets_; }

    // Start-up, in this order, before the window is shown.
    void paintStartupPicture();
    // The start-up picture shows the surface's pixels, one for one (the surface is its
    // size): the picture painted on a white surface elsewhere, say on another thread.
    void showStartupPicture(const pictures::PixelSurface& painted);
    void clearPanels();       // white field and black frame on the upper, then the lower panel
    void setStartUpBounds();  // the nineteen bounds of the layout, the product title 611 wide

    // How often the portrait has been painted.
    int portraitPaintings() const { return controls_.portraitPaintings(); }

    // The clock that the promotion timer's tick reads; the system's clock unless replaced.
    // An empty pointer puts the system's clock back.
    void setClock(std::unique_ptr<pictures::Clock> clock);

    // What the handlers do, the formulas they last drew and the state between events.
    const commands::WindowCommands& commands() const { return commands_; }
    commands::WindowCommands& commands() { return commands_; }

    // Lets a caller watch every request to draw on a panel; an empty function stops it.
    void setDrawingObserver(std::function<void(const PanelDrawing&)> observer);

    // Puts the panel's whole formula, or its whole identity, on the clipboard in the format;
    // nothing while the panel shows no formula. Changes nothing in the window.
    void copyFormula(commands::Panel panel, formulas::Format format,
                     formulas::Sides sides = formulas::Sides::Right);
    // The panel's context menu, and its item that copies in the format.
    QMenu* panelMenu(commands::Panel panel) const;
    QAction* copyAction(commands::Panel panel, formulas::Format format,
                        formulas::Sides sides = formulas::Sides::Right) const;

    // The help window, opened with F1 (raised if it is open already); empty until then.
    void showHelp();
    HelpWindow* helpWindow() const { return help_; }

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private slots:
    void factorsChanged();
    void shProductClicked();
    void chProductClicked();
    void thQuotientClicked();
    void cthQuotientClicked();
    void formulaScrolled();
    void shPowerClicked();
    void chPowerClicked();
    void exponentChanged();
    void promotionTimerTicked();

private:
    void connectEvents();
    // The pointer moved over a part of the client area that no visible control covers.
    void pointerMovedOverFreeArea();
    // After every drawing on a panel: its text for screen readers and its copy items follow
    // the formula it shows.
    void panelDrawn(commands::Panel panel);
    void loadBanner();
    void redrawUpperPanel();
    void redrawLowerPanel();

    WindowWidgets widgets_;
    MainWindowControls controls_{widgets_, [this](commands::Panel panel) { panelDrawn(panel); }};
    commands::WindowCommands commands_{controls_};
    std::unique_ptr<pictures::Clock> clock_;
    std::unique_ptr<PanelCopyMenus> copyMenus_;
    HelpWindow* help_ = nullptr;  // a child of the window
    FramePlacement placement_;
    bool iconQueued_ = false;  // the icon is set once the first frame is painted
    std::array<unsigned long long, 2> describedRevision_{};  // the formula each description shows
};
