#!/usr/bin/env bash
# Renders velquin.svg to the PNG sizes installed beside it (ImageMagick); run after editing it.
set -euo pipefail
cd "$(dirname "$0")"
for size in 16 32 48 64 128 256; do
    # Drawn at four times the size, then scaled down, for smooth edges.
    convert -background none -density $((72 * size / 128 * 4)) velquin.svg \
        -resize "${size}x${size}" -strip "PNG32:velquin-$size.png"
done
