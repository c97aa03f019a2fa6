/*
 * Builds the window and carries events between Qt and the commands. A control's signal reaches a
 * slot connected in connectEvents(), which passes it to commands_; the commands draw through
 * controls_, whose callback panelDrawn() brings the panel's description and copy items up to date.
 * The constructor creates the widgets first, because the menus, the event filter, the redraw
 * callbacks and the connections all use them. Work that has to wait for a shown window, the
 * correction for its real frame and the icon, is started from event().
 */
#include "window/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>
#include <QWheelEvent>
#include <optional>
#include <string>
#include <utility>

#include "display/FormulaPanel.h"
#include "pictures/Banner.h"
#include "pictures/HexRowPainter.h"
#include "window/ApplicationIcon.h"
#include "window/BannerPicture.h"
#include "window/HelpWindow.h"
#include "window/ImageControl.h"
#include "window/MainWindowLayout.h"
#include "window/PanelCopyMenus.h"
#include "window/QtCanvas.h"
#include "window/QtClock.h"
#include "window/ScreenReaderNames.h"
#include "window/UnitStepScrollBar.h"

MainWindow::MainWindow() : clock_(std::make_unique<QtClock>()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(layout::translated(layout::caption()));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(layout::font(layout::kWindowFontPixels));
    setPalette(layout::palette());
    setAutoFillBackground(true);
    // Without tracking, Qt reports moves only while a button is held, and mouseMoveEvent() would
    // miss the plain ones.
    setMouseTracking(true);

    widgets_.create(this);
    copyMenus_ = std::make_unique<PanelCopyMenus>(this, widgets_, commands_);
    nameForScreenReaders(widgets_);
    auto* help = new QAction(this);
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, &MainWindow::showHelp);
    // A shortcut works only once its action belongs to a widget; being a child of the window is
    // not enough.
    addAction(help);
    // The wheel over the upper panel turns the scroll bar that moves its formula.
    widgets_.upperPanel->installEventFilter(this);
    widgets_.upperPanel->followDeviceResolution([this] { redrawUpperPanel(); });
    widgets_.lowerPanel->followDeviceResolution([this] { redrawLowerPanel(); });
    loadBanner();

    connectEvents();
    placement_.place(*this);
    widgets_.promotionTimer->start();
}

// Defined here because deleting the copy menus needs the complete PanelCopyMenus, which the header
// only declares.
MainWindow::~MainWindow() = default;

void MainWindow::connectEvents() {
    const WindowWidgets& w = widgets_;
    // textChanged, unlike textEdited, also reports text set by the program, so the commands hear
    // of that too. The scroll bar's valueChanged likewise reports values set by code.
    connect(w.factorsField, &QLineEdit::textChanged, this, &MainWindow::factorsChanged);
    connect(w.shProductButton, &QAbstractButton::clicked, this, &MainWindow::shProductClicked);
    connect(w.chProductButton, &QAbstractButton::clicked, this, &MainWindow::chProductClicked);
    connect(w.thQuotientButton, &QAbstractButton::clicked, this, &MainWindow::thQuotientClicked);
    connect(w.cthQuotientButton, &QAbstractButton::clicked, this, &MainWindow::cthQuotientClicked);
    connect(w.formulaScrollBar, &QScrollBar::valueChanged, this, &MainWindow::formulaScrolled);
    connect(w.shPowerButton, &QAbstractButton::clicked, this, &MainWindow::shPowerClicked);
    connect(w.chPowerButton, &QAbstractButton::clicked, this, &MainWindow::chPowerClicked);
    connect(w.exponentField, &QLineEdit::textChanged, this, &MainWindow::exponentChanged);
    connect(w.promotionTimer, &QTimer::timeout, this, &MainWindow::promotionTimerTicked);
}

