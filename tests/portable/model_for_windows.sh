#!/usr/bin/env bash
# The model is plain C++: it compiles for Windows (Debian's MinGW-w64 compiler) with every warning an
# error, so that nothing only POSIX systems have slips into it. Usage: model_for_windows.sh SOURCE_DIR
set -euo pipefail
source=$1
compiler=x86_64-w64-mingw32-g++-posix
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export compiler source out
ls "$source"/model/*.cpp | xargs -P "$(nproc)" -n 1 bash -c \
    '"$compiler" -std=c++20 -O2 -Wall -Wextra -Werror -I"$source" -c "$0" -o "$out/$(basename "$0").o"'
objects=$(ls "$out"/*.o | wc -l)
sources=$(ls "$source"/model/*.cpp | wc -l)
echo "model/: $objects of $sources files compiled for Windows x86-64"
[[ $objects -eq $sources ]]
