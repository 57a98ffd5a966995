#!/usr/bin/env bash
# Copies the font files the app embeds out of an npm node_modules folder.
# usage: extract.sh NODE_MODULES DEST
set -euo pipefail
src=$1; dest=$2
mkdir -p "$dest"
for face in fraunces outfit; do
  for subset in latin latin-ext; do
    for weight in 300 400 500 600 700; do
      f="$src/@fontsource/$face/files/$face-$subset-$weight-normal.woff2"
      [ -f "$f" ] && cp "$f" "$dest/"
    done
  done
done
# Round (filled) for every icon; outlined for the tabs that are not selected.
for face in round outlined; do
  cp "$src/@material-design-icons/font/material-icons-$face.woff2" "$dest/"
done
cp "$src/@material-design-icons/font/LICENSE" "$dest/LICENSE.material-icons" 2>/dev/null || true
