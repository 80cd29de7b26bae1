#!/usr/bin/env bash
# The resources of orvena.exe, read from Linux with icoutils: the icon named GLUT_ICON, whose
# pictures decode at 16 to 256 pixels, and the version information, whose strings name the
# project's version and LICENSE's copyright line.
#   check_resources.sh ORVENA_EXE VERSION LICENSE
set -euo pipefail
exe=$1 version=$2 license=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
expect() {
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL: $what"
        failures=$((failures + 1))
    fi
}

wrestool -l "$exe"
expect "an icon group named GLUT_ICON" grep -q "type=14 --name='GLUT_ICON'" <(wrestool -l "$exe")

# The group with its pictures, as an icon file, and each picture decoded into a PNG.
wrestool -x --type=14 --name=GLUT_ICON -o "$work/orvena.ico" "$exe"
(cd "$work" && icotool -x orvena.ico)
for size in 16 32 48 64 128 256; do
    picture=$(ls "$work"/orvena_*_"${size}x${size}x32.png" 2>/dev/null | head -n 1)
    expect "a ${size} x ${size} picture that decodes" \
        grep -q "PNG image data, $size x $size, 8-bit/color RGBA" <(file "${picture:-/dev/null}")
done

# The strings of the version information, UTF-16 in the file: each name, then its value.
wrestool -x --raw --type=version "$exe" >"$work/version.bin"
strings -el "$work/version.bin" >"$work/version.txt"
cat "$work/version.txt"
value_of() { grep -A1 -x "$1" "$work/version.txt" | tail -n 1; }
copyright=$(grep -m1 '^Copyright ' "$license")
expect "ProductName is Orvena" test "$(value_of ProductName)" = Orvena
expect "ProductVersion is $version" test "$(value_of ProductVersion)" = "$version"
expect "FileVersion is $version" test "$(value_of FileVersion)" = "$version"
expect "LegalCopyright is LICENSE's \"$copyright\"" test "$(value_of LegalCopyright)" = "$copyright"
expect "OriginalFilename is orvena.exe" test "$(value_of OriginalFilename)" = orvena.exe
expect "FileDescription says what Orvena is" grep -q "^Orvena, a demo of where a light" \
    <(value_of FileDescription)

[ "$failures" -eq 0 ]
