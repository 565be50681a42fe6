#!/usr/bin/env bash
# Puts Veltrano into the desktop's application menu: a desktop entry that starts the given
# program file, and the icon. As root for every user (/usr/local/share), otherwise for the user
# alone (~/.local/share). Usage: install-desktop-entry.sh /absolute/path/to/veltrano
set -euo pipefail
cd "$(dirname "$0")/.."
program="$1"
if [ "$(id -u)" -eq 0 ]; then
  share=/usr/local/share
else
  share="${XDG_DATA_HOME:-$HOME/.local/share}"
fi
mkdir -p "$share/applications" "$share/icons/hicolor/scalable/apps"
install -m 644 share/veltrano.svg "$share/icons/hicolor/scalable/apps/veltrano.svg"
# The program path is quoted as the desktop entry format asks, so a folder with blanks works.
escaped=$(printf '%s' "$program" | sed -e 's/[\\"`$]/\\\\&/g' -e 's/[&|]/\\&/g')
sed "s|@EXEC@|\"$escaped\"|" share/veltrano.desktop.in >"$share/applications/veltrano.desktop.tmp"
chmod 644 "$share/applications/veltrano.desktop.tmp"
mv -f "$share/applications/veltrano.desktop.tmp" "$share/applications/veltrano.desktop"
if command -v update-desktop-database >/dev/null 2>&1; then
  update-desktop-database -q "$share/applications" || true
fi
if command -v gtk-update-icon-cache >/dev/null 2>&1; then
  gtk-update-icon-cache -q -t "$share/icons/hicolor" || true
fi
