# shellcheck shell=bash
# Sourced by ./run, ./test, ./package and bench/run: installs the Debian packages the project needs
# when any is missing.

BRANTOR_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev qt6-charts-dev libgl-dev
  # Qt's own texts (the buttons of questions, file dialogs) in German.
  qt6-translations-l10n
  # The program's own translations: lupdate and lrelease, and their CMake functions.
  qt6-l10n-tools qt6-tools-dev
  libgtest-dev libgmock-dev
  fonts-liberation2 locales
  xvfb xauth x11-utils imagemagick poppler-utils
  # ./package and the tests of what it builds: cpack's Debian package (dpkg-shlibdeps, file),
  # the desktop entry's check and the manual pages' rendering.
  dpkg-dev file desktop-file-utils man-db groff-base
  # The style stage of ./test (scripts/check_style.sh).
  clang-format shellcheck
)

# Only for ./test --fuzz: libFuzzer and the sanitizers' runtimes come with libclang-rt, the
# symbolizer for readable stack traces with llvm. Clang 16, since 14 lacks C++20 features the
# program uses (capturing structured bindings).
# shellcheck disable=SC2034  # used by ./test, which sources this file
BRANTOR_FUZZ_PACKAGES=(clang-16 libclang-rt-16-dev llvm-16)

# ensure_packages [PACKAGE...]: BRANTOR_PACKAGES and the packages named, those missing installed.
# shellcheck disable=SC2120  # the packages named are for ./test --fuzz alone
ensure_packages() {
  local missing=()
  for package in "${BRANTOR_PACKAGES[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing missing packages: ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}

# The German locale the test suite runs under a second time; generated when missing, so that
# glibc follows it as well as Qt.
ensure_german_locale() {
  locale -a | grep -qx 'de_DE.utf8' && return 0
  echo "Generating the locale de_DE.UTF-8"
  as_root localedef -i de_DE -f UTF-8 de_DE.UTF-8
}

# Runs a command as root, through sudo when this user is not root.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}

# configure BUILD_DIR [cmake options...]: the Ninja tree the scripts share, RelWithDebInfo.
configure() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# build BUILD_DIR [targets...]: all of the tree, or only the targets named.
build() {
  local dir=$1
  shift
  cmake --build "$dir" -j "$(nproc)" ${1:+--target "$@"}
}
