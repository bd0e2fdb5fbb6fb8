#!/bin/sh
# Glyvant started as the desktop starts it, with a path, on the sdl host under
# a private virtual X display: a folder opens on that folder, a font file on
# its folder with the file selected and previewed, whatever the settings
# remember, a file in a folder too deep for DOS through a drive of its own;
# the folder shown is saved as the source. A missing file and a second
# argument are refused with status 2 before any window. Each check prints
# PASS or FAIL; the first FAIL ends the run with 1. Screenshots are kept in
# OUTDIR. Usage: open.sh GLYVANT OUTDIR. Exit 77 when a tool or font is missing.
set -u
glyvant=$1
out=$2
for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "missing $tool"; exit 77; }
done
case $glyvant in /*) ;; *) glyvant="$(pwd)/$glyvant" ;; esac
rm -rf "$out"
deep=deep/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh/abcdefgh
mkdir -p "$out/xdg" "$out/fonts" "$out/elsewhere" "$out/$deep"
out=$(cd "$out" && pwd)
ini=$out/xdg/glyvant/c/windows/glyvant.ini
cp /usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf "$out/fonts/DejaVu Serif.ttf" &&
  cp /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf "$out/$deep/" ||
  { echo "missing the DejaVu fonts"; exit 77; }

. "$(dirname "$0")/../xvfb.sh"
start_xvfb "$out"
. "$(dirname "$0")/common.sh"

# The list's inside (the first entry's row): highlighted (navy) when selected.
list_selected() { [ "$(navy_count "$1" 48 214 80 12)" -gt 100 ]; }
# Source as the settings file holds it, in its normal form.
saved_source() { ini_value "$ini" Source; }

# ---- A folder: its files listed, nothing selected --------------------------------------
open_path=$out/fonts
start_glyvant folder "$out/elsewhere"
shot folder
check "a folder: nothing is previewed" display_empty folder
check "a folder: its font file is listed" has_ink folder 48 214 80 12
not_selected() { ! list_selected "$1"; }
check "a folder: nothing is selected" not_selected folder
quit_glyvant folder
check "a folder: it is saved as the source ($(saved_source))" \
  sh -c 'case $1 in z:*\\fonts) exit 0;; *) exit 1;; esac' - "$(saved_source)"

# ---- A font file, while the settings remember another folder --------------------------
sed -i 's/^Source=[^\r]*/Source=c:\\/' "$ini"
check "the settings remember another folder ($(saved_source))" [ "$(saved_source)" = 'c:\' ]
open_path="$out/fonts/DejaVu Serif.ttf"
start_glyvant file "$out/elsewhere"
shot file
check "a font file: it is selected" list_selected file
check "a font file: its sample is drawn" has_ink $(sample_area file)
check "a font file: its name is shown" has_ink $(name_area file)
quit_glyvant file
check "a font file: its folder is saved as the source ($(saved_source))" \
  sh -c 'case $1 in z:*\\fonts) exit 0;; *) exit 1;; esac' - "$(saved_source)"

# ---- A font file in a folder too deep for DOS: a drive of its own -----------------------
open_path="$out/$deep/DejaVuSans.ttf"
start_glyvant deep "$out/elsewhere"
shot deep
check "a deep font file: it is selected" list_selected deep
check "a deep font file: its sample is drawn" has_ink $(sample_area deep)
quit_glyvant deep
check "a deep font file: its folder is the root of a new drive ($(saved_source))" \
  sh -c 'case $1 in [d-y]:\\) exit 0;; *) exit 1;; esac' - "$(saved_source)"

# ---- Refused before any window ---------------------------------------------------------
refused() {  # refused RUN MESSAGE ARG...: status 2, the message on stderr, no window
  run=$1 message=$2; shift 2
  XDG_DATA_HOME="$out/xdg" timeout 20 "$glyvant" "$@" >"$out/stdout-$run.txt" 2>"$out/stderr-$run.txt"
  [ $? = 2 ] && grep -q "$message" "$out/stderr-$run.txt" && [ ! -s "$out/stdout-$run.txt" ]
}
check "a missing file is refused with status 2" refused missing "no such file or folder" "$out/fonts/none.ttf"
check "a second argument is refused with status 2" refused second "one font file or folder only" \
  "$out/fonts" "$out/elsewhere"
echo "all steps passed"
