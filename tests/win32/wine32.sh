# shellcheck shell=bash
# Sourced by the scripts that run the 32-bit Windows programs under Wine.
#
# A kernel without 32-bit support runs 32-bit Wine through qemu's user-mode emulator, which by
# default reserves no guest address space: the host's layout then decides where the guest's
# libraries and stack land, and on some hosts they take the addresses 32-bit Wine needs ("failed
# to map the shared user data"). A reserved 3 GB guest space gives it the 3G/1G split it expects.
# The emulator's command-line options do not reach the processes Wine starts; the environment does.
# Without an emulator the variable is ignored.
export QEMU_RESERVED_VA=0xc0000000

wine32=/usr/lib/wine/wine

# Whether a real 32-bit Windows program starts and ends in the prefix ($WINEPREFIX): its exit code
# must come back. The loader's --version runs even where no 32-bit program can start.
wine32_runs() {
    [ -x "$wine32" ] || return 1
    local code=0
    timeout 600 "$wine32" cmd.exe /c exit 7 </dev/null >/dev/null 2>&1 || code=$?
    [ "$code" = 7 ]
}
