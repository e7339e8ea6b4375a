#!/usr/bin/env bash
# The browser build's figures (bench/web/measure.js), the play field's CPU and frame rate at
# rest and in a burst, also under 6x CPU throttling (bench/web/frames.js), the animated
# prologue's CPU in WebKitGTK (bench/web/webkit-prologue.js, when WebKitWebDriver and
# xvfb-run are there), what a first visit downloads (bench/web/first-visit.js), the time to a
# complete first scene on a slow link (bench/web/slow-link.js), Lighthouse's
# mobile audit (bench/web/lighthouse.js), the play field against the same field in pixi.js and
# phaser (bench/web/peers.js), its memory after a full play-through
# (bench/web/playthrough-memory.js, several minutes), the save's durability in the browser
# (bench/web/store-durability.js) and the save's flush to IndexedDB and 200 kills
# (bench/web/save-durability.js, about a quarter of an hour), in Debian's Chromium.
#
#   bench/web/run.sh NATIVE_BUILD WEB_BUILD     e.g. bench/web/run.sh build build-web
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 NATIVE_BUILD WEB_BUILD" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
native="$(cd "$1" && pwd)"
web="$(cd "$2" && pwd)"
( cd "$here/../../tests/web" && npm ci --no-audit --no-fund --loglevel=error )
( cd "$here" && npm ci --no-audit --no-fund --loglevel=error )
( cd "$here/peers" && npm ci --no-audit --no-fund --loglevel=error )
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/save"
{ echo "save-dir $tmp/save"; cat "$here/returning-player.scn"; } |
  "$native/hosts/nekoniwa" --script - --res "$native/res" >/dev/null
node "$here/measure.js" "$web/site" "$tmp/save"
node "$here/frames.js" "$web/site" "$tmp/save"
if command -v WebKitWebDriver >/dev/null && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x2048x24" node "$here/webkit-prologue.js" "$web/site"
fi
node "$here/first-visit.js" "$web/site"
node "$here/slow-link.js" "$web/site" "$tmp/save"
node "$here/lighthouse.js" "$web/site" 3
node "$here/peers.js" "$web/site" "$native"
node "$here/playthrough-memory.js" "$web/site" "$native"
node "$here/store-durability.js"
node "$here/save-durability.js" "$web/site" "$native"
