#!/bin/sh
# Validates the desktop entry and the AppStream metadata as installed under
# the prefix given as the only argument, e.g.
#   cmake --install build --prefix /tmp/inst && data/validate.sh /tmp/inst
set -eu

if [ $# -ne 1 ]; then
    echo "usage: $0 <install prefix>" >&2
    exit 2
fi
prefix=$1
id=org.orvanel.Tavrin
share=$prefix/share

for file in "$share/applications/$id.desktop" \
            "$share/icons/hicolor/scalable/apps/$id.svg" \
            "$share/metainfo/$id.metainfo.xml"; do
    if [ ! -f "$file" ]; then
        echo "missing: $file" >&2
        exit 1
    fi
done

desktop-file-validate "$share/applications/$id.desktop"
# --no-net: the homepage is not reachable from CI, and the checks that matter
# here are about the file itself.
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
# The same tool checks that the metadata, the launcher and the icon belong
# together once installed.
appstreamcli validate-tree --no-net "$prefix"
echo "desktop integration files are valid"
