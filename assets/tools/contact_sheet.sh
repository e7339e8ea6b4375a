#!/usr/bin/env bash
# Renders one PNG showing every picture of a manifest list with its name.
#   assets/tools/contact_sheet.sh RES_DIR OUT.png [MANIFEST.txt]
# (default manifest: assets/manifest/core.txt)
set -euo pipefail
RES="$1"; OUT="$2"
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LIST="${3:-$HERE/manifest/core.txt}"
FOLDERS=(collect_item collect_story frame collection story1 cat cat_chr cat_frame
         cat_ikusei cat_item cat_st1 stage1 cat_text sound)
files=()
while IFS= read -r line; do
  name="$(echo "${line%%#*}" | tr -d '[:space:]')"
  case "$name" in *.png) ;; *) continue ;; esac
  for f in "${FOLDERS[@]}"; do
    if [ -f "$RES/$f/$name" ]; then files+=("$RES/$f/$name"); break; fi
  done
done < "$LIST"
montage -font DejaVu-Sans -pointsize 11 -label '%t' "${files[@]}" \
  -geometry '150x150>+5+5' -tile 14x -background '#cfc3b4' "$OUT"
echo "contact sheet: ${#files[@]} pictures -> $OUT"
