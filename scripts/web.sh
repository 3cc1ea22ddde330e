#!/usr/bin/env bash
# The game in a browser. Installs Debian's emscripten, builds the libraries the game links (SDL2,
# FreeType, SDL2_ttf, SDL2_mixer with WAV only, nlohmann-json's headers) from Debian's own source
# packages at the versions Debian 12 ships, builds the game to WebAssembly and serves it.
#
#   scripts/web.sh           set up, build, and serve the page on http://127.0.0.1:8000/
#   scripts/web.sh build     set up and build only (the browser test does this); names of other
#                            targets may follow (domino_web_floor, the figures' empty page)
#   scripts/web.sh serve     serve what was built last
#
# The libraries are built once per machine into a cache outside the build folder,
# ${DOMINO_WEB_CACHE:-~/.cache/domino-web}, together with emscripten's own cache (a copy of the one
# Debian ships, whose system libraries come prebuilt); a second build reuses them. The game is built
# into build-web/ (or $WEB_BUILD_DIR). DOMINO_JOBS caps the parallel jobs, as in the other scripts.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${WEB_BUILD_DIR:-$root/build-web}"
cache_root="${DOMINO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/domino-web}"
jobs="${DOMINO_JOBS:-$(nproc)}"
port="${WEB_PORT:-8000}"
command="${1:-all}"

# The source packages, pinned to what Debian 12 ships.
SOURCES=(
  "libsdl2=2.26.5+dfsg-1"
  "freetype=2.12.1+dfsg-5+deb12u4"
  "libsdl2-ttf=2.20.1+dfsg-2"
  "libsdl2-mixer=2.6.2+dfsg-2"
  "nlohmann-json3=3.11.2-2"
)
PACKAGES=(emscripten dpkg-dev cmake ninja-build python3 fonts-dejavu-core chromium)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

log() { echo "web: $*"; }

# emscripten's JavaScript tools use Debian's node modules (acorn), which a Node.js from elsewhere
# does not look for.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# Source entries for the suites the machine already uses, so that `apt-get source` finds the
# packages; written once.
add_source_entries() {
  local list=/etc/apt/sources.list.d/debian-src.sources
  if grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 1
  fi
  log "adding Debian's source entries ($list)"
  $SUDO tee "$list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
}

