#!/bin/sh
# The adopter guide lists every property that formc knows, with what it takes, as formc says it.
#   guide_properties_test.sh <formc> <guide.md>
set -u
formc=$1 guide=$2
listing=$("$formc" classes) || { echo "FAIL: formc classes"; exit 1; }
[ -n "$listing" ] || { echo "FAIL: formc classes printed nothing"; exit 1; }
missing=$(printf '%s\n' "$listing" | while IFS= read -r line; do
    case $line in
    "  "*)
        entry=${line#  }
        row="| \`${entry%%: *}\` | ${entry#*: } |"
        grep -qF -- "$row" "$guide" || printf '%s\n' "$row"
        ;;
    esac
done)
[ -z "$missing" ] || { printf 'FAIL: %s lacks these rows:\n%s\n' "$guide" "$missing"; exit 1; }
echo "guide: every property listed"
