// The page: a guided form and a command box that both run vestrel-formula's words in the
// worker, one panel per format, and the handbook's general formulas beside the written-out
// identities.
"use strict";
// MathML up to this size is laid out by the browser in a fraction of a second: Chromium
// takes about 1.5 ms a kilobyte (the product of 9 sh, 120 KB, 0.2 s; of 10 sh, 264 KB,
// 0.4 s; web/benchmark.mjs measures it). Larger MathML is shown as its text.
const kMathmlLayoutLimit = 150000;
const kFormats = [
    { name: "mathml", extension: "mml", bothSides: true },
    { name: "latex-display", extension: "tex", bothSides: true },
    { name: "latex", extension: "tex", bothSides: true },
    { name: "text", extension: "txt", bothSides: true },
    { name: "unicode", extension: "txt", bothSides: true },
    { name: "c", extension: "c", bothSides: false },
    { name: "python", extension: "py", bothSides: false },
];
const kCommandFunctions = {
    product: ["sh", "ch", "sin", "cos"],
    power: ["sh", "ch", "sin", "cos"],
    quotient: ["th", "cth", "tg", "ctg"],
    expand: ["sh", "ch", "sin", "cos"],
    multiple: ["sh", "ch", "sin", "cos"],
};
const language = pageLanguage(navigator.languages || [navigator.language]);
const texts = pageTexts[language];
const byId = (id) => document.getElementById(id);
const fill = (text, values) => text.replace(/\{(\w+)\}/g, (_, key) => values[key]);

// The worker, made from its source in the page: a page opened from disk may start no
// worker from a file.
const worker = new Worker(
    URL.createObjectURL(new Blob([byId("worker-source").textContent], { type: "text/javascript" })));
const waiting = new Map();
let nextRequest = 0;
worker.onmessage = (event) => {
    waiting.get(event.data.id)(event.data);
    waiting.delete(event.data.id);
};
function runCommand(args) {
    const id = ++nextRequest;
    return new Promise((resolve) => {
        waiting.set(id, resolve);
        worker.postMessage({ id, args });
    });
}

// The words as the shell splits them, without its quoting.
const wordsOf = (line) => line.split(/[ \t\r\n]+/).filter((word) => word !== "");
// Words that name a formula, with --identity at most: the page shows it in every format.
const namesFormula = (words) => words.every((word) => !word.startsWith("-") || word === "--identity");
function formatArgs(words, format) {
    const args = words.filter((word) => word !== "--identity");
    args.push("--format=" + format.name);
    if (format.bothSides && words.includes("--identity")) args.push("--identity");
    return args;
}

class OutputPanel {
    constructor(key, extension) {
        this.key = key;
        this.extension = extension;
        this.section = document.createElement("section");
        this.section.className = "panel";
        this.section.dataset.format = key;
        const heading = document.createElement("h3");
        heading.id = "heading-" + key;
        heading.textContent = texts.panels[key];
        this.section.setAttribute("aria-labelledby", heading.id);
        this.commandLine = document.createElement("code");
        this.commandLine.className = "command-line";
        this.copyButton = this.button(texts.copy, () => this.copy());
        this.downloadButton = this.button(texts.download, () => this.download());
        const bar = document.createElement("div");
        bar.className = "panel-bar";
        bar.append(heading, this.commandLine, this.copyButton, this.downloadButton);
        this.note = document.createElement("p");
        this.note.className = "note";
        this.math = document.createElement("div");
        this.math.className = "math-view";
        const view = document.createElement("div");
        view.tabIndex = 0;
        view.setAttribute("role", "region");
        view.setAttribute("aria-labelledby", heading.id);
        this.view = new TextView(view);
        // Rendered MathML keeps its source text a click away.
        this.source = document.createElement("details");
        const summary = document.createElement("summary");
        summary.textContent = texts.source;
        this.source.append(summary, view);
        this.section.append(bar, this.note, this.math, key === "mathml" ? this.source : view);
    }

    button(text, action) {
        const button = document.createElement("button");
        button.type = "button";
        button.textContent = text;
        button.setAttribute("aria-label", text + ": " + texts.panels[this.key]);
        button.addEventListener("click", action);
        return button;
    }

    clear(args) {
        this.bytes = new Uint8Array(0);
        this.args = args;
        this.commandLine.textContent = "vestrel-formula " + args.join(" ");
        this.section.dataset.state = "working";
        this.note.textContent = texts.working;
        this.math.replaceChildren();
        this.view.show(this.bytes);
    }

    // The command's answer: its output, or its message when it refused.
    show(answer, rendersMathml) {
        this.bytes = answer.status === 0 ? answer.out : new TextEncoder().encode(answer.err);
        this.math.replaceChildren();
        this.note.textContent = "";
        this.source.open = true;
        if (rendersMathml && answer.status === 0 && this.bytes.length <= kMathmlLayoutLimit) {
            this.math.innerHTML = new TextDecoder().decode(this.bytes);
            this.source.open = false;
        } else if (rendersMathml && answer.status === 0) {
            this.note.textContent = fill(texts.largeText, { bytes: this.bytes.length.toLocaleString(language) });
        }
        const rows = this.view.show(this.bytes);
        if (rows) this.note.textContent += (this.note.textContent ? " " : "") + fill(texts.lines, { rows: rows.toLocaleString(language) });
        this.section.dataset.state = "done";
    }

    async copy() {
        const text = new TextDecoder().decode(this.bytes);
        try {
            await navigator.clipboard.writeText(text);
        } catch {
            const area = document.createElement("textarea");
            area.value = text;
            document.body.append(area);
            area.select();
            document.execCommand("copy");
            area.remove();
        }
        this.copyButton.textContent = texts.copied;
        setTimeout(() => (this.copyButton.textContent = texts.copy), 1500);
    }

    download() {
        const link = document.createElement("a");
        link.href = URL.createObjectURL(new Blob([this.bytes]));
        link.download = "vestrel-" + this.args.filter((a) => !a.startsWith("-")).join("-") + "-" +
            this.key + "." + this.extension;
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    }
}

const panels = kFormats.map((format) => new OutputPanel(format.name, format.extension));
const outputPanel = new OutputPanel("output", "txt");
byId("panels").append(...panels.map((panel) => panel.section), outputPanel.section);
outputPanel.section.hidden = true;
let generation = 0;

function showMessage(text) {
    byId("message").textContent = text.replace(/\n$/, "");
}

// Runs the words as the command line does; words that name a formula fill every panel.
async function runWords(words) {
    const mine = ++generation;
    showMessage("");
    document.body.dataset.state = "working";
    const answer = await runCommand(words);
    if (mine !== generation) return;
    showMessage(answer.err);
    const everyFormat = answer.status === 0 && namesFormula(words);
    panels.forEach((panel) => (panel.section.hidden = !everyFormat));
    outputPanel.section.hidden = everyFormat || answer.status !== 0;
    if (!everyFormat) {
        outputPanel.clear(words);
        outputPanel.show(answer, false);
        document.body.dataset.state = "done";
        return;
    }
    await Promise.all(kFormats.map(async (format, k) => {
        const args = formatArgs(words, format);
        panels[k].clear(args);
        const result = await runCommand(args);
        if (mine === generation) panels[k].show(result, format.name === "mathml");
    }));
    if (mine === generation) document.body.dataset.state = "done";
    if (mine === generation && byId("handbook").hidden === false) showHandbook();
}
