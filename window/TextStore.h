#pragma once

#include <QWidget>
#include <string>

// A text field that is never shown and only keeps a formula text from one event to the
// next. It holds the 8-bit text as it is, with no length limit and no layout cost, and
// announces a change of it the way an edit field does.
class TextStore : public QWidget {
    Q_OBJECT

public:
    explicit TextStore(QWidget* parent);

    const std::string& text() const { return text_; }

    // Writing the text the store already holds changes nothing and announces nothing.
    void setText(std::string text);

    // Stays hidden whatever is asked of it.
    void setVisible(bool visible) override;

signals:
    void textChanged();

private:
    std::string text_;
};
