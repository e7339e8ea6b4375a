#!/usr/bin/env bash
# Lighthouse's mobile audit of a built site (bench/web/lighthouse.js) with its packages
# installed from bench/web's lock file. A measurement: its scores never fail it; it fails only
# when Lighthouse cannot run, and exits 77 (skipped) without Chromium.
#   bench/web/lighthouse.sh SITE [RUNS]     e.g. bench/web/lighthouse.sh build-web/site
set -euo pipefail
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 SITE [RUNS]" >&2
  exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
export CHROME_PATH="${CHROME_PATH:-$(command -v chromium || true)}"
if [ -z "$CHROME_PATH" ]; then
  echo "lighthouse.sh: chromium is missing; run scripts/setup.sh" >&2
  exit 77
fi
( cd "$here" && npm ci --no-audit --no-fund --loglevel=error )
node "$here/lighthouse.js" "$@"
