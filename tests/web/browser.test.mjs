// The web build of the game in headless Chromium: what a player of the page sees and does.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { servePage, startBrowser, openTab, waitForLine } from "./page.mjs";
import { decodePng, shareIn, FocusBlue, Gold, Ivory } from "./pixels.mjs";
import { centreOf, mainMenuButtons, showsConsent, showsMainMenu } from "./screens.mjs";

const here = new URL(".", import.meta.url).pathname;
// The desktop build, for the result a match must have in both.
const desktopGame = process.env.DOMINO_BIN ?? join(here, "../../build/app/domino");
const wait = (ms) => new Promise((done) => setTimeout(done, ms));

let server;
before(async () => {
  server = await servePage();
});
after(() => server.close());

async function screenshot(page) {
  return decodePng(await page.screenshot());
}

// Screenshots until `seen` holds for one, for at most `timeoutMs`; returns that screenshot. The last
// one is kept in the test folder when it never does.
async function waitForScreen(page, log, seen, what, timeoutMs = 30_000) {
  const deadline = Date.now() + timeoutMs;
  for (;;) {
    const png = await page.screenshot();
    const shot = decodePng(png);
    if (seen(shot)) {
      return shot;
    }
    assert.deepEqual(log.errors, [], `the page failed while waiting for ${what}`);
    if (Date.now() > deadline) {
      const kept = join(process.env.TEST_TMPDIR ?? tmpdir(), `web-${what.replace(/\W+/g, "-")}.png`);
      writeFileSync(kept, png);
      assert.fail(`${what} did not appear in ${timeoutMs} ms (the page as it was: ${kept})`);
    }
    await wait(250);
  }
}

// What `read` finds on the screen once it stands still (a panel's opening animation over, the ad
// banner that comes a moment after the menu and moves it up in place): the same on two screenshots in a
// row. Returns the screenshot and what was read.
async function steady(page, log, read, what) {
  let last = null;
  for (;;) {
    const shot = await waitForScreen(page, log, (candidate) => read(candidate) !== null, what);
    const found = read(shot);
    if (last !== null && JSON.stringify(found) === JSON.stringify(last)) {
      return { shot, found };
    }
    last = found;
    await wait(400);
  }
}

// The middle of a band of rows, in page pixels.
const middleOf = (shot, band) => ({ x: shot.width / 2, y: ((band.top + band.bottom) / 2) * shot.height });

test("the page opens on the consent dialog, then the main menu, with no console error", async () => {
  const { browser, close } = await startBrowser();
  try {
    const { page, log } = await openTab(browser);
    await page.goto(server.url);
    const dialog = await waitForScreen(page, log, showsConsent, "the consent dialog");
    // Refuse, with the mouse, as on a desktop browser.
    const refuse = centreOf(dialog, { left: 0.5, right: 0.9, top: 0.6, bottom: 0.72 }, Gold);
    await page.mouse.click(refuse.x, refuse.y);
    await waitForScreen(page, log, showsMainMenu, "the main menu");
    assert.deepEqual(log.errors, []);
    assert.ok(
      log.lines.includes("Reward partner off: this build has no secure network (HTTPS and RSA)"),
      "the page says once why the reward partner is off",
    );
  } finally {
    await close();
  }
});

test("the canvas fills a portrait window at the device's pixel ratio and follows a resize", async () => {
  const { browser, close } = await startBrowser();
  try {
    const { page, log } = await openTab(browser, { width: 400, height: 800, scale: 2 });
    await page.goto(`${server.url}?skip-boot=1`);
    await waitForScreen(page, log, showsMainMenu, "the main menu");
    const canvasSize = () =>
      page.evaluate(() => {
        const canvas = document.getElementById("canvas");
        const box = canvas.getBoundingClientRect();
        return { width: canvas.width, height: canvas.height, cssWidth: box.width, cssHeight: box.height };
      });
    // Drawn at two pixels a CSS pixel, so text stays sharp.
    assert.deepEqual(await canvasSize(), { width: 800, height: 1600, cssWidth: 400, cssHeight: 800 });
    await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 2 });
    await wait(500);
    assert.deepEqual(await canvasSize(), { width: 720, height: 1480, cssWidth: 360, cssHeight: 740 });
    // And the menu is laid out again for the new size.
    await waitForScreen(page, log, showsMainMenu, "the main menu at the new size");
    assert.deepEqual(log.errors, []);
  } finally {
    await close();
  }
});

