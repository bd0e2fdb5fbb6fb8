#!/bin/sh
# The Debian package as `make deb` makes it, checked as a packager would: cpack
# makes it from the build into OUT; lintian finds no error and no warning; it
# holds each program built, with its desktop entry and manual page, the help
# file beside Glyvant and the metainfo; the entries and the metainfo are
# valid; its dependencies name the shared libraries' packages, SDL2 and the
# faces the platform draws its text in; the packaged glyvant answers
# --version without a display.
# Usage: check-deb.sh BUILD_DIR OUT. Each check prints PASS or FAIL; the
# first FAIL ends the run with 1. A missing tool fails under CI (CI=true),
# elsewhere exits 77 (skipped).
set -u
build=$1 out=$2
pass() { printf "PASS: %s\n" "$1"; }
fail() { printf "FAIL: %s\n" "$1"; exit 1; }
check() { what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }
for tool in cpack lintian dpkg-deb dpkg-shlibdeps file desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "missing $tool"
    [ "${CI:-}" = true ] && exit 1
    exit 77
  fi
done
rm -rf "$out" && mkdir -p "$out" && out=$(cd "$out" && pwd)

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || tail -n 20 "$out/cpack.log"
deb=$(ls "$out"/glyvant_*_*.deb 2>/dev/null | head -n 1)
check "cpack makes the package" [ -n "$deb" ]
check "the package is named glyvant_VERSION_ARCH.deb" sh -c 'case $(basename "$1") in glyvant_[0-9]*_*.deb) ;; *) exit 1 ;; esac' - "$deb"
lintian --fail-on error,warning --info "$deb" >"$out/lintian.txt" 2>&1
status=$?
cat "$out/lintian.txt"
check "lintian finds no error and no warning" [ "$status" = 0 ]

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./||' >"$out/contents.txt"
expected="usr/bin/glyvant usr/lib/glyvant/glyvant usr/lib/glyvant/glyvant.hlp usr/bin/fontnames
  usr/share/applications/glyvant.desktop usr/share/metainfo/org.glyvant.glyvant.metainfo.xml
  usr/share/man/man1/glyvant.1.gz usr/share/man/man1/fontnames.1.gz
  usr/share/icons/hicolor/scalable/apps/glyvant.svg usr/share/icons/hicolor/64x64/apps/glyvant.png
  usr/share/doc/glyvant/copyright usr/share/doc/glyvant/changelog.gz"
if [ -x "$build/bin/glyvant-fonts" ]; then
  expected="$expected usr/bin/glyvant-fonts usr/lib/glyvant/glyvant-fonts
    usr/share/applications/glyvant-fonts.desktop usr/share/man/man1/glyvant-fonts.1.gz"
fi
for f in $expected; do
  check "the package holds $f" grep -qx "$f" "$out/contents.txt"
done
check "no install record is packaged" sh -c '! grep -q "lib/glyvant/installed" "$1"' - "$out/contents.txt"

dpkg-deb -x "$deb" "$out/root"
for entry in "$out"/root/usr/share/applications/*.desktop; do
  check "$(basename "$entry") is valid" desktop-file-validate "$entry"
done
check "the menu entry starts glyvant on the PATH with the file handed over" \
  grep -qx "Exec=glyvant %f" "$out/root/usr/share/applications/glyvant.desktop"
check "the metainfo is valid" appstreamcli validate --no-net "$out/root/usr/share/metainfo/org.glyvant.glyvant.metainfo.xml"

depends=$(dpkg-deb -f "$deb" Depends) recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Depends: $depends"
echo "Recommends: $recommends"
for pkg in libc6 libfreetype6 libfontconfig1 libstdc++6 libsdl2-2.0-0 fonts-liberation2; do
  check "the package depends on $pkg" sh -c 'echo "$1" | tr "," "\n" | grep -q "^ *$2\( \|$\)"' - "$depends" "$pkg"
done
for pkg in xfonts-75dpi xfonts-100dpi; do
  check "the package recommends $pkg" sh -c 'echo "$1" | tr "," "\n" | grep -q "^ *$2\( \|$\)"' - "$recommends" "$pkg"
done
check "the packaged glyvant answers --version without a display" sh -c \
  'env -u DISPLAY -u WAYLAND_DISPLAY "$1" --version | grep -q "^glyvant [0-9]"' - "$out/root/usr/bin/glyvant"
echo "all steps passed"
