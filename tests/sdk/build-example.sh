#!/usr/bin/env bash
# Installs the SDK of a build into a fresh prefix and builds the example against it, as an adopter
# does: through find_package and nothing else of this tree.
# Usage: build-example.sh [--check-headers <C++ compiler>] <build dir> <example source dir> <work dir>
#                         [cmake arguments for the example...]
# --check-headers also compiles each installed header alone (the same headers on every platform).
# Leaves the prefix in <work dir>/prefix and the example's build in <work dir>/build.
set -euo pipefail
compiler=""
if [ "${1:-}" = --check-headers ]; then
  compiler=$2
  shift 2
fi
build=$1 example=$2 work=$3
shift 3
fail() { echo "build-example: $*" >&2; exit 1; }

rm -rf "$work"
prefix="$work/prefix"
cmake --install "$build" --component sdk --prefix "$prefix" >/dev/null
package="$prefix/lib/cmake/AnchorDemo"
for file in AnchorDemoConfig.cmake AnchorDemoConfigVersion.cmake AnchorDemoTargets.cmake FormCompiler.cmake; do
  [ -f "$package/$file" ] || fail "the package lacks $file"
done
headers="$prefix/include/AnchorDemo"
# Toolkit types stay in their platform: no installed header names Qt or the Windows headers.
if grep -rlE '#include <(Q[A-Za-z]+|windows\.h)>' "$headers"; then
  fail "an installed header includes a toolkit header"
fi
# Each public header compiles on its own against the prefix: none needs a header left inside.
if [ -n "$compiler" ]; then
  count=0
  while IFS= read -r -d '' header; do
    echo "#include \"${header#"$headers"/}\"" | "$compiler" -std=c++20 -fsyntax-only -I "$headers" -x c++ - ||
      fail "${header#"$headers"/} does not compile alone against the installed headers"
    count=$((count + 1))
  done < <(find "$headers" -name '*.h' -print0)
  echo "installed: $count public headers, each compiling alone"
fi

cmake -S "$example" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$work/configure.log" ||
  { cat "$work/configure.log"; fail "the example does not configure against the SDK"; }
cmake --build "$work/build" -j2 || fail "the example does not build against the SDK"
echo "built: the example against $prefix"
