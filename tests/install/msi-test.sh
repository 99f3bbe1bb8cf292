#!/usr/bin/env bash
# Checks the Windows installer: its tables as Windows Installer will read them, then, in the test
# command's Wine prefix or a fresh one, a silent install (every file, shortcut and Add/Remove
# Programs entry), the installed programs started through their launchers in Japanese and in
# English, Nettap reading from the installed simulated slave on loopback, a silent uninstall
# that leaves the prefix as it was; an install into a folder of the user's choice that a major
# upgrade to a later version and a repair keep; and a per-user install, upgraded too, each
# uninstalled as cleanly.
# Usage: msi-test.sh PACKAGE.msi LATER_PACKAGE.msi installed-program-check.exe
set -euo pipefail
msi=$(realpath "$1") later_msi=$(realpath "$2") check=$(realpath "$3")

if [[ -z "${INSIDE_XVFB:-}" ]]; then
    INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" "$0" "$@"
fi

work=$(mktemp -d)
slave="" prefix=""
cleanup() {
    [[ -z $slave ]] || kill "$slave" 2>/dev/null || true
    [[ -z $prefix ]] || WINEPREFIX=$prefix wineserver --kill 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "msi-test: $*" >&2
    exit 1
}

# What Windows Installer reads ------------------------------------------------------------------

table() { msiinfo export "$1" "$2" | tr -d '\r' | tail -n +4; }
property() { table "$1" Property | awk -F'\t' -v name="$2" '$1 == name { print $2 }'; }
upgrade_code="{C2DBAA7A-C6C2-48C4-BFFF-F5272116E9A2}"  # the product's, for good
version=$(property "$msi" ProductVersion)
later_version=$(property "$later_msi" ProductVersion)
product_code=$(property "$msi" ProductCode)
later_product_code=$(property "$later_msi" ProductCode)

while IFS='|' read -r name expected; do
    [[ $(property "$msi" "$name") == "$expected" ]] ||
        fail "property $name is \"$(property "$msi" "$name")\", not \"$expected\""
done <<TABLE
ProductName|Modbus Masters
Manufacturer|The Linetap and Nettap developers
UpgradeCode|$upgrade_code
ALLUSERS|2
ARPPRODUCTICON|ModbusMasters.ico
ARPNOMODIFY|1
TABLE
[[ -n $(property "$msi" ARPCOMMENTS) ]] || fail "no help text for Add/Remove Programs"
[[ $(property "$later_msi" UpgradeCode) == "$upgrade_code" ]] || fail "the later UpgradeCode differs"
[[ $product_code != "$later_product_code" ]] || fail "both versions have one ProductCode"
[[ $version != "$later_version" ]] || fail "both packages are version $version"

# A 64-bit package for Windows Installer 5, whose texts are read in code page 932 on every
# system, so the Japanese shortcut names survive an English Windows.
msiinfo suminfo "$msi" | grep -qx 'Template: x64;1033' || fail "not an x64 package"
# A dual-purpose package: per machine by default (ALLUSERS 2), and marked as one that needs no
# elevation (bit 3 of the source type), so that a per-user install asks for no administrator.
source_type=$(msiinfo suminfo "$msi" | sed -n 's/^Source: \([0-9]*\).*/\1/p')
((source_type & 0x8)) || fail "the package asks for elevation even per user"
# The install folder is recorded under HKLM per machine and HKCU per user (root -1).
[[ $(table "$msi" Registry | awk -F'\t' '$4 == "InstallDir" { print $2 "|" $5 }') == "-1|[INSTALLDIR]" ]] ||
    fail "the install folder is not recorded in the install's own registry"
[[ $(msiinfo export "$msi" _ForceCodepage | tr -d '\r\0' | tail -n 1) == $'932\t_ForceCodepage' ]] ||
    fail "the database's code page is not 932"
while IFS=$'\t' read -r component _ _ attributes _; do
    ((attributes & 0x100)) || fail "$component is a 32-bit component"
done < <(table "$msi" Component)

# The major upgrade: every version up to this one, its own included, is removed before this one
# is installed. Windows Installer compares three fields of a version, so 1.0.0.1 is "equal" to
# 1.0.0.2: a release that differs in the fourth field replaces the installed one either way, and
# only a later one in the first three fields is a downgrade that stops the install.
read -r _ max attributes property < <(table "$msi" Upgrade |
    awk -F'\t' '$7 == "WIX_UPGRADE_DETECTED" { print "-", $3, $5, $7 }')
