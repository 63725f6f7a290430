#!/usr/bin/env bash
# Fails when a folder includes a header of a folder it may not depend on: dependencies point down
# (app -> shell -> panel -> records/print/firmware -> link -> platform), everything above the
# adapters may use state, the adapters of platform use nothing of the program, and the windows'
# helpers of gui use only those adapters. Neither the command-line tool nor the instrument
# stand-in may reach the program's windows or their helpers (the stand-in not even its link).
# Usage: check_layering.sh SOURCE_ROOT
set -euo pipefail
root=$1

declare -A allowed=(
  [state]="state"
  [wire]="wire"
  [platform]="platform"
  [gui]="gui platform"
  [link]="link platform state wire"
  [records]="records services gui link platform state wire"
  [services]="services link platform state wire"
  [firmware]="firmware services gui link platform state wire"
  [print]="print records gui link platform state wire"
  [panel]="panel records print services gui link platform state wire"
  [shell]="shell panel records firmware services gui link platform state wire"
  [app]="app shell panel records firmware services gui link platform state wire"
  [cli]="cli records print link platform state wire"
  [tools/sim]="wire platform state"
)
# Folders whose code must not include Qt Widgets nor the windows' helpers (gui); in records,
# print and firmware only their windows (frm_*, dlg_*) and the folder lists of records may.
widget_free=(state wire platform link records print firmware cli tools/sim)

status=0
for folder in "${!allowed[@]}"; do
  dir=$root/src/$folder
  [ "$folder" = tools/sim ] && dir=$root/tools/sim
  [ -d "$dir" ] || continue
  while IFS=: read -r file line include; do
    target=${include#*\"}
    target=${target%%/*}
    case " ${allowed[$folder]} " in
      *" $target "*) ;;
      *) echo "$file:$line: $folder may not include $include"; status=1 ;;
    esac
  done < <(grep -rnoE '#include "[a-z_]+/[^"]+"' "$dir" || true)
done

for folder in "${widget_free[@]}"; do
  dir=$root/src/$folder
  [ "$folder" = tools/sim ] && dir=$root/tools/sim
  [ -d "$dir" ] || continue
  if grep -rnE --exclude='frm_*' --exclude='dlg_*' --exclude='folder_lists.*' '#include (<(QtWidgets/)?(QWidget|QApplication|QDialog|QMainWindow|QMessageBox|QLabel|QPushButton|QAction|QMenu)|"gui/)' "$dir"; then
    echo "Widgets in $folder outside its windows"
    status=1
  fi
done
exit $status
