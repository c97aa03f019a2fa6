/*
 * Builds the two panels' context menus from layout::copyItems() and puts formulas on the
 * clipboard. One action serves both the menu item and its shortcut, so enabling it governs both,
 * and triggering it runs copy(). The window has to pass its context menu events to open(), while
 * those of the edit fields arrive through eventFilter(). The edit fields must exist before
 * construction, and the widgets and commands, held by reference, must outlive this object.
 */
#include "window/PanelCopyMenus.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "window/ImageControl.h"
#include "window/MainWindowLayout.h"
#include "window/WindowWidgets.h"

namespace {

// The constructor's menu names rely on this order too.
std::size_t indexOf(commands::Panel panel) {
    return panel == commands::Panel::Upper ? 0 : 1;
}

// What an item copies, as its action's data.
int itemData(formulas::Format format, formulas::Sides sides) {
    // Doubling leaves the lowest bit for the sides, so no two pairs collide: a format of value 3
    // gives 6 for the right side and 7 for both.
    return static_cast<int>(format) * 2 + (sides == formulas::Sides::Both ? 1 : 0);
}

}  // namespace

// One action per item, in the window for its shortcut and in its panel's menu.
PanelCopyMenus::PanelCopyMenus(QWidget* window, const WindowWidgets& widgets,
                               const commands::WindowCommands& commands)
    : QObject(window), window_(window), widgets_(widgets), commands_(commands) {
    for (QMenu*& menu : menus_) {
        menu = new QMenu(window);
        // A menu is a window of its own and takes the window's colours only when given them.
        menu->setPalette(window->palette());
    }
    menus_[0]->setObjectName(QStringLiteral("Image1Menu"));
    menus_[1]->setObjectName(QStringLiteral("Image2Menu"));
    for (const layout::CopyRow& row : layout::copyItems()) {
        auto* action = new QAction(layout::translated(row.text), window);
        action->setShortcut(QKeySequence(row.shortcut));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        // A disabled action ignores its shortcut too; enable() switches it on.
        action->setEnabled(false);
        action->setData(itemData(row.format, row.sides));
        connect(action, &QAction::triggered, this,
                [this, panel = row.panel, format = row.format, sides = row.sides] {
                    copy(panel, format, sides);
                });
        window->addAction(action);
        menus_[indexOf(row.panel)]->addAction(action);
    }
    for (QLineEdit* edit : {widgets.factorsField, widgets.exponentField, widgets.webAddressField}) {
        edit->installEventFilter(this);
    }
}

QMenu* PanelCopyMenus::menu(commands::Panel panel) const {
    return menus_[indexOf(panel)];
}

// Both menus hold the same data values, so the search stays in one panel's menu. A pair without a
// row gives nullptr, as Text with Both does.
QAction* PanelCopyMenus::action(commands::Panel panel, formulas::Format format,
                                formulas::Sides sides) const {
    for (QAction* action : menu(panel)->actions()) {
        if (action->data().toInt() == itemData(format, sides)) {
            return action;
        }
    }
    return nullptr;
}

void PanelCopyMenus::copy(commands::Panel panel, formulas::Format format, formulas::Sides sides) {
    const std::optional<std::string> copied =
        commands::copyFormula(commands_, panel, format, sides);
    // With no formula the clipboard keeps what it had.
    if (!copied) {
        return;
    }
    const QByteArray bytes(copied->data(), static_cast<qsizetype>(copied->size()));
    auto data = std::make_unique<QMimeData>();
    data->setText(QString::fromUtf8(bytes));
    // The plain text stays beside the typed bytes, so programs that don't know the MathML type can
    // still paste.
    if (format == formulas::Format::Mathml) {
        data->setData(QStringLiteral("application/mathml+xml"), bytes);
    }
    // The clipboard takes ownership, hence release().
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void PanelCopyMenus::enable(commands::Panel panel, bool enabled) {
    for (QAction* action : menu(panel)->actions()) {
        action->setEnabled(enabled);
    }
}

bool PanelCopyMenus::open(QContextMenuEvent* event) {
    ImageControl* image = nullptr;
    if (event->reason() == QContextMenuEvent::Mouse) {
        // childAt() expects the window's coordinates, so the event must be one delivered to the
        // window itself.
        QWidget* child = window_->childAt(event->pos());
        if (child == widgets_.upperPanel || child == widgets_.lowerPanel) {
            image = static_cast<ImageControl*>(child);
        }
    } else {
        // From the keyboard: the panel of the section the focus is in.
        const QWidget* focus = window_->focusWidget();
        // Any other focus, the web address field included, leads to the upper panel.
        const bool powerSection = focus == widgets_.exponentField ||
                                  focus == widgets_.shPowerButton ||
                                  focus == widgets_.chPowerButton;
        image = powerSection ? widgets_.lowerPanel : widgets_.upperPanel;
    }
    if (image == nullptr) {
        return false;
    }
    // A keyboard request has no useful mouse position, so the menu opens at the panel's centre.
    const QPoint at = event->reason() == QContextMenuEvent::Mouse
                          ? event->globalPos()
                          : image->mapToGlobal(image->rect().center());
    menu(image == widgets_.upperPanel ? commands::Panel::Upper : commands::Panel::Lower)->popup(at);
    event->accept();
    return true;
}

bool PanelCopyMenus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu) {
        // A field's own menu (undo, cut, copy, paste) is a window of its own too: it is given
        // the window's colours before it opens.
        auto* edit = qobject_cast<QLineEdit*>(watched);
        if (edit != nullptr) {
            QMenu* menu = edit->createStandardContextMenu();
            // popup() returns at once and the caller owns this menu, so it has to delete itself
            // when closed.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->setPalette(window_->palette());
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    // Qt sends ShortcutOverride before it tries shortcuts, and a field that accepts it gets the
    // key as ordinary input. With text selected the event passes on, and the field copies its
    // selection.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* edit = qobject_cast<QLineEdit*>(watched);
        const auto* key = static_cast<QKeyEvent*>(event);
        if (edit != nullptr && key->matches(QKeySequence::Copy) && !edit->hasSelectedText()) {
            // The field has nothing to copy: the key stays with the window's shortcut.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
