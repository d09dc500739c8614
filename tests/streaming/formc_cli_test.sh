#!/bin/sh
# formc end to end: the app's form compiles, prints back to the very same text, gives its form
# class's class information, and bad input fails with exit code 1 and messages naming the place as
# compilers do. The other descriptions given (controls nested in a panel, a list's items, a label's
# link) print back to their very text too.
#   formc_cli_test.sh <formc> <Unit1.form> <scratch folder> [<more.form>...]
set -u
formc=$1 form=$2 scratch=$3
shift 3
mkdir -p "$scratch"
fail() { echo "FAIL: $*"; exit 1; }

"$formc" compile "$form" "$scratch/form.bin" || fail "compile"
[ "$(wc -c < "$scratch/form.bin")" -eq 771 ] || fail "size"
"$formc" print "$scratch/form.bin" > "$scratch/printed.form" || fail "print"
cmp "$scratch/printed.form" "$form" || fail "printed text differs from $form"
for more in "$@"; do
    "$formc" compile "$more" "$scratch/more.bin" || fail "compile $more"
    "$formc" print "$scratch/more.bin" > "$scratch/more.form" || fail "print $more"
    cmp "$scratch/more.form" "$more" || fail "printed text differs from $more"
done

printf 'object Form1: TForm1\n  Left = 0\n  Top = \nend\n' > "$scratch/bad.form"
"$formc" compile "$scratch/bad.form" "$scratch/bad.bin" 2> "$scratch/err.txt"
[ $? -eq 1 ] || fail "bad text: exit code"
[ "$(cat "$scratch/err.txt")" = "$scratch/bad.form:4:1: error: expected a value, found 'end'" ] ||
    fail "bad text: $(cat "$scratch/err.txt")"

# Every problem is reported, one line each, and nothing is written.
rm -f "$scratch/checked.bin"
printf 'object Form1: TForm1\n  Colour = 1\n  object B: TButton\n    Text = 5\n  end\nend\n' > "$scratch/checked.form"
"$formc" compile "$scratch/checked.form" "$scratch/checked.bin" 2> "$scratch/err.txt"
[ $? -eq 1 ] || fail "checked: exit code"
printf '%s\n' "$scratch/checked.form:2:3: error: TForm1 has no property Colour" \
    "$scratch/checked.form:4:12: error: Text takes a string, not an integer" | cmp -s - "$scratch/err.txt" ||
    fail "checked: $(cat "$scratch/err.txt")"
[ ! -e "$scratch/checked.bin" ] || fail "checked: wrote output"

# The class information: the header it includes, the form's class, and each name checked at the
# description's line; a description that fails the check writes none.
"$formc" classinfo "$form" "/src/Unit1.h" "$scratch/TForm1ClassInfo.cpp" || fail "classinfo"
grep -qx '#include "/src/Unit1.h"' "$scratch/TForm1ClassInfo.cpp" || fail "classinfo: no include of the header"
grep -q '^const ::TClassInfo TForm1::ClassInfoData = ' "$scratch/TForm1ClassInfo.cpp" || fail "classinfo: no definition"
grep -A3 -x "#line 10 \"$form\"" "$scratch/TForm1ClassInfo.cpp" | grep -qx '             FormCreate, .*' ||
    fail "classinfo: FormCreate is not checked at line 10, column 14"
rm -f "$scratch/checked.cpp"
"$formc" classinfo "$scratch/checked.form" "/src/Unit1.h" "$scratch/checked.cpp" 2> "$scratch/err.txt"
[ $? -eq 1 ] || fail "classinfo of a bad description: exit code"
[ ! -e "$scratch/checked.cpp" ] || fail "classinfo of a bad description: wrote output"
"$formc" classinfo --no-check "$form" "/src/Unit1.h" "$scratch/x.cpp" 2> /dev/null
[ $? -eq 2 ] || fail "classinfo without the check: exit code"

"$formc" compile --no-check "$scratch/checked.form" "$scratch/checked.bin" || fail "no-check: a class-free text"

"$formc" --help > "$scratch/help.txt" || fail "help: exit code"
grep -q "file:line:column: error: text" "$scratch/help.txt" || fail "help: no word on the error format"
grep -q "object Button1: TButton" "$scratch/help.txt" || fail "help: no example of the format"

"$formc" compile --root-base TNothing "$form" "$scratch/x.bin" 2> /dev/null
[ $? -eq 2 ] || fail "unknown root base: exit code"
"$formc" compile --verbose "$form" "$scratch/x.bin" 2> /dev/null
[ $? -eq 2 ] || fail "unknown option: exit code"

head -c 100 "$scratch/form.bin" > "$scratch/cut.bin"
"$formc" print "$scratch/cut.bin" > /dev/null 2> "$scratch/err.txt"
[ $? -eq 1 ] || fail "cut stream: exit code"
grep -q "Malformed form description at byte 98: a string that runs past the end of the stream" "$scratch/err.txt" || fail "cut stream: $(cat "$scratch/err.txt")"
echo "formc: all checks passed"
