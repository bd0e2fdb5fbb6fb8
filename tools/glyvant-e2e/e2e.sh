#!/bin/sh
# End-to-end run of Glyvant on the sdl host: a private virtual X display, a
# fresh system drive (XDG_DATA_HOME under OUTDIR) and a folder of real
# TrueType files with long host names, which the DOS view shows by their
# aliases. With the keyboard alone: preview, install into the system
# directory, refuse a second install, install by hand into C:\FONTS without
# copying, choose a source folder through the directory dialog, fail on a
# file that is not a font, open the help, quit, and start again to find the
# settings restored. Each check prints PASS or FAIL; the first FAIL ends the
# run with 1. Screenshots of the Glyvant screen are kept in OUTDIR.
# Under a sanitizer build any report on the program's error output fails.
# Usage: e2e.sh GLYVANT OUTDIR. Exit 77 when Xvfb, xdotool or ImageMagick is missing.
set -u
. "$(dirname "$0")/common.sh"
glyvant=$(absolute "$1")
e2e_setup "$2" Xvfb xdotool import convert
mkdir -p "$out/xdg" "$out/fonts/more"
drive_c="$out/xdg/glyvant/c"

# The fonts, under long host names; 'more' holds a file that is only named
# like a font and a second copy of a font installed during the run.
dejavu=/usr/share/fonts/truetype/dejavu
liberation=/usr/share/fonts/truetype/liberation
cp "$dejavu/DejaVuSerif-Bold.ttf" "$out/fonts/DejaVu Serif Bold long name.ttf" &&
  cp "$liberation/LiberationMono-Bold.ttf" "$out/fonts/Liberation Mono Bold long name.ttf" &&
  cp "$liberation/LiberationSans-Regular.ttf" "$out/fonts/Liberation Sans Regular long name.ttf" &&
  cp "$liberation/LiberationMono-Bold.ttf" "$out/fonts/more/Liberation Mono Bold again.ttf" ||
  { echo "missing the DejaVu or Liberation fonts"; exit 77; }
echo 'This file is named like a font but holds text.' >"$out/fonts/more/broken.ttf"

e2e_display

# ---- First start ----------------------------------------------------------------------
# The sdl host's present mark (GLYVANT_MARK_PRESENT), which the start
# benchmark waits for: one line once the window shows, never written again.
export GLYVANT_MARK_PRESENT="$out/presented"
start_glyvant 1
unset GLYVANT_MARK_PRESENT
one_mark() { [ "$(wc -l <"$1")" -eq 1 ] && grep -qxE 'presented [0-9]+' "$1"; }
check "first start: the window shows with the present mark written, one line" one_mark "$out/presented"
first_mark=$(cat "$out/presented")
shot first-start
# The window's outer rectangle: (32, 32) to (421, 428), that is the client
# area of 191 x 185 dialog units (382 x 370) grown by the 4-pixel sizing
# border on each side and the 19-pixel caption.
check "first start: the window's top-left corner is at (32, 32)" \
  [ "$(pixel first-start 31 31)" != "$(pixel first-start 32 32)" ]
check "first start: the window ends at (421, 428): a client area of 191 x 185 dialog units" \
  sh -c '[ "$1" = "$2" ] && [ "$3" != "$2" ] && [ "$4" = "$2" ] && [ "$5" != "$4" ]' - \
  "$(pixel first-start 32 100)" "$(pixel first-start 421 100)" "$(pixel first-start 422 100)" \
  "$(pixel first-start 100 428)" "$(pixel first-start 100 429)"
check "first start: the copy box is checked (its cross is drawn)" has_ink first-start 49 167 8 6
check "first start: the sample pane is blank" blank $(sample_area first-start)
check "first start: the installed line is empty" blank $(installed_area first-start)
check "first start: the name line is empty" blank $(name_area first-start)
check "first start: no preview file in TEMP" no_fot_in "$drive_c/temp"

