#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR and checks what a Linux desktop and a new user see of
# it: the files, the menu entries and metadata (both validators, no errors or warnings) and the
# window class each entry names, the launchers' choice of language and build (through links too),
# the icons' sizes and alpha channel, the manual pages (man without warnings, a page for every
# command), and the simulated slave's command line. Usage: install-test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
slave_pid=
trap '[[ -z $slave_pid ]] || kill "$slave_pid"; rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
cd "$root/usr"

expected="bin/linetap
bin/linetap-en
bin/linetap-ja
bin/modbus-slave
bin/nettap
bin/nettap-en
bin/nettap-ja
share/applications/io.github.modbusmasters.Linetap.desktop
share/applications/io.github.modbusmasters.Nettap.desktop
share/doc/modbus-masters/README
share/doc/modbus-masters/changelog.gz
share/doc/modbus-masters/copyright
share/icons/hicolor/16x16/apps/modbus-masters.png
share/icons/hicolor/24x24/apps/modbus-masters.png
share/icons/hicolor/256x256/apps/modbus-masters.png
share/icons/hicolor/32x32/apps/modbus-masters.png
share/icons/hicolor/48x48/apps/modbus-masters.png
share/icons/hicolor/scalable/apps/modbus-masters.svg
share/man/man1/linetap-en.1.gz
share/man/man1/linetap-ja.1.gz
share/man/man1/linetap.1.gz
share/man/man1/modbus-slave.1.gz
share/man/man1/nettap-en.1.gz
share/man/man1/nettap-ja.1.gz
share/man/man1/nettap.1.gz
share/metainfo/io.github.modbusmasters.Linetap.metainfo.xml
share/metainfo/io.github.modbusmasters.Nettap.metainfo.xml"
diff <(echo "$expected") <(find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)

for entry in share/applications/*.desktop; do
    report=$(desktop-file-validate "$entry")
    [[ -z $report ]] || { echo "$report"; exit 1; }
    # The windows' class is the entry's name, so a dock shows them under the entry's icon.
    grep -qx "StartupWMClass=$(basename "$entry" .desktop)" "$entry" ||
        { echo "$entry: no StartupWMClass of its own name" >&2; exit 1; }
done
for metainfo in share/metainfo/*.xml; do
    report=$(appstreamcli validate --no-net "$metainfo")
    ! grep -E '^[EW]:' <<<"$report" || exit 1
    grep -q '<project_license>MIT</project_license>' "$metainfo" ||
        { echo "$metainfo: no MIT project licence" >&2; exit 1; }
done
# The copyright file names the project's licence (MIT, which that format calls Expat).
grep -qx 'License: Expat' share/doc/modbus-masters/copyright ||
    { echo "copyright: the project's licence is not named" >&2; exit 1; }

# Each launcher starts the build beside it; stand-ins say which one it chose.
launchers=$(mktemp -d -p "$root")
for program in nettap linetap; do
    cp "bin/$program" "$launchers/"
    for language in en ja; do
        printf '#!/bin/sh\necho %s\n' "$program-$language" >"$launchers/$program-$language"
        chmod +x "$launchers/$program-$language"
    done
done
while read -r lc_all lc_messages lang expected_language; do
    for program in nettap linetap; do
        chosen=$(env -i LC_ALL="${lc_all#-}" LC_MESSAGES="${lc_messages#-}" LANG="${lang#-}" \
            "$launchers/$program")
        [[ $chosen == "$program-$expected_language" ]] ||
            { echo "LC_ALL=$lc_all LC_MESSAGES=$lc_messages LANG=$lang: $chosen" >&2; exit 1; }
    done
done <<'TABLE'
-           -            ja_JP.UTF-8  ja
-           -            en_US.UTF-8  en
-           -            C            en
-           -            -            en
en_US.UTF-8 -            ja_JP.UTF-8  en
ja_JP.UTF-8 -            en_US.UTF-8  ja
-           ja_JP.UTF-8  en_US.UTF-8  ja
-           en_US.UTF-8  ja_JP.UTF-8  en
TABLE

# Started through a symbolic link that stands elsewhere (as ~/bin/nettap would), through a link to
# that link, by PATH, and from the link's own folder, a launcher starts the build beside its
# real file.
links=$(mktemp -d -p "$root")
for program in nettap linetap; do
    ln -s "$launchers/$program" "$links/$program"
    ln -s "$program" "$links/$program-link"
    for started in "$links/$program" "$links/$program-link" "./$program" "$program"; do
        chosen=$(cd "$links" && env -i LANG=C PATH="$links:/usr/bin:/bin" "$started")
        [[ $chosen == "$program-en" ]] || { echo "started as $started: $chosen" >&2; exit 1; }
    done
done

for size in 16 24 32 48 256; do
    read -r width height alpha < <(identify -format '%w %h %A\n' \
        "share/icons/hicolor/${size}x${size}/apps/modbus-masters.png")
    [[ $width == "$size" && $height == "$size" && $alpha != Undefined && $alpha != False ]] ||
        { echo "icon $size: $width x $height, alpha $alpha" >&2; exit 1; }
done
# A manual page for every command, each one as man reads it without a warning.
for command in bin/*; do
    page=share/man/man1/$(basename "$command").1.gz
    [[ -f $page ]] || { echo "no manual page for $command" >&2; exit 1; }
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || { echo "$page: $warnings" >&2; exit 1; }
done

# The simulated slave's command line: help and version on stdout, a bad one in one line and 2.
slave=bin/modbus-slave
"$slave" --help | grep -q '^usage: modbus-slave tcp \[PORT \[ADDRESS\]\]'
[[ $("$slave" --version) =~ ^modbus-slave\ [0-9.]+$ ]] || { echo "modbus-slave --version" >&2; exit 1; }
while read -r arguments; do
    status=0
    error=$("$slave" $arguments 2>&1 >/dev/null) || status=$?
    [[ $status == 2 && $(wc -l <<<"$error") == 1 && $error == modbus-slave:* ]] ||
        { echo "modbus-slave $arguments: status $status, '$error'" >&2; exit 1; }
done <<'TABLE'

serial
tcp 65536
tcp 1502 ::1 more
tcp 80x
tcp -1
rtu 0
rtu 248
tcp 1502 extra
--verbose
TABLE

# A new user's first read: the installed slave, on a free loopback port, holds what it says.
slave_output=$root/slave-output
"$slave" tcp 0 >"$slave_output" &
slave_pid=$!
timeout 60 bash -c "until grep -q 'port [0-9]' '$slave_output'; do sleep 0.1; done"
port=$(grep -o 'port [0-9]*' "$slave_output" | cut -d' ' -f2)
grep -q "and $port into \"Port:\"" "$slave_output"
/usr/bin/python3 - "$port" <<'PYTHON'
import sys
from pymodbus.client import ModbusTcpClient

client = ModbusTcpClient("127.0.0.1", port=int(sys.argv[1]), timeout=30)
assert client.connect()
assert client.read_holding_registers(0, 10).registers == list(range(10))
assert client.read_input_registers(5, 2).registers == [0xA005, 0xA006]
client.close()
PYTHON
echo "install checks passed"
