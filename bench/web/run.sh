#!/usr/bin/env bash
# The browser build's figures (bench/web/measure.js), what a first visit downloads
# (bench/web/first-visit.js), the time to a complete first scene on a slow link
# (bench/web/slow-link.js), its memory after a full play-through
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
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/save"
{ echo "save-dir $tmp/save"; cat "$here/returning-player.scn"; } |
  "$native/hosts/nekoniwa" --script - --res "$native/res" >/dev/null
node "$here/measure.js" "$web/site" "$tmp/save"
node "$here/first-visit.js" "$web/site"
node "$here/slow-link.js" "$web/site" "$tmp/save"
node "$here/playthrough-memory.js" "$web/site" "$native"
node "$here/store-durability.js"
node "$here/save-durability.js" "$web/site" "$native"
