#!/usr/bin/env bash
# Draws the main window's background picture (an instrument front panel, 800 x 600, 24-bit)
# and the window icon with ImageMagick's draw primitives. The picture's instrument is idle, its
# displays dark and its lamps off, so that nobody takes it for a live instrument whose reading
# and buttons belong to the program. Run from anywhere:
#   tools/artwork/draw.sh            writes src/shell/resources/background.png and icon.png,
#                                    and the icon for the desktop's menus in three sizes:
#                                    packaging/icons/brantor-win-{48,128,256}.png
# Needs imagemagick and fonts-liberation2 (both in scripts/packages.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$root/src/shell/resources
icons=$root/packaging/icons
mkdir -p "$icons"
fonts=/usr/share/fonts/truetype/liberation2
sans_bold=$fonts/LiberationSans-Bold.ttf
sans=$fonts/LiberationSans-Regular.ttf
mono_bold=$fonts/LiberationMono-Bold.ttf

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The bench behind the instrument and the instrument's case.
convert -size 800x600 gradient:'#5d6b78-#2b333b' "$work/bench.png"
convert -size 740x500 gradient:'#d9dde1-#9aa3ab' \
  \( -size 740x500 xc:none -fill white -draw 'roundrectangle 0,0 739,499 26,26' \) \
  -alpha off -compose CopyOpacity -composite "$work/panel.png"