# ---- Preview: Alt+F, Home; Down -------------------------------------------------------
keys alt+f Home
check "Home: a preview .FOT in the TEMP directory" wait_for one_fot_in "$drive_c/temp"
first_preview=$(the_fot_in "$drive_c/temp")
sleep 0.5
shot first-preview
check "Home: the sample is painted" has_ink $(sample_area first-preview)
check "Home: the font's name is on the name line" has_ink $(name_area first-preview)
check "Home: the installed line stays empty" blank $(installed_area first-preview)
keys Down
check "Down: the first preview file is gone" wait_for missing "$first_preview"
check "Down: the second preview file exists" wait_for one_fot_in "$drive_c/temp"
second_preview=$(the_fot_in "$drive_c/temp")
check "Down: it is another file" [ "$second_preview" != "$first_preview" ]
check "Down: the present mark was not written again" [ "$(cat "$out/presented")" = "$first_mark" ]

# ---- Install into the system directory, with copying ----------------------------------
keys alt+i
system="$drive_c/windows/system"
win_ini="$drive_c/windows/win.ini"
check "Alt+I: the .TTF is copied into the system directory" wait_for one_ttf_in "$system"
second_alias=$(basename "$(the_ttf_in "$system")" .ttf)
check "Alt+I: the .FOT is made in the system directory" wait_for exists "$system/$second_alias.fot"
check "Alt+I: the preview file is removed" wait_for no_fot_in "$drive_c/temp"
upper_alias=$(echo "$second_alias" | tr 'a-z' 'A-Z')
check "Alt+I: WIN.INI [fonts] holds 'Liberation Mono Bold (TrueType)=$upper_alias.FOT'" \
  sh -c 'tr -d "\r" <"$1" | sed -n "/^\[fonts\]/,/^\[/p" | grep -qxF "$2"' - \
  "$win_ini" "Liberation Mono Bold (TrueType)=$upper_alias.FOT"
sleep 0.5
shot installed
check "Alt+I: the installed line shows 'installed'" has_ink $(installed_area installed)
check "Alt+I: the sample is painted with the installed font" has_ink $(sample_area installed)
keys alt+i
sleep 0.5
shot already-installed
check_box "Alt+I again: a message box over the window" already-installed installed
keys Return
sleep 0.3
shot after-already-installed
check "Enter closes the message box (the main window is active again)" main_caption_active after-already-installed
check "Enter closes the message box (the screen is as before it)" \
  same_area after-already-installed installed 32 32 390 397

# ---- A target typed by hand, copying unchecked -----------------------------------------
mkdir -p "$drive_c/fonts"
keys alt+t
xdotool type --delay 60 'c:\fonts'
keys alt+c
shot copy-unchecked
check "Alt+C unchecks the copy box" blank copy-unchecked 49 167 8 6
keys alt+f Down
check "Down: the third file is previewed" wait_for one_fot_in "$drive_c/temp"
keys alt+i
check "Alt+I: the .FOT is made in C:\\FONTS" wait_for one_fot_in "$drive_c/fonts"
third_alias=$(basename "$(the_fot_in "$drive_c/fonts")" .fot)
check "Alt+I: the .TTF is not copied" missing "$drive_c/fonts/$third_alias.ttf"
upper_third=$(echo "$third_alias" | tr 'a-z' 'A-Z')
check "Alt+I: WIN.INI holds 'Liberation Sans (TrueType)=C:\\FONTS\\$upper_third.FOT'" \
  sh -c 'tr -d "\r" <"$1" | grep -qxF "$2"' - "$win_ini" "Liberation Sans (TrueType)=C:\\FONTS\\$upper_third.FOT"

# ---- Whole paths from the directory dialog ---------------------------------------------
# Alt+T, Tab to the target's Select button, Space: the dialog lists C:\FONTS
# with its edit line all selected. The field's pictures are compared with
# ones of the same path shown before (at the first start and just now).
target_dialog() {  # target_dialog TEXT: types TEXT into the dialog and presses Enter
  keys alt+t Tab space
  sleep 0.8
  xdotool type --delay 60 "$1"
  keys Return
  sleep 0.5
}
shot before-dialogs
target_dialog '..\windows\system'
shot relative-target
check "dialog: '..\\windows\\system' below C:\\FONTS shows c:\\windows\\system" \
  same_area relative-target first-start 48 129 286 12