setup() {
  local missing=() updated=0
  for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  export DEBIAN_FRONTEND=noninteractive
  if add_source_entries; then
    $SUDO apt-get update -q
    updated=1
  fi
  if [ ${#missing[@]} -gt 0 ]; then
    log "installing ${missing[*]}"
    if [ "$updated" -eq 0 ]; then
      $SUDO apt-get update -q
      updated=1
    fi
    $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
}

# Everything the library build depends on, so that a change to it builds them again.
cache_key() {
  {
    emcc --version | head -1
    printf '%s\n' "${SOURCES[@]}"
    sed -n '/^# --- libraries/,/^# --- end of libraries/p' "${BASH_SOURCE[0]}"
  } | sha256sum | cut -c1-16
}

# --- libraries: how they are built (a change here builds them again)
fetch_source() {
  local spec="$1" dest="$2"
  local name="${spec%%=*}"
  mkdir -p "$dest"
  (cd "$dest" && apt-get source -q --only-source "$spec" >"$dest/$name.log" 2>&1) || {
    tail -20 "$dest/$name.log" >&2
    echo "web: apt-get source $spec failed" >&2
    exit 1
  }
  find "$dest" -mindepth 1 -maxdepth 1 -type d -name "$name-*" | head -1
}

# One CMake project built and installed into emscripten's sysroot (its default install prefix), where
# emcmake's pkg-config and CMake's package search find it.
cmake_install() {
  local source="$1"
  shift
  emcmake cmake -S "$source" -B "$source/build-wasm" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$source/build-wasm.log" 2>&1 &&
    cmake --build "$source/build-wasm" --parallel "$jobs" >>"$source/build-wasm.log" 2>&1 &&
    cmake --install "$source/build-wasm" >>"$source/build-wasm.log" 2>&1 || {
    tail -40 "$source/build-wasm.log" >&2
    echo "web: building $(basename "$source") failed (log: $source/build-wasm.log)" >&2
    exit 1
  }
}

write_pkg_config() {
  local name="$1" version="${2#*=}" requires="$3" libs="$4"
  local sysroot="$EM_CACHE/sysroot"
  mkdir -p "$sysroot/lib/pkgconfig"
  cat >"$sysroot/lib/pkgconfig/$name.pc" <<EOF
prefix=$sysroot
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: $name
Description: $name for the game's browser build
Version: ${version%%+*}
Requires: $requires
Libs: -L\${libdir} $libs
Cflags: -I\${includedir}/SDL2
EOF
}

build_libraries() {
  local work="$1"
  local sdl freetype ttf mixer json
  sdl="$(fetch_source "${SOURCES[0]}" "$work")"
  freetype="$(fetch_source "${SOURCES[1]}" "$work")"
  ttf="$(fetch_source "${SOURCES[2]}" "$work")"
  mixer="$(fetch_source "${SOURCES[3]}" "$work")"
  json="$(fetch_source "${SOURCES[4]}" "$work")"
  log "building SDL2"
  cmake_install "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
  log "building FreeType"
  cmake_install "$freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  log "building SDL2_ttf"
  cmake_install "$ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
  log "building SDL2_mixer (WAV only)"
  cmake_install "$mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON
  # Their CMake builds install no pkg-config files for a static emscripten build; the game finds every
  # SDL library through one.
  write_pkg_config SDL2_ttf "${SOURCES[2]}" "sdl2 freetype2" -lSDL2_ttf
  write_pkg_config SDL2_mixer "${SOURCES[3]}" sdl2 -lSDL2_mixer
  log "installing nlohmann-json's headers"
  cmake_install "$json" -DJSON_BuildTests=OFF -DJSON_Install=ON
}
# --- end of libraries

# The emscripten cache with the libraries in its sysroot; made once per key. pkg-config looks only
# there, never at the desktop's libraries.
prepare_cache() {
  local key
  key="$(cache_key)"
  export EM_CACHE="$cache_root/$key/emscripten"
  export PKG_CONFIG_LIBDIR="$EM_CACHE/sysroot/lib/pkgconfig:$EM_CACHE/sysroot/share/pkgconfig"
  export PKG_CONFIG_PATH=""
  if [ -f "$cache_root/$key/libraries.done" ]; then
    log "libraries from the cache ($cache_root/$key)"
    return
  fi
  log "building the libraries into $cache_root/$key (once per machine)"
  # Libraries built to an older recipe are of no more use.
  rm -rf "${cache_root:?}"/*/
  mkdir -p "$cache_root/$key"
  cp -a /usr/share/emscripten/cache "$EM_CACHE"
  rm -f "$EM_CACHE/cache.lock"
  local work
  work="$(mktemp -d "${TMPDIR:-/tmp}/domino-web-sources.XXXXXX")"
  build_libraries "$work"
  rm -rf "$work"
  touch "$cache_root/$key/libraries.done"
}

build_game() {
  log "building the game into $build_dir"
  local werror=OFF
  if [ "${CI:-}" = "true" ]; then
    werror=ON
  fi
  mkdir -p "$build_dir"
  # A configuration made against other libraries points at folders that are gone.
  if [ "$(cat "$build_dir/libraries" 2>/dev/null)" != "$EM_CACHE" ]; then
    rm -f "$build_dir/CMakeCache.txt"
    echo "$EM_CACHE" >"$build_dir/libraries"
  fi
  emcmake cmake -S "$root" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DDOMINO_TESTS=OFF -DDOMINO_BENCH=OFF -DDOMINO_WERROR="$werror" >"$build_dir/configure.log" 2>&1 || {
    tail -40 "$build_dir/configure.log" >&2
    exit 1
  }
  cmake --build "$build_dir" --parallel "$jobs" --target domino_web "$@"
  log "built $build_dir/web/index.html"
}

serve() {
  local page="$build_dir/web"
  if [ ! -f "$page/index.html" ]; then
    echo "web: nothing built in $page (run scripts/web.sh build)" >&2
    exit 1
  fi
  log "serving http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
}

case "$command" in
  all)
    setup
    prepare_cache
    build_game
    serve
    ;;
  build)
    shift
    setup
    prepare_cache
    build_game "$@"
    ;;
  serve) serve ;;
  *)
    echo "usage: scripts/web.sh [build [targets...]|serve]" >&2
    exit 2
    ;;
esac
