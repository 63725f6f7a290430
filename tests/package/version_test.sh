#!/usr/bin/env bash
# Each program given prints the version, one line, and exits 0, on a machine without a display:
# the answer comes before any Qt application exists. The version is the build's own, with the
# patch part in two digits. Usage: version_test.sh VERSION PROGRAM...
set -euo pipefail
expected=$1
shift

status=0
if ! [[ $expected =~ ^[0-9]+\.[0-9]+\.[0-9]{2}$ ]]; then
  echo "FAIL: the build's version $expected has no two-digit patch part"
  status=1
fi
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
