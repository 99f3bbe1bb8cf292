#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR and checks what a Linux desktop sees of it: the
# files, the menu entries and metadata (both validators, no errors or warnings), the launchers'
# choice of language, and the icons' sizes and alpha channel. Usage: install-test.sh BUILD_DIR
set -euo pipefail
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
cd "$root/usr"

expected="bin/linetap
bin/linetap-en
bin/linetap-ja
bin/nettap
bin/nettap-en
bin/nettap-ja
share/applications/io.github.modbusmasters.Linetap.desktop
share/applications/io.github.modbusmasters.Nettap.desktop
share/doc/modbus-masters/changelog.gz
share/doc/modbus-masters/copyright
share/icons/hicolor/16x16/apps/modbus-masters.png
share/icons/hicolor/24x24/apps/modbus-masters.png
share/icons/hicolor/256x256/apps/modbus-masters.png
share/icons/hicolor/32x32/apps/modbus-masters.png
share/icons/hicolor/48x48/apps/modbus-masters.png
share/icons/hicolor/scalable/apps/modbus-masters.svg
share/metainfo/io.github.modbusmasters.Linetap.metainfo.xml
share/metainfo/io.github.modbusmasters.Nettap.metainfo.xml"
diff <(echo "$expected") <(find . -type f -printf '%P\n' | LC_ALL=C sort)

for entry in share/applications/*.desktop; do
    report=$(desktop-file-validate "$entry")
    [[ -z $report ]] || { echo "$report"; exit 1; }
done
for metainfo in share/metainfo/*.xml; do
    report=$(appstreamcli validate --no-net "$metainfo")
    ! grep -E '^[EW]:' <<<"$report" || exit 1
done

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

for size in 16 24 32 48 256; do
    read -r width height alpha < <(identify -format '%w %h %A\n' \
        "share/icons/hicolor/${size}x${size}/apps/modbus-masters.png")
    [[ $width == "$size" && $height == "$size" && $alpha != Undefined && $alpha != False ]] ||
        { echo "icon $size: $width x $height, alpha $alpha" >&2; exit 1; }
done
echo "install checks passed"
