#!/bin/sh
# The Debian package of this build: cpack makes it, its dependencies are computed from the
# binaries, it holds the installed layout under /usr (its menu entry runs tiko101 from the PATH),
# its binaries are stripped of everything Debian strips, and lintian finds no error in it. With
# --hardened (an optimised build), its binaries are position-independent, bound at start, with
# fortified C library calls, and lintian finds nothing of the kind missing. Its copyright file
# and metainfo give the project's licence, MIT.
# usage: package_deb.sh BUILD_FOLDER [--hardened]
set -u
build="$1"
hardened="${2:-}"
for tool in cpack dpkg-deb dpkg-shlibdeps lintian readelf; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail cpack; }
deb=$(ls "$tmp"/tiko101_*.deb) || fail "no package"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libqt6printsupport6 libasound2 libc6 fonts-liberation2 fonts-liberation; do
  echo "$depends" | grep -Eq "(^|[ ,])$lib([ ,]|\$)" || fail "no dependency on $lib"
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/games/tiko101 ./usr/lib/games/tiko101/TIKO101 ./usr/bin/tikogrid ./usr/share/applications/tiko101.desktop \
  ./usr/share/metainfo/tiko101.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/tiko101.png \
  ./usr/share/icons/hicolor/scalable/apps/tiko101.svg ./usr/share/man/man6/tiko101.6.gz ./usr/share/doc/tiko101/copyright; do
  echo "$contents" | grep -q " $f\$" || fail "$f not in the package"
done
dpkg-deb -x "$deb" "$tmp/root"
grep -qx "Exec=tiko101" "$tmp/root/usr/share/applications/tiko101.desktop" || fail "the menu entry does not run tiko101"
# The project is MIT-licensed: Debian's name for that licence in the copyright file, SPDX's in
# the metainfo (whose own licence stays CC0-1.0).
grep -qx "License: Expat" "$tmp/root/usr/share/doc/tiko101/copyright" || fail "the copyright file does not give the MIT (Expat) licence"
grep -q "<project_license>MIT</project_license>" "$tmp/root/usr/share/metainfo/tiko101.metainfo.xml" || fail "the metainfo's project licence is not MIT"
grep -q "<metadata_license>CC0-1.0</metadata_license>" "$tmp/root/usr/share/metainfo/tiko101.metainfo.xml" || fail "the metainfo's own licence is not CC0-1.0"
for binary in usr/lib/games/tiko101/TIKO101 usr/bin/tikogrid; do
  sections=$(readelf -S -W "$tmp/root/$binary")
  echo "$sections" | grep -Eq " \.(symtab|comment|note) " && fail "$binary is not stripped"
  [ "$hardened" = --hardened ] || continue
  dynamic=$(readelf -d "$tmp/root/$binary")
  echo "$dynamic" | grep -q "(FLAGS) *BIND_NOW" || fail "$binary is not bound now"
  echo "$dynamic" | grep -q "(FLAGS_1) .*PIE" || fail "$binary is not a PIE"
  readelf -l -W "$tmp/root/$binary" | grep -q GNU_RELRO || fail "$binary has no read-only relocations"
  readelf --dyn-syms -W "$tmp/root/$binary" | grep -Eq " __[a-z]+_chk@" || fail "$binary calls no fortified function"
done
lintian -I --pedantic "$deb" >"$tmp/lintian.log" 2>&1
cat "$tmp/lintian.log"
grep -q "^E:" "$tmp/lintian.log" && fail "lintian errors"
grep -Eq "binary-has-unneeded-section|hardening-no-" "$tmp/lintian.log" && fail "lintian: stripping or hardening"
echo "package: all checks passed"
exit 0