convert "$work/bench.png" \
  -fill '#1c2126' -draw 'roundrectangle 24,44 784,564 30,30' \
  "$work/panel.png" -geometry +30+50 -compose Over -composite \
  \
  `# handles on both sides` \
  -fill '#3b434b' -stroke '#22282e' -strokewidth 2 \
  -draw 'roundrectangle 10,120 30,480 8,8' -draw 'roundrectangle 770,120 790,480 8,8' \
  \
  `# screws in the corners` \
  -fill '#b8bec4' -stroke '#6d757c' -strokewidth 2 \
  -draw 'circle 52,72 60,72' -draw 'circle 748,72 756,72' \
  -draw 'circle 52,528 60,528' -draw 'circle 748,528 756,528' \
  -stroke '#6d757c' -strokewidth 2 \
  -draw 'line 46,72 58,72' -draw 'line 742,72 754,72' \
  -draw 'line 46,528 58,528' -draw 'line 742,528 754,528' \
  \
  `# name plate` \
  -stroke none -fill '#1f3a5a' -draw 'roundrectangle 70,70 480,128 10,10' \
  -fill white -font "$sans_bold" -pointsize 40 -annotate +88+115 'BRANTOR' \
  -fill '#c9d6e3' -font "$sans" -pointsize 15 -annotate +310+95 'MICRO-OHMMETER' \
  -annotate +310+117 '5 ... 600 A' \
  \
  `# resistance display, dark: no reading` \
  -fill '#202020' -draw 'roundrectangle 66,150 486,272 8,8' \
  -fill 'rgb(64,0,0)' -draw 'rectangle 76,160 476,262' \
  -fill '#3a3f44' -font "$sans_bold" -pointsize 13 -annotate +76+290 'RESISTANCE' \
  \
  `# current display, dark` \
  -fill '#202020' -draw 'roundrectangle 66,306 306,386 8,8' \
  -fill 'rgb(64,0,0)' -draw 'rectangle 76,316 296,376' \
  -fill '#3a3f44' -font "$sans_bold" -pointsize 13 -annotate +76+404 'CURRENT' \
  \
  `# status lamps, all off: dark green, dark red for a fault` \
  -stroke '#202020' -strokewidth 2 \
  -fill 'rgb(0,64,0)' -draw 'circle 540,172 553,172' \
  -fill 'rgb(0,64,0)' -draw 'circle 540,212 553,212' \
  -fill 'rgb(0,64,0)' -draw 'circle 540,252 553,252' \
  -fill 'rgb(64,0,0)' -draw 'circle 540,292 553,292' \
  -stroke none -fill '#2b3036' -font "$sans_bold" -pointsize 15 \
  -annotate +566+178 'READY' -annotate +566+218 'PULSE' \
  -annotate +566+258 'HOLD' -annotate +566+298 'FAULT' \
  \
  `# current knob with its scale` \
  -stroke '#4a5158' -strokewidth 2 -fill none -draw 'arc 606,330 746,470 135,405' \
  -stroke none -fill '#2b3036' -font "$sans" -pointsize 12 \
  -annotate +610+468 '5' -annotate +716+468 '600' -annotate +668+326 'A' \
  -fill '#30363c' -stroke '#15191d' -strokewidth 3 -draw 'circle 676,400 676,350' \
  -fill '#4b535b' -stroke none -draw 'circle 676,400 676,362' \
  -stroke '#f2f2f2' -strokewidth 5 -draw 'line 676,400 700,368' \
  \
  `# keys` \
  -stroke '#22282e' -strokewidth 2 \
  -fill '#2f7d32' -draw 'roundrectangle 340,306 486,346 6,6' \
  -fill '#59626b' -draw 'roundrectangle 340,356 408,386 6,6' \
  -draw 'roundrectangle 418,356 486,386 6,6' \
  -stroke none -fill white -font "$sans_bold" -pointsize 16 \
  -annotate +365+332 'START/STOP' -annotate +351+377 'MENU' -annotate +427+377 'PRINT' \
  \
  `# terminals: current and sense pairs` \
  -stroke '#15191d' -strokewidth 3 \
  -fill '#b71c1c' -draw 'circle 110,480 110,446' -fill '#1d1d1d' -draw 'circle 220,480 220,446' \
  -fill '#b71c1c' -draw 'circle 340,480 340,456' -fill '#1d1d1d' -draw 'circle 430,480 430,456' \
  -fill '#c8a64a' -stroke none \
  -draw 'circle 110,480 110,466' -draw 'circle 220,480 220,466' \
  -draw 'circle 340,480 340,470' -draw 'circle 430,480 430,470' \
  -fill '#2b3036' -font "$sans_bold" -pointsize 15 \
  -annotate +100+536 'I+' -annotate +212+536 'I-' -annotate +328+536 'U+' -annotate +420+536 'U-' \
  -stroke '#4a5158' -strokewidth 2 -fill none \
  -draw 'line 78,442 252,442' -draw 'line 312,442 458,442' \
  -stroke none -fill '#2b3036' -font "$sans" -pointsize 12 \
  -annotate +132+436 'CURRENT' -annotate +360+436 'SENSE' \
  \
  -depth 8 -type TrueColor -define png:color-type=2 -strip "$out/background.png"

# The icon: a small front panel with a red display and a green lamp. Its coordinates are those
# of the 64-pixel window icon; the other sizes scale the drawing itself, so that they stay sharp.
draw_icon() {
  local size=$1 file=$2 scale
  scale=$(awk -v size="$size" 'BEGIN { print size / 64 }')
  convert -size "${size}x${size}" xc:none -affine "$scale,0,0,$scale,0,0" \
    -fill '#1f3a5a' -draw 'roundrectangle 2,6 61,57 8,8' \
    -fill 'rgb(64,0,0)' -draw 'rectangle 9,14 54,32' \
    -fill 'rgb(255,0,0)' -font "$mono_bold" -pointsize 16 -draw "text 11,29 '0.12'" \
    -fill 'rgb(0,255,0)' -draw 'circle 16,45 21,45' \
    -fill white -font "$sans_bold" -pointsize 13 -draw "text 27,50 'Ω'" \
    -depth 8 -strip "$file"
}

draw_icon 64 "$out/icon.png"
for size in 48 128 256; do
  draw_icon "$size" "$icons/brantor-win-$size.png"
done
