#!/usr/bin/env bash
# Builds everything and runs every test: unit and integration tests, the include rules, the Linux
# end-to-end tests, the web program's tests in headless Chromium, the same tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, the threading tests under ThreadSanitizer, a
# short fuzz run, and the Windows executable's tests under Wine.
# Installs the Debian packages it needs first.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

step() { printf '\n==== %s ====\n' "$*"; }
failed=()
# A failing suite does not stop the others; the command fails at the end if any did.
check() { local name=$1; shift; "$@" || failed+=("$name"); }

step "Installing packages"
scripts/install-deps.sh test

step "Linux build and tests"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
check "Linux tests" ctest --preset default -j "$jobs"

step "Web build and browser tests"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
check "Web tests" ctest --preset web

step "Sanitizer build and tests (ASan + UBSan)"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
check "Sanitizer tests" ctest --preset asan -j "$jobs" -LE e2e

step "Thread sanitizer build and threading tests"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
check "Thread sanitizer tests" ctest --preset tsan -j "$jobs" -L threads

step "Fuzzing"
check "Fuzzing" scripts/fuzz.sh "${FUZZ_SECONDS:-20}"

step "Windows build and tests under Wine"
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs"
check "Windows tests" ctest --preset win32
# Which programs the Windows tests ran belongs in the last lines, where a reader of CI's log looks.
windows_mode=$(tests/win32/wine-session.sh mode build/win32/tests/win32/wine)
case $windows_mode in
*twins*) windows_mode="$windows_mode
NOTE: the Windows tests did not run the shipped 32-bit files." ;;
esac

printf '\nWindows tests ran: %s\n' "$windows_mode"
if [ ${#failed[@]} -gt 0 ]; then
  printf '\nFailed: %s\n' "${failed[*]}"
  exit 1
fi
echo
echo "Every suite passed."
