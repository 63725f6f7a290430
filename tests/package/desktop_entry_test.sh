#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate without an error, a warning or a hint, and
# starts the program by the name of its link in bin, with the icon the package installs.
# Usage: desktop_entry_test.sh FILE
set -euo pipefail
file=$1

status=0
report=$(desktop-file-validate "$file" 2>&1) || status=1
if [ -n "$report" ]; then
  echo "$report"
  status=1
fi
for line in Exec=brantor-win Icon=brantor-win; do
  grep -qx "$line" "$file" || { echo "FAIL: $file lacks the line $line"; status=1; }
done
exit $status
