// What the browser tests share: a server for the built page on 127.0.0.1, headless Chromium started
// the way this machine allows, and the page's console gathered as it runs.
import { createServer } from "node:http";
import { mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";
import { execFileSync } from "node:child_process";
import puppeteer from "puppeteer-core";

const here = new URL(".", import.meta.url).pathname;
export const pageDir = resolve(process.env.WEB_PAGE_DIR ?? join(here, "../../build-web/web"));

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
};

// Serves a page's files (the game's unless another folder is given), nothing outside its folder, on a
// free port of 127.0.0.1.
export async function servePage(dir = pageDir) {
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = normalize(join(dir, path === "/" ? "index.html" : path));
    if (!file.startsWith(dir + sep)) {
      response.writeHead(403).end();
      return;
    }
    let body;
    try {
      body = readFileSync(file);
    } catch {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      "Content-Type": types[extname(file)] ?? "application/octet-stream",
      "Cache-Control": "no-store",
    });
    response.end(body);
  });
  await new Promise((ready) => server.listen(0, "127.0.0.1", ready));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// The system's Chromium: $CHROMIUM, else the first chromium on the PATH.
function chromiumPath() {
  if (process.env.CHROMIUM) {
    return process.env.CHROMIUM;
  }
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on the PATH (set CHROMIUM)");
}

// Headless Chromium with a fresh profile of its own; the profile outlives a reload, not the browser.
export async function startBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "domino-chromium-"));
  const args = [
    "--headless=new",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--autoplay-policy=no-user-gesture-required",
    `--user-data-dir=${profile}`,
  ];
  // Chromium will not start as root with its sandbox on; players are not root.
  if (process.getuid?.() === 0) {
    args.push("--no-sandbox");
  }
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(),
    headless: true,
    args,
    userDataDir: profile,
    protocolTimeout: 600_000,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// A tab at a portrait phone's size, with everything the page says kept: the console lines and the
// errors (console errors, uncaught exceptions, failed requests).
export async function openTab(browser, { width = 540, height = 960, scale = 1, touch = false } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch });
  const log = { lines: [], errors: [] };
  page.on("console", (message) => {
    log.lines.push(message.text());
    if (message.type() === "error") {
      log.errors.push(`console error: ${message.text()}`);
    }
  });
  page.on("pageerror", (error) => log.errors.push(`uncaught: ${error.message}`));
  page.on("requestfailed", (request) => log.errors.push(`request failed: ${request.url()}`));
  return { page, log };
}

// Waits until a console line matches `pattern` and returns it.
export async function waitForLine(log, pattern, timeoutMs) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const line = log.lines.find((text) => pattern.test(text));
    if (line !== undefined) {
      return line;
    }
    if (log.errors.length > 0) {
      throw new Error(`the page failed: ${log.errors.join("; ")}`);
    }
    if (Date.now() > deadline) {
      throw new Error(`no line like ${pattern} in ${timeoutMs} ms; the page said:\n${log.lines.join("\n")}`);
    }
    await new Promise((wait) => setTimeout(wait, 100));
  }
}

export function fileSize(name) {
  return statSync(join(pageDir, name)).size;
}
