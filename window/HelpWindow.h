#pragma once

#include <QDialog>

class QPalette;
class QTextBrowser;

// The window's help, opened with F1: what the two sections do, the notation, the keyboard,
// the copy menu with its shortcuts and vestrel-formula, in the window's language. It stays
// beside the window without blocking it; Esc closes it.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    HelpWindow(QWidget* window, const QPalette& palette);

    // The help as it is shown.
    const QTextBrowser* text() const { return text_; }

    // The help's page; the copy shortcuts are those of the panels' menus.
    static QString page();

private:
    QTextBrowser* text_;
};
