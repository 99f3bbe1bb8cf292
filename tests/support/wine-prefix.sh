# Sourced by the Wine tests. Bounds are for a loaded machine.

# Sets up the Wine prefix a test runs in: MASTERS_WINE_PREFIX when the caller made one for every
# Wine suite of a run (the test command does: booting a prefix is most of Wine's first start),
# else FOLDER; boots it unless booted. No Mono or Gecko, whose installers would ask, and no menu
# entries on the host's desktop. Usage: use_wine_prefix FOLDER
use_wine_prefix() {
    export WINEPREFIX=${MASTERS_WINE_PREFIX:-$1} WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
    [[ -f $WINEPREFIX/system.reg ]] || wineboot --init >/dev/null 2>&1
}