[[ $max == "$version" ]] && ((attributes & 0x200)) && ! ((attributes & 0x2)) ||
    fail "the upgrade row does not remove versions up to $version inclusive"
table "$msi" InstallExecuteSequence | awk -F'\t' '$1 == "RemoveExistingProducts" { found = 1 }
    END { exit !found }' || fail "RemoveExistingProducts is not scheduled"

# What Windows Installer's validation (ICE) would ask of this layout, which no tool here runs:
# the Start menu lies in a profile, so its components keep their key path in HKCU (ICE38, ICE43)
# and remove the folders they made (ICE64); the upgrade's property survives into the server
# side of the install (ICE61).
for menu_folder in ProgramMenuDir LanguageMenuDir; do
    read -r component attributes key_path < <(table "$msi" Component |
        awk -F'\t' -v folder="$menu_folder" '$3 == folder { print $1, $4, $6 }')
    ((attributes & 0x4)) || fail "$component's key path is not a registry value"
    [[ $(table "$msi" Registry | awk -F'\t' -v key="$key_path" '$1 == key { print $2 }') == 1 ]] ||
        fail "$component's key path is not in HKCU"
    table "$msi" RemoveFile | awk -F'\t' -v folder="$menu_folder" -v component="$component" \
        '$2 == component && $4 == folder && $3 == "" { found = 1 } END { exit !found }' ||
        fail "$menu_folder is not removed with $component"
done
[[ ";$(property "$msi" SecureCustomProperties);" == *";WIX_UPGRADE_DETECTED;"* ]] ||
    fail "WIX_UPGRADE_DETECTED is not a secure property"

