/*
 * Carries out what the commands ask of the window: reading and setting the number fields, bounding
 * the scroll bar, showing or hiding controls and drawing formulas on the two panels. Each formula
 * drawing goes through the same order: the observer, if set, gets a copy of the request, the
 * FormulaPanel paints on the widget's canvas, the widget is told to update, and drawn_ learns
 * which panel changed. Products and quotients share the upper panel, powers go to the lower one.
 * The widgets are held by reference and must outlive this object.
 */
#include "window/MainWindowControls.h"

#include <QLabel>
#include <QLineEdit>

#include "pictures/HexRowPainter.h"
#include "window/ImageControl.h"
#include "window/QtCanvas.h"
#include "window/UnitStepScrollBar.h"
#include "window/WindowWidgets.h"

using commands::Control;
using commands::NumberField;

namespace {

QLineEdit* fieldOf(const WindowWidgets& widgets, NumberField field) {
    return field == NumberField::Factors ? widgets.factorsField : widgets.exponentField;
}

// Portrait leaves the switch and takes the final return, which also gives the function a value on
// every path.
QWidget* controlOf(const WindowWidgets& widgets, Control control) {
    switch (control) {
        case Control::AdminCaption:
            return widgets.adminCaption;
        case Control::AdminSurname:
            return widgets.adminSurname;
        case Control::AdminGivenName:
            return widgets.adminGivenName;
        case Control::AdminPatronymic:
            return widgets.adminPatronymic;
        case Control::StartupPicture:
            return widgets.startupPicture;
        case Control::Banner:
            return widgets.banner;
        case Control::Portrait:
            break;
    }
    return widgets.portrait;
}

}  // namespace

// `drawn` is called without a test for emptiness, unlike the observer, so it must hold a callable.
MainWindowControls::MainWindowControls(WindowWidgets& widgets,
                                       std::function<void(commands::Panel)> drawn)
    : widgets_(widgets), drawn_(std::move(drawn)) {}

MainWindowControls::~MainWindowControls() = default;

std::string MainWindowControls::fieldText(NumberField field) const {
    return fieldOf(widgets_, field)->text().toStdString();
}

void MainWindowControls::setFieldText(NumberField field, std::string_view text) {
    // The size goes along because a string_view need not end in a zero byte.
    fieldOf(widgets_, field)
        ->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int MainWindowControls::scrollPosition() const {
    return widgets_.formulaScrollBar->value();
}

void MainWindowControls::setScrollMaximum(int maximum) {
    widgets_.formulaScrollBar->setMaximum(maximum);
}

// Built on the first call and kept from then on, so the widget's canvas is first asked for when
// something is drawn or cleared.
display::FormulaPanel& MainWindowControls::upperPanel() {
    if (!upperPanel_) {
        upperPanel_ = std::make_unique<display::FormulaPanel>(widgets_.upperPanel->canvas());
    }
    return *upperPanel_;
}

display::FormulaPanel& MainWindowControls::lowerPanel() {
    if (!lowerPanel_) {
        lowerPanel_ = std::make_unique<display::FormulaPanel>(widgets_.lowerPanel->canvas());
    }
    return *lowerPanel_;
}

// Clearing reaches neither the observer nor drawn_.
void MainWindowControls::clearPanels() {
    upperPanel().clear();
    widgets_.upperPanel->update();
    lowerPanel().clear();
    widgets_.lowerPanel->update();
}

void MainWindowControls::drawProduct(int position, std::string_view coefficient,
                                     std::string_view sum) {
    // The braces fill PanelDrawing by position, so its member order matters here; the views are
    // copied into strings the record owns.
    if (observer_) {
        observer_({PanelDrawing::Routine::Product,
                   position,
                   std::string(coefficient),
                   std::string(sum),
                   {},
                   0,
                   {}});
    }
    upperPanel().drawProduct(position, coefficient, sum);
    widgets_.upperPanel->update();
    drawn_(commands::Panel::Upper);
}

void MainWindowControls::drawQuotient(int offset, std::string_view numerator,
                                      std::string_view denominator, long long factors,
                                      engine::QuotientKind kind) {
    // Here the second number is a pixel offset, not a scroll position, and the numerator travels
    // in `text`.
    if (observer_) {
        observer_({PanelDrawing::Routine::Quotient,
                   offset,
                   {},
                   std::string(numerator),
                   std::string(denominator),
                   factors,
                   kind});
    }
    upperPanel().drawQuotient(offset, numerator, denominator, factors, kind);
    widgets_.upperPanel->update();
    drawn_(commands::Panel::Upper);
}

void MainWindowControls::drawPower(std::string_view coefficient, std::string_view sum) {
    if (observer_) {
        observer_({PanelDrawing::Routine::Power,
                   0,
                   std::string(coefficient),
                   std::string(sum),
                   {},
                   0,
                   {}});
    }
    lowerPanel().drawPower(coefficient, sum);
    // update() only schedules a repaint, so drawn_ runs before the new picture is on the screen.
    widgets_.lowerPanel->update();
    drawn_(commands::Panel::Lower);
}

void MainWindowControls::setVisible(Control control, bool visible) {
    controlOf(widgets_, control)->setVisible(visible);
}

void MainWindowControls::paintPortrait() {
    pictures::paintPortrait(widgets_.portrait->canvas());
    ++portraitPaintings_;
}

void MainWindowControls::setDrawingObserver(std::function<void(const PanelDrawing&)> observer) {
    observer_ = std::move(observer);
}
