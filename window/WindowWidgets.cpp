#include "window/WindowWidgets.h"

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "limits/Limits.h"
#include "window/ImageControl.h"
#include "window/MainWindowLayout.h"
#include "window/UnitStepScrollBar.h"

namespace {

// The section titles and subtitles stand on the titles' aqua bars.
bool onTitleBar(const layout::ControlRow& row) {
    return row.look == layout::Look::Aqua || row.look == layout::Look::MenuHighlightText ||
           row.look == layout::Look::HighlightText;
}

// The Russian titles and subtitles sit where their bounds and leading blanks put them; a
// translation has other widths, so its label spans the bar and centres its text on it.
bool centredOnBar(const layout::ControlRow& row) {
    return onTitleBar(row) && layout::translated(row.text) != QString::fromUtf8(row.text);
}

QRect barBounds(const layout::ControlRow& row) {
    const QRect bar = layout::control(&WindowWidgets::productTitle).bounds;
    return {bar.left(), row.bounds.top(), bar.width(), row.bounds.height()};
}

QRect boundsOf(const layout::ControlRow& row) {
    return centredOnBar(row) ? barBounds(row) : row.bounds;
}

void configure(QLabel* label, const layout::ControlRow& row) {
    label->setTextFormat(Qt::PlainText);
    // Where the face's line is taller than the layout's label (the titles: 25 pixels in 24),
    // the line sits on the label's bottom instead of its top: it moves up into the empty
    // rows above the capitals, and the descenders stay inside.
    const bool tall = QFontMetrics(label->font()).height() > row.bounds.height();
    const bool centred = centredOnBar(row);
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) |
                        (tall ? Qt::AlignBottom : Qt::AlignTop));
    label->setWordWrap(false);
    // A label paints its whole rectangle, in the window's colour unless it has its own.
    label->setAutoFillBackground(true);
    label->setText(layout::translated(row.text));
    if (centred) {
        label->setGeometry(barBounds(row));
    } else {
        label->adjustSize();
    }
}

void configure(ImageControl* /*image*/, const layout::ControlRow& /*row*/) {}

void configure(UnitStepScrollBar* bar, const layout::ControlRow& /*row*/) {
    bar->setRange(0, limits::kQuotientScrollRange);
    bar->setValue(0);
    bar->setPageStep(0);
    bar->setSingleStep(1);
    bar->setTracking(true);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setContextMenuPolicy(Qt::NoContextMenu);
}

// The longest text whose edits a field can undo.
constexpr qsizetype kLongestUndoableText = 32;

// Gives the field the same text again, which empties its undo history and fires no change,
// and puts the cursor and selection back where the edit left them.
void dropUndoHistory(QLineEdit* edit) {
    const int cursor = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionEnd = edit->selectionEnd();
    edit->setText(edit->text());
    if (selectionStart < 0) {
        edit->setCursorPosition(cursor);
    } else if (cursor == selectionStart) {
        edit->setSelection(selectionEnd, selectionStart - selectionEnd);
    } else {
        edit->setSelection(selectionStart, selectionEnd - selectionStart);
    }
}

// QLineEdit's undo history keeps a record of every character an edit inserts or removes,
// for as long as the text stays: a hundred pastes of 100,000 characters held 300 MB. A user's
// edit of a long text, or one that makes a long text, drops that history; typed digits can
// still be undone.
void limitUndoHistory(QLineEdit* edit) {
    auto lengthBefore = std::make_shared<qsizetype>(edit->text().size());
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, lengthBefore] {
        if (std::max(*lengthBefore, edit->text().size()) > kLongestUndoableText &&
            edit->isUndoAvailable()) {
            dropUndoHistory(edit);
        }
    });
    QObject::connect(edit, &QLineEdit::textChanged, edit,
                     [edit, lengthBefore] { *lengthBefore = edit->text().size(); });
}

void configure(QLineEdit* edit, const layout::ControlRow& row) {
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setText(QString::fromUtf8(row.text));
    limitUndoHistory(edit);
}

void configure(CommandButton* button, const layout::ControlRow& row) {
    button->setText(layout::translated(row.text));
}

void applyLook(QWidget* widget, layout::Look look) {
    if (look == layout::Look::Plain) {
        return;
    }
    QPalette palette = widget->palette();
    switch (look) {
        case layout::Look::Plain:
            break;
        case layout::Look::Aqua:
            palette.setColor(QPalette::Window, QColor(0, 255, 255));
            break;
        case layout::Look::MenuHighlightText:
        case layout::Look::HighlightText:
            // Qt has one highlight colour for menus and selections alike.
            palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
            break;
        case layout::Look::BorderlessMenuBar:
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

void WindowWidgets::create(QWidget* window) {
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const layout::ControlRow& row : layout::controls()) {
        QWidget* widget = std::visit(
            [this, window, &row](auto slot) -> QWidget* {
                using W = std::remove_pointer_t<std::remove_reference_t<decltype(this->*slot)>>;
                auto* control = new W(window);
                this->*slot = control;
                control->setObjectName(QString::fromLatin1(row.name));
                control->setGeometry(row.bounds);
                if (row.fontPixels != 0) {
                    control->setFont(layout::font(row.fontPixels));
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
        QWidget::setTabOrder(tabOrder[i - 1].second, tabOrder[i].second);
    }
    promotionTimer = new QTimer(window);
    promotionTimer->setObjectName(QStringLiteral("Timer1"));
    promotionTimer->setInterval(layout::kTimerInterval);
}

void WindowWidgets::setStartUpBounds() {
    for (const layout::ControlSlot& slot : layout::startUpBounds()) {
        layout::widgetOf(*this, slot)->setGeometry(boundsOf(layout::control(slot)));
    }
}
