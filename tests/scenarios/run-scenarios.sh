#!/usr/bin/env bash
# Runs every scripted headless scenario: each NAME.script in this folder runs in a fresh data folder;
# NAME.check (optional) is a bash snippet run afterwards with $DATA, $OUT (the run's stdout) and $WORK set.
# A script whose name starts with "fail-" must exit non-zero with the message in NAME.expect.
# A third argument runs only the scenario of that name (CTest runs each scenario as a test of its own).
set -u
game="$1"
# Checks that start the game again find it here.
export GAME="$game"
dir="$2"
status=0
passed=0
failed=0
scripts=("$dir"/*.script)
if [ $# -ge 3 ]; then
    scripts=("$dir/$3.script")
    if [ ! -f "${scripts[0]}" ]; then
        echo "no scenario named $3 in $dir"
        exit 1
    fi
fi
for script in "${scripts[@]}"; do
    name=$(basename "$script" .script)
    work=$(mktemp -d)
    DATA="$work/data"
    OUT="$work/out.txt"
    mkdir -p "$DATA"
    (cd "$work" && "$game" --headless --data-dir "$DATA" --cloud-dir "$work/cloud" --seed 1 \
        --start-time 2026-12-26T08:00:00Z --script "$script" >"$OUT" 2>"$work/err.txt")
    rc=$?
    ok=1
    if [[ "$name" == fail-* ]]; then
        expect=$(cat "$dir/$name.expect")
        if [ $rc -eq 0 ] || ! grep -qF "$expect" "$work/err.txt"; then ok=0; fi
    else
        [ $rc -eq 0 ] || ok=0
        if [ $ok -eq 1 ] && [ -f "$dir/$name.check" ]; then
            (cd "$work" && DATA="$DATA" OUT="$OUT" WORK="$work" bash -e "$dir/$name.check") || ok=0
        fi
    fi
    if [ $ok -eq 1 ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        status=1
        echo "FAILED: $name (exit $rc)"
        sed 's/^/  stdout: /' "$OUT" | tail -20
        sed 's/^/  stderr: /' "$work/err.txt" | tail -20
    fi
    rm -rf "$work"
done
echo "scenarios: $passed passed, $failed failed"
exit $status
