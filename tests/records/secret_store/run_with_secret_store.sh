#!/bin/sh
# Runs a test program on a session bus of its own with an unlocked gnome-keyring, in a fresh HOME and
# without a display: with a display, a locked keyring's unlock prompt could block the test for good.
set -eu
# What the sanitizer build preloads is for the test program, not for the tools, the bus or the keyring.
export KORVANE_TEST_PRELOAD="${LD_PRELOAD:-}"
unset LD_PRELOAD
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chmod 700 "$home"
unset DISPLAY WAYLAND_DISPLAY
export HOME="$home" XDG_RUNTIME_DIR="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
export KORVANE_SECRET_STORE=gnome-keyring
status=0
dbus-run-session -- sh -c 'echo korvane-test | gnome-keyring-daemon --unlock --components=secrets >/dev/null && LD_PRELOAD="$KORVANE_TEST_PRELOAD" "$@"' \
    secret-store "$@" || status=$?
exit "$status"
