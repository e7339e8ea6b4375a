#!/usr/bin/env bash
# Builds the third-party libraries of the web build with emscripten, from Debian's source
# packages (apt-get source, with a private deb-src list, so nothing else is downloaded).
#   scripts/web-deps.sh DIR
# Sources go to DIR/src, headers and static libraries to DIR/prefix. A library already built by
# the same recipe (DIR/stamps/NAME holds a hash of its build function) is kept, so a second run
# costs nothing.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 DIR" >&2; exit 2; }
mkdir -p "$1"
dir=$(cd "$1" && pwd)
src=$dir/src
prefix=$dir/prefix
stamps=$dir/stamps
mkdir -p "$src" "$prefix/include" "$prefix/lib" "$stamps"
# Build folders that share DIR configure one after the other.
exec 9>"$dir/lock"
flock 9
export NODE_PATH=/usr/share/nodejs
jobs=${NEKONIWA_JOBS:-4}
opt=(-O2)

apt=(-o "Dir::Etc::SourceList=$dir/apt/sources.list" -o Dir::Etc::SourceParts=/nonexistent
  -o "Dir::State::Lists=$dir/apt/lists" -o "Dir::Cache=$dir/apt/cache" -q)

# The Debian release the machine runs, for the deb-src line.
suite() {
  . /etc/os-release
  echo "${VERSION_CODENAME:-bookworm}"
}

# Once a run, before the first download: the index names the versions the mirror has now. The
# downloads run in command substitutions, so the run's note is a file ($$ is this script's
# process in them too).
updated=$dir/apt/updated-$$
trap 'rm -f "$updated"' EXIT
aptUpdate() {
  [ -f "$updated" ] && return
  mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial"
  echo "deb-src http://deb.debian.org/debian $(suite) main" >"$dir/apt/sources.list"
  apt-get "${apt[@]}" update >&2
  touch "$updated"
}

# Unpacks Debian's source package NAME (with its patches) once; prints its folder. The folder
# is noted only when the unpacking is complete, so an interrupted one starts again.
fetch() {
  local name=$1 unpacked=$src/$1.unpacked
  if [ ! -f "$unpacked" ]; then
    aptUpdate
    rm -rf "${src:?}/$name"
    mkdir -p "$src/$name"
    (cd "$src/$name" && apt-get "${apt[@]}" source "$name" >&2)
    dirname "$(compgen -G "$src/$name/*/debian")" >"$unpacked"
  fi
  cat "$unpacked"
}

# Debian's source package NAME, a CMake project, built with emscripten into the prefix.
cmakeBuild() {
  local name=$1 from
  shift
  from=$(fetch "$name")
  rm -rf "${dir:?}/build/$name"
  emcmake cmake -S "$from" -B "$dir/build/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS="${opt[*]}" -DCMAKE_CXX_FLAGS="${opt[*]}" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >&2
  cmake --build "$dir/build/$name" -j "$jobs" >&2
  cmake --install "$dir/build/$name" >&2
}

build_pugixml() {
  local from
  from=$(fetch pugixml)
  mkdir -p "$dir/build/pugixml"
  em++ -Os -std=c++17 -c "$from/src/pugixml.cpp" -o "$dir/build/pugixml/pugixml.o"
  emar rcs "$prefix/lib/libpugixml.a" "$dir/build/pugixml/pugixml.o"
  cp "$from/src/pugixml.hpp" "$from/src/pugiconfig.hpp" "$prefix/include/"
}

# The amalgamation is made by the source tree's own (native) tools, then compiled for the web.
# One thread: the game's store is used from the main thread only, and wasm has no threads here.
# What the store does not use is left out, to make the module smaller: the parser and keyword
# table are generated with the same options, so that the omitted statements are gone from them
# too. Kept: triggers, views and the other statements a save file's schema may hold, the
# pragma_table_info() table function (virtual tables) and WAL. Compiled for size: a flush writes
# a few rows.
build_sqlite3() {
  local from b=$dir/build/sqlite3
  local options=(-DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE
    -DSQLITE_OMIT_PROGRESS_CALLBACK -DSQLITE_OMIT_COMPLETE -DSQLITE_OMIT_DECLTYPE
    -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_JSON -DSQLITE_OMIT_DATETIME_FUNCS
    -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_GET_TABLE
    -DSQLITE_OMIT_COMPILEOPTION_DIAGS -DSQLITE_OMIT_INCRBLOB -DSQLITE_OMIT_INTROSPECTION_PRAGMAS
    -DSQLITE_OMIT_WINDOWFUNC -DSQLITE_OMIT_ALTERTABLE -DSQLITE_OMIT_EXPLAIN -DSQLITE_OMIT_ANALYZE
    -DSQLITE_OMIT_REINDEX)
  from=$(fetch sqlite3)
  # Generated files of another recipe would be kept by make.
  rm -rf "$b"
  mkdir -p "$b"
  # The generators are native programs, whatever compiler the calling build uses.
  (cd "$b" && CC=cc CFLAGS="${options[*]}" "$from/configure" >&2 && make -j "$jobs" sqlite3.c >&2)
  emcc -Os "${options[@]}" -c "$b/sqlite3.c" -o "$b/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$prefix/include/"
}

build_freetype() {
  cmakeBuild freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_libsdl2() {
  cmakeBuild libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
}

# PNG through the bundled stb_image (load) and miniz (save): no libpng needed.
build_libsdl2_image() {
  cmakeBuild libsdl2-image -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
    -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}

# Shaping places Latin glyphs with the fonts' kerning, as the desktop's SDL2_ttf does.
build_harfbuzz() {
  cmakeBuild harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_UTILS=OFF \
    -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
}

build_libsdl2_ttf() {
  cmakeBuild libsdl2-ttf -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
}

# A folder kept across clones (NEKONIWA_WEB_DEPS) outlives an upgrade of emscripten: every
# library is built again by a new one. A folder without the note was built by this machine's.
compiler=$(emcc --version | head -n 1)
if [ -f "$stamps/emcc" ] && [ "$(cat "$stamps/emcc")" != "$compiler" ]; then
  echo "web-deps: emscripten changed; building every library again" >&2
  rm -f "$stamps"/*
fi
echo "$compiler" >"$stamps/emcc"
for lib in pugixml sqlite3 freetype libsdl2 libsdl2_image harfbuzz libsdl2_ttf; do
  recipe=$({ declare -f "build_$lib" cmakeBuild; echo "${opt[*]}"; } | sha1sum | cut -d' ' -f1)
  [ "$(cat "$stamps/$lib" 2>/dev/null)" = "$recipe" ] && continue
  echo "web-deps: building $lib" >&2
  started=$SECONDS
  "build_$lib"
  echo "$recipe" >"$stamps/$lib"
  echo "web-deps: built $lib in $((SECONDS - started)) s" >&2
done