test("autoplay in the page ends a match as the desktop build does for the same seed and frame length", async (t) => {
  if (!existsSync(desktopGame)) {
    t.skip(`no desktop build at ${desktopGame}`);
    return;
  }
  const desktop = execFileSync(
    desktopGame,
    ["--headless", "--autoplay", "1", "--seed", "7", "--fixed-dt", "0.05"],
    { encoding: "utf8", stdio: ["ignore", "pipe", "ignore"] },
  );
  const expected = desktop.split("\n").find((line) => line.startsWith("match 1: "));
  assert.ok(expected, `the desktop build printed no match line:\n${desktop}`);

  const { browser, close } = await startBrowser();
  try {
    const { page, log } = await openTab(browser);
    await page.goto(`${server.url}?autoplay=1&seed=7&fixed-dt=0.05`);
    const line = await waitForLine(log, /^match 1: /, 600_000);
    assert.equal(line, expected);
    await waitForLine(log, /^autoplay: 1 matches/, 10_000);
    assert.deepEqual(log.errors, []);
  } finally {
    await close();
  }
});

// A touch drag through the DevTools protocol's touch events, in small steps as a finger moves.
async function touchDrag(page, from, to, steps = 12) {
  const session = await page.createCDPSession();
  const touch = (type, point) =>
    session.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: type === "touchEnd" ? [] : [{ x: point.x, y: point.y, id: 1 }],
    });
  await touch("touchStart", from);
  for (let i = 1; i <= steps; ++i) {
    await touch("touchMove", {
      x: from.x + ((to.x - from.x) * i) / steps,
      y: from.y + ((to.y - from.y) * i) / steps,
    });
    await wait(30);
  }
  await touch("touchEnd", to);
  await session.detach();
}

test("a touch drag lays a tile from the hand on the board", async () => {
  const { browser, close } = await startBrowser();
  try {
    const { page, log } = await openTab(browser, { touch: true });
    await page.goto(`${server.url}?skip-boot=1`);
    const menu = await steady(page, log, mainMenuButtons, "the main menu");
    const play = middleOf(menu.shot, menu.found.play);
    await page.touchscreen.tap(play.x, play.y);
    const board = { left: 0.1, right: 0.9, top: 0.25, bottom: 0.65 };
    const hand = { left: 0.05, right: 0.95, top: 0.77, bottom: 0.87 };
    // The seven tiles dealt to the player, face up at the bottom; nothing on the board yet.
    const dealt = await waitForScreen(page, log, (shot) => shareIn(shot, hand, Ivory) > 0.45, "the dealt hand");
    assert.ok(shareIn(dealt, board, Ivory) < 0.01, "the board is empty before the first move");
    // The first tile of the hand, dragged up to the middle of the board and let go there.
    await touchDrag(page, { x: 0.13 * 540, y: 0.82 * 960 }, { x: 270, y: 400 });
    const laid = await waitForScreen(
      page,
      log,
      (shot) => shareIn(shot, board, Ivory) > 0.01,
      "a tile on the board",
      10_000,
    );
    assert.ok(shareIn(laid, hand, Ivory) < shareIn(dealt, hand, Ivory), "the hand has a tile less");
    assert.deepEqual(log.errors, []);
  } finally {
    await close();
  }
});

// Where the music slider's knob is on the settings panel: the middle of the one run of ivory along its
// row that is as wide as a knob (page pixels), or null while there is none.
function musicKnobX(shot) {
  const y = Math.round(0.32 * shot.height);
  const runs = [];
  let start = -1;
  for (let x = Math.round(0.33 * shot.width); x <= Math.round(0.67 * shot.width); ++x) {
    const c = shot.at(x, y);
    const ivory = x < Math.round(0.67 * shot.width) && c.r > 0.8 && c.g > 0.8 && c.b > 0.75;
    if (ivory && start < 0) {
      start = x;
    } else if (!ivory && start >= 0) {
      runs.push({ start, end: x });
      start = -1;
    }
  }
  const knobs = runs.filter((run) => run.end - run.start >= 0.03 * shot.width && run.end - run.start <= 0.08 * shot.width);
  return knobs.length === 1 ? (knobs[0].start + knobs[0].end) / 2 : null;
}

