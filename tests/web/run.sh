#!/usr/bin/env bash
# End-to-end tests of the browser build in Debian's Chromium (driven by playwright-core from
# npm), compared with the native script runner's pictures of the same moments.
#
#   tests/web/run.sh NATIVE_BUILD WEB_BUILD     e.g. tests/web/run.sh build build-web
#
# NATIVE_BUILD holds hosts/nekoniwa and res (the default preset), WEB_BUILD the web preset's
# site. What the browser drew is left in WEB_BUILD/e2e-shots for a person to look at.
# The web preset's ctest runs it (web.e2e_chromium); without a native build it exits 77.
set -euo pipefail
if [ $# -ne 2 ]; then
  echo "usage: $0 NATIVE_BUILD WEB_BUILD" >&2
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

shots="$web/e2e-shots"
rm -rf "$shots"
mkdir -p "$shots"
( cd "$shots" && "$native/hosts/nekoniwa" --script "$here/moments.scn" --res "$native/res" >/dev/null )

SITE="$web/site" SHOTS="$shots" node --test "$here/e2e.test.js"
