#!/bin/sh
# Before and after the wine tests.
#   wine_fixture.sh setup <prefix> <wine> <wineserver> <kelvo-tools.exe of the windows build> <copy to>
#   wine_fixture.sh cleanup <prefix> <wineserver>
# Setup copies the program next to its runner and makes the Wine prefix once
# (the first start of Wine takes several seconds); cleanup stops the Wine
# server so that nothing is left running.
set -eu
export WINEPREFIX="$2" WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'
unset DISPLAY WAYLAND_DISPLAY
case "$1" in
setup)
  wine=$3 wineserver=$4 exe=$5 copy=$6
  if [ ! -f "$exe" ]; then
    echo "wine_fixture: $exe is missing: build the windows preset first (cmake --preset windows && cmake --build build/windows)" >&2
    exit 1
  fi
  cp "$exe" "$copy"
  if [ ! -f "$WINEPREFIX/.kelvo-prefix-ready" ]; then
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    timeout 300 "$wine" wineboot --init >/dev/null 2>&1 || {
      echo "wine_fixture: Wine could not make its prefix in $WINEPREFIX" >&2
      exit 1
    }
    timeout 120 "$wineserver" -w
    touch "$WINEPREFIX/.kelvo-prefix-ready"
  fi
  ;;
cleanup)
  "$3" -k 2>/dev/null || true
  ;;
*)
  echo "usage: wine_fixture.sh setup|cleanup ..." >&2
  exit 2
  ;;
esac
