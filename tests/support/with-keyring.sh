#!/usr/bin/env bash
# Runs a test inside a private D-Bus session with an unlocked, throw-away
# gnome-keyring, so the Secret Service is real but touches nothing of the user's.
set -eu
home=$1; shift
rm -rf "$home"; mkdir -p "$home/.config" "$home/.local/share" "$home/.cache" "$home/run"
chmod 700 "$home/run"
export HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_DATA_HOME="$home/.local/share"
unset GNOME_KEYRING_CONTROL SSH_AUTH_SOCK
exec dbus-run-session -- bash -c '
  set -eu
  # --unlock creates and unlocks the login keyring with this password.
  echo -n "throwaway" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
  # The daemon claims its bus name shortly after it forks; wait for it (at
  # most 5 s) so the test never meets a keyring started by bus activation,
  # which would be locked.
  for _ in $(seq 50); do
    if gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
         --method org.freedesktop.DBus.NameHasOwner org.freedesktop.secrets 2>/dev/null | grep -q true; then
      exec "$@"
    fi
    sleep 0.1
  done
  echo "with-keyring: the Secret Service did not start" >&2
  exit 1' keyring-session "$@" 2> >(grep -v "Failed to set fd limit" >&2)
