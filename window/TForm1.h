#pragma once

#include <QMargins>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "display/FormulaPanel.h"
#include "engine/Expansion.h"
#include "pictures/Clock.h"
#include "window/PanelDrawing.h"
#include "window/UpperFormula.h"

class ImageControl;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QTimer;
class TButton;
class TScrollBar;
class TextStore;

// The one window. Its controls keep every state that lives between two events: the edit
// texts, the visibility, and three button tags (Button1.Tag the panel kind, Button5.Tag the
// power mode, Button4.Tag the promotion state). The handlers turn controls into calls of
// the engine and the formula panels.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Panel kinds kept in Button1.Tag.
    static constexpr int KindNone = 0;
    static constexpr int KindProduct = 1;
    static constexpr int KindTh = display::FormulaPanel::KindTh;
    static constexpr int KindCth = display::FormulaPanel::KindCth;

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
    TScrollBar* ScrollBar1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    TButton* Button4 = nullptr;
    TextStore* Edit2 = nullptr;
    TextStore* Edit3 = nullptr;
    TButton* Button5 = nullptr;
    TButton* Button6 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QTimer* Timer1 = nullptr;

    // Start-up, in this order, before the window is shown.
    void paintStartUpPicture();  // the start-up picture into Image3
    void clearPanels();          // white field and black frame on Image1, then Image2
    void setStartUpBounds();     // the nineteen bounds of the layout, Label1 611 wide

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

    // Paints the portrait into Image5; run by FormMouseMove when it reveals.
    void reclama();
    // How often reclama has run.
    int reclamaRuns() const { return reclamaRuns_; }

    // The clock that Timer1Timer reads; the system's clock unless replaced. An empty
    // pointer puts the system's clock back.
    void setClock(std::unique_ptr<pictures::Clock> clock);

    // Drawing on the panels: the product and the quotient on Image1, the power on Image2.
    void risovanie1(int P, const std::string& C, std::string S);
    void risovanie2(int O, const std::string& N, const std::string& D, long long n);
    void risovanie3(const std::string& C, const std::string& S);

    // What the upper panel shows, as a scroll redraws it.
    const UpperFormula& upperFormula() const { return upper_; }

    // Lets a caller watch every request to draw on a panel; an empty function stops it.
    void setDrawingObserver(std::function<void(const PanelDrawing&)> observer);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void createControls();
    void connectEvents();
    void placeWindow();
    void placeWithKnownFrame();
    void loadBanner();

    void productCommand(engine::Kind kind);
    void quotientCommand(int kind);
    void powerCommand(void (TForm1::*productClick)(QObject*), QObject* Sender);

    display::FormulaPanel& upperPanel();
    display::FormulaPanel& lowerPanel();
    void notify(const PanelDrawing& drawing) const;

    std::unique_ptr<display::FormulaPanel> upperPanel_;
    std::unique_ptr<display::FormulaPanel> lowerPanel_;
    UpperFormula upper_;
    std::function<void(const PanelDrawing&)> observer_;
    std::unique_ptr<pictures::Clock> clock_;
    int reclamaRuns_ = 0;
    QMargins placedMargins_;   // the frame the window was placed with
    bool frameKnown_ = false;  // placed again once the window system told the real frame
};
