/*
 * Builds the help page as HTML and shows it in a modeless dialog sized to fit it. page() joins
 * translated paragraphs with headings, captions and button names read from the layout table, so
 * the help uses the words the form shows, and copyShortcuts() adds a list from the table of copy
 * items. The helpers escape plain text before putting tags around it. The constructor calls page()
 * once, so the text stays as it was when the window was created.
 */
#include "window/HelpWindow.h"

#include <QKeySequence>
#include <QPalette>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>

#include "limits/Limits.h"
#include "window/MainWindowLayout.h"

namespace {

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// Takes plain text with its arguments already filled in, so a less-than sign in a caption becomes
// an entity and cannot open a tag. Text escaped beforehand would be escaped twice.
QString paragraph(const QString& text) {
    return QStringLiteral("<p>") + escaped(text) + QStringLiteral("</p>");
}

QString heading(const QString& text) {
    return QStringLiteral("<h3>") + escaped(text) + QStringLiteral("</h3>");
}

// The text of a control on the form, as the window shows it.
QString textOn(const layout::ControlSlot& slot) {
    return layout::translated(layout::control(slot).text).trimmed();
}

// A section's title as a heading, without its full stop.
QString titleOf(const layout::ControlSlot& slot) {
    QString title = textOn(slot);
    // textOn() has trimmed the text already, so trailing spaces cannot hide the stop: "Title. "
    // gives "Title". Only one stop is removed.
    if (title.endsWith(QLatin1Char('.'))) {
        title.chop(1);
    }
    return heading(title);
}

// One line per item of the panels' menus, from the table the menus are made of.
QString copyShortcuts() {
    QString list = QStringLiteral("<ul>");
    for (const layout::CopyRow& row : layout::copyItems()) {
        const QString panel = row.panel == commands::Panel::Upper ? HelpWindow::tr("верхняя панель")
                                                                  : HelpWindow::tr("нижняя панель");
        // One arg() call fills in the three strings together, so a percent sign followed by a
        // digit inside a shortcut or an item's text is not taken for another place to fill.
        list += QStringLiteral("<li>") +
                escaped(HelpWindow::tr("%1 — %2 (%3)")
                            .arg(QKeySequence(row.shortcut).toString(QKeySequence::NativeText),
                                 layout::translated(row.text), panel)) +
                QStringLiteral("</li>");
    }
    return list + QStringLiteral("</ul>");
}

}  // namespace

HelpWindow::HelpWindow(QWidget* window, const QPalette& palette)
    : QDialog(window), text_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("Справка — Vestrel"));
    setModal(false);
    setPalette(palette);
    text_->setObjectName(QStringLiteral("HelpText"));
    text_->setOpenLinks(false);
    text_->setHtml(page());
    auto* layout = new QVBoxLayout(this);
    // Without margins the browser is as wide as the dialog, which the height worked out below
    // relies on.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    // The keys go to the text, for scrolling it; Esc passes on to the dialog, which closes.
    setFocusProxy(text_);
    // As tall as the page at its width, so that nothing needs scrolling on a usual screen.
    constexpr int kWidth = 600;
    constexpr int kMostHeight = 900;
    // Measured on a copy, since setting a text width on the browser's own document would interfere
    // with the layout it shows. The copy has no parent, so the pointer has to delete it.
    const std::unique_ptr<QTextDocument> page(text_->document()->clone());
    page->setDefaultFont(text_->font());
    // The frame takes its width on both sides: a frame of 1 leaves 598 of the 600 pixels for text.
    // The height is rounded up, so 700.2 becomes 701 and, with the frame, 703.
    page->setTextWidth(kWidth - 2 * text_->frameWidth());
    const int height = static_cast<int>(std::ceil(page->size().height())) + 2 * text_->frameWidth();
    resize(kWidth, std::min(height, kMostHeight));
}

QString HelpWindow::page() {
    using W = WindowWidgets;
    QString page;
    page +=
        paragraph(tr("Vestrel выписывает тождества гиперболических функций точным "
                     "преобразованием текста, ничего не вычисляя численно, и рисует каждое "
                     "дробью на панели формулы."));
    page +=
        paragraph(tr("sh, ch, th и cth — синус, косинус, тангенс и котангенс "
                     "гиперболические: sinh, cosh, tanh и coth."));
    page += titleOf(&W::productTitle);
    // Each arg() fills the lowest number left, so the caption goes into %1 and the limit into %2.
    // A translation may move the places but has to keep their numbers.
    page += paragraph(
        tr("В поле «%1» — число множителей n, от 1 до %2. Кнопки sh и ch рисуют произведение "
           "sh(x1)·…·sh(xn) или ch(x1)·…·ch(xn) как 1/2^(n−1), умноженное на сумму 2^(n−1) "
           "функций от сумм аргументов со знаками; th и cth рисуют произведение двух th или "
           "cth как частное сумм. Полоса прокрутки, а также колесо мыши над панелью, сдвигает "
           "формулу вбок.")
            .arg(textOn(&W::factorsCaption))
            .arg(limits::kMaxProductFactors));
    page += titleOf(&W::powerTitle);
    // The first two calls use up %1 and %2, so the last one, with two strings, fills %3 and %4.
    page += paragraph(tr("В поле «%1» — показатель n, от 1 до %2. Кнопки «%3» и «%4» рисуют "
                         "sh^n(x) или ch^n(x) как сумму функций от кратных x с биномиальными "
                         "коэффициентами.")
                          .arg(textOn(&W::exponentCaption))
                          .arg(limits::kMaxPowerExponent)
                          .arg(textOn(&W::shPowerButton), textOn(&W::chPowerButton)));
    page += paragraph(
        tr("Поле исправляет себя после каждого изменения: число больше предела становится "
           "пределом; ноль, отрицательное число или текст, который не число, — единицей; "
           "пустое поле остаётся пустым, и кнопки тогда ничего не делают. Набранный с "
           "клавиатуры знак «-» сам по себе уже становится 1, поэтому набор -3 даёт 13, "
           "которое затем обрезается до предела."));
    page += heading(tr("Клавиатура"));
    page +=
        paragraph(tr("Tab обходит полосу прокрутки, поля, кнопки и адрес сайта; Enter или "
                     "пробел нажимает кнопку в фокусе; стрелки сдвигают полосу прокрутки в "
                     "фокусе на шаг. F1 открывает эту справку, Esc закрывает её."));
    page += heading(tr("Копирование формулы"));
    page +=
        paragraph(tr("Правый щелчок по панели открывает её меню. Пункты «как текст», «как "
                     "LaTeX» и «как MathML» копируют всю формулу панели, а не только видимую "
                     "часть; пункты «тождество» — всё тождество, левую часть = правую: "
                     "выкладкой LaTeX, разбитой на строки по ширине страницы, и одним "
                     "элементом MathML. Клавиша меню открывает меню панели того раздела, где "
                     "фокус. Те же команды с клавиатуры в любом месте окна:"));
    // Added as it is, because the list is already HTML and paragraph() would turn its tags into
    // visible text.
    page += copyShortcuts();
    page +=
        paragraph(tr("В числовом поле Ctrl+C копирует выделенный текст поля; без выделения "
                     "— формулу верхней панели."));
    page += heading(QStringLiteral("vestrel-formula"));
    page +=
        paragraph(tr("Команда vestrel-formula печатает те же формулы в терминале — "
                     "текстом, в LaTeX, MathML, Unicode, C или Python, степени до 64 и "
                     "произведения до 16 множителей — и проверяет их численно, например: "
                     "vestrel-formula power sh 4 --latex. Подробнее: man vestrel-formula."));
    return page;
}
