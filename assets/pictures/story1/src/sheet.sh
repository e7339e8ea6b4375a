#!/bin/bash
# Renders every story picture and writes the contact sheet docs/story-cast-sheet.png.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick.
set -e
src=$(cd "$(dirname "$0")/.." && pwd)
repo=$(cd "$src/../../.." && pwd)
tmp=$(mktemp -d)
for f in "$src"/*.svg; do
  n=$(basename "$f" .svg)
  rsvg-convert -o "$tmp/$n.png" "$f"
  convert "$tmp/$n.png" -trim +repage "$tmp/$n.png"
done
cd "$tmp"
M="montage -background #b9d4b0 -fill #3a2a1a -pointsize 15 -gravity South -label %t"
$M -geometry +8+10 -tile 12x1 $(ls boy*.png | sort -V) s0.png
$M -geometry +8+10 -tile 15x1 $(ls girl*.png g_mom*.png m_boy*.png | sort -V) s1.png
$M -geometry +8+10 -tile 12x1 $(ls c_cat*.png dog*.png | sort -V) s2.png
$M -geometry +8+10 -tile 7x1 $(ls l_cat*.png | sort -V) s3.png
$M -geometry +16+10 -tile 13x $(ls item*.png | sort -V) s4.png
rsvg-convert -o ending02.png "$src/ending02.svg"
rsvg-convert -o pic1.png "$src/pic1.svg"
$M -geometry +8+6 -tile 2x ending02.png pic1.png s5.png
convert -background '#b9d4b0' s0.png s1.png s2.png s3.png s4.png s5.png -gravity center -append +repage -depth 8 \
  "$repo/docs/story-cast-sheet.png"
rm -rf "$tmp"
echo "$repo/docs/story-cast-sheet.png"
