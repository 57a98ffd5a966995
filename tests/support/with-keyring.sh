#!/usr/bin/env bash
# Runs a test inside a private D-Bus session with an unlocked, throw-away
# gnome-keyring, so the Secret Service is real but touches nothing of the user's.
set -eu
home=$1; shift
rm -rf "$home"; mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_RUNTIME_DIR="$home/run"
exec dbus-run-session -- bash -c '
  echo -n "throwaway" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  exec "$@"' keyring-session "$@"
