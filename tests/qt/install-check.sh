#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks the program, its desktop entry and icons.
# Usage: install-check.sh <build dir> <window title>
set -euo pipefail
title=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null

fail() { echo "install-check: $*" >&2; exit 1; }
[ -x "$prefix/bin/anchordemo" ] || fail "no bin/anchordemo"
entry="$prefix/share/applications/anchordemo.desktop"
grep -qxF "Name=$title" "$entry" || fail "desktop entry name"
grep -qx "Exec=anchordemo" "$entry" || fail "desktop entry Exec"
grep -qx "Icon=anchordemo" "$entry" || fail "desktop entry Icon"
for size in 16 24 32 48 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/anchordemo.png"
  [ "$(identify -format '%wx%h' "$icon")" = "${size}x${size}" ] || fail "icon $size"
done
echo "installed: program, desktop entry, 5 icon sizes"
