#!/usr/bin/env bash
# Makes the Windows packages from a Windows build: a portable zip and an NSIS installer, both named
# with the version. The folder they hold is the program folder: both programs, exactly the DLLs and
# Qt plugins they load, the bundled name files and decorative font, and the licences.
# Usage: make_packages.sh BUILD_DIR QT_PREFIX OUT_DIR
set -euo pipefail
build=$(realpath "$1")
qt=$(realpath "$2")
out=$(realpath -m "$3")
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

version_parts=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
IFS=. read -r major minor _ revision <<<"$version_parts"
version="$major.$minor.$revision"
name="wyrdling-$version-windows-x64"
stage="$out/$name"
rm -rf "$out"
mkdir -p "$stage"

cp "$build/wyrdling/wyrdling.exe" "$build/wyrdling/wyrdling-names.exe" "$stage/"
# The build's program folder: the bundled name files, the decorative face, which Windows lacks, and
# the translations with Qt's own for the same languages.
cp -r "$build/wyrdling/Rules" "$build/wyrdling/fonts" "$build/wyrdling/translations" "$stage/"

# The plugins Qt loads for these programs: the Windows platform, its native style, GIF and ICO.
for plugin in platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qgif.dll imageformats/qico.dll; do
  mkdir -p "$stage/$(dirname "$plugin")"
  cp "$qt/plugins/$plugin" "$stage/$plugin"
done

# Every DLL the programs and plugins import, and what those import in turn, found among Qt's and the
# compiler's DLLs; anything not found there is a DLL of Windows itself.
compiler=x86_64-w64-mingw32-g++-posix
dll_folders=("$qt/bin" "$(dirname "$($compiler -print-file-name=libstdc++-6.dll)")"
             "$(dirname "$($compiler -print-file-name=libwinpthread-1.dll)")")
find_dll() {
  local folder
  for folder in "${dll_folders[@]}"; do
    if [ -f "$folder/$1" ]; then
      echo "$folder/$1"
      return 0
    fi
  done
  return 0
}
pending=("$stage"/*.exe "$stage"/*/*.dll)
declare -A copied=()
while ((${#pending[@]})); do
  file=${pending[0]}
  pending=("${pending[@]:1}")
  for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
    [ -n "${copied[$dll]:-}" ] && continue
    found=$(find_dll "$dll")
    [ -n "$found" ] || continue
    copied[$dll]=1
    cp "$found" "$stage/"
    pending+=("$stage/$dll")
  done
done

# Licences: ours, the decorative font's, and Qt's LGPL with where its source comes from.
mkdir -p "$stage/licenses"
cp "$source_dir/LICENSE" "$stage/LICENSE.txt"
cp /usr/share/doc/fonts-blankenburg/copyright "$stage/licenses/Blankenburg-font.txt"
cp /usr/share/common-licenses/LGPL-3 "$stage/licenses/Qt-LGPL-3.txt"
cp /usr/share/common-licenses/GPL-3 "$stage/licenses/Qt-GPL-3.txt"
qt_source=$(cat "$qt/SOURCE" 2>/dev/null || echo "qt6-base 6.4.2")
cat > "$stage/licenses/Qt-NOTICE.txt" <<NOTICE
Wyrdling uses the Qt toolkit (qtbase 6.4.2), dynamically linked: the Qt6*.dll files and the plugins
in this folder. Qt is free software under the GNU Lesser General Public License version 3
(Qt-LGPL-3.txt, which builds on Qt-GPL-3.txt); you may replace these DLLs with your own build of Qt.

These DLLs were built without changes from Debian's source package $qt_source, which Debian's
archive keeps for everyone ("apt-get source qt6-base"), with the MinGW-w64 compiler; the build
script is scripts/windows-qt in Wyrdling's source.
NOTICE
# Windows readers expect CR LF in the text files beside a program.
for text in "$stage/LICENSE.txt" "$stage"/licenses/*.txt; do sed -i 's/\r*$/\r/' "$text"; done

(cd "$out" && zip -q -r -X "$name.zip" "$name")

# The installer lists each file it installs, so that the uninstaller removes exactly those and
# leaves anything else in the folder (nothing of the user's is kept there, but who knows).
windows_path() { local path=${1#./}; echo "${path//\//\\}"; }
(cd "$stage" && find . -type f | sort) | while read -r file; do
  folder=$(dirname "$file")
  if [ "$folder" = . ]; then echo 'SetOutPath "$INSTDIR"'; else echo "SetOutPath \"\$INSTDIR\\$(windows_path "$folder")\""; fi
  echo "File \"$stage/${file#./}\""
done > "$out/install_files.nsh"
{
  (cd "$stage" && find . -type f | sort) | while read -r file; do echo "Delete \"\$INSTDIR\\$(windows_path "$file")\""; done
  (cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r folder; do
    echo "RMDir \"\$INSTDIR\\$(windows_path "$folder")\""
  done
} > "$out/uninstall_files.nsh"

makensis -V2 -DVERSION="$version" -DFILE_VERSION="$version_parts" -DPACKAGES="$out" \
  -DICON="$source_dir/resources/pictures/icon.ico" -DLICENSE_FILE="$stage/LICENSE.txt" \
  -DOUTFILE="$out/wyrdling-$version-setup.exe" "$source_dir/packaging/windows/wyrdling.nsi"
rm -f "$out/install_files.nsh" "$out/uninstall_files.nsh"
echo "Made $out/$name.zip and $out/wyrdling-$version-setup.exe"
