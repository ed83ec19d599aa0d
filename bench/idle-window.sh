#!/usr/bin/env bash
# The idle window's cost: the game in a real X window (an Xvfb of its own, no GPU, SDL's X11 driver) on a
# fresh data folder, played as a player does up to the first board (the consent accepted, the first dialog
# read, the quests window closed), where the tutorial's hand and its highlighted cells pulse and nothing
# else moves. After a few seconds to settle, the game process's processor time (user and system, from
# /proc) is read over the measured seconds, and its resident memory at the end. Several runs; the median
# is printed beside the machine's load.
#   bench/idle-window.sh BUILD/merge-game [RUNS=3] [SECONDS=15]
# IDLE_SCREEN picks the idle screen: hint (the default: the first board, the tutorial's hand and the board's
# hint pulsing under its shade), board (the board after the tutorial, completed in a headless run on the
# same data folder before the window opens on it) or room (that board's Room button clicked).
# IDLE_SHOT=FILE.png keeps a screenshot of the first run's measured board; IDLE_PERF=FILE records its
# profile with perf (the figure then includes perf's own share).
set -u
game="$(realpath "$1")"
runs=${2:-3}
seconds=${3:-15}
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "idle-window: $*" >&2
    exit 1
}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v jq >/dev/null ||
    fail "needs Xvfb, xdotool and jq (scripts/setup installs them)"

# Where the buttons are, in reference units, from a headless run of the same fresh start.
mkdir -p "$work/plan"
cat > "$work/plan/plan.script" <<'SCRIPT'
frames 10
dump-tree consent.json
click GdprWindow/Screen/Window/Accept
wait 3
dump-tree dialog.json
click Popups/DialogWindow/Next
wait 0.5
click Popups/DialogWindow/Next
wait 0.5
click Popups/DialogWindow/Next
wait 0.5
click Popups/DialogWindow/Next
wait 0.5
dump-tree quests.json
click Popups/QuestsWindow/Panel/Close
wait 0.5
console complete_tutorial
frames 5
dump-tree board.json
quit
SCRIPT
(cd "$work/plan" && "$game" --headless --data-dir "$work/plan/data" --cloud-dir "$work/plan/cloud" \
    --script plan.script > plan.out 2>&1) || fail "the headless run that finds the buttons failed"
centre() {
    local file=$1
    shift
    local filter='.'
    for name in "$@"; do filter="$filter | .. | objects | select(.name? == \"$name\")"; done
    jq -r "[$filter | .rect][0] | \"\(.[0] + .[2] / 2) \(.[1] + .[3] / 2)\"" "$work/plan/$file"
}
accept=$(centre consent.json GdprWindow Accept)
next=$(centre dialog.json DialogWindow Next)
closeQuests=$(centre quests.json QuestsWindow Panel Close)
roomButton=$(centre board.json Board RoomButton)
screen_kind=${IDLE_SCREEN:-hint}
case "$screen_kind" in
hint | board | room) ;;
*) fail "IDLE_SCREEN is hint, board or room" ;;
esac

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for ((i = 0; i < 100; i++)); do grep -q '[0-9]' "$work/display" 2>/dev/null && break; sleep 0.1; done
export DISPLAY=":$(tr -dc '0-9' < "$work/display")"
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "no X server"

screen() {
    awk -v rx="$1" -v ry="$2" -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        s = w / 1080; if (h / 1920 < s) s = h / 1920
        ox = int((w / s - 1080) / 2); oy = int((h / s - 1920) / 2)
        printf "%d %d\n", x + (rx + ox) * s, y + (ry + oy) * s }'
}
click() {
    local at
    read -r -a at <<< "$(screen "$@")"
    xdotool mousemove --sync "${at[0]}" "${at[1]}" sleep 0.2 click 1 sleep 0.3
}
ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
hz=$(getconf CLK_TCK)

results=()
for ((run = 1; run <= runs; run++)); do
    rm -rf "$work/data" "$work/cloud"
    # After the tutorial: the headless run's folders, the tutorial completed in them.
    [ "$screen_kind" != hint ] && cp -r "$work/plan/data" "$work/data" && cp -r "$work/plan/cloud" "$work/cloud"
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$work/data" --cloud-dir "$work/cloud" \
        > "${IDLE_LOG:-$work/game.log}" 2>&1 &
    game_pid=$!
    window=""
    for ((i = 0; i < 100; i++)); do
        window=$(xdotool search --onlyvisible --name '^Merge Game$' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    sleep 2
    if [ "$screen_kind" = hint ]; then
        click $accept
        sleep 3
        for line in 1 2 3 4; do
            click $next
            sleep 0.5
        done
        sleep 1
        click $closeQuests
    else
        sleep 2
        [ "$screen_kind" = room ] && click $roomButton
    fi
    # The pointer leaves the window, and the board settles into its pulse.
    xdotool mousemove 1270 1010
    sleep 4
    before=$(ticks)
    if [ -n "${IDLE_PERF:-}" ] && [ "$run" = 1 ]; then
        perf record ${IDLE_PERF_OPTS:--g} -o "$IDLE_PERF" -p "$game_pid" -- sleep "$seconds" >/dev/null 2>&1
    else
        sleep "$seconds"
    fi
    after=$(ticks)
    [ -n "${IDLE_SHOT:-}" ] && [ "$run" = 1 ] && import -window root "$IDLE_SHOT"
    rss=$(awk '/VmRSS/ { print int($2 / 1024) }' "/proc/$game_pid/status")
    percent=$(awk -v a="$before" -v b="$after" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.1f", (b - a) * 100 / hz / s }')
    echo "run $run: $percent % of a core, $rss MiB resident (load $(cut -d' ' -f1-3 /proc/loadavg))"
    results+=("$percent")
    kill -TERM "$game_pid"
    wait "$game_pid" 2>/dev/null
    game_pid=""
done
median=$(printf '%s\n' "${results[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "idle window: median $median % of a core over $runs runs of $seconds s (load $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores)"
