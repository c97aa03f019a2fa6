#include "window/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QContextMenuEvent>
#include <QDirIterator>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "commands/Limits.h"
#include "display/FormulaPanel.h"
#include "pictures/Banner.h"
#include "pictures/HexRowPainter.h"
#include "pictures/MemorySurface.h"
#include "window/BannerPicture.h"
#include "window/Form1Layout.h"
#include "window/ImageControl.h"
#include "window/QtCanvas.h"
#include "window/QtClock.h"
#include "window/TaggedButton.h"
#include "window/UnitStepScrollBar.h"

namespace {

void configure(QLabel* label, const form1::ControlRow& row) {
    label->setTextFormat(Qt::PlainText);
    // Where the face's line is taller than the layout's label (the titles: 25 pixels in 24),
    // the line sits on the label's bottom instead of its top: it moves up into the empty
    // rows above the capitals, and the descenders stay inside.
    const bool tall = QFontMetrics(label->font()).height() > row.bounds.height();
    label->setAlignment(Qt::AlignLeft | (tall ? Qt::AlignBottom : Qt::AlignTop));
    label->setWordWrap(false);
    // A label paints its whole rectangle, in the window's colour unless it has its own.
    label->setAutoFillBackground(true);
    label->setText(QString::fromUtf8(row.text));
    label->adjustSize();
}

void configure(ImageControl* /*image*/, const form1::ControlRow& /*row*/) {}

void configure(UnitStepScrollBar* bar, const form1::ControlRow& /*row*/) {
    bar->setRange(0, commands::kQuotientScrollRange);
    bar->setValue(0);
    bar->setPageStep(0);
    bar->setSingleStep(1);
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
}

void configure(QLineEdit* edit, const form1::ControlRow& row) {
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setText(QString::fromUtf8(row.text));
}

void configure(TaggedButton* button, const form1::ControlRow& row) {
    button->setText(QString::fromUtf8(row.text));
}

void applyLook(QWidget* widget, form1::Look look) {
    if (look == form1::Look::Plain) {
        return;
    }
    QPalette palette = widget->palette();
    switch (look) {
        case form1::Look::Plain:
            break;
        case form1::Look::Aqua:
            palette.setColor(QPalette::Window, QColor(0, 255, 255));
            break;
        case form1::Look::MenuHighlightText:
        case form1::Look::HighlightText:
            // Qt has one highlight colour for menus and selections alike.
            palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
            break;
        case form1::Look::BorderlessMenuBar:
            // A menu bar is painted in the window's colour.
            palette.setColor(QPalette::Base, palette.color(QPalette::Window));
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
                edit->setFrame(false);
            }
            break;
    }
    widget->setPalette(palette);
}

// Every size of the application's icon that is built in.
QIcon applicationIcon() {
    QIcon icon;
    QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("vestrel.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        icon.addFile(files.next());
    }
    return icon;
}

std::size_t indexOf(commands::Panel panel) {
    return panel == commands::Panel::Upper ? 0 : 1;
}

// The control that a member of the window holds.
QWidget* widgetIn(const TForm1& form, const form1::ControlSlot& slot) {
    return std::visit([&form](auto member) -> QWidget* { return form.*member; }, slot);
}

}  // namespace

TForm1::TForm1() : clock_(std::make_unique<QtClock>()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(form1::caption()));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(form1::font(form1::kWindowFontPixels));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);
    setMouseTracking(true);

    createControls();
    nameForScreenReaders();
    createCopyItems();
    Image1->followDeviceResolution([this] { redrawUpperPanel(); });
    Image2->followDeviceResolution([this] { redrawLowerPanel(); });
    loadBanner();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(form1::kTimerInterval);

    connectEvents();
    placeWindow();
    Timer1->start();
}

TForm1::~TForm1() = default;

void TForm1::createControls() {
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const form1::ControlRow& row : form1::controls()) {
        QWidget* widget = std::visit(
            [this, &row](auto slot) -> QWidget* {
                using W = std::remove_pointer_t<std::remove_reference_t<decltype(this->*slot)>>;
                auto* control = new W(this);
                this->*slot = control;
                control->setObjectName(QString::fromLatin1(row.name));
                control->setGeometry(row.bounds);
                if (row.fontPixels != 0) {
                    control->setFont(form1::font(row.fontPixels));
                }
                applyLook(control, row.look);
                configure(control, row);
                return control;
            },
            row.slot);
        if (!row.visible) {
            widget->hide();
        }
        if (row.tab >= 0 && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            tabOrder.emplace_back(row.tab, widget);
        }
    }
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabOrder.size(); ++i) {
        setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    }
    for (QLineEdit* edit : {Edit1, Edit4, Edit5}) {
        edit->installEventFilter(this);
    }
}

