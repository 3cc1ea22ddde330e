// The browser figures of the README's performance table, measured in headless Chromium:
//   - the page's transfer size: its files raw and gzip-compressed (level 9);
//   - time from navigation to the first screen, found in screenshots as the tests find it: the consent
//     dialog over the main menu on a first visit, the main menu on the next (median of the runs);
//   - CPU per frame while a match plays by itself on the real clock, against the web floor (an empty
//     SDL page built the same way, bench/web/EmptyPage.cpp): the page's main thread, and all of
//     Chromium's processes (its software WebGL draws in another process).
//
//   node figures.mjs [runs]     (WEB_PAGE_DIR and WEB_FLOOR_DIR name the built pages)
import { readdirSync, readFileSync } from "node:fs";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";
import { pageDir, servePage, startBrowser, openTab } from "./page.mjs";
import { decodePng } from "./pixels.mjs";
import { showsConsent, showsMainMenu } from "./screens.mjs";

const runs = Number(process.argv[2] ?? 5);
const floorDir = resolve(process.env.WEB_FLOOR_DIR ?? join(pageDir, "../web-floor"));
const wait = (ms) => new Promise((done) => setTimeout(done, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

function transferSizes() {
  let raw = 0;
  let packed = 0;
  const parts = [];
  for (const name of readdirSync(pageDir).sort()) {
    const body = readFileSync(join(pageDir, name));
    const gz = gzipSync(body, { level: 9 }).length;
    raw += body.length;
    packed += gz;
    parts.push(`${name} ${kib(body.length)} (${kib(gz)} gzip)`);
  }
  console.log(`transfer: ${kib(raw)} raw, ${kib(packed)} gzip: ${parts.join(", ")}`);
}

// Milliseconds from the start of navigation to the first screenshot for which `seen` holds.
async function timeTo(page, navigate, seen) {
  const start = Date.now();
  await navigate();
  for (;;) {
    if (seen(decodePng(await page.screenshot()))) {
      return Date.now() - start;
    }
    if (Date.now() - start > 60_000) {
      throw new Error("the screen never came");
    }
  }
}

async function timeToFirstScreen(server) {
  const first = [];
  const again = [];
  for (let i = 0; i < runs; ++i) {
    const { browser, close } = await startBrowser();
    try {
      const { page } = await openTab(browser);
      first.push(await timeTo(page, () => page.goto(server.url), showsConsent));
      // Answer the dialog (Refuse, right of the middle) so the next visit opens on the menu.
      await page.mouse.click(0.7 * 540, 0.655 * 960);
      await wait(2000);
      again.push(await timeTo(page, () => page.reload(), showsMainMenu));
    } finally {
      await close();
    }
  }
  console.log(`to the consent dialog, first visit: median ${median(first)} ms (${first.join(", ")})`);
  console.log(`to the main menu, next visit: median ${median(again)} ms (${again.join(", ")})`);
}

// CPU per frame of a page over `seconds`, once it has run for a moment.
async function cpuPerFrame(url, seconds) {
  const { browser, close } = await startBrowser();
  try {
    const { page } = await openTab(browser);
    await page.goto(url);
    await wait(4000);
    const tab = await page.createCDPSession();
    await tab.send("Performance.enable");
    const system = await browser.target().createCDPSession();
    const taskSeconds = async () =>
      (await tab.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
    const processSeconds = async () =>
      (await system.send("SystemInfo.getProcessInfo")).processInfo.reduce((sum, p) => sum + p.cpuTime, 0);
    await page.evaluate(() => {
      window.framesCounted = 0;
      const count = () => {
        window.framesCounted += 1;
        requestAnimationFrame(count);
      };
      requestAnimationFrame(count);
    });
    const task0 = await taskSeconds();
    const all0 = await processSeconds();
    const frames0 = await page.evaluate(() => window.framesCounted);
    await wait(seconds * 1000);
    const frames = (await page.evaluate(() => window.framesCounted)) - frames0;
    const task = (await taskSeconds()) - task0;
    const all = (await processSeconds()) - all0;
    return { frames, main: (task * 1000) / frames, all: (all * 1000) / frames };
  } finally {
    await close();
  }
}

async function cpuAgainstFloor(server, floor) {
  const seconds = 10;
  const game = await cpuPerFrame(`${server.url}?autoplay=1&seed=7`, seconds);
  const empty = await cpuPerFrame(floor.url, seconds);
  const line = (name, m) =>
    `${name}: ${m.frames} frames in ${seconds} s, main thread ${m.main.toFixed(2)} ms a frame, all processes ${m.all.toFixed(2)} ms`;
  console.log(line("game (autoplay, real clock)", game));
  console.log(line("web floor (empty SDL page)", empty));
  console.log(
    `game / floor: main thread ${(game.main / empty.main).toFixed(1)}x, all processes ${(game.all / empty.all).toFixed(1)}x`,
  );
}

transferSizes();
const server = await servePage();
const floor = await servePage(floorDir);
try {
  await timeToFirstScreen(server);
  await cpuAgainstFloor(server, floor);
} finally {
  server.close();
  floor.close();
}
