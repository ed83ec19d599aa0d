#!/usr/bin/env bash
# The layer check on small source trees of its own: each case writes a tree (three layers, lowest first:
# low, mid, high), runs cmake/CheckLayers.cmake over it and expects it to pass or to fail with a given
# message. Usage: run-layer-check-test.sh CMAKE CHECK_SCRIPT
set -u
cmake="$1"
check="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

# case NAME EXPECTED_RC EXPECTED_OUTPUT_REGEX EXCEPTIONS FILE=CONTENT...
# CONTENT's "\n" become line breaks; EXPECTED_OUTPUT_REGEX may be empty.
case_() {
    local name="$1" want_rc="$2" want_text="$3" exceptions="$4"
    shift 4
    local tree="$work/$name"
    mkdir -p "$tree/src/low" "$tree/src/mid" "$tree/src/high" "$tree/cmake"
    printf 'low\n# a comment\nmid\nhigh\n' >"$tree/cmake/Layers.txt"
    printf '%b' "$exceptions" >"$tree/cmake/LayerExceptions.txt"
    local spec path
    for spec in "$@"; do
        path="${spec%%=*}"
        mkdir -p "$(dirname "$tree/src/$path")"
        printf '%b' "${spec#*=}" >"$tree/src/$path"
    done
    local out rc
    out=$("$cmake" -DSOURCE_DIR="$tree" -DSTAMP="$tree/stamp" -P "$check" 2>&1)
    rc=$?
    [ "$rc" -ne 0 ] && rc=1
    if [ "$rc" -ne "$want_rc" ]; then
        echo "FAILED $name: exit $rc, expected $want_rc"; echo "$out"; failed=1; return
    fi
    if [ -n "$want_text" ] && ! grep -Eq "$want_text" <<<"$out"; then
        echo "FAILED $name: output does not match /$want_text/"; echo "$out"; failed=1; return
    fi
    if [ "$want_rc" -eq 0 ] && [ ! -f "$tree/stamp" ]; then
        echo "FAILED $name: passed without writing its stamp"; failed=1; return
    fi
    if [ "$want_rc" -ne 0 ] && [ -f "$tree/stamp" ]; then
        echo "FAILED $name: failed but wrote its stamp"; failed=1; return
    fi
    echo "ok $name"
}

# Same layer, downward, relative and system includes pass; what src/ does not hold is not checked.
case_ downward 0 "" "" \
    'low/a/A.h=#pragma once\n' \
    'mid/M.h=#pragma once\n#include "low/a/A.h"\n#include <vector>\n#include "generated/BuildPaths.h"\n' \
    'mid/sub/N.cpp=#include "../M.h"\n#include "N2.h"\n' 'mid/sub/N2.h=#pragma once\n' \
    'high/H.cpp=#include "mid/M.h"\n  #  include "low/a/A.h"\n'
# An upward include fails with the file, its line and both layers.
case_ upward 1 "src/low/a/A.cpp:3: layer 'low' includes \"high/H.h\" of layer 'high', which is above it" "" \
    'low/a/A.cpp=// the first line\n#include "low/a/A.h"\n#include "high/H.h"\n' 'low/a/A.h=#pragma once\n' \
    'high/H.h=#pragma once\n'
# A relative include is resolved to the layer of the file it reaches.
case_ upward-relative 1 "src/mid/M.h:1: layer 'mid' includes \"../high/H.h\" of layer 'high'" "" \
    'mid/M.h=#include "../high/H.h"\n' 'high/H.h=#pragma once\n'
# Every upward include is named, not only the first one.
case_ all-named 1 "src/low/B.h:2: .*high.*" "" \
    'low/A.h=#include "mid/M.h"\n' 'low/B.h=#pragma once\n#include "high/H.h"\n' \
    'mid/M.h=#pragma once\n' 'high/H.h=#pragma once\n'
case_ all-named-first 1 "src/low/A.h:1: layer 'low' includes \"mid/M.h\"" "" \
    'low/A.h=#include "mid/M.h"\n' 'low/B.h=#pragma once\n#include "high/H.h"\n' \
    'mid/M.h=#pragma once\n' 'high/H.h=#pragma once\n'
# A listed exception passes; the same include from another file still fails.
case_ listed 0 "" "# tolerated\nsrc/low/A.h: high/H.h\n" \
    'low/A.h=#include "high/H.h"\n' 'high/H.h=#pragma once\n'
case_ listed-other-file 1 "src/low/B.h:1: layer 'low' includes \"high/H.h\"" "src/low/A.h: high/H.h\n" \
    'low/A.h=#include "high/H.h"\n' 'low/B.h=#include "high/H.h"\n' 'high/H.h=#pragma once\n'
# An exception that no longer occurs is reported, and the check still passes.
case_ stale-exception 0 "exception \"src/low/A.h: high/H.h\" no longer occurs" "src/low/A.h: high/H.h\n" \
    'low/A.h=#pragma once\n' 'high/H.h=#pragma once\n'
# A top folder in no layer fails, so a new folder is placed before it is used.
case_ unplaced-folder 1 "src/extra/: the folder is in no layer" "" \
    'extra/E.h=#pragma once\n' 'low/A.h=#pragma once\n'

exit $failed
