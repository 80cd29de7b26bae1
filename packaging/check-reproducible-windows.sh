#!/usr/bin/env bash
# Builds the Windows program of the current commit twice, from two clones in two folders of
# different names, and checks that the two orvena.exe files and the two zips are byte for byte
# the same; on a difference it names the zip's entries that differ.
#   packaging/check-reproducible-windows.sh
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# build_windows FOLDER: a clean clone of HEAD, with the Windows program and its zip built in it.
build_windows() {
    local dir=$1
    git clone -q --no-local . "$dir"
    "$dir/scripts/windows.sh" "$dir/build-windows" >"$dir.log" 2>&1 || {
        tail -n 20 "$dir.log" >&2
        return 1
    }
}

build_windows "$work/a"
build_windows "$work/build-in-a-longer-folder-name"
first=$work/a/build-windows/exe
second=$work/build-in-a-longer-folder-name/build-windows/exe
sha256sum "$first"/orvena.exe "$first"/orvena-*-win64.zip "$second"/orvena.exe \
    "$second"/orvena-*-win64.zip
if cmp -s "$first/orvena.exe" "$second/orvena.exe" &&
    cmp -s "$first"/orvena-*-win64.zip "$second"/orvena-*-win64.zip; then
    echo "ok: two builds of $(git rev-parse --short HEAD) give the same orvena.exe and zip"
    exit 0
fi
echo "FAIL: the two Windows builds differ; the zips' entries, first build then second:" >&2
for dir in "$first" "$second"; do
    unzip -Z -T "$dir"/orvena-*-win64.zip | grep -v '^Archive' >&2 || true
    (cd "$dir" && sha256sum orvena.exe) >&2
done
exit 1
