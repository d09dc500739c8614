#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; skips what is already there.
# Usage: scripts/install-deps.sh [run|web|test]
set -euo pipefail
mode=${1:-test}

need_i386=0
# fonts-wqy-microhei: the smallest packaged font with every glyph of the window title.
# googletest: the default build configures the tests too, so that run.sh and test.sh share it.
packages=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev zlib1g-dev googletest libgtest-dev
          xvfb openbox xdotool wmctrl x11-utils imagemagick fonts-wqy-microhei)
# The web program: the compiler, and the browser that shows and tests it over its DevTools protocol.
web_packages=(emscripten chromium python3-websocket)
[ "$mode" = web ] && packages+=("${web_packages[@]}")
if [ "$mode" = test ]; then
  packages+=(libbenchmark-dev clang libclang-rt-14-dev
             g++-mingw-w64-i686 binutils-mingw-w64-i686 wine wine32:i386
             g++-mingw-w64-x86-64 wine64
             at-spi2-core python3-pyatspi dbus-x11 x11-xserver-utils fonts-noto-cjk time
             weston qt6-wayland mmdebstrap dpkg-dev file "${web_packages[@]}")
  # The package test checks the Debian package as a distribution does.
  packages+=(lintian appstream desktop-file-utils devscripts)
  need_i386=1
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt_install() {
  echo "Installing: $*"
  # Waits for another apt run instead of failing on its lock.
  $sudo apt-get -o DPkg::Lock::Timeout=900 update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=900 install -y -qq --no-install-recommends "$@" >/dev/null
}

if [ ${#missing[@]} -gt 0 ]; then
  if [ "$need_i386" = 1 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo dpkg --add-architecture i386
  fi
  apt_install "${missing[@]}"
fi

# The shipped executable is 32-bit and runs in 32-bit Wine, a 32-bit Linux program. A kernel
# without 32-bit support runs it through qemu's user-mode emulator, registered with binfmt_misc
# (the F flag opens the emulator now, so that it also works inside other mount namespaces). That
# takes root; without it the Windows tests fall back to the 64-bit twins and say so.
enable_32bit_programs() {
  /usr/lib/wine/wine --version >/dev/null 2>&1 && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "note: this kernel cannot run 32-bit programs; as root this script would set up an emulator"
    return 0
  fi
  dpkg-query -W -f='${Status}' qemu-user-static 2>/dev/null | grep -q "install ok installed" ||
    apt_install qemu-user-static
  local binfmt=/proc/sys/fs/binfmt_misc
  mountpoint -q "$binfmt" || mount -t binfmt_misc binfmt_misc "$binfmt" || return 0
  if [ ! -e "$binfmt/qemu-i386" ]; then
    local magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    local mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    printf '%s' ":qemu-i386:M::$magic:$mask:/usr/bin/qemu-i386-static:F" >"$binfmt/register" || return 0
  fi
  if /usr/lib/wine/wine --version >/dev/null 2>&1; then
    echo "32-bit programs now run through the qemu-i386 emulator"
  else
    echo "note: 32-bit programs still do not run; the Windows tests will use the 64-bit twins"
  fi
}
[ "$mode" = test ] && enable_32bit_programs
exit 0
