#pragma once

#include <QMargins>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "commands/CopyCommand.h"
#include "commands/FormCommands.h"
#include "formulas/Format.h"
#include "pictures/Clock.h"
#include "pictures/PixelSurface.h"
#include "window/FormControls.h"
#include "window/PanelDrawing.h"

class ImageControl;
class QAction;
class QContextMenuEvent;
class QLabel;
class QMenu;
class QLineEdit;
class QMouseEvent;
class QTimer;
class TaggedButton;
class UnitStepScrollBar;

// The one window: its controls, their layout and their events. Every handler forwards to
// the commands, which work through the controls; the state between events is kept in
// three button tags (Button1 the panel kind, Button5 the power mode, Button4 the
// promotion) and in the formulas the commands last drew.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Creates the window from its layout: every control, all tags 0, Timer1 running.
    TForm1();
    ~TForm1() override;

    // The controls, owned by the window as its children.
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    ImageControl* Image1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    ImageControl* Image2 = nullptr;
    QLabel* Label6 = nullptr;
    ImageControl* Image3 = nullptr;
    ImageControl* Image4 = nullptr;
    ImageControl* Image5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label10 = nullptr;
    UnitStepScrollBar* ScrollBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    TaggedButton* Button1 = nullptr;
    TaggedButton* Button2 = nullptr;
    TaggedButton* Button3 = nullptr;
    TaggedButton* Button4 = nullptr;
    TaggedButton* Button5 = nullptr;
    TaggedButton* Button6 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QTimer* Timer1 = nullptr;

    // Start-up, in this order, before the window is shown.
    void paintStartupPicture();  // the start-up picture into Image3
    // Image3 shows the surface's pixels, one for one (the surface is Image3's size): the
    // start-up picture painted on a white surface elsewhere, say on another thread.
    void showStartupPicture(const pictures::PixelSurface& painted);
    void clearPanels();       // white field and black frame on Image1, then Image2
    void setStartUpBounds();  // the nineteen bounds of the layout, Label1 611 wide

    // Event handlers. Sender is the control that raised the event.
    void Edit1Change(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void ScrollBar1Change(QObject* Sender);
    void Button5Click(QObject* Sender);
    void Button6Click(QObject* Sender);
    void Edit4Change(QObject* Sender);
    void Timer1Timer(QObject* Sender);
    // The pointer moved over a part of the client area that no visible control covers.
    void FormMouseMove(QObject* Sender, Qt::KeyboardModifiers Shift, int X, int Y);

    // How often the portrait has been painted into Image5.
    int portraitPaintings() const { return controls_.portraitPaintings(); }

    // The clock that Timer1Timer reads; the system's clock unless replaced. An empty
    // pointer puts the system's clock back.
    void setClock(std::unique_ptr<pictures::Clock> clock);

    // What the handlers do, and the formulas they last drew.
    const commands::FormCommands& commands() const { return commands_; }

    // Lets a caller watch every request to draw on a panel; an empty function stops it.
    void setDrawingObserver(std::function<void(const PanelDrawing&)> observer);

    // Puts the panel's whole formula on the clipboard in the format (MathML also under its
    // own type); nothing while the panel shows no formula. Changes nothing in the window.
    void copyFormula(commands::Panel panel, formulas::Format format);
    // The panel's context menu, and its item that copies in the format.
    QMenu* panelMenu(commands::Panel panel) const;
    QAction* copyAction(commands::Panel panel, formulas::Format format) const;

    // After every drawing on a panel: its text for screen readers and its copy items follow
    // the formula it shows.
    void panelDrawn(commands::Panel panel);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    // A right click on a panel, or the menu key, opens the panel's menu.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Ctrl+C in a number field copies the field's selection, or the upper formula when
    // nothing is selected.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void nameForScreenReaders();
    void createCopyItems();
    void connectEvents();
    void placeWindow();
    void placeWithKnownFrame();
    void loadBanner();
    void redrawUpperPanel();
    void redrawLowerPanel();

    FormControls controls_{*this};
    commands::FormCommands commands_{controls_};
    std::unique_ptr<pictures::Clock> clock_;
    QMargins placedMargins_;   // the frame the window was placed with
    bool frameKnown_ = false;  // placed again once the window system told the real frame
    bool iconQueued_ = false;  // the icon is set once the first frame is painted
    std::array<QMenu*, 2> panelMenus_{};
    std::array<unsigned long long, 2> describedRevision_{};  // the formula each description shows
};
