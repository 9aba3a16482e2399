#!/usr/bin/env bash
# Runs on an X screen (with_xvfb.sh): window_tree.py (or SCRIPT, another
# script of this folder) with a home, XDG folders and a session bus of its
# own, so that the accessibility bus it starts, and whatever the program
# writes, is no other run's.
# Usage: window_tree.sh PYTHON PROGRAM CLOSER [SCRIPT]
set -u
python=$1
program=$2
closer=$3
script=${4:-window_tree.py}

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -m 700 "$home/config" "$home/data" "$home/cache" "$home/state" "$home/runtime"

env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_STATE_HOME="$home/state" XDG_RUNTIME_DIR="$home/runtime" \
    dbus-run-session -- "$python" "$(dirname "$0")/$script" "$program" "$closer"
