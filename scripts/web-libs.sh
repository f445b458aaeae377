#!/usr/bin/env bash
# Builds the C libraries the engine links (zlib, libpng, libjpeg-turbo, libdeflate)
# for WebAssembly with emcc, from Debian's own source packages: the same versions
# the desktop build links, so the page decodes every picture as the window does.
# emscripten's own ports download their sources and cannot be used here.
#
# Usage: scripts/web-libs.sh PREFIX
# Installs PREFIX/include and PREFIX/lib/*.a; does nothing when PREFIX/.done is
# there, so a rebuild of the game does not build them again.
set -euo pipefail
prefix=$(realpath -m "${1:?usage: web-libs.sh PREFIX}")
[ -f "$prefix/.done" ] && exit 0
jobs=${WEB_JOBS:-8}
work=$prefix/work
rm -rf "$work"
mkdir -p "$work" "$prefix/include" "$prefix/lib"

# Source entries for apt, made from the machine's own binary ones, in a folder of
# our own so the system's lists are left as they are.
apt=$work/apt
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed 's/^Types:.*$/Types: deb-src/' "$f" > "$apt/sources.list.d/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list > "$apt/sources.list.d/main.list"
fi
aptopts=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$apt/sources.list.d"
         -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt/cache" -o APT::Sandbox::User=root)
echo "web-libs: fetching the library sources (apt-get source)"
apt-get "${aptopts[@]}" -qq update
(cd "$work" && apt-get "${aptopts[@]}" -qq source zlib libpng1.6 libjpeg-turbo libdeflate >/dev/null)

cflags=(-O3 -DNDEBUG)
# Compiles the C files given after the library's name into PREFIX/lib/libNAME.a.
build_archive() {
  local name=$1 dir=$2
  shift 2
  local objs=() c o running=0
  mkdir -p "$work/obj-$name"
  for c in "$@"; do
    o="$work/obj-$name/$(basename "${c%.c}").o"
    objs+=("$o")
    emcc "${cflags[@]}" "-I$dir" "-I$prefix/include" -c "$dir/$c" -o "$o" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
  done
  wait
  for o in "${objs[@]}"; do [ -f "$o" ] || { echo "web-libs: $name did not compile" >&2; exit 1; }; done
  emar rcs "$prefix/lib/lib$name.a" "${objs[@]}"
}

echo "web-libs: zlib"
z=$(echo "$work"/zlib-*/)
cflags+=(-DHAVE_UNISTD_H -DHAVE_STDARG_H)  # what zlib's configure would find
build_archive z "$z" adler32.c compress.c crc32.c deflate.c gzclose.c gzlib.c gzread.c gzwrite.c \
  infback.c inffast.c inflate.c inftrees.c trees.c uncompr.c zutil.c
cp "$z/zlib.h" "$z/zconf.h" "$prefix/include/"

echo "web-libs: libpng"
p=$(echo "$work"/libpng1.6-*/)
cp "$p/scripts/pnglibconf.h.prebuilt" "$p/pnglibconf.h"
build_archive png "$p" png.c pngerror.c pngget.c pngmem.c pngpread.c pngread.c pngrio.c pngrtran.c \
  pngrutil.c pngset.c pngtrans.c pngwio.c pngwrite.c pngwtran.c pngwutil.c
cp "$p/png.h" "$p/pngconf.h" "$p/pnglibconf.h" "$prefix/include/"

echo "web-libs: libdeflate"
d=$(echo "$work"/libdeflate-*/)
build_archive deflate "$d" lib/adler32.c lib/crc32.c lib/deflate_compress.c lib/deflate_decompress.c \
  lib/gzip_compress.c lib/gzip_decompress.c lib/utils.c lib/zlib_compress.c lib/zlib_decompress.c
cp "$d/libdeflate.h" "$prefix/include/"

echo "web-libs: libjpeg-turbo"
j=$(echo "$work"/libjpeg-turbo-*/)
# CMake reads type sizes out of a test binary, which it cannot do with wasm:
# wasm32's sizes are given.
emcmake cmake -S "$j" -B "$work/jpeg-build" -DCMAKE_BUILD_TYPE=Release -DWITH_SIMD=0 -DENABLE_SHARED=0 \
  -DWITH_TURBOJPEG=0 -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE -DUNSIGNED_LONG=4 -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build "$work/jpeg-build" -j"$jobs" --target jpeg-static >/dev/null
cp "$work/jpeg-build/libjpeg.a" "$prefix/lib/"
cp "$j/jpeglib.h" "$j/jmorecfg.h" "$j/jerror.h" "$work/jpeg-build/jconfig.h" "$prefix/include/"

rm -rf "$work"
touch "$prefix/.done"
echo "web-libs: done in $prefix"
