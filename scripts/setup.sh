#!/usr/bin/env bash
# Installs everything the game, its asset build and its tests need on Debian.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev libasound2-dev
  libsqlite3-dev libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk fonts-motoya-l-maruberi fonts-quicksand fonts-dejavu-core librsvg2-bin fluidsynth fluid-soundfont-gm
  musescore-general-soundfont-small lame sox libsox-fmt-mp3 imagemagick python3 python3-numpy
  python3-scipy xvfb xauth tzdata
  # The checks: the unit tests and the fuzz target with clang, the format of C++ and Python.
  clang libclang-rt-dev clang-format black
  # The web build: emscripten, and what scripts/web-deps.sh needs to unpack Debian's source
  # packages and make SQLite's amalgamation; Pillow compares its shots with the native ones.
  emscripten dpkg-dev xz-utils tcl python3-pil
  # The browser page and its tests: fonttools (with brotli for WOFF2) subsets the web fonts,
  # cwebp (webp) makes the page's pictures smaller,
  # Chromium runs the end-to-end tests and the web benchmarks; Firefox ESR and WebKitGTK (its
  # WebDriver, and WebKit2 for Python that the tests' small WebKit browser is made of) run the
  # end-to-end tests too, with PulseAudio for their sound.
  python3-fonttools python3-brotli webp chromium
  firefox-esr webkit2gtk-driver python3-gi gir1.2-gtk-3.0 gir1.2-webkit2-4.1
  pulseaudio pulseaudio-utils
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm (for the picture sources' emoji package) may come with a Node.js that is not Debian's.
command -v npm >/dev/null 2>&1 || missing+=(nodejs npm)
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi
