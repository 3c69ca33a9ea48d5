#!/bin/sh
# The Debian package of this build: cpack makes it, its dependencies are computed from the
# binaries, it holds the installed layout under /usr, and lintian finds no error in it.
# usage: package_deb.sh BUILD_FOLDER
set -u
build="$1"
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" >/dev/null || { echo "$tool missing"; exit 77; }
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAILED: $*"; exit 1; }
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; fail cpack; }
deb=$(ls "$tmp"/tiko101_*.deb) || fail "no package"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libqt6widgets6 libasound2 libc6 fonts-liberation2 fonts-liberation; do
  echo "$depends" | grep -Eq "(^|[ ,])$lib([ ,]|\$)" || fail "no dependency on $lib"
done
contents=$(dpkg-deb -c "$deb")
for f in ./usr/games/tiko101 ./usr/lib/games/tiko101/TIKO101 ./usr/bin/tikogrid ./usr/share/applications/tiko101.desktop \
  ./usr/share/metainfo/tiko101.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/tiko101.png \
  ./usr/share/icons/hicolor/scalable/apps/tiko101.svg ./usr/share/man/man6/tiko101.6.gz ./usr/share/doc/tiko101/copyright; do
  echo "$contents" | grep -q " $f\$" || fail "$f not in the package"
done
lintian "$deb" >"$tmp/lintian.log" 2>&1
cat "$tmp/lintian.log"
grep -q "^E:" "$tmp/lintian.log" && fail "lintian errors"
echo "package: all checks passed"
exit 0
