/*
 * Carries out the commands' requests on the widgets of a TForm1, which it holds by reference and
 * which must outlive it. Small functions turn the commands' enumerators into members of the form;
 * texts, tags and visibility are then read or set on the widget directly, with no copy kept here.
 * A drawing request goes to the observer first, then to the formula panel, then to the image
 * control for a repaint, and last to the form through panelDrawn().
 */
#include "window/FormControls.h"

#include <QLabel>
#include <QLineEdit>

#include "pictures/HexRowPainter.h"
#include "window/ImageControl.h"
#include "window/QtCanvas.h"
#include "window/TForm1.h"
#include "window/TaggedButton.h"
#include "window/UnitStepScrollBar.h"

using commands::Control;
using commands::NumberField;
using commands::StateTag;

namespace {

QLineEdit* fieldOf(const TForm1& form, NumberField field) {
    return field == NumberField::Factors ? form.Edit1 : form.Edit4;
}

// The commands' state lives in the Tag of three buttons. The switch has no default, so a compiler
// can warn about a new enumerator; Promotion leaves it for the final return, which gives every
// path a result.
TaggedButton* buttonOf(const TForm1& form, StateTag button) {
    switch (button) {
        case StateTag::PanelKind:
            return form.Button1;
        case StateTag::PowerMode:
            return form.Button5;
        case StateTag::Promotion:
            break;
    }
    return form.Button4;
}

QWidget* controlOf(const TForm1& form, Control control) {
    switch (control) {
        case Control::Label7:
            return form.Label7;
        case Control::Label8:
            return form.Label8;
        case Control::Label9:
            return form.Label9;
        case Control::Label10:
            return form.Label10;
        case Control::Image3:
            return form.Image3;
        case Control::Image4:
            return form.Image4;
        case Control::Image5:
            break;
    }
    return form.Image5;
}

}  // namespace

// Only stores the reference. The form's widgets are first touched by later calls, so they may be
// created after this object.
FormControls::FormControls(TForm1& form) : form_(form) {}

FormControls::~FormControls() = default;

std::string FormControls::fieldText(NumberField field) const {
    return fieldOf(form_, field)->text().toStdString();
}

// The view need not end in a zero byte, so its length is passed along. QLineEdit signals a changed
// text at once, so connected slots run before this returns.
void FormControls::setFieldText(NumberField field, std::string_view text) {
    fieldOf(form_, field)
        ->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int FormControls::tag(StateTag button) const {
    return buttonOf(form_, button)->Tag;
}

void FormControls::setTag(StateTag button, int value) {
    buttonOf(form_, button)->Tag = value;
}

int FormControls::scrollPosition() const {
    return form_.ScrollBar1->value();
}

void FormControls::setScrollMaximum(int maximum) {
    form_.ScrollBar1->setMaximum(maximum);
}

// Built on first use, because canvas() creates a surface of the control's size at that moment;
// Image1 must exist and have its bounds by then.
display::FormulaPanel& FormControls::upperPanel() {
    if (!upperPanel_) {
        upperPanel_ = std::make_unique<display::FormulaPanel>(form_.Image1->canvas());
    }
    return *upperPanel_;
}

display::FormulaPanel& FormControls::lowerPanel() {
    if (!lowerPanel_) {
        lowerPanel_ = std::make_unique<display::FormulaPanel>(form_.Image2->canvas());
    }
    return *lowerPanel_;
}

void FormControls::clearPanels() {
    upperPanel().clear();
    // The panel is kept between calls, so later drawing does not pass through canvas(), which
    // would schedule the repaint; it is asked for here.
    form_.Image1->update();
    lowerPanel().clear();
    form_.Image2->update();
}

// The observer gets its own copies of the texts and is called before any pixel changes. The braces
// fill PanelDrawing by position, so a field added or moved there must be followed in all three
// drawing methods.
void FormControls::drawProduct(int position, std::string_view coefficient, std::string_view sum) {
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
    form_.Image1->update();
    form_.panelDrawn(commands::Panel::Upper);
}

// The numerator travels in the record's text field, and coefficient stays empty.
void FormControls::drawQuotient(int offset, std::string_view numerator,
                                std::string_view denominator, long long factors,
                                engine::QuotientKind kind) {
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
    form_.Image1->update();
    form_.panelDrawn(commands::Panel::Upper);
}

void FormControls::drawPower(std::string_view coefficient, std::string_view sum) {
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
    form_.Image2->update();
    form_.panelDrawn(commands::Panel::Lower);
}

void FormControls::setVisible(Control control, bool visible) {
    controlOf(form_, control)->setVisible(visible);
}

void FormControls::paintPortrait() {
    // The qualified name reaches the free function, as the plain one would find this method.
    // canvas() schedules the repaint itself, so no update() follows; showing Image5 is left to
    // setVisible().
    pictures::paintPortrait(form_.Image5->canvas());
    ++portraitPaintings_;
}

void FormControls::setDrawingObserver(std::function<void(const PanelDrawing&)> observer) {
    observer_ = std::move(observer);
}
