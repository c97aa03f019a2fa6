#pragma once

#include <functional>
#include <memory>

#include "commands/WindowControls.h"
#include "display/FormulaPanel.h"
#include "window/PanelDrawing.h"

class TForm1;

// The window's controls as the commands see them: the number fields, the three state tags,
// the scroll bar, the two formula panels and the promotion's pictures and labels.
class FormControls : public commands::WindowControls {
public:
    explicit FormControls(TForm1& form);
    ~FormControls() override;

    std::string fieldText(commands::NumberField field) const override;
    void setFieldText(commands::NumberField field, std::string_view text) override;
    int tag(commands::StateTag button) const override;
    void setTag(commands::StateTag button, int value) override;
    int scrollPosition() const override;
    void setScrollMaximum(int maximum) override;
    void drawProduct(int position, std::string_view coefficient, std::string_view sum) override;
    void drawQuotient(int offset, std::string_view numerator, std::string_view denominator,
                      long long factors, engine::QuotientKind kind) override;
    void drawPower(std::string_view coefficient, std::string_view sum) override;
    void setVisible(commands::Control control, bool visible) override;
    void paintPortrait() override;

    // White field and black frame on both panels, the upper one first.
    void clearPanels();

    // Lets a caller watch every request to draw on a panel; an empty function stops it.
    void setDrawingObserver(std::function<void(const PanelDrawing&)> observer);
    int portraitPaintings() const { return portraitPaintings_; }

private:
    display::FormulaPanel& upperPanel();
    display::FormulaPanel& lowerPanel();

    TForm1& form_;
    std::unique_ptr<display::FormulaPanel> upperPanel_;
    std::unique_ptr<display::FormulaPanel> lowerPanel_;
    std::function<void(const PanelDrawing&)> observer_;
    int portraitPaintings_ = 0;
};
