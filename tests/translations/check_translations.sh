#!/bin/bash
# check_translations.sh LUPDATE LRELEASE SOURCE_ROOT: fails when a translation of
# translations/ lacks a text of the sources, holds a text no source uses any more, or has a
# text left unfinished or untranslated, as lupdate and lrelease count them.
set -euo pipefail

lupdate=$1
lrelease=$2
root=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

failed=0
for ts in "$root"/translations/brantor_*.ts; do
  name=$(basename "$ts")
  cp "$ts" "$work/$name"
  # On a copy: the file in the tree stays as it is.
  updated=$("$lupdate" -locations none -no-obsolete "$root/src" -ts "$work/$name" 2>&1)
  released=$("$lrelease" "$work/$name" -qm "$work/${name%.ts}.qm" 2>&1)

  new=$(sed -n 's/.*Found [0-9]* source text(s) (\([0-9]*\) new.*/\1/p' <<<"$updated")
  obsolete=$(sed -n 's/.*Removed \([0-9]*\) obsolete entries.*/\1/p' <<<"$updated")
  unfinished=$(sed -n 's/.*finished and \([0-9]*\) unfinished.*/\1/p' <<<"$released")
  untranslated=$(sed -n 's/.*Ignored \([0-9]*\) untranslated source text.*/\1/p' <<<"$released")
  if [ -z "$new" ] || [ -z "$unfinished" ]; then
    echo "$name: lupdate or lrelease said nothing expected:"
    echo "$updated"
    echo "$released"
    failed=1
    continue
  fi
  report=()
  [ "$new" -eq 0 ] || report+=("$new text(s) of the sources missing")
  [ "${obsolete:-0}" -eq 0 ] || report+=("$obsolete text(s) no source uses")
  [ "$unfinished" -eq 0 ] || report+=("$unfinished unfinished translation(s)")
  [ "${untranslated:-0}" -eq 0 ] || report+=("$untranslated untranslated text(s)")
  if [ ${#report[@]} -gt 0 ]; then
    printf '%s: %s\n' "$name" "${report[@]}"
    failed=1
  else
    echo "$name: complete"
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "Bring the files up to the sources with: cmake --build build --target update_translations"
  echo "and translate the texts it marks unfinished in Qt Linguist."
fi
exit "$failed"
