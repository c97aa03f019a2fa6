// The guided form, the command box, the two views and the handbook.
"use strict";
const commandField = byId("command");
const functionField = byId("function");
const numberField = byId("number");
const factorsField = byId("factors");
const identityField = byId("identity");
const box = byId("box");

function fillFunctions() {
    const chosen = functionField.value;
    functionField.replaceChildren(...kCommandFunctions[commandField.value].map((name) => new Option(name, name)));
    if (kCommandFunctions[commandField.value].includes(chosen)) functionField.value = chosen;
    byId("factors-row").hidden = commandField.value !== "product";
}

function formWords() {
    const factors = commandField.value === "product" ? wordsOf(factorsField.value) : [];
    const words = factors.length ? ["product", ...factors]
                                 : [commandField.value, functionField.value, ...wordsOf(numberField.value)];
    if (identityField.checked) words.push("--identity");
    return words;
}

// The handbook: the family's general formula for a symbolic n beside the identity at N.
async function showHandbook() {
    const mine = generation;
    byId("handbook").dataset.state = "working";
    const words = formWords().filter((word) => word !== "--identity");
    const general = [words[0], words[1], "n", "--identity"];
    const pieces = [
        { into: "general-math", args: [...general, "--format=mathml"], math: true },
        { into: "general-text", args: [...general, "--format=unicode"], math: false },
        { into: "written-math", args: [...words, "--format=mathml", "--identity"], math: true },
    ];
    byId("written-heading").textContent = fill(texts.writtenOut, { n: words.slice(2).join(" ") });
    for (const piece of pieces) {
        const answer = await runCommand(piece.args);
        if (mine !== generation) return;
        const target = byId(piece.into);
        const text = new TextDecoder().decode(answer.status === 0 ? answer.out : new TextEncoder().encode(answer.err));
        if (answer.status === 0 && piece.math && answer.out.length <= kMathmlLayoutLimit) {
            target.innerHTML = text;
        } else {
            const pre = document.createElement("pre");
            pre.textContent = answer.status === 0 && piece.math && answer.out.length > kPlainLimit
                ? fill(texts.largeText, { bytes: answer.out.length.toLocaleString(language) }) : text;
            target.replaceChildren(pre);
        }
    }
    byId("handbook").dataset.state = "done";
}

function chooseView(handbook) {
    byId("formulas").hidden = handbook;
    byId("handbook").hidden = !handbook;
    byId("formulas-tab").setAttribute("aria-pressed", String(!handbook));
    byId("handbook-tab").setAttribute("aria-pressed", String(handbook));
    if (handbook) showHandbook();
}

function translatePage() {
    document.documentElement.lang = language;
    document.title = texts.title;
    for (const element of document.querySelectorAll("[data-text]")) element.textContent = texts[element.dataset.text];
    factorsField.placeholder = texts.factorsHint;
    for (const option of commandField.options) option.textContent = texts.commands[option.value];
}

translatePage();
fillFunctions();
commandField.addEventListener("change", fillFunctions);
byId("guided").addEventListener("submit", (event) => {
    event.preventDefault();
    const words = formWords();
    box.value = words.join(" ");
    runWords(words);
});
byId("command-box").addEventListener("submit", (event) => {
    event.preventDefault();
    runWords(wordsOf(box.value));
});
byId("formulas-tab").addEventListener("click", () => chooseView(false));
byId("handbook-tab").addEventListener("click", () => chooseView(true));
box.value = "product sh 3";
runWords(wordsOf(box.value));
