/*
 * Keeps a string in a widget that stays hidden, and emits textChanged only when setText brings a
 * different value.
 */
#include "window/TextStore.h"

#include <utility>

TextStore::TextStore(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    setVisible(false);
}

void TextStore::setText(std::string text) {
    if (text == text_) {
        return;
    }
    text_ = std::move(text);
    emit textChanged();
}

void TextStore::setVisible(bool /*visible*/) {
    QWidget::setVisible(false);
}
