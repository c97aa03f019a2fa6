/*
 * Works out by plain arithmetic what each user action should leave behind: the field texts, the
 * scroll position, the promotion state and the drawings it causes. Product and quotient clicks
 * fill upper_ and go through drawUpper, which later scroll changes call again on the same stored
 * content, while power clicks draw straight to the lower panel. Drawings pile up until
 * takeDrawings empties the list. Pictures are made on request from the last drawing of each panel
 * and kept until the next one.
 */
#include "window/tests/SoakModel.h"

#include <algorithm>
#include <utility>

#include "testsupport/ClosedForms.h"
#include "testsupport/PlainIntegerText.h"
#include "window/tests/ReferencePanel.h"

namespace {

constexpr commands::PanelKind kKindNone = commands::PanelKind::None;
constexpr commands::PanelKind kKindProduct = commands::PanelKind::Product;
constexpr commands::PanelKind kKindTh = commands::PanelKind::Th;
constexpr commands::PanelKind kKindCth = commands::PanelKind::Cth;
constexpr commands::PromotionState kArmed = commands::PromotionState::Armed;
constexpr commands::PromotionState kRevealed = commands::PromotionState::Revealed;

// The map has two uses: coveredByControl tests pointer positions against it, and alwaysVisible
// hands it out as the controls that must stay shown. An entry added here takes part in both, so
// the two pictures that come and go have constants of their own below.
const std::map<std::string, QRect>& layoutBounds() {
    static const std::map<std::string, QRect> bounds = {
        {"Label1", {40, 24, 611, 24}},       {"Label2", {72, 48, 553, 13}},
        {"Image1", {192, 72, 457, 65}},      {"Label3", {40, 72, 100, 16}},
        {"Label4", {40, 240, 611, 24}},      {"Label5", {248, 264, 264, 13}},
        {"Image2", {192, 288, 457, 65}},     {"Label6", {40, 288, 114, 16}},
        {"ScrollBar1", {192, 144, 457, 17}}, {"Edit1", {152, 72, 25, 21}},
        {"Button1", {191, 184, 110, 25}},    {"Button2", {307, 184, 110, 25}},
        {"Button3", {423, 184, 110, 25}},    {"Button4", {539, 184, 110, 25}},
        {"Button5", {192, 368, 225, 25}},    {"Button6", {424, 368, 225, 25}},
        {"Edit4", {160, 288, 25, 21}},       {"Edit5", {44, 208, 105, 21}},
    };
    return bounds;
}

const QSize kOuterSize{696, 477};
const QRect kStartupPictureBounds{40, 104, 105, 97};
const QRect kBannerBounds{40, 312, 105, 121};

long long valueOf(const std::string& text) {
    return plain::integerText(text);
}

}  // namespace

std::string SoakModel::Drawing::describe() const {
    const auto cut = [](const std::string& s) {
        return s.size() > 50 ? s.substr(0, 50) + "...(" + std::to_string(s.size()) + ")" : s;
    };
    switch (routine) {
        case Routine::Product:
            return "product at " + std::to_string(offset) + ": 1/" + coefficient + " " + cut(text);
        case Routine::Quotient:
            return std::string(th ? "th" : "cth") + " quotient at offset " +
                   std::to_string(offset) + ": " + text + " / " + denominator + ", n " +
                   std::to_string(factors);
        case Routine::Power:
            break;
    }
    return "power: 1/" + coefficient + " " + cut(text);
}

SoakModel::SoakModel() : SoakModel(QMargins()) {}

SoakModel::SoakModel(QMargins frameMargins)
    : clientArea_(QRect(QPoint(0, 0), kOuterSize).marginsRemoved(frameMargins)) {
    clientArea_.moveTo(0, 0);
}

const std::string& SoakModel::fieldText(Field field) const {
    return field == Field::Factors ? factors_ : exponent_;
}

