#!/usr/bin/env bash
# Builds the Windows installer build-windows/modbus-masters-VERSION-x64.msi from the Windows
# builds, with wixl from res/windows/modbus-masters.wxs, and prints its path. VERSION is the
# project's unless given (the tests build a later one to upgrade to).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-windows
source=$root/res/windows/modbus-masters.wxs
version=${1:-$(sed -n 's/^project(ModbusMasters VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")}
msi=$build/modbus-masters-$version-x64.msi

"$root/scripts/build-windows.sh" >/dev/null

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
# The programs without their symbols, as in the Debian package.
for program in nettap nettap-en nettap-ja linetap linetap-en linetap-ja modbus-slave; do
    x86_64-w64-mingw32-strip -o "$stage/$program.exe" "$build/$program.exe"
done
x86_64-w64-mingw32-strip -o "$stage/libmodbus-5.dll" "$build/libmodbus-5.dll"
# libmodbus's source, Debian's source package and the mend, goes with the DLL built from it.
libmodbus_source=$build/libmodbus/src
libmodbus_version=$(basename "$libmodbus_source"/libmodbus_*.dsc .dsc)
libmodbus_version=${libmodbus_version#libmodbus_}
(cd "$libmodbus_source" && tar -cf "$stage/libmodbus-source.tar" --owner=0 --group=0 \
    --mtime=@0 -- *)
# Text files as Windows editors expect them: UTF-8 with a byte-order mark, CR LF.
windows_text() { printf '\xef\xbb\xbf'; sed 's/$/\r/'; }
windows_text <"$root/res/windows/README.txt" >"$stage/README.txt"
windows_text <"$root/LICENSE" >"$stage/LICENSE.txt"
windows_text <"$build/libmodbus/share/doc/libmodbus/COPYING.LESSER" >"$stage/COPYING.LESSER.txt"
sed "s/@LIBMODBUS_VERSION@/$libmodbus_version/" "$root/res/windows/THIRD-PARTY-NOTICES.txt" |
    windows_text >"$stage/THIRD-PARTY-NOTICES.txt"
# The programs' own icon group, for the Start menu and Add/Remove Programs.
wrestool --extract --type=14 --name=128 "$build/nettap-en.exe" >"$stage/ModbusMasters.ico"

# Each version has its own ProductCode, derived from the version under the UpgradeCode, so a
# rebuild of one version keeps it and the next version differs.
upgrade_code=$(sed -n 's/.*UpgradeCode="\({[0-9A-F-]*}\)".*/\1/p' "$source")
product_code=$(python3 -c 'import sys, uuid
print("{%s}" % str(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2])).upper())' \
    "$upgrade_code" "$version")

# wixl converts texts with the code page of the language it runs under and stores none: it
# runs as Japanese (932, which holds every text of the package), and the database is then
# marked 932 so that Windows reads the Japanese shortcut names alike on every system.
rm -f "$msi"
(cd "$stage" && WINDOWS_LANGUAGE=ja wixl --arch x64 --define Version="$version" \
    --define ProductCode="$product_code" --output "$msi" "$source")
printf '\r\n\r\n932\t_ForceCodepage\r\n' >"$stage/codepage.idt"
# wixl's major upgrade leaves out the product's own version, but Windows Installer compares
# only three fields of a version: without it, 1.0.0.2 would install beside 1.0.0.1.
# wixl writes the root HKMU as 4, where Windows Installer reads -1 (HKLM per machine, HKCU per
# user), and orders custom actions by its own reckoning: the install folder is taken back after
# the search (AppSearch, 50) that finds it and before the folders are costed (CostInitialize,
# 800), and the uninstall entry's location set once they are resolved (CostFinalize, 1000).
migrate_features=0x1 include_maximum=0x200
place() { echo "UPDATE \`$1\` SET \`Sequence\` = $3 WHERE \`Action\` = '$2'"; }
WINDOWS_LANGUAGE=ja msibuild "$msi" -i "$stage/codepage.idt" \
    -q "DELETE FROM \`Upgrade\` WHERE \`ActionProperty\` = 'WIX_UPGRADE_DETECTED'" \
    -q "INSERT INTO \`Upgrade\` (\`UpgradeCode\`, \`VersionMax\`, \`Attributes\`, \`ActionProperty\`)
        VALUES ('$upgrade_code', '$version', $((migrate_features | include_maximum)),
                'WIX_UPGRADE_DETECTED')" \
    -q "UPDATE \`Registry\` SET \`Root\` = -1 WHERE \`Root\` = 4" \
    -q "$(place InstallUISequence KeepMachineInstallDir 51)" \
    -q "$(place InstallUISequence KeepUserInstallDir 52)" \
    -q "$(place InstallUISequence PerUserInstallDir 53)" \
    -q "$(place InstallExecuteSequence KeepMachineInstallDir 51)" \
    -q "$(place InstallExecuteSequence KeepUserInstallDir 52)" \
    -q "$(place InstallExecuteSequence PerUserInstallDir 53)" \
    -q "$(place InstallExecuteSequence SetARPINSTALLLOCATION 1001)"
echo "$msi"