test("a volume changed in the settings is still there after a reload", async () => {
  const { browser, close } = await startBrowser();
  try {
    const { page, log } = await openTab(browser);
    const openSettings = async () => {
      const menu = await steady(page, log, mainMenuButtons, "the main menu");
      const settings = middleOf(menu.shot, menu.found.settings);
      await page.mouse.click(settings.x, settings.y);
      return (await steady(page, log, musicKnobX, "the settings panel")).found;
    };
    await page.goto(`${server.url}?skip-boot=1`);
    const full = await openSettings();
    // The knob dragged down the track.
    await page.mouse.move(full, 0.32 * 960);
    await page.mouse.down();
    await page.mouse.move(full - 100, 0.32 * 960, { steps: 10 });
    await page.mouse.up();
    await wait(500);
    const lowered = musicKnobX(await screenshot(page));
    assert.ok(lowered < full - 60, `the knob moved from ${full} to ${lowered}`);
    // The store writes within a moment and the page copies it to its storage.
    await wait(2500);
    await page.reload();
    const after = await openSettings();
    assert.ok(Math.abs(after - lowered) < 3, `after the reload the knob is at ${after}, not ${lowered}`);
    assert.deepEqual(log.errors, []);
  } finally {
    await close();
  }
});

// The grey knob of a switch that is off, in a box (fractions): its middle in page pixels, or null.
function switchKnob(shot, box) {
  const grey = (c) => Math.abs(c.r - c.g) < 0.04 && Math.abs(c.g - c.b) < 0.04 && c.r > 0.5 && c.r < 0.8;
  return shareIn(shot, box, grey) > 0.05 ? centreOf(shot, box, grey) : null;
}

test("turning vibration on in the options buzzes through the browser's vibration, and nothing breaks without it", async () => {
  for (const hasVibration of [true, false]) {
    const { browser, close } = await startBrowser();
    try {
      const { page, log } = await openTab(browser, { touch: true });
      // The page's vibration, recorded; or none at all, as in most desktop browsers.
      await page.evaluateOnNewDocument((has) => {
        window.vibrations = [];
        if (has) {
          navigator.vibrate = (pattern) => window.vibrations.push(pattern) > 0;
        } else {
          delete Navigator.prototype.vibrate;
        }
      }, hasVibration);
      await page.goto(`${server.url}?skip-boot=1`);
      const menu = await steady(page, log, mainMenuButtons, "the main menu");
      const options = centreOf(menu.shot, { left: 0, right: 0.3, top: 0.12, bottom: 0.22 }, Gold);
      await page.touchscreen.tap(options.x, options.y);
      const vibrationRow = { left: 0.55, right: 0.9, top: 0.33, bottom: 0.4 };
      const knob = await steady(page, log, (shot) => switchKnob(shot, vibrationRow), "the options");
      // One tap of a finger: were the mouse events SDL makes up from it handled as well, the switch
      // would turn on and off again.
      await page.touchscreen.tap(knob.found.x, knob.found.y);
      await wait(1000);
      const vibrations = await page.evaluate(() => window.vibrations);
      if (hasVibration) {
        assert.equal(vibrations.length, 1, "one short buzz says the switch works");
        assert.ok(vibrations[0] > 0 || vibrations[0].length > 0, `a buzz, not ${JSON.stringify(vibrations[0])}`);
      } else {
        assert.deepEqual(vibrations, []);
      }
      // Either way the switch is on now (its knob no longer grey).
      assert.equal(switchKnob(await screenshot(page), vibrationRow), null, "the switch turned on");
      assert.deepEqual(log.errors, []);
    } finally {
      await close();
    }
  }
});

test("the keyboard plays a tile as on the desktop: the arrows focus a hand tile, Enter lays it", async () => {
  const { browser, close } = await startBrowser();
  try {
    const { page, log } = await openTab(browser);
    await page.goto(`${server.url}?skip-boot=1`);
    const menu = await steady(page, log, mainMenuButtons, "the main menu");
    const play = middleOf(menu.shot, menu.found.play);
    await page.mouse.click(play.x, play.y);
    const board = { left: 0.1, right: 0.9, top: 0.25, bottom: 0.65 };
    const hand = { left: 0.05, right: 0.95, top: 0.77, bottom: 0.87 };
    await waitForScreen(page, log, (shot) => shareIn(shot, hand, Ivory) > 0.45, "the dealt hand");
    await page.keyboard.press("ArrowRight");
    // The focus outline shows round a tile of the hand.
    const handAndRim = { left: 0.02, right: 0.98, top: 0.74, bottom: 0.9 };
    await waitForScreen(page, log, (shot) => shareIn(shot, handAndRim, FocusBlue) > 0.002, "the focus outline");
    await page.keyboard.press("Enter");
    await waitForScreen(page, log, (shot) => shareIn(shot, board, Ivory) > 0.01, "a tile on the board", 10_000);
    assert.deepEqual(log.errors, []);
  } finally {
    await close();
  }
});