void MainWindow::showHelp() {
    // Created on the first call and then reused: closing the dialog only hides it, since it is not
    // set to delete itself on close, so help_ stays valid until the window deletes its child.
    if (help_ == nullptr) {
        help_ = new HelpWindow(this, palette());
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widgets_.upperPanel && event->type() == QEvent::Wheel) {
        // The type check above makes the cast valid. Returning true keeps the event from the panel
        // itself, so one turn of the wheel is handled once.
        widgets_.formulaScrollBar->turnWheel(static_cast<QWheelEvent*>(event)->angleDelta());
        event->accept();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

QMenu* MainWindow::panelMenu(commands::Panel panel) const {
    return copyMenus_->menu(panel);
}

QAction* MainWindow::copyAction(commands::Panel panel, formulas::Format format,
                                formulas::Sides sides) const {
    return copyMenus_->action(panel, format, sides);
}

void MainWindow::copyFormula(commands::Panel panel, formulas::Format format,
                             formulas::Sides sides) {
    copyMenus_->copy(panel, format, sides);
}

// Scrolling redraws the same formula at every step: the description is written, and screen
// readers hear of it, only when the panel has been given another formula.
void MainWindow::panelDrawn(commands::Panel panel) {
    const bool upper = panel == commands::Panel::Upper;
    const unsigned long long revision =
        upper ? commands_.upperRevision() : commands_.lowerRevision();
    // A reference, so the assignment below updates the array. A formula at revision 5 scrolled
    // twenty times is described once, at its first drawing. Both entries start at 0, so a drawing
    // at revision 0 leaves the description and the copy items alone.
    unsigned long long& described = describedRevision_[upper ? 0 : 1];
    if (revision == described) {
        return;
    }
    described = revision;
    // With no formula to copy the result is empty: the description is then cleared and the copy
    // items are given false.
    const std::optional<std::string> text =
        commands::copyFormula(commands_, panel, formulas::Format::Text);
    (upper ? widgets_.upperPanel : widgets_.lowerPanel)
        ->setAccessibleDescription(text ? QString::fromStdString(*text) : QString());
    copyMenus_->enable(panel, text.has_value());
}

void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (!copyMenus_->open(event)) {
        QWidget::contextMenuEvent(event);
    }
}

bool MainWindow::event(QEvent* event) {
    // The base class goes first, so the frame is looked at after Qt has handled the event. Placing
    // the window again can bring further move and resize events back here; followFrame() sets its
    // flag before placing, which ends that recursion.
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            placement_.followFrame(*this);
            break;
        case QEvent::Paint:
            // Decoding the icon's seven sizes costs a few milliseconds that the first frame
            // need not wait for: the icon follows right after it.
            if (!iconQueued_) {
                // Set before the timer fires, so further paints in the meantime queue nothing.
                // With this as its context, the call is dropped if the window is destroyed first.
                iconQueued_ = true;
                QTimer::singleShot(0, this, [this] {
                    setWindowIcon(applicationIcon());
                    QApplication::setWindowIcon(windowIcon());
                });
            }
            break;
        default:
            break;
    }
    return handled;
}

// The banner is part of the layout: its control carries it from the start, hidden. Data
// that does not decode leaves the control without a picture.
void MainWindow::loadBanner() {
    ImageControl* banner = widgets_.banner;
    QImage picture =
        bannerPicture(pictures::bannerJpeg(), banner->size(), palette().color(QPalette::Window));
    // Asking for picture() already creates a white surface, so it is done only when there is an
    // image to put there.
    if (!picture.isNull()) {
        banner->picture() = std::move(picture);
    }
}

// Painted on a surface in memory that starts as a copy of the control's picture, then
// copied back in one sweep.
void MainWindow::paintStartupPicture() {
    pictures::MemorySurface surface = widgets_.startupPicture->pixelsInMemory();
    pictures::paintStartupPicture(surface);
    showStartupPicture(surface);
}

void MainWindow::showStartupPicture(const pictures::PixelSurface& painted) {
    widgets_.startupPicture->showPixels(painted);
}

void MainWindow::clearPanels() {
    controls_.clearPanels();
}

// A panel made anew at another device pixel ratio shows the formula it last drew again.
void MainWindow::redrawUpperPanel() {
    display::FormulaPanel(widgets_.upperPanel->canvas()).clear();
    commands_.scrolled();
}

void MainWindow::redrawLowerPanel() {
    // The new surface is plain white, so the frame comes first. The formula is drawn from the
    // strings that commands_ keeps, without working it out again; with none, the empty frame
    // remains.
    display::FormulaPanel(widgets_.lowerPanel->canvas()).clear();
    if (const auto& lower = commands_.lowerFormula()) {
        controls_.drawPower(lower->coefficient, lower->sum);
    }
}

void MainWindow::setStartUpBounds() {
    widgets_.setStartUpBounds();
}

void MainWindow::setDrawingObserver(std::function<void(const PanelDrawing&)> observer) {
    controls_.setDrawingObserver(std::move(observer));
}

void MainWindow::setClock(std::unique_ptr<pictures::Clock> clock) {
    // Keeps clock_ from ever being null, which promotionTimerTicked() relies on when it
    // dereferences it.
    clock_ = clock ? std::move(clock) : std::make_unique<QtClock>();
}

void MainWindow::factorsChanged() {
    commands_.factorsChanged();
}

void MainWindow::exponentChanged() {
    commands_.exponentChanged();
}

void MainWindow::shProductClicked() {
    commands_.product(engine::HyperbolicFunction::Sh);
}

void MainWindow::chProductClicked() {
    commands_.product(engine::HyperbolicFunction::Ch);
}

void MainWindow::thQuotientClicked() {
    commands_.quotient(engine::QuotientKind::Th);
}

void MainWindow::cthQuotientClicked() {
    commands_.quotient(engine::QuotientKind::Cth);
}

void MainWindow::formulaScrolled() {
    commands_.scrolled();
}

void MainWindow::shPowerClicked() {
    commands_.power(engine::HyperbolicFunction::Sh);
}

void MainWindow::chPowerClicked() {
    commands_.power(engine::HyperbolicFunction::Ch);
}

void MainWindow::promotionTimerTicked() {
    commands_.timerTick(*clock_);
}

void MainWindow::pointerMovedOverFreeArea() {
    commands_.pointerMoved();
}

void MainWindow::mouseMoveEvent(QMouseEvent* event) {
    // Controls with mouse tracking of their own pass their moves up to the window; only
    // the free part of the client area counts.
    if (childAt(event->position().toPoint()) == nullptr) {
        // childAt() passes over hidden children, so the place of a hidden control counts as free
        // until it is shown.
        pointerMovedOverFreeArea();
    }
    QWidget::mouseMoveEvent(event);
}
