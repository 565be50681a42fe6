#!/usr/bin/env bash
# The newcomer's walk under a virtual X server of the given size, in a scratch home, so that the
# program makes a new design database with the example motors:
#   tests/walk/run.sh BUILD_DIR OUTPUT_FOLDER [WIDTHxHEIGHT (1024x768)] [EXAMPLES, e.g. 1,2 (all)]
# Leaves the screen pictures, walk.log, the saved reports and the sheets before and after the
# reload in OUTPUT_FOLDER; look at the pictures, then read walk.log.
set -euo pipefail
build=${1:?build folder}
out=${2:?output folder}
size=${3:-1024x768}
examples=${4:-}
walk="$build/tests/walk/newcomer-walk"
[ -x "$walk" ] || { echo "no $walk: build with -DVELTRANO_TESTS=ON" >&2; exit 2; }
mkdir -p "$out"
out=$(cd "$out" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A display number nobody uses.
display=90
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 "${size}x24" -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb=$!
trap '[ -n "${wm:-}" ] && kill $wm 2>/dev/null; kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
mkdir -p -m 700 "$scratch/run" "$scratch/home"
# A window manager when there is one, so that windows have their title bars and minimise as on a
# desktop (Debian: openbox).
wm=
if command -v openbox >/dev/null; then
  env DISPLAY=":$display" HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" openbox \
    >"$scratch/wm.log" 2>&1 &
  wm=$!
  sleep 1
fi
status=0
env -u WAYLAND_DISPLAY DISPLAY=":$display" QT_QPA_PLATFORM=xcb HOME="$scratch/home" \
  XDG_DATA_HOME="$scratch/home/.local/share" XDG_CONFIG_HOME="$scratch/home/.config" \
  XDG_RUNTIME_DIR="$scratch/run" LANG=zh_CN.UTF-8 ASAN_OPTIONS=detect_leaks=0 \
  "$walk" "$out" $examples || status=$?
# Each report file as a reader sees it: the sheet's title line in the text file (UTF-8 with a
# byte-order mark), in the RTF (its characters as \uN) and in the PDF's text.
{
  echo "=== the saved reports ==="
  for txt in "$out"/report-*.txt; do
    [ -e "$txt" ] || continue
    case "$txt" in *.pdf.txt) continue ;; esac
    base=${txt%.txt}
    echo "$(basename "$txt"): $(head -c 3 "$txt" | od -An -tx1 | tr -d ' ') $(grep -m1 '设计计算单' "$txt" | sed 's/^\xEF\xBB\xBF//; s/^ *//')"
    if [ -e "$base.rtf" ]; then
      echo "$(basename "$base.rtf"): $(head -c 6 "$base.rtf") ... $(grep -o '\\u-\?[0-9]*?' "$base.rtf" | wc -l) characters as \uN, $(grep -c 'pngblip' "$base.rtf") picture(s)"
    fi
    if [ -e "$base.pdf" ] && command -v pdftotext >/dev/null; then
      pdftotext -layout "$base.pdf" "$base.pdf.txt" || true
      echo "$(basename "$base.pdf"): $(pdfinfo "$base.pdf" 2>/dev/null | grep -E '^Pages' | tr -s ' '), $(grep -m1 '设计计算单' "$base.pdf.txt" | sed 's/^ *//')"
    fi
  done
} >>"$out/walk.log"
echo "walk status $status; pictures and walk.log in $out"
exit $status
