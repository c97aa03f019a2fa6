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

#include "engine/Coefficient.h"
#include "engine/IntegerText.h"
#include "engine/PowerReduction.h"
#include "engine/Quotient.h"
#include "engine/Rules.h"
#include "pictures/Banner.h"
#include "pictures/HexRowPainter.h"
#include "pictures/Promotion.h"
#include "window/BannerPicture.h"
#include "window/Form1Layout.h"
#include "window/ImageControl.h"
#include "window/QtCanvas.h"
#include "window/QtClock.h"
#include "window/TButton.h"
#include "window/TScrollBar.h"
#include "window/TextStore.h"

namespace {

constexpr int MaxProductFactors = 11;
constexpr int MaxPowerExponent = 12;
constexpr int QuotientScrollRange = 100;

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

void configure(TScrollBar* bar, const form1::ControlRow& /*row*/) {
    bar->setRange(0, 100);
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

void configure(TButton* button, const form1::ControlRow& row) {
    button->setText(QString::fromUtf8(row.text));
}

void configure(TextStore* store, const form1::ControlRow& row) {
    store->setText(row.text);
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

long long integerValue(const QLineEdit* edit) {
    return engine::readIntegerText(edit->text().toStdString());
}

// Keeps a number field between 1 and highest; an empty field stays empty. Writing the
// field runs this again from inside the write, and that run finds nothing to do.
void clampField(QLineEdit* edit, long long highest) {
    const QString text = edit->text();
    const long long value = engine::readIntegerText(text.toStdString());
    if (value > highest) {
        edit->setText(QString::number(highest));
    }
    if (value <= 0 && !text.isEmpty()) {
        edit->setText(QStringLiteral("1"));
    }
}

int lengthOf(const std::string& text) {
    return static_cast<int>(std::min<std::size_t>(text.size(), std::numeric_limits<int>::max()));
}

// The pixel offset of a quotient: 5 pixels per character of the longer text at the end
// of the scroll range.
int quotientOffset(const std::string& N, const std::string& D, int position) {
    const long long L = std::max(N.size(), D.size());
    return static_cast<int>(L * position * 5 / 100);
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
// has a native handle. The client area is placed inside it: Qt's xcb backend takes a
// frame position for the client's while it has a frame change pending.
void TForm1::placeWindow() {
    winId();
    QMargins margins;
    if (const QWindow* window = windowHandle()) {
        margins = window->frameMargins();
    }
    const QRect outer = form1::OuterBounds;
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

void TForm1::paintStartUpPicture() {
    pictures::paintStartupPicture(Image3->canvas());
}

void TForm1::clearPanels() {
    upperPanel().clear();
    Image1->update();
    lowerPanel().clear();
    Image2->update();
}

void TForm1::setStartUpBounds() {
    for (const char* name : form1::startUpBounds()) {
        auto* widget = findChild<QWidget*>(QString::fromLatin1(name));
        widget->setGeometry(form1::control(name).bounds);
    }
}

display::FormulaPanel& TForm1::upperPanel() {
    if (!upperPanel_) {
        upperPanel_ = std::make_unique<display::FormulaPanel>(Image1->canvas());
    }
    return *upperPanel_;
}

display::FormulaPanel& TForm1::lowerPanel() {
    if (!lowerPanel_) {
        lowerPanel_ = std::make_unique<display::FormulaPanel>(Image2->canvas());
    }
    return *lowerPanel_;
}

void TForm1::setDrawingObserver(std::function<void(const PanelDrawing&)> observer) {
    observer_ = std::move(observer);
}

void TForm1::notify(const PanelDrawing& drawing) const {
    if (observer_) {
        observer_(drawing);
    }
}

void TForm1::risovanie1(int P, const std::string& C, std::string S) {
    if (observer_) {
        notify({PanelDrawing::Routine::Product, P, C, S, {}, 0, 0});
    }
    upperPanel().risovanie1(P, C, S);
    Image1->update();
}

void TForm1::risovanie2(int O, const std::string& N, const std::string& D, long long n) {
    if (observer_) {
        notify({PanelDrawing::Routine::Quotient, O, {}, N, D, n, Button1->Tag});
    }
    upperPanel().risovanie2(O, N, D, n, Button1->Tag);
    Image1->update();
}

void TForm1::risovanie3(const std::string& C, const std::string& S) {
    if (observer_) {
        notify({PanelDrawing::Routine::Power, 0, C, S, {}, 0, 0});
    }
    lowerPanel().risovanie3(C, S);
    Image2->update();
}

void TForm1::Edit1Change(QObject* /*Sender*/) {
    clampField(Edit1, MaxProductFactors);
}

void TForm1::Edit4Change(QObject* /*Sender*/) {
    clampField(Edit4, MaxPowerExponent);
}

void TForm1::Button1Click(QObject* /*Sender*/) {
    productCommand(engine::Kind::Sin);
}

void TForm1::Button2Click(QObject* /*Sender*/) {
    productCommand(engine::Kind::Cos);
}

// The product of n sh or ch on the upper panel. In power mode it only leaves the expanded
// text of the exponent's n factors in Edit2 for the power command.
void TForm1::productCommand(engine::Kind kind) {
    const bool powerMode = Button5->Tag != 0;
    const long long n = integerValue(powerMode ? Edit4 : Edit1);
    if (n == 0) {
        return;  // an empty field: nothing changes, the panel kind included
    }
    std::string text = engine::expansion1(kind, static_cast<int>(n));
    Edit2->setText(text);
    if (powerMode) {
        return;
    }
    engine::uproshenie6(text);
    const std::string coefficient = engine::coefficientText(n);
    if (n != 1) {
        text = "(" + text + ")";
    }
    Edit2->setText(text);
    // The panel kind and the formula are in place before the maximum moves: a maximum below
    // the position redraws from them inside the assignment.
    Button1->Tag = KindProduct;
    upper_ = {text, {}, coefficient, n};
    ScrollBar1->setMaximum(lengthOf(text));
    risovanie1(ScrollBar1->value(), coefficient, std::move(text));
}

void TForm1::Button3Click(QObject* /*Sender*/) {
    quotientCommand(KindTh);
}

void TForm1::Button4Click(QObject* /*Sender*/) {
    quotientCommand(KindCth);
}

// The product of one or two th or cth, drawn as a quotient of two sums.
void TForm1::quotientCommand(int kind) {
    long long n = integerValue(Edit1);
    if (n == 0) {
        return;  // an empty Edit1: nothing changes, the panel kind included
    }
    Button1->Tag = kind;
    if (n > 2) {
        n = 2;
        Edit1->setText(QStringLiteral("2"));
    }
    auto [N, D] =
        engine::quotient(kind == KindTh ? engine::QuotientKind::Th : engine::QuotientKind::Cth, n);
    Edit2->setText(N);
    Edit3->setText(D);
    upper_ = {N, D, {}, n};
    ScrollBar1->setMaximum(QuotientScrollRange);
    risovanie2(quotientOffset(N, D, ScrollBar1->value()), N, D, n);
}

// Redraws the upper panel's own formula at the new position.
void TForm1::ScrollBar1Change(QObject* /*Sender*/) {
    if (Button1->Tag == KindProduct) {
        ScrollBar1->setMaximum(lengthOf(upper_.sum));
        risovanie1(ScrollBar1->value(), upper_.coefficient, upper_.sum);
    }
    if (Button1->Tag == KindTh || Button1->Tag == KindCth) {
        ScrollBar1->setMaximum(QuotientScrollRange);
        risovanie2(quotientOffset(upper_.sum, upper_.denominator, ScrollBar1->value()), upper_.sum,
                   upper_.denominator, upper_.factors);
    }
}

void TForm1::Button5Click(QObject* Sender) {
    powerCommand(&TForm1::Button1Click, Sender);
}

void TForm1::Button6Click(QObject* Sender) {
    powerCommand(&TForm1::Button2Click, Sender);
}

// The n-th power of sh or ch on the lower panel, reduced from the expanded product of n
// factors that the product command leaves in Edit2 in power mode. The upper panel, its
// formula and the panel kind stay as they were.
void TForm1::powerCommand(void (TForm1::*productClick)(QObject*), QObject* Sender) {
    Button5->Tag = 1;
    (this->*productClick)(Sender);
    const long long n = integerValue(Edit4);
    if (n == 0) {
        Button5->Tag = 0;  // an empty Edit4: nothing was expanded and nothing is shown
        return;
    }
    std::string t = engine::reducePower(Edit2->text());
    Edit2->setText(t);
    Button5->Tag = 0;
    const std::string coefficient = engine::coefficientText(n);
    if (n != 1) {
        t = "(" + t + ")";
    }
    engine::uproshenie6(t);
    risovanie3(coefficient, t);
}

void TForm1::setClock(std::unique_ptr<pictures::Clock> clock) {
    clock_ = clock ? std::move(clock) : std::make_unique<QtClock>();
}

// Arms the reveal and shows the banner as the date allows; the banner is never hidden.
void TForm1::Timer1Timer(QObject* /*Sender*/) {
    const pictures::TimerTick tick = pictures::timerTick(*clock_, Button4->Tag);
    Button4->Tag = tick.state;
    if (tick.showBanner) {
        Image4->show();
    }
}

// Once armed, the first movement over a free part of the window replaces the start-up
// picture by the portrait and the administrator's name, for good.
void TForm1::FormMouseMove(QObject* /*Sender*/, Qt::KeyboardModifiers /*Shift*/, int /*X*/,
                           int /*Y*/) {
    if (!pictures::revealsOnMove(Button4->Tag)) {
        return;
    }
    reclama();
    Button4->Tag = pictures::kPromotionRevealed;
    Label7->show();
    Label8->show();
    Label9->show();
    Label10->show();
    Image3->hide();
    Image5->show();
}

void TForm1::reclama() {
    pictures::paintPortrait(Image5->canvas());
    ++reclamaRuns_;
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
