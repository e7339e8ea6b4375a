#!/usr/bin/env bash
# Fails listing every name of assets/manifest/*.txt that is found in none of the
# game's asset search folders under RES_DIR (a name with a folder in it: at that path below
# RES_DIR).
#   assets/check_manifest.sh RES_DIR
set -uo pipefail
if [ $# -ne 1 ]; then echo "usage: $0 RES_DIR" >&2; exit 2; fi
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
RES="$1"
FOLDERS=(collect_item collect_story frame collection story1 cat cat_chr cat_frame
         cat_ikusei cat_item cat_st1 stage1 cat_text sound)
total=0; missing=0
shopt -s nullglob
for list in "$HERE"/manifest/*.txt; do
  while IFS= read -r line || [ -n "$line" ]; do
    name="${line%%#*}"
    name="$(echo "$name" | tr -d '[:space:]')"
    [ -z "$name" ] && continue
    total=$((total + 1))
    found=0
    if [[ "$name" == */* ]]; then
      [ -f "$RES/$name" ] && found=1
    else
      for f in "${FOLDERS[@]}"; do
        if [ -f "$RES/$f/$name" ]; then found=1; break; fi
      done
    fi
    if [ $found -eq 0 ]; then
      echo "missing: $name ($(basename "$list"))"
      missing=$((missing + 1))
    fi
  done < "$list"
done
echo "manifest: $((total - missing)) passed, $missing failed"
[ $missing -eq 0 ]
