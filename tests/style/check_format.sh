#!/usr/bin/env bash
# Every C++ file of the repository is formatted as its .clang-format says.
# Lists the files that are not; `clang-format -i FILE` formats one.
#   check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"

if ! command -v clang-format >/dev/null 2>&1; then
  echo "clang-format is not installed (bash scripts/setup installs it)" >&2
  exit 1
fi

files=()
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  while IFS= read -r -d '' f; do
    [ -f "$f" ] && files+=("$f")   # a file deleted but not yet committed is listed too
  done < <(git ls-files -z -- '*.cpp' '*.h')
else
  while IFS= read -r -d '' f; do
    files+=("${f#./}")
  done < <(find . \( -name '.git' -o -path './build*' \) -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0)
fi
[ ${#files[@]} -gt 0 ] || { echo "no C++ files found in $1" >&2; exit 1; }

# One clang-format per batch of files: starting it costs more than formatting one.
# --dry-run reports each difference as "FILE:LINE:COL: error: ..."; a file that
# clang-format cannot read or parse fails the check as well.
out=$(printf '%s\0' "${files[@]}" | xargs -0 -n 50 clang-format --dry-run --Werror --ferror-limit=1 2>&1) && status=0 || status=$?

differ=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error: code should be clang-formatted' <<<"$out" | cut -d: -f1 | sort -u || true)
if [ -n "$differ" ]; then
  echo "not formatted as .clang-format says ($(clang-format --version)):" >&2
  sed 's/^/    /' <<<"$differ" >&2
  echo "format them with: clang-format -i FILE..." >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "$out" >&2
  exit 1
fi
echo "${#files[@]} C++ files formatted as .clang-format says"
