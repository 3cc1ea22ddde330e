#!/usr/bin/env bash
# The browser test: builds the page (scripts/web.sh build), installs the test's pinned packages
# (tests/web/package-lock.json: puppeteer-core, which drives the system's Chromium and downloads no
# browser) and runs tests/web in headless Chromium. The desktop build in build/ (or $BUILD_DIR) gives the
# result a match must have in both.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${BUILD_DIR:-$root/build}"
export WEB_PAGE_DIR="${WEB_BUILD_DIR:-$root/build-web}/web"

"$root/scripts/web.sh" build
if ! command -v npm >/dev/null 2>&1; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
  fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends npm
fi
cd "$root/tests/web"
npm ci --no-audit --no-fund --loglevel=error
echo "test: the page in headless Chromium"
DOMINO_BIN="$build_dir/app/domino" node --test --test-concurrency=1
