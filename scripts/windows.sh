#!/usr/bin/env bash
# Cross-builds orvena.exe for 64-bit Windows with Debian's MinGW-w64, freeglut linked in
# statically from Debian's own freeglut source, and packs orvena-VERSION-win64.zip; with
# --test it then runs the Windows program's tests under Wine (CTest label wine).
#   scripts/windows.sh [--test] [BUILD_DIR]        (BUILD_DIR: build-windows)
# In BUILD_DIR: apt/ (the apt configuration that finds freeglut's and GLEW's sources),
# freeglut-cache/ and glew-cache/ (their sources and static libraries, built once), glm/ (GLM's
# headers and CMake package), host/ (the key list for README.txt,
# built for this machine), exe/ (the program and the zip) and wine-tests/ (the tests, built
# for this machine). Nothing outside it changes: no apt source is added to the system.
set -euo pipefail
cd "$(dirname "$0")/.."

run_tests=false
if [ "${1:-}" = --test ]; then
    run_tests=true
    shift
fi
[ $# -le 1 ] || { echo "usage: $0 [--test] [BUILD_DIR]" >&2; exit 2; }
build=$(mkdir -p "${1:-build-windows}" && cd "${1:-build-windows}" && pwd)

source scripts/setup.sh
source scripts/host-mirror.sh
if $run_tests; then
    ensure_packages "${WINDOWS_PACKAGES[@]}" "${WINE_TEST_PACKAGES[@]}"
else
    ensure_packages "${WINDOWS_PACKAGES[@]}"
fi
toolchain=$PWD/cmake/mingw-w64-x86_64.cmake
start=$SECONDS

# apt-get source needs a deb-src entry: one of this build's own, for the mirror and suite that
# the host's own sources name, with their keyring, and lists and a cache beside it. apt reads
# and writes nothing of the system's own configuration and state for it, and needs no root.
apt_dir=$build/apt
apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d" -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1"
    -o "APT::Sandbox::User=$(id -un)")
apt_source_entry() {
    local mirror suite keyring
    read -r mirror suite keyring < <(host_source) || true
    [ -n "${mirror:-}" ] || { echo "windows: no Debian mirror in the apt sources" >&2; exit 1; }
    local options=""
    [ "$keyring" = - ] || options="[signed-by=$keyring] "
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    echo "deb-src ${options}$mirror $suite main" >"$apt_dir/sources.list"
    apt-get "${apt_options[@]}" update -qq >"$apt_dir/update.log" 2>&1 || {
        tail -n 5 "$apt_dir/update.log" >&2
        exit 1
    }
}

# A static library built for Windows from Debian's own source package, once: the cache is kept
# while its stamp names the source version that apt offers.
#   from_debian_source PACKAGE CMAKE_FOLDER TARGET [cmake option...]
# leaves it installed in $build/PACKAGE-cache/install.
from_debian_source() {
    local package=$1 folder=$2 target=$3
    shift 3
    local cache=$build/$package-cache
    local version
    version=$(apt-cache "${apt_options[@]}" showsrc "$package" | sed -n 's/^Version: //p' | head -n 1)
    if [ -f "$cache/stamp" ] && [ "$(cat "$cache/stamp")" = "$version" ]; then
        echo "windows: $package $version from the cache" >&2
        return 0
    fi
    echo "windows: building $package $version for Windows" >&2
    rm -rf "$cache"
    mkdir -p "$cache/source"
    (cd "$cache/source" &&
        apt-get "${apt_options[@]}" source -qq "$package=$version" >"$cache/source.log" 2>&1) || {
        tail -n 5 "$cache/source.log" >&2
        exit 1
    }
    local src
    src=$(find "$cache/source" -mindepth 1 -maxdepth 1 -type d -name "$package-*")
    # Paths in what the compiler writes are relative to the source, so that the folder of the
    # build leaves no trace in the program.
    cmake -S "$src/$folder" -B "$cache/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$cache/install" \
        -DCMAKE_C_FLAGS="-ffile-prefix-map=$src/=" "$@" >"$cache/configure.log"
    nice cmake --build "$cache/build" --target "$target" >"$cache/build.log"
    cmake --install "$cache/build" >/dev/null
    echo "$version" >"$cache/stamp"
}
apt_source_entry
# freeglut without its demos, and GLEW, which loads the entry points past OpenGL 1.1 that
# opengl32.dll does not export, both static.
from_debian_source freeglut . freeglut_static -DFREEGLUT_BUILD_DEMOS=OFF \
    -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON
freeglut_lib=$build/freeglut-cache/install/lib/libfreeglut_static.a
from_debian_source glew build/cmake glew_s -DBUILD_UTILS=OFF -DBUILD_SHARED_LIBS=OFF
glew_prefix=$build/glew-cache/install

# GLM is headers alone, which the cross build takes from Debian's libglm-dev: its CMake package,
# copied into a prefix of this build's own where the include folder holds GLM's headers alone,
# since the machine's /usr/include would give the Windows build Linux's C library headers.
glm_prefix=$build/glm
mkdir -p "$glm_prefix/include" "$glm_prefix/share/cmake"
ln -sfn /usr/include/glm "$glm_prefix/include/glm"
rm -rf "$glm_prefix/share/cmake/glm"
cp -r /usr/share/cmake/glm "$glm_prefix/share/cmake/glm"

# The list of keys for README.txt, from a build of the key list for this machine.
cmake -S . -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVENA_BUILD_TESTS=OFF >/dev/null
nice cmake --build "$build/host" --target orvena_key_list >/dev/null

# The zip's entries take the commit's time, as the Debian package's do.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
cmake -S . -B "$build/exe" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DORVENA_BUILD_TESTS=OFF \
    -DGLUT_INCLUDE_DIR="$build/freeglut-cache/install/include" \
    -DGLUT_glut_LIBRARY_RELEASE="$freeglut_lib" \
    -DGLEW_USE_STATIC_LIBS=ON -DGLEW_INCLUDE_DIR="$glew_prefix/include" \
    -DGLEW_STATIC_LIBRARY_RELEASE="$glew_prefix/lib/libglew32.a" \
    -Dglm_DIR="$glm_prefix/share/cmake/glm" \
    -DORVENA_HOST_KEY_LIST="$build/host/orvena_key_list" >/dev/null
nice cmake --build "$build/exe"
(cd "$build/exe" && cpack >/dev/null)
exe=$build/exe/orvena.exe
zip=$(ls "$build"/exe/orvena-*-win64.zip)
echo "windows: $exe and $zip made in $((SECONDS - start)) s" >&2
$run_tests || exit 0

# The tests run here, on this machine's own build of the test harness, and start the .exe
# under Wine.
tests_start=$SECONDS
cmake -S . -B "$build/wine-tests" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DORVENA_BUILD_TESTS=ON -DORVENA_GL_DRIVERS=llvmpipe \
    -DORVENA_WINDOWS_EXE="$exe" >/dev/null
nice cmake --build "$build/wine-tests" --target wine_tests
status=0
ctest --test-dir "$build/wine-tests" -L wine --output-on-failure -j2 || status=$?
echo "windows: Wine tests took $((SECONDS - tests_start)) s; the whole step $((SECONDS - start)) s" >&2
exit "$status"
