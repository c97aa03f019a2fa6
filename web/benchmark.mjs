// What a user of the page waits for, in Debian's Chromium, each in a fresh browser: the
// page opened from disk until its first formula (product sh 3) is on screen; the largest
// outputs from the press of Enter until every panel holds its output, with the peak
// resident memory of the page's renderer process (the worker runs in it); and how long
// Chromium takes to lay out MathML of growing size, which sets the page's limit for it.
// Usage: VESTREL_PAGE=build/web/vestrel.html VESTREL_FORMULA=build/vestrel-formula/vestrel-formula \
//        node web/benchmark.mjs   (from web/, where playwright-core is installed)
import fs from "node:fs";
import { launchChromium, fileUrl, runInBox } from "./tests/Browser.mjs";
import { runNative, pagePath } from "./tests/Native.mjs";

// The peak resident set of the browser's renderer processes, in MB: the largest one.
function rendererPeakMegabytes() {
    let peak = 0;
    for (const pid of fs.readdirSync("/proc").filter((name) => /^\d+$/.test(name))) {
        try {
            const command = fs.readFileSync(`/proc/${pid}/cmdline`, "utf8");
            if (!command.includes("--type=renderer") || !command.includes("chrom")) continue;
            const status = fs.readFileSync(`/proc/${pid}/status`, "utf8");
            peak = Math.max(peak, Number(/VmHWM:\s+(\d+)/.exec(status)[1]) / 1024);
        } catch {
            // a process that ended meanwhile
        }
    }
    return peak;
}

async function freshPage() {
    const browser = await launchChromium();
    const page = await browser.context.newPage();
    const started = Date.now();
    await page.goto(fileUrl(pagePath()));
    await page.waitForFunction(() => document.body.dataset.state === "done");
    return { browser, page, opened: Date.now() - started };
}

const opening = [];
for (let run = 0; run < 3; ++run) {
    const { browser, opened } = await freshPage();
    opening.push(opened);
    await browser.close();
}
console.log(`open from disk to the first formula on screen: ${opening.join(", ")} ms`);

for (const line of ["product sh 16", "expand sh 16"]) {
    const { browser, page } = await freshPage();
    const started = Date.now();
    await runInBox(page, line);
    const elapsed = Date.now() - started;
    const bytes = ["mathml", "latex-display", "latex", "text", "unicode", "c", "python"]
        .map((format) => runNative([...line.split(" "), "--format=" + format]).out.length)
        .reduce((a, b) => a + b, 0);
    console.log(`${line}: every panel filled ${elapsed} ms after Enter, ` +
                `${(bytes / 1e6).toFixed(1)} MB of output, renderer peak ${rendererPeakMegabytes().toFixed(0)} MB`);
    await browser.close();
}

const { browser, page } = await freshPage();
await page.setContent("<!DOCTYPE html><div id='m' style='overflow-x:auto'></div>");
for (const line of ["product sh 7", "product sh 8", "product sh 9", "expand sh 9", "product sh 10", "product sh 11"]) {
    const mathml = runNative([...line.split(" "), "--format=mathml", "--identity"]).out.toString();
    const ms = await page.evaluate((text) => {
        const view = document.getElementById("m");
        view.innerHTML = "";
        const started = performance.now();
        view.innerHTML = text;
        void view.offsetHeight;
        return performance.now() - started;
    }, mathml);
    console.log(`MathML of ${line} --identity: ${(mathml.length / 1000).toFixed(0)} KB laid out in ${ms.toFixed(0)} ms`);
}
await browser.close();
