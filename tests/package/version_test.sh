#!/usr/bin/env bash
# Each program given prints the version, one line, and exits 0, on a machine without a display:
# the answer comes before any Qt application exists. Usage: version_test.sh PROGRAM...
set -euo pipefail

# Restated here, as the about window's test does: a changed version changes both.
expected=1.10.00

status=0
for program in "$@"; do
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version 2>&1) &&
    code=0 || code=$?
  if [ "$code" -ne 0 ] || [ "$output" != "$expected" ]; then
    echo "FAIL: $program --version gave exit $code and:"
    printf '%s\n' "$output"
    status=1
  fi
done
exit $status
