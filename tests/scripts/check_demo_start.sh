#!/usr/bin/env bash
# scripts/demo before it builds anything: without a display it stops at once
# and says what to do; it announces the one-time preparation only when setup
# has something to do. The script runs from a copy of the repository's
# scripts folder, with a stand-in setup and a cmake that refuses, so no case
# installs or builds anything.
set -euo pipefail
source_dir="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
fail() {
  echo "FAIL ($1): $2" >&2
  sed 's/^/    /' "$work/out" >&2
  status=1
}

# run SETUP_READY DISPLAY WAYLAND_DISPLAY: the demo's output in $work/out,
# its exit status in $rc; $work/repo/setup-ran exists when the full setup ran.
run() {
  local ready=$1 display=$2 wayland=$3
  rm -rf "$work/repo" "$work/bin"
  mkdir -p "$work/repo/scripts" "$work/bin"
  cp "$source_dir/scripts/demo" "$work/repo/scripts/demo"
  cat >"$work/repo/scripts/setup" <<SETUP
#!/usr/bin/env bash
if [ "\${1:-}" = --check ]; then exit $((1 - ready)); fi
touch "$work/repo/setup-ran"
SETUP
  printf '#!/bin/sh\nexit 1\n' >"$work/bin/cmake"
  chmod +x "$work/bin/cmake"
  local env_args=(-u DISPLAY -u WAYLAND_DISPLAY)
  [ -n "$display" ] && env_args+=("DISPLAY=$display")
  [ -n "$wayland" ] && env_args+=("WAYLAND_DISPLAY=$wayland")
  rc=0
  env "${env_args[@]}" PATH="$work/bin:$PATH" bash "$work/repo/scripts/demo" >"$work/out" 2>&1 </dev/null || rc=$?
}

# No display: a non-zero exit that names both variables and a way out,
# before setup or the build.
for ready in 0 1; do
  run "$ready" "" ""
  [ "$rc" -ne 0 ] || fail "no display" "exit status 0"
  grep -q "DISPLAY" "$work/out" && grep -q "WAYLAND_DISPLAY" "$work/out" || fail "no display" "does not name the variables"
  grep -q "xvfb-run" "$work/out" || fail "no display" "does not say what to do"
  [ ! -e "$work/repo/setup-ran" ] || fail "no display" "setup ran"
  [ ! -e "$work/repo/build" ] || fail "no display" "made build/"
  ! grep -q "Preparing" "$work/out" || fail "no display" "announced the preparation"
done

# A display (X11 or Wayland): on to setup; "Preparing" only when setup has
# something to do.
# case | setup ready | DISPLAY | WAYLAND_DISPLAY | announces the preparation
cases=("x11, ready|1|:99||no"
       "x11, missing|0|:99||yes"
       "wayland, ready|1||wayland-0|no"
       "wayland, missing|0||wayland-0|yes")
for row in "${cases[@]}"; do
  IFS='|' read -r name ready display wayland preparing <<<"$row"
  run "$ready" "$display" "$wayland"
  ! grep -q "no display" "$work/out" || fail "$name" "refused a display"
  grep -q "configuring the build failed" "$work/out" || fail "$name" "did not go on to the build"
  if [ "$preparing" = yes ]; then
    grep -q "Preparing the tools and packages" "$work/out" || fail "$name" "did not announce the preparation"
    [ -e "$work/repo/setup-ran" ] || fail "$name" "setup did not run"
  else
    ! grep -q "Preparing" "$work/out" || fail "$name" "announced a preparation with nothing to prepare"
    [ ! -e "$work/repo/setup-ran" ] || fail "$name" "setup ran with nothing to do"
  fi
done
exit "$status"
