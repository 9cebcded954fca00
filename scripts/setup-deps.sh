#!/usr/bin/env bash
# Installs the Debian packages that building kelvo-tools ("build") or building and testing
# everything ("test", the default) need. Safe to run again: when everything is present it
# only asks dpkg and returns within a second.
set -euo pipefail

# What building and running kelvo-tools needs; the unicode data is read at build time.
build_packages=(cmake ninja-build g++ python3 unicode-data)
# What the tests add: GoogleTest, the content checks (Node.js, PostgreSQL), the pty and
# private-root tests, the fuzz pass (clang) and the Windows pass (mingw-w64, Wine).
test_packages=(
  make pkgconf
  libgtest-dev libgmock-dev
  nodejs postgresql
  util-linux tmux file
  clang libclang-rt-14-dev
  g++-mingw-w64-x86-64-posix wine64
)

case "${1:-test}" in
  build) packages=("${build_packages[@]}") ;;
  test) packages=("${build_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [build|test]" >&2
    exit 2
    ;;
esac
# Extra package sets, asked for by name: KELVO_EXTRA_PACKAGES="wine64 ..." scripts/setup-deps.sh
if [[ -n "${KELVO_EXTRA_PACKAGES:-}" ]]; then
  read -r -a extra <<<"$KELVO_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
else
  sudo_cmd=()
fi
echo "setup-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq >&2
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
