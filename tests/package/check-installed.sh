#!/usr/bin/env bash
# Checks what the package installed into a root as a distribution's tools do: the desktop entry
# with desktop-file-validate, the AppStream metadata with appstreamcli (offline), which must name
# that desktop entry and a screenshot, and the binary's hardening with hardening-check.
# Usage: check-installed.sh <root>
set -euo pipefail
root=$1
fail() { echo "check-installed: $*" >&2; exit 1; }

desktop=$root/usr/share/applications/anchordemo.desktop
[ -f "$desktop" ] || fail "no desktop entry at ${desktop#"$root"}"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects ${desktop#"$root"}"

metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] ||
  fail "expected one AppStream file in /usr/share/metainfo, found: ${metainfo[*]#"$root"}"
appstreamcli validate --no-net "${metainfo[0]}" || fail "appstreamcli rejects ${metainfo[0]#"$root"}"
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "${metainfo[0]}")
[ "$launchable" = "$(basename "$desktop")" ] ||
  fail "the AppStream metadata launches '$launchable', not the installed $(basename "$desktop")"
grep -q '<image>https://[^<]*\.png</image>' "${metainfo[0]}" ||
  fail "the AppStream metadata names no screenshot"

# Debian 12 builds without control-flow protection (-fcf-protection); its other features are required.
# The fortification test counts calls that _FORTIFY_SOURCE rewrote into checked ones: the program has
# no call whose buffer size the compiler knows, so the test cannot tell a fortified build from
# another; the build fortifies every release configuration (cmake/Hardening.cmake).
hardening-check --nocfprotection --nofortify "$root/usr/bin/anchordemo" || fail "the installed binary lacks hardening"
