// The page's words in its two languages; the formulas and the command line's messages keep
// the command line's English and its notation sh, ch, th, cth.
"use strict";
const pageTexts = {
    en: {
        title: "Vestrel: identities of the hyperbolic and circular functions",
        subtitle: "sh, ch, th, cth and sin, cos, tg, ctg: products, powers, quotients, addition theorems, multiple angles",
        formHeading: "Formula",
        command: "Command",
        function: "Function",
        n: "N",
        factors: "Or the factors of a mixed product",
        factorsHint: "e.g. ch sh sh",
        identity: "The whole identity (left side = right side)",
        show: "Show",
        boxHeading: "Command line",
        boxLabel: "vestrel-formula with its words",
        run: "Run",
        formulasView: "Formulas",
        handbookView: "Handbook",
        copy: "Copy",
        copied: "Copied",
        download: "Download",
        working: "Working…",
        largeText: "Shown as text: {bytes} bytes are more than the browser lays out as MathML at once. Scroll it, or download it.",
        lines: "{rows} lines; only those in view are on the page.",
        output: "Output",
        source: "MathML source",
        general: "General formula for any n",
        writtenOut: "Written out for N = {n}",
        noGeneral: "No general formula",
        commands: { product: "product", power: "power", quotient: "quotient", expand: "expand: f(x1+…+xn)", multiple: "multiple: f(nx)" },
        panels: { mathml: "MathML", "latex-display": "LaTeX display", latex: "LaTeX, one line", text: "Text", unicode: "Unicode", c: "C", python: "Python", output: "Output" },
    },
    ru: {
        title: "Вестрел: тождества гиперболических и тригонометрических функций",
        subtitle: "sh, ch, th, cth и sin, cos, tg, ctg: произведения, степени, частные, теоремы сложения, кратные аргументы",
        formHeading: "Формула",
        command: "Команда",
        function: "Функция",
        n: "N",
        factors: "Или сомножители смешанного произведения",
        factorsHint: "например ch sh sh",
        identity: "Всё тождество (левая часть = правая часть)",
        show: "Показать",
        boxHeading: "Командная строка",
        boxLabel: "vestrel-formula и её слова",
        run: "Выполнить",
        formulasView: "Формулы",
        handbookView: "Справочник",
        copy: "Копировать",
        copied: "Скопировано",
        download: "Сохранить",
        working: "Считаю…",
        largeText: "Показано текстом: {bytes} байт больше, чем браузер раскладывает как MathML за раз. Прокрутите или сохраните.",
        lines: "Строк: {rows}; на странице только видимые.",
        output: "Вывод",
        source: "Исходный текст MathML",
        general: "Общая формула для любого n",
        writtenOut: "В развёрнутом виде при N = {n}",
        noGeneral: "Общей формулы нет",
        commands: { product: "product: произведение", power: "power: степень", quotient: "quotient: частное", expand: "expand: f(x1+…+xn)", multiple: "multiple: f(nx)" },
        panels: { mathml: "MathML", "latex-display": "LaTeX, выключная формула", latex: "LaTeX, одна строка", text: "Текст", unicode: "Юникод", c: "C", python: "Python", output: "Вывод" },
    },
};

// English when the first of the browser's languages that the page has is English, Russian
// otherwise, as the window chooses.
function pageLanguage(languages) {
    for (const language of languages || []) {
        const primary = String(language).toLowerCase().split("-")[0];
        if (primary === "en" || primary === "ru") return primary;
    }
    return "ru";
}