// A field out of range is written back at once; writing it raises its change again, and
// that run finds nothing to do.
void SoakModel::clamp(Field field) {
    std::string& text = field == Field::Factors ? factors_ : exponent_;
    const long long highest = field == Field::Factors ? 11 : 12;
    const long long value = valueOf(text);
    if (value > highest) {
        text = std::to_string(highest);
    } else if (value <= 0 && !text.empty()) {
        // An empty text stays empty here, and click then does nothing with it.
        text = "1";
    }
}

void SoakModel::type(Field field, const std::vector<std::string>& keys) {
    std::string& text = field == Field::Factors ? factors_ : exponent_;
    text.clear();
    // Clamping after each key differs from clamping the finished text: "0" then "5" becomes "1"
    // and then "15", which ends as 11 in the factors field and 12 in the exponent field.
    for (const std::string& key : keys) {
        text += key;
        clamp(field);
    }
}

void SoakModel::paste(Field field, const std::string& pasted) {
    (field == Field::Factors ? factors_ : exponent_) = pasted;
    clamp(field);
}

void SoakModel::draw(const Drawing& drawing) {
    drawings_.push_back(drawing);
    if (drawing.routine == Drawing::Routine::Power) {
        lastLower_ = drawing;
        lowerDrawn_ = true;
        lowerStale_ = true;
    } else {
        lastUpper_ = drawing;
        upperDrawn_ = true;
        upperStale_ = true;
    }
}

// A maximum below the position pulls the position down, and the scroll bar's change runs
// inside the assignment.
void SoakModel::setScrollMaximumFromCommand(int maximum) {
    // Maximum and position are both stored before scrolled runs, because scrolled can come back
    // here through drawUpper and must find nothing left to lower. With a new product of 30
    // characters and position 50, the inner call draws at 30 and the outer one then draws at 30
    // again.
    maximum_ = maximum;
    if (position_ > maximum) {
        position_ = maximum;
        scrolled();
    }
}

void SoakModel::drawUpper() {
    Drawing d;
    // Both branches set the maximum before they read position_, since setting it can lower the
    // position.
    if (upper_.quotient) {
        setScrollMaximumFromCommand(100);
        const long long longer =
            static_cast<long long>(std::max(upper_.sum.size(), upper_.denominator.size()));
        d.routine = Drawing::Routine::Quotient;
        // The texts move left by 5 pixels per character of the longer one over 0..100.
        d.offset = static_cast<int>(longer * position_ * 5 / 100);
        d.text = upper_.sum;
        d.denominator = upper_.denominator;
        d.factors = upper_.factors;
        d.th = upper_.th;
    } else {
        setScrollMaximumFromCommand(static_cast<int>(upper_.sum.size()));
        d.routine = Drawing::Routine::Product;
        d.offset = position_;
        d.coefficient = upper_.coefficient;
        d.text = upper_.sum;
    }
    draw(d);
}

void SoakModel::scrolled() {
    if (panelKind_ != kKindNone) {
        drawUpper();
    }
}

void SoakModel::click(int button) {
    const bool ch = button % 2 == 0;
    if (button <= 2) {
        const long long n = valueOf(factors_);
        if (n < 1) {
            return;  // an empty factors field changes nothing
        }
        // The kind and the content are stored before drawUpper, because a nested redraw checks
        // panelKind_ and reads upper_.
        panelKind_ = kKindProduct;
        upper_ = {false,
                  true,
                  closed::coefficient(static_cast<int>(n)),
                  closed::productSum(ch, static_cast<int>(n)),
                  {},
                  n};
        drawUpper();
    } else if (button <= 4) {
        long long n = valueOf(factors_);
        if (n < 1) {
            return;
        }
        const bool th = button == 3;
        panelKind_ = th ? kKindTh : kKindCth;
        // A quotient takes at most two factors, and the field is rewritten to match: "7" becomes
        // "2" on the click.
        if (n > 2) {
            n = 2;
            factors_ = "2";
        }
        const std::string name = th ? "th" : "cth", other = th ? "cth" : "th";
        upper_ = {true,
                  th,
                  {},
                  n == 1 ? name + "(x1)" : name + "(x1)+" + name + "(x2)",
                  n == 1 ? std::string() : other + "(x1)+" + other + "(x2)",
                  n};
        drawUpper();
    } else {
        const long long n = valueOf(exponent_);
        if (n < 1) {
            return;  // an empty exponent field shows nothing
        }
        // A power leaves panelKind_, upper_ and the scroll bar alone, so later scrolling still
        // redraws the product or quotient.
        Drawing d;
        d.routine = Drawing::Routine::Power;
        d.coefficient = closed::coefficient(static_cast<int>(n));
        d.text = closed::powerSum(ch, static_cast<int>(n));
        draw(d);
    }
}

