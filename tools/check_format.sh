#!/bin/sh
# Checks that every C++ source of the project is laid out as .clang-format says; prints each
# place that differs and fails when there is one. `clang-format -i FILE` lays a file out.
cd "$(dirname "$0")/.." || exit 2
command -v "${CLANG_FORMAT:-clang-format}" >/dev/null || {
    echo "clang-format is not installed (make deps installs it)"
    exit 2
}
find src app tools tests bench fuzz -path fuzz/corpus -prune -o \
    \( -name '*.cpp' -o -name '*.h' \) -print | sort |
    xargs "${CLANG_FORMAT:-clang-format}" --dry-run -Werror
