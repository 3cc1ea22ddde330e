// The game's screens as a player sees them on a screenshot.
import assert from "node:assert/strict";
import { shareIn, Felt, Gold, Orange, Ivory } from "./pixels.mjs";

// The rows (fractions from the top) where `colour` fills most of the middle column, as runs of at
// least `minimum` of the screen's height.
export function bands(shot, colour, minimum = 0.03) {
  const found = [];
  let start = -1;
  for (let y = 0; y <= shot.height; ++y) {
    const row = y < shot.height ? { left: 0.3, right: 0.7, top: y / shot.height, bottom: (y + 1) / shot.height } : null;
    const filled = row !== null && shareIn(shot, row, colour) > 0.35;
    if (filled && start < 0) {
      start = y;
    } else if (!filled && start >= 0) {
      if (y - start >= minimum * shot.height) {
        found.push({ top: start / shot.height, bottom: y / shot.height });
      }
      start = -1;
    }
  }
  return found;
}

// The main menu's buttons, as bands of rows: Play (orange) and the gold buttons under it (How to play,
// Settings); null unless the main menu shows as the window tests know it, at any portrait size: the
// felt table at the top, the tiles above Play, nothing dimmed over them.
export function mainMenuButtons(shot) {
  const play = bands(shot, Orange).find((band) => band.top > 0.4);
  if (shareIn(shot, { left: 0, right: 1, top: 0, bottom: 0.03 }, Felt) < 0.9 || play === undefined) {
    return null;
  }
  const gold = bands(shot, Gold).filter((band) => band.top > play.bottom && band.top < play.bottom + 0.2);
  const tiles = { left: 0.15, right: 0.85, top: play.top - 0.3, bottom: play.top - 0.1 };
  return gold.length >= 2 && shareIn(shot, tiles, Ivory) > 0.1 ? { play, howToPlay: gold[0], settings: gold[1] } : null;
}

export function showsMainMenu(shot) {
  return mainMenuButtons(shot) !== null;
}

// The consent dialog's two gold buttons, side by side, over a dimmed menu.
export function showsConsent(shot) {
  const band = (left, right) => ({ left, right, top: 0.63, bottom: 0.68 });
  return (
    shareIn(shot, band(0.15, 0.45), Gold) > 0.5 &&
    shareIn(shot, band(0.55, 0.85), Gold) > 0.5 &&
    shareIn(shot, { left: 0.3, right: 0.7, top: 0.585, bottom: 0.61 }, Orange) < 0.1
  );
}

// The middle of the pixels of a colour in a box (fractions), in page pixels.
export function centreOf(shot, box, colour, scale = 1) {
  let sumX = 0;
  let sumY = 0;
  let count = 0;
  for (let y = Math.floor(box.top * shot.height); y < box.bottom * shot.height; ++y) {
    for (let x = Math.floor(box.left * shot.width); x < box.right * shot.width; ++x) {
      if (colour(shot.at(x, y))) {
        sumX += x;
        sumY += y;
        ++count;
      }
    }
  }
  assert.ok(count > 0, "no button of that colour there");
  return { x: sumX / count / scale, y: sumY / count / scale };
}