void TForm1::nameForScreenReaders() {
    for (const form1::AccessibleRow& row : form1::accessibleNames()) {
        QWidget* control = widgetIn(*this, row.control);
        if (row.label != nullptr) {
            QLabel* label = this->*row.label;
            label->setBuddy(control);
            control->setAccessibleName(label->text());
        } else {
            control->setAccessibleName(QString::fromUtf8(row.name));
        }
    }
}

// One action per item, in the window for its shortcut and in its panel's menu; disabled
// until the panel shows a formula.
void TForm1::createCopyItems() {
    for (QMenu*& menu : panelMenus_) {
        menu = new QMenu(this);
    }
    panelMenus_[0]->setObjectName(QStringLiteral("Image1Menu"));
    panelMenus_[1]->setObjectName(QStringLiteral("Image2Menu"));
    for (const form1::CopyRow& row : form1::copyItems()) {
        auto* action = new QAction(QString::fromUtf8(row.text), this);
        action->setShortcut(QKeySequence(row.shortcut));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        action->setEnabled(false);
        action->setData(static_cast<int>(row.format));
        connect(action, &QAction::triggered, this,
                [this, panel = row.panel, format = row.format] { copyFormula(panel, format); });
        addAction(action);
        panelMenus_[indexOf(row.panel)]->addAction(action);
    }
}

QMenu* TForm1::panelMenu(commands::Panel panel) const {
    return panelMenus_[indexOf(panel)];
}

QAction* TForm1::copyAction(commands::Panel panel, commands::Format format) const {
    for (QAction* action : panelMenu(panel)->actions()) {
        if (action->data().toInt() == static_cast<int>(format)) {
            return action;
        }
    }
    return nullptr;
}

void TForm1::copyFormula(commands::Panel panel, commands::Format format) {
    const std::optional<std::string> copied = commands::copyFormula(commands_, panel, format);
    if (!copied) {
        return;
    }
    const QByteArray bytes(copied->data(), static_cast<qsizetype>(copied->size()));
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromUtf8(bytes));
    if (format == commands::Format::Mathml) {
        data->setData(QStringLiteral("application/mathml+xml"), bytes);
    }
    QGuiApplication::clipboard()->setMimeData(data.release());
}

// Scrolling redraws the same formula at every step: the description is written, and screen
// readers hear of it, only when the panel has been given another formula.
void TForm1::panelDrawn(commands::Panel panel) {
    const bool upper = panel == commands::Panel::Upper;
    const unsigned long long revision =
        upper ? commands_.upperRevision() : commands_.lowerRevision();
    unsigned long long& described = describedRevision_[indexOf(panel)];
    if (revision == described) {
        return;
    }
    described = revision;
    const std::optional<std::string> text =
        commands::copyFormula(commands_, panel, commands::Format::Text);
    (upper ? Image1 : Image2)
        ->setAccessibleDescription(text ? QString::fromStdString(*text) : QString());
    for (QAction* action : panelMenu(panel)->actions()) {
        action->setEnabled(text.has_value());
    }
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    ImageControl* image = nullptr;
    if (event->reason() == QContextMenuEvent::Mouse) {
        QWidget* child = childAt(event->pos());
        if (child == Image1 || child == Image2) {
            image = static_cast<ImageControl*>(child);
        }
    } else {
        // From the keyboard: the panel of the section the focus is in.
        const QWidget* focus = focusWidget();
        image = focus == Edit4 || focus == Button5 || focus == Button6 ? Image2 : Image1;
    }
    if (image == nullptr) {
        QWidget::contextMenuEvent(event);
        return;
    }
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : image->mapToGlobal(image->rect().center());
    panelMenu(image == Image1 ? commands::Panel::Upper : commands::Panel::Lower)->popup(at);
    event->accept();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* edit = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (edit != nullptr && key->matches(QKeySequence::Copy) && !edit->hasSelectedText()) {
            // The field has nothing to copy: the key stays with the window's shortcut.
            event->ignore();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::connectEvents() {
    for (const form1::EventRow& event : form1::events()) {
        std::visit(
            [this, h = event.handler](auto member) {
                auto* control = this->*member;
                const auto handler = [this, control, h] { (this->*h)(control); };
                using Control = std::remove_pointer_t<decltype(control)>;
                if constexpr (std::is_base_of_v<QLineEdit, Control>) {
                    connect(control, &QLineEdit::textChanged, this, handler);
                } else if constexpr (std::is_base_of_v<QAbstractButton, Control>) {
                    connect(control, &QAbstractButton::clicked, this, handler);
                } else if constexpr (std::is_base_of_v<QScrollBar, Control>) {
                    connect(control, &QScrollBar::valueChanged, this, handler);
                } else {
                    connect(control, &QTimer::timeout, this, handler);
                }
            },
            event.control);
    }
}

// The outer bounds include the frame, which the window system reports once the window
// has a native handle. The client area is placed inside it: Qt's xcb backend takes a
// frame position for the client's while it has a frame change pending. A Wayland window's
// frame is Qt's own drawing outside the client area, and the compositor places the window.
void TForm1::placeWindow() {
    winId();
    QMargins margins;
    if (const QWindow* window = windowHandle();
        window && !QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        margins = window->frameMargins();
    }
    const QRect outer = form1::kOuterBounds;
    setGeometry(outer.left() + margins.left(), outer.top() + margins.top(),
                outer.width() - margins.left() - margins.right(),
                outer.height() - margins.top() - margins.bottom());
    placedMargins_ = margins;
}

// A window manager tells the frame only after the window is shown; the first time it
// differs from the one the window was placed with, the outer bounds are set again.
void TForm1::placeWithKnownFrame() {
    if (frameKnown_ || !isVisible()) {
        return;
    }
    const QWindow* window = windowHandle();
    if (!window) {
        return;
    }
    const QMargins margins = window->frameMargins();
    if (margins == placedMargins_) {
        return;
    }
    frameKnown_ = true;
    placeWindow();
}

bool TForm1::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            placeWithKnownFrame();
            break;
        case QEvent::Paint:
            // Decoding the icon's seven sizes costs a few milliseconds that the first frame
            // need not wait for: the icon follows right after it.
            if (!iconQueued_) {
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

// The banner is part of the layout: Image4 carries it from the start, hidden. Data that
// does not decode leaves the control without a picture.
void TForm1::loadBanner() {
    QImage banner =
        bannerPicture(pictures::bannerJpeg(), Image4->size(), palette().color(QPalette::Window));
    if (!banner.isNull()) {
        Image4->picture() = std::move(banner);
    }
}

// Painted on a surface in memory that starts as a copy of Image3, then copied back in one
// sweep: a QImage's own checked access per pixel costs twice the painting itself.
void TForm1::paintStartupPicture() {
    const QImage& picture = Image3->picture();
    pictures::MemorySurface surface(picture.width(), picture.height());
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            surface.setPixel(x, y, QtCanvas::fromQRgb(line[x]));
        }
    }
    pictures::paintStartupPicture(surface);
    showStartupPicture(surface);
}

void TForm1::showStartupPicture(const pictures::PixelSurface& painted) {
    QImage& picture = Image3->picture();
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            line[x] = QtCanvas::toQRgb(painted.pixel(x, y));
        }
    }
}

