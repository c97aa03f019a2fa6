// Debian's Chromium, headless, driven by playwright-core; the page opened from disk or
// served over HTTP on loopback.
import { chromium } from "playwright-core";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";

export async function launchChromium() {
    const userData = fs.mkdtempSync(path.join(os.tmpdir(), "vestrel-web-chromium-"));
    const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync"];
    // Chromium refuses to start as root inside its sandbox.
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const context = await chromium.launchPersistentContext(userData, {
        executablePath: process.env.VESTREL_CHROMIUM || "/usr/bin/chromium",
        headless: true,
        args,
        acceptDownloads: true,
        viewport: { width: 1280, height: 900 },
        locale: "en-US",
    });
    const close = async () => {
        await context.close();
        fs.rmSync(userData, { recursive: true, force: true });
    };
    return { context, close };
}

export const fileUrl = (page) => pathToFileURL(path.resolve(page)).href;

// The page served from loopback; the server ends with close().
export async function servePage(page) {
    const html = fs.readFileSync(page);
    const server = http.createServer((request, response) => {
        response.writeHead(200, { "Content-Type": "text/html; charset=utf-8" });
        response.end(html);
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    return { url: `http://127.0.0.1:${server.address().port}/vestrel.html`, close: () => server.close() };
}

// Runs the words in the page's command box and waits until every panel has its answer.
export async function runInBox(page, line) {
    await page.fill("#box", line);
    await page.evaluate(() => (document.body.dataset.state = "typed"));
    await page.press("#box", "Enter");
    await page.waitForFunction(() => document.body.dataset.state === "done");
}
