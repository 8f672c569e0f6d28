#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in, once (again when this script changes): a fresh
# Windows with the fonts the windows name, as metric-compatible faces under those very names, and the
# decorative face the program carries, so the fit tests measure what Windows users see.
set -euo pipefail
export WINEPREFIX=$(realpath -m "$1")
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
ready="$WINEPREFIX/.wyrdling-ready"
recipe=$(sha256sum "$0" | cut -c1-16)
if [ "$(cat "$ready" 2>/dev/null)" = "$recipe" ]; then exit 0; fi
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineboot --init
wineserver --wait

fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation2/Liberation{Serif,Sans}-*.ttf "$fonts/"
cp /usr/share/fonts/truetype/blankenburg/Blankenburg_UNZ1A.ttf "$fonts/"
for pair in "Times New Roman=Liberation Serif" "Arial=Liberation Sans"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" /t REG_SZ /d "${pair#*=}" /f >/dev/null
done
wineserver --wait
echo "$recipe" > "$ready"
