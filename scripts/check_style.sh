#!/usr/bin/env bash
# The style stage of ./test, quick enough to run by itself: clang-format (the repository's
# .clang-format) over the tracked C++ files, shellcheck over the tracked shell scripts (named
# *.sh, or with a sh or bash first line, so that a new script is checked without being listed
# here). Prints every finding and fails when there is any. clang-format -i FILE fixes a file's
# formatting; a table laid out by hand is fenced with // clang-format off and on.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in clang-format shellcheck; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: apt install $tool" >&2; exit 1; }
done

# The files git tracks: outside a clone there is nothing to go by.
git rev-parse --is-inside-work-tree >/dev/null
mapfile -t cpp_files < <(git ls-files '*.cpp' '*.h')

scripts=()
while IFS= read -r file; do
  [ -f "$file" ] || continue
  first_line=
  IFS= read -r first_line <"$file" || true
  if [[ $file == *.sh || $first_line =~ ^#!.*[/[:space:]](ba)?sh([[:space:]]|$) ]]; then
    scripts+=("$file")
  fi
done < <(git ls-files)

status=0
clang-format --dry-run --Werror "${cpp_files[@]}" || status=1
# -x: follow the files the scripts source, from the repository's top.
shellcheck -x "${scripts[@]}" || status=1
if [ $status -ne 0 ]; then
  echo "Style check failed: see the findings above." >&2
fi
exit $status
