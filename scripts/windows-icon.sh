#!/usr/bin/env bash
# Renders the program icon's drawing into the icon group's 13 images and packs them into one
# .ico: 16 and 256 colours as bitmaps at 48, 32, 24 and 16 pixels, 32-bit with alpha as
# bitmaps at the same sizes, and 256 pixels as PNG.
#   windows-icon.sh DRAWING.svg OUTPUT.ico
set -euo pipefail
svg=$1
ico=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
images=()
for bits in 4 8; do
    colours=$((1 << bits))
    for size in 48 32 24 16; do
        rsvg-convert -w "$size" -h "$size" -o "$work/$size.png" "$svg"
        # A paletted image keeps transparency in its mask, so the palette has room for the
        # colours alone.
        convert "$work/$size.png" -channel RGB -dither None -colors $((colours - 1)) +channel \
            "PNG8:$work/$size-$bits.png"
        images+=(-b "$bits" "$work/$size-$bits.png")
    done
done
rsvg-convert -w 256 -h 256 -o "$work/256.png" "$svg"
images+=(-b 32 -r "$work/256.png")
for size in 48 32 24 16; do
    images+=(-b 32 "$work/$size.png")
done
icotool -c -o "$ico" "${images[@]}"
