#!/usr/bin/env bash
# Builds the web preset and serves the game at http://127.0.0.1:8080/ (Ctrl-C stops it).
#
#   ./scripts/play-web.sh            this machine only
#   ./scripts/play-web.sh --lan      also to phones on the same network (binds 0.0.0.0)
#   ./scripts/play-web.sh --port N   another port
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
host=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --lan) host=0.0.0.0; shift ;;
    --port) port="$2"; shift 2 ;;
    *) echo "usage: $0 [--lan] [--port N]" >&2; exit 2 ;;
  esac
done
./scripts/setup.sh
cmake --preset web
cmake --build --preset web -j 4
exec node hosts/web/serve.js build-web/site --host "$host" --port "$port"
