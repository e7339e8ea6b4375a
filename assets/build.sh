#!/usr/bin/env bash
# Builds every picture and sound the game loads into OUT_DIR, in the folders of
# the game's asset search paths.
#
#   assets/build.sh OUT_DIR
#
# - assets/pictures/<folder>/<name>.svg  -> OUT_DIR/<folder>/<name>.png  (rsvg-convert,
#   at the SVG's own width x height: design points are pixels)
# - assets/pictures/en/<folder>/<name>.svg -> OUT_DIR/en/<folder>/<name>.png, the English
#   twins of the pictures with words (the game looks in en/ first when it speaks English);
#   then tools/check_picture_text.py checks that every caption fits its box and every
#   picture with words has its English twin
# - assets/story/*.plist                 -> OUT_DIR/story1/
# - assets/story/en/*.plist              -> OUT_DIR/en/story1/ (the English edition)
# - assets/film/*.txt                    -> OUT_DIR/collection/ (the house film, beside the
#   movie screen's pictures)
# - assets/sound/*  (note lists, effect synthesis) -> OUT_DIR/sound/*.mp3  (FluidSynth, numpy, LAME)
#
# Incremental: an output newer than its sources is skipped. Parallel: one job per core.
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 OUT_DIR" >&2
  exit 2
fi
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mkdir -p "$1"
OUT="$(cd "$1" && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

FOLDERS=(collect_item collect_story frame collection story1 cat cat_chr cat_frame
         cat_ikusei cat_item cat_st1 stage1 cat_text sound)
for f in "${FOLDERS[@]}"; do mkdir -p "$OUT/$f"; done

need() {
  command -v "$1" >/dev/null 2>&1 || { echo "build.sh: '$1' is missing; run scripts/setup.sh" >&2; exit 1; }
}
need rsvg-convert; need python3; need lame; need fluidsynth

# Twemoji sources (npm @twemoji/svg). The committed SVGs already carry the
# graphics they use, so a failed install only matters to sources that read
# node_modules themselves.
if [ -f "$HERE/package.json" ] && [ ! -d "$HERE/node_modules/@twemoji/svg" ]; then
  if command -v npm >/dev/null 2>&1; then
    ( cd "$HERE" && { npm ci --no-audit --no-fund --loglevel=error || npm install --no-audit --no-fund --loglevel=error; } ) \
      || echo "build.sh: warning: npm install failed; Twemoji sources unavailable" >&2
  else
    echo "build.sh: warning: npm not found; Twemoji sources unavailable" >&2
  fi
fi

# --- pictures -------------------------------------------------------------
render_one() {
  # $1 = source svg, $2 = out root, $3 = pictures root
  local src="$1" rel dst
  rel="${src#"$3"/}"
  dst="$2/${rel%.svg}.png"
  if [ -f "$dst" ] && [ "$dst" -nt "$src" ]; then return 0; fi
  mkdir -p "$(dirname "$dst")"
  if ! rsvg-convert --format=png --output="$dst.tmp" "$src"; then
    echo "build.sh: failed to render $rel" >&2
    rm -f "$dst.tmp"
    return 1
  fi
  mv -f "$dst.tmp" "$dst"
}
export -f render_one

export OUT
PIC="$HERE/pictures"
export PIC
if [ -d "$PIC" ]; then
  echo "assets: pictures (those older than their sources), $JOBS at a time"
  # Only files two levels down (<folder>/<name>.svg) map onto search-path folders, and
  # three levels down below en/ onto the English ones.
  { find "$PIC" -mindepth 2 -maxdepth 2 -name '*.svg' -print0
    [ -d "$PIC/en" ] && find "$PIC/en" -mindepth 2 -maxdepth 2 -name '*.svg' -print0; } |
    OUT="$OUT" PIC="$PIC" xargs -0 -r -n 4 -P "$JOBS" \
      bash -c 'for s in "$@"; do render_one "$s" "$OUT" "$PIC" || exit 255; done' _
fi

# --- chapter text ---------------------------------------------------------
# The English chapters go to the language folder's copy of story1 (the game searches
# OUT_DIR/en first in English).
copy_chapters() {
  # $1 = source folder, $2 = destination folder
  [ -d "$1" ] || return 0
  mkdir -p "$2"
  find "$1" -maxdepth 1 -name '*.plist' -print0 |
    while IFS= read -r -d '' p; do
      dst="$2/$(basename "$p")"
      if [ ! -f "$dst" ] || [ "$p" -nt "$dst" ]; then cp -f "$p" "$dst"; fi
    done
}
copy_chapters "$HERE/story" "$OUT/story1"
copy_chapters "$HERE/story/en" "$OUT/en/story1"

# --- the house film (the reward video where no ad network runs) ----------
for p in "$HERE"/film/*.txt; do
  [ -f "$p" ] || continue
  dst="$OUT/collection/$(basename "$p")"
  if [ ! -f "$dst" ] || [ "$p" -nt "$dst" ]; then cp -f "$p" "$dst"; fi
done

# --- sounds ---------------------------------------------------------------
# The sound build needs numpy and scipy; Debian's own python3 has them when a
# python3 earlier on the PATH does not.
PY=python3
python3 -c 'import numpy, scipy' 2>/dev/null || PY=/usr/bin/python3
echo "assets: sounds (those older than their sources)"
"$PY" "$HERE/sound/build_sound.py" --out "$OUT/sound" --jobs "$JOBS"

# The words on the pictures: each fits its box, and each picture with words is in English
# too. Pillow and fontTools come with Debian's python3 when an earlier python3 lacks them.
PY=python3
python3 -c 'import PIL, fontTools' 2>/dev/null || PY=/usr/bin/python3
"$PY" "$HERE/tools/check_picture_text.py" "$PIC" "$OUT"

echo "assets: built into $OUT"
