#!/usr/bin/env bash
# Builds the third-party libraries of the web build with emscripten, from Debian's source
# packages (apt-get source, with a private deb-src list, so nothing else is downloaded).
#   scripts/web-deps.sh DIR [LIBRARY...]
# Sources go to DIR/src, headers and static libraries to DIR/prefix. A library that is already
# built (DIR/stamps/NAME) is kept, so a second run costs nothing. Without LIBRARY, all of them.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 DIR [LIBRARY...]" >&2; exit 2; }
mkdir -p "$1"
dir=$(cd "$1" && pwd)
src=$dir/src
prefix=$dir/prefix
stamps=$dir/stamps
mkdir -p "$src" "$prefix/include" "$prefix/lib" "$stamps"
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

aptUpdate() {
  [ -f "$dir/apt/updated" ] && return
  mkdir -p "$dir/apt/lists/partial" "$dir/apt/cache/archives/partial"
  echo "deb-src http://deb.debian.org/debian $(suite) main" >"$dir/apt/sources.list"
  apt-get "${apt[@]}" update >&2
  touch "$dir/apt/updated"
}

# Unpacks Debian's source package NAME (with its patches) once; prints its folder.
fetch() {
  local name=$1
  if ! compgen -G "$src/$name/*/debian" >/dev/null; then
    aptUpdate
    rm -rf "${src:?}/$name"
    mkdir -p "$src/$name"
    (cd "$src/$name" && apt-get "${apt[@]}" source "$name" >&2)
  fi
  local d
  d=$(compgen -G "$src/$name/*/debian")
  dirname "$d"
}

# A CMake project built with emscripten and installed into the prefix.
cmakeBuild() {
  local from=$1 name=$2
  shift 2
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
  em++ "${opt[@]}" -std=c++17 -c "$from/src/pugixml.cpp" -o "$dir/build/pugixml/pugixml.o"
  emar rcs "$prefix/lib/libpugixml.a" "$dir/build/pugixml/pugixml.o"
  cp "$from/src/pugixml.hpp" "$from/src/pugiconfig.hpp" "$prefix/include/"
}

all=(pugixml)
wanted=("${@:2}")
[ ${#wanted[@]} -gt 0 ] || wanted=("${all[@]}")
for lib in "${wanted[@]}"; do
  [ -f "$stamps/$lib" ] && continue
  echo "web-deps: building $lib" >&2
  "build_$lib"
  touch "$stamps/$lib"
done
