#!/bin/sh
# The program's layering, checked on its sources: program code includes only
# the platform's <windows.h>, the C++ standard library and the headers of its
# own layer and the layers below it:
#   app, panel -> fonts, graphics, framework, support;  graphics -> framework, support;
#   fonts, framework -> support;  support -> nothing of the program.
# Prints each include that breaks the rule; exit 1 when there is one.
# Usage: check-layers.sh SOURCE_DIR
set -u
cd "$1" || exit 2
allowed() {  # allowed LAYER: the program folders a layer may include
  case $1 in
    app) echo "app fonts graphics framework support" ;;
    panel) echo "panel fonts graphics framework support" ;;
    graphics) echo "graphics framework support" ;;
    fonts) echo "fonts support" ;;
    framework) echo "framework support" ;;
    support) echo "support" ;;
  esac
}
bad=0
for layer in app panel fonts graphics framework support; do
  [ -d "$layer" ] || continue
  for file in $(find "$layer" -name '*.cpp' -o -name '*.h' | sort); do
    grep -n '^[[:space:]]*#[[:space:]]*include' "$file" | while IFS= read -r line; do
      target=$(printf '%s\n' "$line" | sed -n 's/.*#[[:space:]]*include[[:space:]]*[<"]\([^>"]*\)[>"].*/\1/p')
      case $line in
        *'<'*)
          [ "$target" = windows.h ] && continue
          # C++ standard headers have neither a dot nor a folder; host
          # libraries' and POSIX headers have one or the other.
          case $target in *.*|*/*) ;; *) continue ;; esac
          echo "$file:${line%%:*}: <$target> is neither <windows.h> nor a C++ standard header" ;;
        *)
          folder=${target%%/*}
          case " $(allowed "$layer") " in *" $folder "*) [ "$folder" != "$target" ] && continue ;; esac
          echo "$file:${line%%:*}: \"$target\" is not of a layer $layer may use ($(allowed "$layer"))" ;;
      esac
    done
  done
done >"${TMPDIR:-/tmp}/check-layers.$$"
cat "${TMPDIR:-/tmp}/check-layers.$$"
[ -s "${TMPDIR:-/tmp}/check-layers.$$" ] && bad=1
rm -f "${TMPDIR:-/tmp}/check-layers.$$"
[ $bad = 0 ] && echo "layers: every include of app, panel, fonts, graphics, framework and support is allowed"
exit $bad
