#!/usr/bin/env bash
# Writes docs/story-lines.png: the prologue and the ending side by side, from a build in build/.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cp "$repo/docs/story-lines.scn" "$tmp/"
(cd "$tmp" && TZ=UTC "$repo/build/hosts/nekoniwa" --script story-lines.scn --res "$repo/build/res" >/dev/null)
montage "$tmp/story-lines-prologue.png" "$tmp/story-lines-ending.png" -tile 2x -geometry +4+4 \
  -background '#444444' "$repo/docs/story-lines.png"
echo "$repo/docs/story-lines.png"
