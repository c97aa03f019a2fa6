// The page answers every command of a table as the command line does, byte for byte: each
// format's panel holds what vestrel-formula prints for the arguments the panel names, and
// a refusal's message beside the box is the command line's message.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import { launchChromium, fileUrl, runInBox } from "./Browser.mjs";
import { runNative, pagePath } from "./Native.mjs";

const kFormats = ["mathml", "latex-display", "latex", "text", "unicode", "c", "python"];
const kBothSides = new Set(["mathml", "latex-display", "latex", "text", "unicode"]);
const circular = { sh: "sin", ch: "cos" };

// The formula commands: every command and function at small, middle and largest N.
function formulaLines() {
    const lines = [];
    const numbers = { product: [1, 2, 3, 5, 8], power: [1, 2, 3, 7, 12, 33, 64], quotient: [1, 2],
                      expand: [1, 2, 3, 6], multiple: [1, 2, 3, 10, 64] };
    for (const [command, ns] of Object.entries(numbers)) {
        const functions = command === "quotient" ? ["th", "cth", "tg", "ctg"] : ["sh", "ch", "sin", "cos"];
        for (const f of functions) for (const n of ns) lines.push(`${command} ${f} ${n}`);
    }
    for (const factors of ["ch sh sh", "sh ch", "sh sh ch ch ch", "cos sin", "sin cos cos sin sin"]) {
        lines.push("product " + factors);
    }
    const withIdentity = lines.filter((_, k) => k % 3 === 0).map((line) => line + " --identity");
    // The general formulas for n, and their refusals in the code forms.
    const general = ["power sh n", "power cos n --identity", "product sin n", "product ch n --identity",
                     "expand cos n", "multiple sh n --identity"];
    return [...lines, ...withIdentity, ...general, "--identity power sh 4", "product 0003 --identity".replace("0003", "ch 0003")];
}

// Words the command refuses, and words that are no formula: options, help, version.
const otherLines = [
    "", "produkt sh 3", "product", "product th 3", "product sh", "product sh 0", "product sh 17",
    "product sh 3x", "product sh -3", "product sh 3 4", "product sh sin", "product sh ch th",
    "product sh sh sh sh sh sh sh sh sh sh sh sh sh sh sh sh sh", "power cos 65", "power tg 2",
    "quotient th 3", "quotient sh 1", "expand ch 17", "multiple sin 65", "multiple cos 99999999999999999999",
    "power sh 3 --format", "power sh 3 --format=tex", "power sh 3 --internal --latex",
    "power sh 3 --format=c --identity", "power sh 3 --internal --identity", "power sh 3 --seed 4",
    "power sh 3 --bogus", "power sh 3 --format c --format python", "--help", "-h", "--version",
    "power sh 3 --internal", "power sh 3 --latex", "product ch 4 --format python",
    "product ch 4 --format=latex-display --identity", "quotient cth 2 --internal",
    "multiple sh 5 --format=mathml", "expand sin 3 --latex --identity", "power sh «3»",
    "power ch \u202e3", "expand sh 2 --format=unicode", "quotient th n", "power sh n 2",
    "power sh n --check", "power sh n --format=c",
];

async function panelText(page, format) {
    const section = page.locator(`section[data-format="${format}"]`);
    const shown = await section.evaluate((s) => ({
        line: s.querySelector(".command-line").textContent,
        rows: s.querySelector(".text-view").classList.contains("rows"),
        text: s.querySelector(".text-view pre")?.textContent ?? "",
    }));
    if (!shown.rows) return { line: shown.line, bytes: Buffer.from(shown.text, "utf8") };
    const [download] = await Promise.all([page.waitForEvent("download"),
                                          section.getByRole("button", { name: /^Download/ }).click()]);
    return { line: shown.line, bytes: fs.readFileSync(await download.path()) };
}

test("every command of the table and every format equal the command line's", async () => {
    const { context, close } = await launchChromium();
    try {
        const page = await context.newPage();
        await page.goto(fileUrl(pagePath()));
        await page.waitForFunction(() => document.body.dataset.state === "done");
        let compared = 0;
        for (const line of [...formulaLines(), ...otherLines]) {
            const words = line.split(" ").filter((w) => w !== "");
            const native = runNative(words);
            await runInBox(page, line);
            const message = await page.textContent("#message");
            assert.equal(message, native.err.replace(/\n$/, ""), `message of "${line}"`);
            ++compared;
            const namesFormula = words.every((w) => !w.startsWith("-") || w === "--identity");
            if (native.status !== 0) {
                assert.equal(await page.locator("section.panel:visible").count(), 0, `no panel for "${line}"`);
                continue;
            }
            if (!namesFormula) {
                const shown = await panelText(page, "output");
                assert.equal(shown.line, "vestrel-formula " + words.join(" "));
                assert.ok(shown.bytes.equals(native.out), `output of "${line}"`);
                ++compared;
                continue;
            }
            for (const format of kFormats) {
                const args = [...words.filter((w) => w !== "--identity"), "--format=" + format];
                if (kBothSides.has(format) && words.includes("--identity")) args.push("--identity");
                // A format that writes no general formula shows the command's refusal.
                const native = runNative(args);
                const expected = { out: native.status === 0 ? native.out : Buffer.from(native.err) };
                const shown = await panelText(page, format);
                assert.equal(shown.line, "vestrel-formula " + args.join(" "));
                assert.ok(shown.bytes.equals(expected.out),
                          `${args.join(" ")}: the page shows\n${shown.bytes.toString().slice(0, 300)}\n` +
                          `the command line prints\n${expected.out.toString().slice(0, 300)}`);
                ++compared;
            }
        }
        assert.ok(compared >= 1000, `only ${compared} comparisons`);
        console.log(`${compared} commands and formats compared`);
    } finally {
        await close();
    }
});
