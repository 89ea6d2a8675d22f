#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR, checks the installed layout and
# the desktop entry, starts the installed program through PREFIX/bin/prognova
# on Xvfb (scripts/xsmoke.sh) and checks that nothing was written into the
# program folder.
# Usage: scripts/installcheck.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR=$dest cmake --install "$build" --prefix /usr >/dev/null
prefix=$dest/usr
folder=$prefix/lib/prognova

fail() { echo "installcheck: $*" >&2; exit 1; }
[ "$(readlink "$prefix/bin/prognova")" = ../lib/prognova/prognova ] || fail "bin/prognova does not link to the program"
for file in prognova libPigskan.so GRXStructure.txt GRXSchedule.qzs GRXNames.qzn MAIN-DTA.NEW Pigskan.rcc; do
  [ -f "$folder/$file" ] || fail "$file is not in lib/prognova"
done
icons=$prefix/share/icons/hicolor
[ -f "$icons/scalable/apps/prognova.svg" ] || fail "the scalable icon is not installed"
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$icons/${size}x${size}/apps/prognova.png" ] || fail "the ${size}px icon is not installed"
done
entry=$prefix/share/applications/prognova.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -qx 'Exec=/usr/bin/prognova' "$entry" || fail "the desktop entry does not start /usr/bin/prognova"
grep -qx 'Icon=prognova' "$entry" || fail "the desktop entry does not name the icon"

# Every file of the program folder, its size, time and contents.
listing() { (cd "$folder" && find . -printf '%p %s %T@\n' | sort && find . -type f -exec sha256sum {} + | sort); }
before=$(listing)
scripts/xsmoke.sh "$prefix"
[ "$before" = "$(listing)" ] || fail "the program wrote into its folder"
echo "installcheck: ok"