void TForm1::clearPanels() {
    controls_.clearPanels();
}

// A panel made anew at another device pixel ratio shows the formula it last drew again.
void TForm1::redrawUpperPanel() {
    display::FormulaPanel(Image1->canvas()).clear();
    commands_.scrolled();
}

void TForm1::redrawLowerPanel() {
    display::FormulaPanel(Image2->canvas()).clear();
    if (const auto& lower = commands_.lowerFormula()) {
        controls_.drawPower(lower->coefficient, lower->sum);
    }
}

void TForm1::setStartUpBounds() {
    for (const form1::ControlSlot& slot : form1::startUpBounds()) {
        widgetIn(*this, slot)->setGeometry(form1::control(slot).bounds);
    }
}

void TForm1::setDrawingObserver(std::function<void(const PanelDrawing&)> observer) {
    controls_.setDrawingObserver(std::move(observer));
}

void TForm1::Edit1Change(QObject* /*Sender*/) {
    commands_.factorsChanged();
}

void TForm1::Edit4Change(QObject* /*Sender*/) {
    commands_.exponentChanged();
}

void TForm1::Button1Click(QObject* /*Sender*/) {
    commands_.product(engine::Kind::Sin);
}

void TForm1::Button2Click(QObject* /*Sender*/) {
    commands_.product(engine::Kind::Cos);
}

void TForm1::Button3Click(QObject* /*Sender*/) {
    commands_.quotient(engine::QuotientKind::Th);
}

void TForm1::Button4Click(QObject* /*Sender*/) {
    commands_.quotient(engine::QuotientKind::Cth);
}

void TForm1::ScrollBar1Change(QObject* /*Sender*/) {
    commands_.scrolled();
}

void TForm1::Button5Click(QObject* /*Sender*/) {
    commands_.power(engine::Kind::Sin);
}

void TForm1::Button6Click(QObject* /*Sender*/) {
    commands_.power(engine::Kind::Cos);
}

void TForm1::setClock(std::unique_ptr<pictures::Clock> clock) {
    clock_ = clock ? std::move(clock) : std::make_unique<QtClock>();
}

void TForm1::Timer1Timer(QObject* /*Sender*/) {
    commands_.timerTick(*clock_);
}

void TForm1::FormMouseMove(QObject* /*Sender*/, Qt::KeyboardModifiers /*Shift*/, int /*X*/,
                           int /*Y*/) {
    commands_.pointerMoved();
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    // Controls with mouse tracking of their own pass their moves up to the window; only
    // the free part of the client area counts.
    if (childAt(position) == nullptr) {
        FormMouseMove(this, event->modifiers(), position.x(), position.y());
    }
    QWidget::mouseMoveEvent(event);
}
