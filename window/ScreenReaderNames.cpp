/*
 * Resolves each row of the layout's name table to a live widget, so the controls and their
 * labelled texts must exist first.
 */
#include "window/ScreenReaderNames.h"

#include <QLabel>
#include <QWidget>

#include "window/MainWindowLayout.h"
#include "window/WindowWidgets.h"

void nameForScreenReaders(const WindowWidgets& widgets) {
    for (const layout::AccessibleRow& row : layout::accessibleNames()) {
        QWidget* control = layout::widgetOf(widgets, row.control);
        if (row.label != nullptr) {
            QLabel* label = widgets.*row.label;
            label->setBuddy(control);
            // Copies the text as it stands now; a later setText on the label leaves this name
            // unchanged.
            control->setAccessibleName(label->text());
        } else {
            control->setAccessibleName(layout::translated(row.name));
        }
    }
}
