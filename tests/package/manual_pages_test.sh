#!/usr/bin/env bash
# The manual pages render without a warning and have the usual sections, and the pages of
# brantor-cli and brantor-sim name every option their --help lists, so that neither page falls
# behind its program. Usage: manual_pages_test.sh MAN_FOLDER BRANTOR_CLI BRANTOR_SIM
set -euo pipefail
man_dir=$1
cli=$2
sim=$3

status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# The page as a reader sees it, as plain text.
render() { MANWIDTH=100 man -l "$1" 2>/dev/null; }

for page in brantor-win brantor-cli brantor-sim; do
  file=$man_dir/$page.1
  warnings=$(man --warnings -l "$file" 2>&1 >/dev/null) || fail "$file does not render"
  [ -z "$warnings" ] || fail "$file renders with warnings: $warnings"
  text=$(render "$file")
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES; do
    grep -qx "$section" <<<"$text" || fail "$file has no section $section"
  done
done

# check_options PROGRAM PAGE: every --option of the program's help is a word of its page.
check_options() {
  local program=$1 file=$2 listed text option
  listed=$("$program" --help | grep -oE -- '--[[:lower:]][[:lower:][:digit:]-]*' | sort -u) ||
    fail "$program --help failed"
  [ -n "$listed" ] || fail "$program --help lists no option"
  text=$(render "$file")
  for option in $listed; do
    grep -qE -- "(^|[^[:lower:][:digit:]-])$option([^[:lower:][:digit:]-]|\$)" <<<"$text" ||
      fail "$file does not name $option, which $program --help lists"
  done
}
check_options "$cli" "$man_dir/brantor-cli.1"
check_options "$sim" "$man_dir/brantor-sim.1"
exit $status