# Shortcuts: name, folder, target file, icon.
expected_shortcuts="Linetap (English)|LanguageMenuDir|[#linetap_en.exe]|ModbusMasters.ico
Linetap (日本語)|LanguageMenuDir|[#linetap_ja.exe]|ModbusMasters.ico
Linetap|ProgramMenuDir|[#linetap.exe]|ModbusMasters.ico
Nettap (English)|LanguageMenuDir|[#nettap_en.exe]|ModbusMasters.ico
Nettap (日本語)|LanguageMenuDir|[#nettap_ja.exe]|ModbusMasters.ico
Nettap|ProgramMenuDir|[#nettap.exe]|ModbusMasters.ico
README|ProgramMenuDir|[#README.txt]|"
diff <(echo "$expected_shortcuts") \
    <(table "$msi" Shortcut | awk -F'\t' '{ print $3 "|" $2 "|" $5 "|" $9 }' | LC_ALL=C sort) ||
    fail "other shortcuts"
diff <(printf '%s\n' "INSTALLDIR|ProgramFiles64Folder|Modbus Masters" \
    "LanguageMenuDir|ProgramMenuDir|Languages" "ProgramMenuDir|ProgramMenuFolder|Modbus Masters") \
    <(table "$msi" Directory | awk -F'\t' '$3 != "." && $1 != "TARGETDIR" { print $1 "|" $2 "|" $3 }' |
        LC_ALL=C sort) || fail "other folders"

# Under Wine --------------------------------------------------------------------------------------

# What the prefix holds before the first install is what every uninstall must leave (below), so
# a prefix that other tests have used serves as well as a fresh one.
source "$(dirname "$0")/../support/wine-prefix.sh"
use_wine_prefix "$work/prefix"
prefix=$WINEPREFIX
program_files_dir="C:\\Program Files\\Modbus Masters"
chosen_dir="C:\\Modbus Tools"
user_dir="$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')\\Programs\\Modbus Masters"
user_programs=$(realpath -m --relative-to="$WINEPREFIX/drive_c" "$(winepath -u "$user_dir")/..")
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"

# The prefix's files, and every key and value under Software of the machine and the user (Wine's
# own device keys change by themselves), once every Wine process has ended and the registry is
# saved; one line each, a value with its key.
snapshot() {
    wineserver --wait
    {
        find "$WINEPREFIX/drive_c" -printf '%y %P\n'
        for hive in system user; do
            awk -v hive="$hive" '
                /^\[/ { sub(/\] [0-9]+$/, "]"); key = $0; software = key ~ /^\[Software\\/ }
                /^\[/ && software { print hive, key; next }
                /^#/ || /^$/ || !software { next }
                { print hive, key, $0 }' "$WINEPREFIX/$hive.reg"
        done
    } | LC_ALL=C sort
}
# What the prefix holds now that it did not when fresh, but for Windows Installer's own folder,
# the user's programs folder, and empty registry containers, which every Windows has and Wine
# makes on first use (anything of ours in them is a line of its own).
left_behind() {
    LC_ALL=C comm -13 <(echo "$fresh") <(snapshot) | grep -vxF -f <(
        cat <<'TABLE'
d windows/Installer
system [Software\\Classes\\Installer\\Features]
system [Software\\Classes\\Installer\\Products]
system [Software\\Classes\\Installer\\UpgradeCodes]
system [Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UpgradeCodes]
system [Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Components]
system [Software\\Microsoft\\Windows\\CurrentVersion\\Installer\\UserData\\S-1-5-18\\Products]
TABLE
        echo "d $user_programs"
    ) || true
}
# Wine's msiexec may return before the removal of an older version that it started has ended:
# each install or removal counts as done once every Wine process has ended.
msiexec() {
    wine msiexec "$@" /qn || fail "msiexec $* ended with $?"
    wineserver --wait
}
# A busy machine now and then gets no answer from one `wine reg` run, so an empty answer is asked
# again a few times before it counts.
registry_value() {
    local value="" attempt
    for attempt in 1 2 3 4 5; do
        value=$(wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' |
            sed -n "s/^ *$2 *REG_[A-Z_]* *\(.*\)$/\1/p")
        [[ -z $value ]] || break
        sleep 1
    done
    printf '%s\n' "$value"
}
start_menu() {
    find "$WINEPREFIX/drive_c" -type d -path '*/Start Menu/Programs/Modbus Masters'
}

# Every file in PROGRAM_DIR, and nowhere else; the shortcuts; the Add/Remove Programs entry.
check_installed() {
    local version=$1 product_code=$2 program_dir=$3
    local installed
    installed=$(winepath -u "$program_dir" 2>/dev/null)
    diff <(printf '%s\n' COPYING.LESSER.txt LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt \
        libmodbus-5.dll libmodbus-source.tar linetap-en.exe linetap-ja.exe linetap.exe \
        modbus-slave.exe nettap-en.exe nettap-ja.exe nettap.exe) \
        <(find "$installed" -type f -printf '%P\n' | LC_ALL=C sort) || fail "other files"
    [[ $(find "$WINEPREFIX/drive_c" -name nettap-en.exe | wc -l) == 1 ]] ||
        fail "programs beside $program_dir: $(find "$WINEPREFIX/drive_c" -name nettap-en.exe)"
    grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$installed/COPYING.LESSER.txt" ||
        fail "COPYING.LESSER.txt is not libmodbus's licence"
    grep -q '^MIT License' <(tr -d '\r\357\273\277' <"$installed/LICENSE.txt") ||
        fail "LICENSE.txt does not give the MIT licence"
    # Wine puts a per-machine install's shortcuts into the user's Start menu, Windows into
    # All Users'; the shortcuts are the same.
    local menu
    menu=$(start_menu)
    [[ -n $menu ]] || fail "no Start menu folder"
    diff <(printf '%s\n' "Languages/Linetap (English).lnk" "Languages/Linetap (日本語).lnk" \
        "Languages/Nettap (English).lnk" "Languages/Nettap (日本語).lnk" Linetap.lnk Nettap.lnk \
        README.lnk) \
        <(find "$menu" -type f -printf '%P\n' | LC_ALL=C sort) || fail "other shortcuts"
    grep -qaF "$program_dir\\nettap-ja.exe" "$menu/Languages/Nettap (日本語).lnk" ||
        fail "Nettap (日本語) does not start nettap-ja.exe"
    grep -qaF "$program_dir\\linetap.exe" "$menu/Linetap.lnk" ||
        fail "Linetap does not start linetap.exe"
    grep -qaF "$program_dir\\README.txt" "$menu/README.lnk" || fail "README does not open README.txt"

    local key="$uninstall_key\\$product_code"
    while IFS='|' read -r name expected; do
        [[ $(registry_value "$key" "$name") == "$expected" ]] ||
            fail "Add/Remove Programs $name is \"$(registry_value "$key" "$name")\""
    done <<TABLE
DisplayName|Modbus Masters
DisplayVersion|$version
Publisher|The Linetap and Nettap developers
Comments|$(property "$msi" ARPCOMMENTS)
InstallLocation|$program_dir\\
TABLE
    # Wine keeps the icon for Add/Remove Programs, though it writes no DisplayIcon for it.
    [[ -s $WINEPREFIX/drive_c/windows/Installer/$product_code/ModbusMasters.ico ]] ||
        fail "no icon kept for Add/Remove Programs"
}

fresh=$(snapshot)

msiexec /i "$msi"
check_installed "$version" "$product_code" "$program_files_dir"

# The programs and the slave import libmodbus-5.dll, under the LGPL replaceable beside them; it
# is all they need beside Windows' own DLLs (the C++ run-time is linked in).
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\tDLL Name: //p'; }
installed_files=$(winepath -u "$program_files_dir" 2>/dev/null)
for program in nettap-en nettap-ja linetap-en linetap-ja modbus-slave; do
    imports "$installed_files/$program.exe" | grep -qx libmodbus-5.dll ||
        fail "$program.exe does not import libmodbus-5.dll"
done
for binary in "$installed_files"/*.exe "$installed_files/libmodbus-5.dll"; do
    while read -r dll; do
        [[ $dll == libmodbus-5.dll || -f $WINEPREFIX/drive_c/windows/system32/${dll,,} ]] ||
            fail "$(basename "$binary") needs $dll, which neither Windows nor the package has"
    done < <(imports "$binary")
done

# The launchers pick the build of the user's language; Nettap reads through its window from the
# installed slave, which serves on loopback.
wine "$program_files_dir\\modbus-slave.exe" tcp 0 >"$work/slave.txt" &
slave=$!
timeout 60 bash -c "until grep -q 'port [0-9]' '$work/slave.txt'; do sleep 0.1; done" ||
    fail "the slave did not start: $(cat "$work/slave.txt")"
port=$(grep -o 'port [0-9]*' "$work/slave.txt" | cut -d' ' -f2)
while IFS='|' read -r locale program build slave_port; do
    LC_ALL=$locale wine "$check" "$program_files_dir\\$program" "$build" $slave_port ||
        fail "$program under $locale"
done <<TABLE
ja_JP.UTF-8|nettap.exe|nettap-ja|$port
C.UTF-8|nettap.exe|nettap-en|$port
ja_JP.UTF-8|linetap.exe|linetap-ja|
C.UTF-8|linetap.exe|linetap-en|
TABLE
kill "$slave"
wait "$slave" 2>/dev/null || true
slave=""

msiexec /x "$msi"
leftovers=$(left_behind)
[[ -z $leftovers ]] || fail "the uninstall left behind: $leftovers"

# A later version replaces this one in the folder chosen for it: one product, the later one,
# remains, and a repair puts a lost program back there.
msiexec /i "$msi" "INSTALLDIR=$chosen_dir"
check_installed "$version" "$product_code" "$chosen_dir"
msiexec /i "$later_msi"
check_installed "$later_version" "$later_product_code" "$chosen_dir"
! wine reg query "$uninstall_key\\$product_code" >/dev/null 2>&1 ||
    fail "version $version is still registered beside $later_version"
rm "$(winepath -u "$chosen_dir\\nettap-en.exe")"
msiexec /i "$later_msi" REINSTALL=ALL REINSTALLMODE=omus
check_installed "$later_version" "$later_product_code" "$chosen_dir"
msiexec /x "$later_msi"
leftovers=$(left_behind)
[[ -z $leftovers ]] || fail "the upgraded install's uninstall left behind: $leftovers"

# Per user: into the user's own programs folder, with the same shortcuts; a program starts
# there beside its libmodbus; its upgrade stays there.
msiexec /i "$msi" ALLUSERS=2 MSIINSTALLPERUSER=1
check_installed "$version" "$product_code" "$user_dir"
LC_ALL=C.UTF-8 wine "$check" "$user_dir\\linetap.exe" linetap-en || fail "linetap.exe per user"
msiexec /i "$later_msi" ALLUSERS=2 MSIINSTALLPERUSER=1
check_installed "$later_version" "$later_product_code" "$user_dir"
msiexec /x "$later_msi"
leftovers=$(left_behind)
[[ -z $leftovers ]] || fail "the per-user install's uninstall left behind: $leftovers"
echo "msi-test: $version and $later_version install (per machine, in a chosen folder, per user), run, upgrade, repair and uninstall cleanly"
