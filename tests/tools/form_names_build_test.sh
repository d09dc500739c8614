#!/bin/sh
# A program whose second form names what its class lacks or declares otherwise fails its build
# with one error per mistake, each at the description's line and column, and none for the first.
#   form_names_build_test.sh <library build dir> <project dir> <scratch dir> [cmake arguments...]
set -u
build=$1 project=$2 scratch=$3
shift 3
fail() { echo "FAIL: $*"; exit 1; }

rm -rf "$scratch"
cmake -S "$project" -B "$scratch" -G Ninja -DAnchorDemo_DIR="$build" "$@" \
    > "$scratch.configure.log" 2>&1 || { cat "$scratch.configure.log"; fail "configure"; }
if cmake --build "$scratch" -- -k 0 > "$scratch.build.log" 2>&1; then
    fail "the second form's mistakes built"
fi

second=$project/Second.form
# Each place with its message; compilers word the line between them differently.
check() {
    grep -F "$second:$1: error: " "$scratch.build.log" | grep -qF "$2" ||
        { cat "$scratch.build.log"; fail "no error at $second:$1: $2"; }
}
check 2:14 "TSecondForm declares FormCreate otherwise than as a method void FormCreate(TObject* Sender), which SecondForm.OnCreate names"
check 3:10 "TSecondForm declares NotesMemo otherwise than as a field TMemo* NotesMemo, which object NotesMemo fills"
check 6:15 "TSecondForm has no method OkButtonClick(TObject* Sender), which OkButton.OnClick names"
check 8:10 "TSecondForm has no field TEdit* NameEdit, which object NameEdit fills"
check 13:17 "TSecondForm has no method SaveItemClick(TObject* Sender), which SaveItem.OnClick names"
count=$(grep -c ': error: ' "$scratch.build.log")
[ "$count" -eq 5 ] || { cat "$scratch.build.log"; fail "$count errors, not one per mistake"; }
# The first form's source compiled: its mistakes are its own.
find "$scratch" -name 'TFirstFormClassInfo.cpp.o*' | grep -q . || fail "the first form's class information did not compile"
echo "form names: each mistake of the second form fails its build at its place"
