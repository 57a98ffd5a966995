#!/usr/bin/env bash
# Runs a test with a fresh, private home folder.
set -eu
home=$1; shift
rm -rf "$home"; mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/run"
chmod 700 "$home/run"
exec "$@"
