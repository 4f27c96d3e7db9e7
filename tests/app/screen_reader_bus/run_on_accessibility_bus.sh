#!/bin/sh
# Runs a test program on a session bus of its own, where the desktop's accessibility bus starts when a
# screen reader asks for it, with accessibility kept on as a screen reader's session has it, in a fresh
# HOME and runtime folder. The display stays the suite's.
set -eu
# What the sanitizer build preloads is for the test program, not for the bus and its launcher.
export KORVANE_TEST_PRELOAD="${LD_PRELOAD:-}"
unset LD_PRELOAD
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
chmod 700 "$home"
export HOME="$home" XDG_RUNTIME_DIR="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config"
export XDG_CACHE_HOME="$home/cache" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
status=0
dbus-run-session -- sh -c 'LD_PRELOAD="$KORVANE_TEST_PRELOAD" "$@"' screen-reader "$@" || status=$?
exit "$status"
