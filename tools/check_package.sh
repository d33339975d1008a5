#!/bin/sh
# Checks a built Debian package: that it holds the programs, the data file, the desktop entry,
# the MIME type, the icon, the manual pages and the copyright, and that lintian finds no
# error in it. Usage: tools/check_package.sh PACKAGE.deb
set -eu
deb="$1"
contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
missing=""
for path in ./usr/bin/quoredit ./usr/bin/quoredit-replay ./usr/bin/quortool \
    ./usr/share/quoredit/quoredit.dat ./usr/share/applications/quoredit.desktop \
    ./usr/share/mime/packages/quoredit.xml ./usr/share/icons/hicolor/scalable/apps/quoredit.svg \
    ./usr/share/man/man1/quoredit.1.gz ./usr/share/man/man1/quortool.1.gz \
    ./usr/share/doc/quoredit/copyright; do
    echo "$contents" | grep -qx "$path" || missing="$missing $path"
done
if [ -n "$missing" ]; then
    echo "$deb lacks:$missing"
    exit 1
fi
# Errors fail the check; warnings and notes are shown for whoever reads the log.
report=$(lintian "$deb" 2>&1 | grep -v 'running with root privileges' || true)
[ -n "$report" ] && echo "$report"
if echo "$report" | grep -q '^E:'; then
    echo "lintian reports errors in $deb"
    exit 1
fi
echo "$deb: contents complete, no lintian errors"
