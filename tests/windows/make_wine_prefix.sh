#!/usr/bin/env bash
# Makes the Wine prefix the Windows tests run in, once: a fresh Windows with the fonts the windows
# name, as metric-compatible faces under those very names, so the fit tests measure what Windows
# users see.
set -euo pipefail
export WINEPREFIX=$(realpath -m "$1")
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [ -f "$WINEPREFIX/.wyrdling-ready" ]; then exit 0; fi
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"
wineboot --init
wineserver --wait

fonts="$WINEPREFIX/drive_c/windows/Fonts"
mkdir -p "$fonts"
cp /usr/share/fonts/truetype/liberation2/Liberation{Serif,Sans}-*.ttf "$fonts/"
for pair in "Times New Roman=Liberation Serif" "Arial=Liberation Sans"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "${pair%%=*}" /t REG_SZ /d "${pair#*=}" /f >/dev/null
done
wineserver --wait
touch "$WINEPREFIX/.wyrdling-ready"
