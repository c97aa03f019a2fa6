#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <map>
#include <string>
#include <vector>

#include "commands/WindowState.h"

// What the window must look like after each user action, worked out without the engine,
// the formula builders or the panels' drawing code: texts from the closed forms, pictures
// from the layout's numbers, and the rules of the fields, the scroll bar, the window state and the
// promotion as the user sees them.
class SoakModel {
public:
    enum class Field { Factors, Exponent };

    // One request to draw on a panel, as the window makes it.
    struct Drawing {
        enum class Routine { Product, Quotient, Power };
        Routine routine = Routine::Product;
        int offset = 0;  // scroll position of a product, pixel offset of a quotient
        std::string coefficient, text, denominator;
        long long factors = 0;  // quotient
        bool th = true;         // quotient
        bool operator==(const Drawing&) const = default;
        std::string describe() const;
    };

    SoakModel();

    // The user selects the field's text and types over it, one character (UTF-8) at a time.
    void type(Field field, const std::vector<std::string>& keys);
    // The user selects the field's text and pastes over it.
    void paste(Field field, const std::string& text);
    // 1 to 6: the sh and ch product buttons, the th and cth quotient buttons, the sh and
    // ch power buttons.
    void click(int button);
    // The scroll position moved to `position` by the user (kept within 0..maximum).
    void moveScroll(int position);
    // The scroll bar's maximum set from outside the commands.
    void setScrollMaximum(int maximum);
    void tick(const std::string& dateText);
    // The pointer moved to another point of the window's client area.
    void movePointer(QPoint point);

    const std::string& fieldText(Field field) const;
    commands::PanelKind panelKind() const { return panelKind_; }
    commands::PromotionState promotion() const { return promotion_; }
    int scrollPosition() const { return position_; }
    int scrollMaximum() const { return maximum_; }
    // Visibility of the controls that the promotion shows and hides; all others are always
    // visible.
    bool visible(const std::string& control) const;
    const std::map<std::string, QRect>& alwaysVisible() const;

    // The drawing requests since the last call.
    std::vector<Drawing> takeDrawings();
    QImage upperPicture();
    QImage lowerPicture();
    // Whether the last action revealed the portrait.
    bool justRevealed() const { return justRevealed_; }

private:
    void clamp(Field field);
    void setScrollMaximumFromCommand(int maximum);
    void scrolled();
    void drawUpper();
    void draw(const Drawing& drawing);
    bool coveredByControl(QPoint point) const;

    struct Upper {
        bool quotient = false, th = true;
        std::string coefficient, sum, denominator;
        long long factors = 0;
    };

    std::string factors_ = "1", exponent_ = "1";
    commands::PanelKind panelKind_ = commands::PanelKind::None;
    commands::PromotionState promotion_ = commands::PromotionState::Idle;
    int position_ = 0, maximum_ = 100;
    Upper upper_;
    bool bannerShown_ = false, revealed_ = false, justRevealed_ = false;
    std::vector<Drawing> drawings_;
    Drawing lastUpper_, lastLower_;
    bool upperDrawn_ = false, lowerDrawn_ = false;
    QImage upperPicture_, lowerPicture_;
    bool upperStale_ = true, lowerStale_ = true;
};
