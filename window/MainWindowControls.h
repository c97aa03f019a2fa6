#pragma once

#include <functional>
#include <memory>

#include "commands/CopyCommand.h"
#include "commands/WindowControls.h"
#include "display/FormulaPanel.h"
#include "window/PanelDrawing.h"

struct WindowWidgets;

// The window's controls as the commands see them: the number fields, the scroll bar, the
// two formula panels and the promotion's pictures and labels.
class MainWindowControls : public commands::WindowControls {
public:
    // `drawn` runs after every drawing on a panel.
    MainWindowControls(WindowWidgets& widgets, std::function<void(commands::Panel)> drawn);
    ~MainWindowControls() override;

    std::string fieldText(commands::NumberField field) const override;
    void setFieldText(commands::NumberField field, std::string_view text) override;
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

    WindowWidgets& widgets_;
    std::function<void(commands::Panel)> drawn_;
    std::unique_ptr<display::FormulaPanel> upperPanel_;
    std::unique_ptr<display::FormulaPanel> lowerPanel_;
    std::function<void(const PanelDrawing&)> observer_;
    int portraitPaintings_ = 0;
};
