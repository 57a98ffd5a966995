#!/usr/bin/env bash
# The desktop entry and the AppStream file validate, and every screenshot the
# AppStream file names is in packaging/screenshots at the size it states. The
# sandbox manifest pins every download and grants what the code uses, no more.
set -euo pipefail
dir="$1"
desktop="$dir/app.quilvane.Orv.desktop"
metainfo="$dir/app.quilvane.Orv.metainfo.xml"
manifest="$dir/app.quilvane.Orv.yml"

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"

status=0
count=0
while IFS= read -r line; do
  width=$(sed -n 's/.*width="\([0-9]*\)".*/\1/p' <<<"$line")
  height=$(sed -n 's/.*height="\([0-9]*\)".*/\1/p' <<<"$line")
  name=$(sed -n 's|.*/\([^/<]*\.png\)</image>.*|\1|p' <<<"$line")
  file="$dir/screenshots/$name"
  count=$((count + 1))
  if [ ! -s "$file" ]; then
    echo "missing screenshot: $file" >&2
    status=1
    continue
  fi
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu1 -j16 -N8 "$file" |
    awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
  if [ "$w" != "$width" ] || [ "$h" != "$height" ]; then
    echo "$name is ${w}x${h}, the AppStream file says ${width}x${height}" >&2
    status=1
  fi
done < <(grep '<image ' "$metainfo")

# Every url is followed, before the next url, by a full sha256.
if ! awk '
  /^[[:space:]]*url:/ { if (open) bad = 1; open = 1 }
  /^[[:space:]]*sha256:/ { if ($2 ~ /^[0-9a-f]+$/ && length($2) == 64) open = 0 }
  END { exit (bad || open) }' "$manifest"; then
  echo "a download in $manifest has no sha256" >&2
  status=1
fi
# Network, display, GPU, and what the code reaches outside the sandbox:
# nothing of the home folder but what a grant below names, nor the whole
# session bus.
granted=$(sed -n 's/^[[:space:]]*- \(--[a-z-]*\(=[^[:space:]#]*\)\{0,1\}\)[[:space:]]*$/\1/p' "$manifest")
for arg in $granted; do
  case "${arg%%=*}" in
    --share|--socket|--device|--talk-name|--filesystem) ;;
    *) echo "the manifest asks for $arg" >&2; status=1 ;;
  esac
done
if grep -v '^[[:space:]]*#' "$manifest" | grep -Eq -- '--(socket=session-bus|socket=system-bus|talk-name=org\.freedesktop\.Flatpak)'; then
  echo "the manifest asks for more than the app needs" >&2
  status=1
fi

# Each grant beyond network and display, and what in the code needs it: the
# code and the manifest agree both ways (no call the sandbox would refuse, no
# grant that nothing uses).
src="$dir/../src"
needs=(
  "--filesystem=xdg-download QStandardPaths::DownloadLocation"
  "--talk-name=org.freedesktop.secrets \"org.freedesktop.secrets\""
  "--talk-name=org.freedesktop.Notifications \"org.freedesktop.Notifications\""
  "--talk-name=org.freedesktop.FileManager1 \"org.freedesktop.FileManager1\""
)
known=" "
for need in "${needs[@]}"; do
  grant="${need%% *}"
  use="${need#* }"
  known="$known$grant "
  used=no
  grep -rqF -- "$use" "$src" && used=yes
  has=no
  grep -qxF -- "$grant" <<<"$granted" && has=yes
  if [ "$used" = yes ] && [ "$has" = no ]; then
    echo "the code uses $use, but the manifest does not grant $grant" >&2
    status=1
  elif [ "$used" = no ] && [ "$has" = yes ]; then
    echo "the manifest grants $grant, which no code uses" >&2
    status=1
  fi
done
for arg in $granted; do
  case "${arg%%=*}" in
    --talk-name|--filesystem)
      if [[ "$known" != *" $arg "* ]]; then
        echo "the manifest grants $arg, which no code is known to need" >&2
        status=1
      fi ;;
  esac
done

if [ "$count" -eq 0 ]; then
  echo "the AppStream file names no screenshot" >&2
  status=1
fi
[ "$status" -eq 0 ] && echo "packaging: desktop entry, AppStream file, $count screenshots and the manifest valid"
exit "$status"
