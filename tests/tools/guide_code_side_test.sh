#!/bin/sh
# The adopter guide's code side keeps up with the library: its header table names every header the
# SDK installs, and its events table has a row for every event of every class that formc knows.
#   guide_code_side_test.sh <formc> <guide.md> <installed header>...
set -u
formc=$1 guide=$2
shift 2
section() { # the guide's lines from the heading to the next heading
    awk -v heading="$1" '$0 == heading { inside = 1; next } /^#/ { inside = 0 } inside' "$guide"
}
headers=$(section "### Which header declares what")
events=$(section "### Events")
[ -n "$headers" ] && [ -n "$events" ] || { echo "FAIL: $guide lacks its header or events table"; exit 1; }
problems=""
for header in "$@"; do
    printf '%s\n' "$headers" | grep -qF -- "\`$header\`" || problems="$problems
the header table lacks $header"
done
listing=$("$formc" classes) || { echo "FAIL: formc classes"; exit 1; }
class=""
while IFS= read -r line; do
    case $line in
    "  On"*": an event"*)
        event=${line#  }
        event=${event%%:*}
        printf '%s\n' "$events" | grep -F -- "| \`$event\` |" | grep -qF -- "\`$class\`" ||
            problems="$problems
the events table lacks $event of $class"
        ;;
    "  "*) ;;
    *) class=${line%%:*} ;;
    esac
done <<LISTING
$listing
LISTING
[ -z "$problems" ] || { printf 'FAIL: %s:%s\n' "$guide" "$problems"; exit 1; }
echo "guide: $# headers and every event listed"