target_dialog 'c:/fonts'
shot slashed-target
check "dialog: 'c:/fonts' shows c:\\fonts" same_area slashed-target before-dialogs 48 129 286 12
keys alt+t Tab space
sleep 0.8
shot before-wildcard
xdotool type --delay 60 'c:\f*\x'
keys Return
sleep 0.5
shot wildcard-target
check_box "dialog: a wildcard in a folder is refused with a message" wildcard-target before-wildcard
keys Return Escape
sleep 0.5
shot after-wildcard
check "dialog: after the refusal and Cancel the target is still c:\\fonts" \
  same_area after-wildcard before-dialogs 48 129 286 12

# ---- The source chosen through the directory dialog; a file that is not a font -------
# Alt+S to the source field, Tab to its Select button, Space opens the dialog;
# a name typed on its edit line is taken below the listed directory.
keys alt+s Tab space
sleep 1
shot source-dialog
xdotool type --delay 60 'more'
keys Return
sleep 0.5
keys alt+f Home
sleep 0.8
shot not-a-font
check "broken.ttf: no preview file" no_fot_in "$drive_c/temp"
keys Return
sleep 0.3
shot after-not-a-font
check_box "broken.ttf: a message box over the window" not-a-font after-not-a-font
check "Enter closes the message box" main_caption_active after-not-a-font
check "broken.ttf: the name line and the sample stay empty" display_empty after-not-a-font

# ---- Help, then quit ------------------------------------------------------------------
keys F1
sleep 1.5
shot help
check "F1: the help window covers the right of the screen" \
  [ "$(pixel help 600 200)" != "$(pixel after-not-a-font 600 200)" ]
keys alt+F4
sleep 0.5
shot help-closed
check "Alt+F4 closes the help window" [ "$(pixel help-closed 600 200)" = "$(pixel after-not-a-font 600 200)" ]
xdotool windowfocus "$win" 2>/dev/null; sleep 0.3
quit_glyvant 1

glyvant_ini="$drive_c/windows/glyvant.ini"
check "GLYVANT.INI exists in the Windows directory" exists "$glyvant_ini"
check "GLYVANT.INI: section [Glyvant Settings]" grep -q '^\[Glyvant Settings\]' "$glyvant_ini"
source_value=$(ini_value "$glyvant_ini" Source)
check "GLYVANT.INI: X=32" [ "$(ini_value "$glyvant_ini" X)" = 32 ]
check "GLYVANT.INI: Y=32" [ "$(ini_value "$glyvant_ini" Y)" = 32 ]
check "GLYVANT.INI: Source is the chosen folder in lower case ($source_value)" \
  sh -c 'case $1 in *\\more) [ "$1" = "$(printf "%s" "$1" | tr A-Z a-z)" ] ;; *) false ;; esac' - "$source_value"
check "GLYVANT.INI: Target=c:\\fonts" [ "$(ini_value "$glyvant_ini" Target)" = 'c:\fonts' ]
check "GLYVANT.INI: Copy=0" [ "$(ini_value "$glyvant_ini" Copy)" = 0 ]
check "GLYVANT.INI: Text is the default sample" \
  [ "$(ini_value "$glyvant_ini" Text)" = 'The quick brown fox jumped over the lazy dog.' ]
check "GLYVANT.INI: Size=16" [ "$(ini_value "$glyvant_ini" Size)" = 16 ]

# ---- Second start: the settings come back; the installed font is drawn by name --------
start_glyvant 2
shot second-start
check "second start: the window's top-left corner is at (32, 32)" \
  [ "$(pixel second-start 31 31)" != "$(pixel second-start 32 32)" ]
check "second start: the copy box is unchecked" blank second-start 49 167 8 6
check "second start: the source field shows another path than at first" \
  differs first-start second-start 48 81 286 12
check "second start: the target field shows another path than at first" \
  differs first-start second-start 48 129 286 12
# 'more' lists broken.ttf, then the second copy of the installed font: End.
keys alt+f End
sleep 0.8
shot second-installed
check "second start: the installed font makes no preview file" no_fot_in "$drive_c/temp"
check "second start: 'installed' is shown" has_ink $(installed_area second-installed)
check "second start: the sample is drawn with the installed font, by name" has_ink $(sample_area second-installed)
check "second start: the font's name is on the name line" has_ink $(name_area second-installed)
quit_glyvant 2
echo "all steps passed; pictures in $out"
