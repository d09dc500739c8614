#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; skips what is already there.
# Usage: scripts/install-deps.sh [run|test]
set -euo pipefail
mode=${1:-test}

need_i386=0
# fonts-wqy-microhei: the smallest packaged font with every glyph of the window title.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev
          xvfb openbox xdotool wmctrl x11-utils imagemagick fonts-wqy-microhei)
if [ "$mode" = test ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
             g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386
             g++-mingw-w64-x86-64 wine64
             at-spi2-core python3-pyatspi dbus-x11 fonts-noto-cjk time
             weston qt6-wayland mmdebstrap dpkg-dev file)
  need_i386=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if [ "$need_i386" = 1 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
