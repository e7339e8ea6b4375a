#!/usr/bin/env bash
# Our play field against the same field in pixi.js and phaser (bench/web/peers.js), with the
# packages installed from the lock files of bench/web/peers and tests/web.
#   bench/web/peers.sh SITE [NATIVE_BUILD]     e.g. bench/web/peers.sh build-web/site build
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 SITE [NATIVE_BUILD]" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
( cd "$here/../../tests/web" && npm ci --no-audit --no-fund --loglevel=error )
( cd "$here/peers" && npm ci --no-audit --no-fund --loglevel=error )
node "$here/peers.js" "$@"
