#!/bin/sh
# formc end to end: the app's form compiles, prints back to the very same text, and bad input
# fails with exit code 1 and a message naming the place.
#   formc_cli_test.sh <formc> <Unit1.form> <scratch folder>
set -u
formc=$1 form=$2 scratch=$3
mkdir -p "$scratch"
fail() { echo "FAIL: $*"; exit 1; }

"$formc" compile "$form" "$scratch/form.bin" || fail "compile"
[ "$(wc -c < "$scratch/form.bin")" -eq 771 ] || fail "size"
"$formc" print "$scratch/form.bin" > "$scratch/printed.form" || fail "print"
cmp "$scratch/printed.form" "$form" || fail "printed text differs from $form"

printf 'object Form1: TForm1\n  Left = 0\n  Top = \nend\n' > "$scratch/bad.form"
"$formc" compile "$scratch/bad.form" "$scratch/bad.bin" 2> "$scratch/err.txt"
[ $? -eq 1 ] || fail "bad text: exit code"
grep -q "bad.form: Malformed form text at line 4, column 1: expected a value, found 'end'" "$scratch/err.txt" || fail "bad text: $(cat "$scratch/err.txt")"

head -c 100 "$scratch/form.bin" > "$scratch/cut.bin"
"$formc" print "$scratch/cut.bin" > /dev/null 2> "$scratch/err.txt"
[ $? -eq 1 ] || fail "cut stream: exit code"
grep -q "Malformed form description at byte 98: a string that runs past the end of the stream" "$scratch/err.txt" || fail "cut stream: $(cat "$scratch/err.txt")"
echo "formc: all checks passed"
