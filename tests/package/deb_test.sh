#!/usr/bin/env bash
# Builds the Debian package from the build tree under test with cpack, into a folder of its own,
# and checks what it holds: the programs where they belong, the link to the program, the desktop
# entry, the icons and the manual pages, and nothing else (no test program, no fixture, no
# firmware sample); its dependencies; and that the unpacked programs run.
# Usage: deb_test.sh CPACK BUILD_DIR SOURCE_DIR PACKAGE_VERSION VERSION_TEXT
set -euo pipefail
cpack=$1
build_dir=$2
source_dir=$3
package_version=$4
version_text=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
fail() {
  echo "FAIL: $*"
  status=1
}

if ! "$cpack" --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1
then
  cat "$work/cpack.log"
  echo "FAIL: cpack did not build the package"
  exit 1
fi
shopt -s nullglob
debs=("$work"/out/*.deb)
if [ ${#debs[@]} -ne 1 ]; then
  echo "FAIL: cpack made ${#debs[@]} packages instead of one"
  exit 1
fi
deb=${debs[0]}
[ "$(basename "$deb")" = "brantor-win_${package_version}_$(dpkg --print-architecture).deb" ] ||
  fail "the package is named $(basename "$deb")"

# The control fields: the version is the project's, and the dependencies hold those that
# dpkg-shlibdeps finds and the two no library link reveals.
[ "$(dpkg-deb -f "$deb" Package)" = brantor-win ] || fail "Package: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$package_version" ] || fail "Version: $(dpkg-deb -f "$deb" Version)"
[ -n "$(dpkg-deb -f "$deb" Maintainer)" ] || fail "no Maintainer"
[ -n "$(dpkg-deb -f "$deb" Description)" ] || fail "no Description"
depends=$(dpkg-deb -f "$deb" Depends)
for package in fonts-liberation2 qt6-qpa-plugins qt6-translations-l10n libc6 libqt6core6 libqt6widgets6 \
  libqt6serialport6 libqt6printsupport6; do
  tr ',' '\n' <<<"$depends" | grep -qE "^ *$package( |\$)" ||
    fail "Depends lacks $package: $depends"
done

# Every entry of the package but the folders, with its owner; nothing else may be inside.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $2, $6 }' | sort >"$work/contents"
sort >"$work/expected" <<'LIST'
root/root ./usr/bin/brantor-cli
root/root ./usr/bin/brantor-sim
root/root ./usr/bin/brantor-win
root/root ./usr/lib/brantor-win/brantor-win
root/root ./usr/share/applications/brantor-win.desktop
root/root ./usr/share/icons/hicolor/128x128/apps/brantor-win.png
root/root ./usr/share/icons/hicolor/256x256/apps/brantor-win.png
root/root ./usr/share/icons/hicolor/48x48/apps/brantor-win.png
root/root ./usr/share/man/man1/brantor-cli.1.gz
root/root ./usr/share/man/man1/brantor-sim.1.gz
root/root ./usr/share/man/man1/brantor-win.1.gz
LIST
diff "$work/expected" "$work/contents" || fail "the package holds other files than these"

root=$work/root
dpkg-deb -x "$deb" "$root"
link=$root/usr/bin/brantor-win
[[ -L $link && $(readlink "$link") = ../lib/brantor-win/brantor-win ]] ||
  fail "usr/bin/brantor-win is no link to ../lib/brantor-win/brantor-win"

# The unpacked programs run on the system's libraries, without a display; the program through
# its link.
for program in usr/bin/brantor-cli usr/bin/brantor-sim usr/bin/brantor-win; do
  output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/$program" --version 2>&1) ||
    fail "$program --version failed: $output"
  [ "$output" = "$version_text" ] || fail "$program --version printed: $output"
done

"$source_dir/tests/package/desktop_entry_test.sh" "$root/usr/share/applications/brantor-win.desktop" ||
  fail "the installed desktop entry"

for size in 48 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/brantor-win.png
  dimensions=$(identify -format '%wx%h' "$icon" 2>&1) || dimensions="unreadable: $dimensions"
  [ "$dimensions" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dimensions"
done

for page in brantor-win brantor-cli brantor-sim; do
  file=$root/usr/share/man/man1/$page.1.gz
  gzip -dc "$file" | cmp -s - "$source_dir/man/$page.1" || fail "$page.1.gz is not man/$page.1"
done
exit $status
