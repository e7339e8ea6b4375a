#!/usr/bin/env bash
# End-to-end tests of the browser build in Debian's Chromium (driven by playwright-core from
# npm): `e2e` (the default) compares it with the native script runner's pictures of the same
# moments; `playthrough` plays the whole game, its save seeded by the native script runner;
# `save` puts the save through faults, two tabs, kills and a transfer (save.test.js).
#
#   tests/web/run.sh NATIVE_BUILD WEB_BUILD [e2e|playthrough|save]  e.g. tests/web/run.sh build build-web
#
# NATIVE_BUILD holds hosts/nekoniwa and res (the default preset), WEB_BUILD the web preset's
# site. What the browser drew is left in WEB_BUILD/e2e-shots (or playthrough-shots, save-shots)
# for a person to look at. The web preset's ctest runs them (web.e2e_chromium,
# web.playthrough_chromium, web.save_chromium); without a native build it exits 77.
set -euo pipefail
which="${3:-e2e}"
if [ $# -lt 2 ] || [ $# -gt 3 ] ||
   { [ "$which" != e2e ] && [ "$which" != playthrough ] && [ "$which" != save ]; }; then
  echo "usage: $0 NATIVE_BUILD WEB_BUILD [e2e|playthrough|save]" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ ! -x "$1/hosts/nekoniwa" ]; then
  echo "run.sh: no native build in $1 to compare with (build the default preset)" >&2
  exit 77
fi
native="$(cd "$1" && pwd)"
web="$(cd "$2" && pwd)"
command -v chromium >/dev/null || { echo "run.sh: chromium is missing; run scripts/setup.sh" >&2; exit 1; }
[ -f "$web/site/index.html" ] || { echo "run.sh: no site in $web; build the web preset" >&2; exit 1; }

( cd "$here" && npm ci --no-audit --no-fund --loglevel=error )

shots="$web/$which-shots"
rm -rf "$shots"
mkdir -p "$shots"
if [ "$which" = save ]; then
  node --test "$here/save-module.test.js"
  SITE="$web/site" NATIVE="$native" SHOTS="$shots" node --test "$here/save.test.js"
  exit
fi
if [ "$which" = playthrough ]; then
  SITE="$web/site" NATIVE="$native" SHOTS="$shots" node --test "$here/playthrough.test.js"
  exit
fi
( cd "$shots" && "$native/hosts/nekoniwa" --script "$here/moments.scn" --res "$native/res" >/dev/null )

SITE="$web/site" SHOTS="$shots" node --test "$here/e2e.test.js"