void SoakModel::moveScroll(int position) {
    // maximum_ must not be negative, as std::clamp needs ordered bounds. A position that ends up
    // unchanged causes no drawing.
    position = std::clamp(position, 0, maximum_);
    if (position != position_) {
        position_ = position;
        scrolled();
    }
}

void SoakModel::setScrollMaximum(int maximum) {
    // The maximum given here may not last. With a product of 30 characters and position 25, a
    // maximum of 10 lowers the position to 10, and the redraw sets the maximum back to 30.
    setScrollMaximumFromCommand(maximum);
}

// The year piece is characters 9 and 10, the month piece characters 4 and 5 (from 1), each
// as far as the text goes.
void SoakModel::tick(const std::string& dateText) {
    const auto piece = [&dateText](std::size_t first) {
        return first <= dateText.size() ? dateText.substr(first - 1, 2) : std::string();
    };
    // The places are fixed whatever the layout: "05.07.2010" gives year 10 and month 7, while
    // "2009-12-15" gives year 15, because its day stands there.
    const long long year = valueOf(piece(9)), month = valueOf(piece(4));
    if (year >= 10 && promotion_ != kRevealed) {
        promotion_ = kArmed;
    }
    if (year >= 11 || (year == 10 && month >= 7)) {
        bannerShown_ = true;
    }
}

bool SoakModel::coveredByControl(QPoint point) const {
    for (const auto& [name, bounds] : layoutBounds()) {
        if (bounds.contains(point)) {
            return true;
        }
    }
    // Controls that the reveal brings up need no test, since movePointer asks only while the
    // promotion is armed.
    return (!revealed_ && kStartupPictureBounds.contains(point)) ||
           (bannerShown_ && kBannerBounds.contains(point));
}

void SoakModel::movePointer(QPoint point) {
    justRevealed_ = false;
    if (promotion_ == kArmed && clientArea_.contains(point) && !coveredByControl(point)) {
        promotion_ = kRevealed;
        revealed_ = true;
        justRevealed_ = true;
    }
}

bool SoakModel::visible(const std::string& control) const {
    if (control == "Image3") {
        return !revealed_;
    }
    if (control == "Image4") {
        return bannerShown_;
    }
    if (control == "Image5" || control == "Label7" || control == "Label8" || control == "Label9" ||
        control == "Label10") {
        return revealed_;
    }
    return true;
}

const std::map<std::string, QRect>& SoakModel::alwaysVisible() const {
    return layoutBounds();
}

std::vector<SoakModel::Drawing> SoakModel::takeDrawings() {
    return std::exchange(drawings_, {});
}

QImage SoakModel::upperPicture() {
    if (upperStale_) {
        const Drawing& d = lastUpper_;
        upperPicture_ =
            !upperDrawn_ ? ReferencePanel::blank()
            : d.routine == Drawing::Routine::Product
                ? ReferencePanel::product(d.offset, d.coefficient, d.text)
                : ReferencePanel::quotient(d.offset, d.text, d.denominator, d.factors, d.th);
        upperStale_ = false;
    }
    return upperPicture_;
}

QImage SoakModel::lowerPicture() {
    if (lowerStale_) {
        lowerPicture_ = lowerDrawn_ ? ReferencePanel::power(lastLower_.coefficient, lastLower_.text)
                                    : ReferencePanel::blank();
        lowerStale_ = false;
    }
    return lowerPicture_;
}
