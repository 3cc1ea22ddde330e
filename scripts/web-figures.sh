#!/usr/bin/env bash
# The browser build's figures for the README's performance table (tests/web/figures.mjs): the page's
# transfer size, time to the first screen in headless Chromium, and CPU per frame against the web
# floor, an empty SDL page built the same way (bench/web/EmptyPage.cpp). Extra arguments go to the
# figures script (the number of runs to the first screen, 5 by default).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web_build="${WEB_BUILD_DIR:-$root/build-web}"

"$root/scripts/web.sh" build domino_web_floor
cd "$root/tests/web"
npm ci --no-audit --no-fund --loglevel=error
WEB_PAGE_DIR="$web_build/web" WEB_FLOOR_DIR="$web_build/web-floor" node figures.mjs "$@"
