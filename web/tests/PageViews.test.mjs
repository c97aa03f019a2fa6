// The page in Chromium: the rendered MathML, the largest formulas as scrolling text, the
// page served over HTTP, the check's answer, the two languages and the keyboard.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { launchChromium, fileUrl, servePage, runInBox } from "./Browser.mjs";
import { runNative, pagePath } from "./Native.mjs";

let browser;
before(async () => (browser = await launchChromium()));
after(async () => browser.close());

async function openPage(url = fileUrl(pagePath()), locale) {
    const page = await browser.context.newPage();
    if (locale) {
        await page.addInitScript((languages) => {
            Object.defineProperty(navigator, "languages", { get: () => languages });
        }, locale);
    }
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.state === "done");
    return page;
}

const panel = (page, format) => page.locator(`section[data-format="${format}"]`);

test("the product of three sh is laid out as MathML with its fraction", async () => {
    const page = await openPage();
    await runInBox(page, "product sh 3 --identity");
    const math = panel(page, "mathml").locator(".math-view math");
    assert.equal(await math.count(), 1);
    // 1/4 in front; sh(x1) sh(x2) sh(x3) on the left, the four sh of the signed sums on
    // the right.
    const fraction = math.locator("mfrac").first();
    assert.deepEqual(await fraction.locator(":scope > mn").allTextContents(), ["1", "4"]);
    assert.equal(await math.locator("mi", { hasText: /^sh$/ }).count(), 3 + 4);
    const box = await fraction.boundingBox();
    assert.ok(box.height > 20, "the fraction stands on two lines: " + box.height);
    const out = process.env.VESTREL_WEB_OUT || path.dirname(pagePath());
    await page.setViewportSize({ width: 1100, height: 760 });
    await page.screenshot({ path: path.join(out, "web.png") });
    await page.close();
});

// The largest outputs: every panel filled, the MathML shown as text rows of which only a
// screenful is in the page, and the whole text in the download.
for (const line of ["product sh 16", "expand sh 16"]) {
    test(`${line}: every output on screen as text, the whole of it in the download`, async () => {
        const page = await openPage();
        await runInBox(page, line);
        const mathml = panel(page, "mathml");
        assert.equal(await mathml.locator("math").count(), 0, "no MathML laid out");
        const rows = await mathml.locator(".row-window").evaluate((pre) => pre.textContent.split("\n").length);
        assert.ok(rows > 0 && rows < 200, `${rows} rows in the page`);
        const native = runNative([...line.split(" "), "--format=mathml"]).out;
        // The last rows, scrolled to the end, are the command's last bytes.
        const last = await mathml.locator(".text-view").evaluate(async (view) => {
            view.scrollTop = view.scrollHeight;
            await new Promise((resolve) => requestAnimationFrame(resolve));
            return view.querySelector(".row-window").textContent;
        });
        const tail = native.toString("utf8").trimEnd().slice(-100);
        assert.ok(last.replace(/\n/g, "").endsWith(tail.replace(/\n/g, "")), "the last row ends the output");
        const [download] = await Promise.all([page.waitForEvent("download"),
                                              mathml.getByRole("button", { name: /^Download/ }).click()]);
        assert.ok(fs.readFileSync(await download.path()).equals(native), "the download is the whole output");
        for (const format of ["latex-display", "unicode"]) {
            assert.equal(await panel(page, format).getAttribute("data-state"), "done");
        }
        // The Unicode form's rows, subscripts and minus signs of several bytes each, start as
        // the output starts, every character whole.
        const unicode = runNative([...line.split(" "), "--format=unicode"]).out.toString("utf8");
        const firstRows = await panel(page, "unicode").locator(".row-window").textContent();
        assert.ok(!firstRows.includes("\ufffd"), "no character broken between rows");
        assert.equal(firstRows.replace(/\n/g, ""), unicode.replace(/\n/g, "").slice(0, firstRows.replace(/\n/g, "").length));
        await page.close();
    });
}

test("the handbook shows the general formula beside the identity written out for N", async () => {
    const page = await openPage();
    await page.selectOption("#command", "power");
    await page.fill("#number", "5");
    await page.click("#handbook-tab");
    await page.waitForFunction(() => document.getElementById("handbook").dataset.state === "done");
    // Both parities' sums over k, laid out.
    assert.equal(await page.locator("#general-math math").count(), 2);
    assert.ok(await page.locator("#general-math munderover").count() >= 2);
    assert.equal(await page.textContent("#general-text pre"),
                 runNative(["power", "sh", "n", "--identity", "--format=unicode"]).out.toString());
    assert.equal(await page.textContent("#written-heading"), "Written out for N = 5");
    assert.equal(await page.locator("#written-math math mfrac").first().textContent(), "116");
    await page.screenshot({ path: path.join(process.env.VESTREL_WEB_OUT || path.dirname(pagePath()), "web-handbook.png") });
    await page.close();
});

test("served over HTTP the page answers as from disk", async () => {
    const server = await servePage(pagePath());
    try {
        const page = await openPage(server.url);
        await runInBox(page, "power cos 5");
        const text = await panel(page, "text").locator("pre").textContent();
        assert.equal(text, runNative(["power", "cos", "5"]).out.toString());
        await page.close();
    } finally {
        server.close();
    }
});

test("--check answers that the check runs on the command line", async () => {
    const page = await openPage();
    await runInBox(page, "power sh 4 --check");
    const message = await page.textContent("#message");
    assert.match(message, /^vestrel-formula: --check evaluates with MPFR, .* on the command line: vestrel-formula power sh 4 --check$/);
    await runInBox(page, "power sh 4 --check --seed x");
    assert.equal(await page.textContent("#message"),
                 runNative(["power", "sh", "4", "--check", "--seed", "x"]).err.trimEnd());
    await page.close();
});

test("the page speaks the first of the browser's languages it has, Russian otherwise", async () => {
    for (const [languages, heading] of [[["ru-RU", "en"], "Формула"], [["de-DE", "en-GB"], "Formula"],
                                        [["fr"], "Формула"], [["en-US"], "Formula"]]) {
        const page = await openPage(undefined, languages);
        assert.equal(await page.textContent("#guided h2"), heading, languages.join(","));
        assert.equal(await page.getAttribute("html", "lang"), heading === "Formula" ? "en" : "ru");
        await page.close();
    }
});

test("the form works from the keyboard and every control has a label", async () => {
    const page = await openPage();
    const unlabelled = await page.evaluate(() => [...document.querySelectorAll("input, select")]
        .filter((field) => !document.querySelector(`label[for="${field.id}"]`)?.textContent.trim())
        .map((field) => field.id));
    assert.deepEqual(unlabelled, []);
    await page.focus("#command");
    await page.keyboard.press("End");  // multiple, the last command
    await page.keyboard.press("Tab");
    await page.keyboard.press("Tab");
    await page.keyboard.press("Control+A");
    await page.keyboard.type("4");
    await page.evaluate(() => (document.body.dataset.state = "typed"));
    // Enter in a field submits its form.
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.body.dataset.state === "done");
    assert.equal(await page.inputValue("#box"), "multiple sh 4");
    assert.equal(await panel(page, "text").locator("pre").textContent(),
                 runNative(["multiple", "sh", "4"]).out.toString());
    await page.close();
});

test("on a narrow screen nothing runs off the side", async () => {
    const page = await openPage();
    await page.setViewportSize({ width: 360, height: 740 });
    const wide = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(wide <= 360, `the page is ${wide} pixels wide`);
    await page.close();
});
