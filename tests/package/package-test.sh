#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it with apt into a clean Debian 12
# root (mmdebstrap), checks the installed files as a distribution does, runs the installed program
# from that root on a private virtual display, checks its window and its exit code, then removes
# the package and checks that every file it installed is gone.
# Usage: package-test.sh <build dir> <window title>
# The clean root is made once and kept as a tarball in the build folder; each run unpacks a
# fresh copy. Downloaded packages are kept there too. Needs root (sudo otherwise).
set -euo pipefail
build=$(realpath "$1")
title=$2
here=$(dirname "$(realpath "$0")")
work=$build/package-test
cache=$work/bookworm-apt.tar
archives=$work/archives
root=$work/root
[ "$(id -u)" -eq 0 ] || exec sudo --preserve-env=PATH "$0" "$@"

fail() { echo "package-test: $*" >&2; exit 1; }
step() { printf '%s %s\n' "$(date +%T)" "$*"; }
mkdir -p "$work" "$archives"

step "building the package"
rm -rf "$work/out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >/dev/null
deb=$(find "$work/out" -maxdepth 1 -name 'anchordemo_*.deb')
dbgsym=$(find "$work/out" -maxdepth 1 -name 'anchordemo-dbgsym_*.ddeb')
[ -n "$deb" ] && [ -n "$dbgsym" ] || fail "no package and debug symbol package in $work/out"
field() { dpkg-deb -f "$deb" "$1"; }
field Depends | grep -qw qt6-qpa-plugins || fail "Depends lacks qt6-qpa-plugins: $(field Depends)"
recommended=(qt6-wayland fonts-wqy-microhei)
for package in "${recommended[@]}"; do
  field Recommends | grep -qw "$package" || fail "Recommends lacks $package"
done
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/anchordemo | file - | grep -q ', stripped' ||
  fail "the packaged binary is not stripped"
dpkg-deb -c "$dbgsym" | grep -q '/usr/lib/debug/.build-id/.*\.debug$' || fail "no debug information in $dbgsym"

step "checking it with lintian"
lintian --fail-on error,warning "$deb" || fail "lintian reports errors or warnings on $deb"

if [ ! -s "$cache" ]; then
  step "making a clean Debian 12 root (kept in $cache)"
  mmdebstrap --variant=apt --mode=root --quiet bookworm "$work/partial.tar"
  mv "$work/partial.tar" "$cache"
fi
rm -rf "$root"
mkdir -p "$root"
trap 'rm -rf "$root"' EXIT
tar -xf "$cache" -C "$root"
cp "$deb" "$root/tmp/"
find "$archives" -name '*.deb' -exec cp -t "$root/var/cache/apt/archives/" {} +

# The root's own /proc, private to these commands, and unmounted when they end.
in_root() { unshare --mount --fork sh -c 'mount -t proc proc "$0/proc" && exec chroot "$0" "$@"' "$root" "$@"; }

step "installing it with apt (dependencies only, no recommendations)"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
  "/tmp/$(basename "$deb")" >/dev/null
cp -n "$root"/var/cache/apt/archives/*.deb "$archives/" 2>/dev/null || true
in_root apt-get install --simulate -qq "${recommended[@]}" >/dev/null ||
  fail "a recommended package cannot be installed on Debian 12"
in_root dpkg -L anchordemo | while read -r path; do
  [ -d "$root$path" ] || printf '%s\n' "$path"
done >"$work/files"
grep -qx /usr/bin/anchordemo "$work/files" || fail "dpkg does not list /usr/bin/anchordemo"

step "checking the installed desktop entry, AppStream metadata and hardening"
"$here/check-installed.sh" "$root"

step "running the installed program on a virtual display"
"$here/../../scripts/display.sh" run "$here/run-in-root.sh" "$root" "$title"

step "removing it"
in_root env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq anchordemo >/dev/null
left=$(while read -r path; do if [ -e "$root$path" ]; then printf '%s\n' "$path"; fi; done <"$work/files")
[ -z "$left" ] || fail "files left after removal: $left"
step "passed: $(wc -l <"$work/files") files installed and removed"
