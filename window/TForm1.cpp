#include "window/TForm1.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "commands/Limits.h"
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

}  // namespace

TForm1::TForm1() : clock_(std::make_unique<QtClock>()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(form1::caption()));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setFont(form1::font(form1::WindowFontPixels));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    setPalette(palette);
    setAutoFillBackground(true);
    setMouseTracking(true);

    createControls();
    loadBanner();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(form1::TimerInterval);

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
}

void TForm1::connectEvents() {
    for (const form1::EventRow& event : form1::events()) {
        QObject* control = findChild<QObject*>(QString::fromLatin1(event.control));
        const auto handler = [this, control, h = event.handler] { (this->*h)(control); };
        if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            connect(edit, &QLineEdit::textChanged, this, handler);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            connect(button, &QAbstractButton::clicked, this, handler);
        } else if (auto* bar = qobject_cast<QScrollBar*>(control)) {
            connect(bar, &QScrollBar::valueChanged, this, handler);
        } else if (auto* timer = qobject_cast<QTimer*>(control)) {
            connect(timer, &QTimer::timeout, this, handler);
        }
    }
}

// The outer bounds include the frame, which the window system reports once the window
// has a native handle.
void TForm1::placeWindow() {
    winId();
    QMargins margins;
    if (const QWindow* window = windowHandle()) {
        margins = window->frameMargins();
    }
    const QRect outer = form1::OuterBounds;
    resize(outer.width() - margins.left() - margins.right(),
           outer.height() - margins.top() - margins.bottom());
    move(outer.topLeft());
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

void TForm1::setStartUpBounds() {
    for (const char* name : form1::startUpBounds()) {
        auto* widget = findChild<QWidget*>(QString::fromLatin1(name));
        widget->setGeometry(form1::control(name).bounds);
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
