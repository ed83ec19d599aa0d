#!/usr/bin/env bash
# Plays the game in a real window, as a person does: an X server of its own (Xvfb, on a display number it
# picks itself), merge-game on it with a fresh data folder, and the mouse moved and pressed through XTest
# (xdotool) at the places where the game draws the consent window's Accept button, the first dialog's
# button, the quests window's close button, and the cells the tutorial points at: two twin Elixirs, two
# twin Herbs and the start layout's cauldron. Where those are in reference units comes from a headless run
# of the same fresh start (dump-tree); the window's geometry turns them into screen pixels the way the game
# fits its picture into the window. It then plays past the first quest's Done: the next dialog must come up
# in front of the quests window (the taps that read it reach it, and the quests window shows again only after
# it), the reward is taken from the chest, and an emerald pack bought in the shop must put its message on
# screen. Afterwards the game is asked to quit (SIGTERM, which SDL turns into the close button), and the
# key-value store must hold the consent, the cauldron's new item and the merges. Last, the game starts again
# with no energy left: a tap on the cauldron opens the out-of-energy pop-up alone, and the get-more-energy
# window comes only once the pop-up is closed. What opened when is read from the game's log.
# Skips (exit 77) only when no X server can be started. Xvfb and the game are always stopped.
set -u
game="$(realpath "$1")"
work=$(mktemp -d)
xvfb_pid=""
game_pid=""
watchdog=""
cleanup() {
    [ -n "$watchdog" ] && kill "$watchdog" 2>/dev/null
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill -TERM "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "FAILED: stopped (time limit or signal)"; exit 1' TERM INT
# Bounded in time on its own, well inside CTest's limit, so the clean-up above always runs.
(
    trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
    sleep 280 &
    sleeper=$!
    wait "$sleeper" && kill -TERM $$
) >/dev/null 2>&1 &
watchdog=$!
fail() {
    echo "FAILED: $*"
    [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" | tail -30
    exit 1
}
# Waits up to $1 tenths of a second for the command after it to succeed.
within() {
    local tries=$1
    shift
    for ((i = 0; i < tries; i++)); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# --- the X server ----------------------------------------------------------------------------------
if ! command -v Xvfb >/dev/null; then
    echo "SKIP: Xvfb is not installed (scripts/setup installs it), so there is no display to open the window on"
    exit 77
fi
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
if ! within 100 grep -q '[0-9]' "$work/display"; then
    echo "SKIP: Xvfb could not start: $(tail -3 "$work/xvfb.log")"
    exit 77
fi
export DISPLAY=":$(tr -dc '0-9' < "$work/display")"
within 50 xdotool getdisplaygeometry || fail "the virtual display $DISPLAY does not answer"

# --- where things are drawn, in reference units ----------------------------------------------------
mkdir -p "$work/plan"
cat > "$work/plan/plan.script" <<'SCRIPT'
frames 10
dump-tree consent.json
click GdprWindow/Screen/Window/Accept
wait 2
wait 1
dump-tree dialog.json
frames 5
dump-tree board.json
dump-save before.json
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
drag Board/MainView/CellsLayer1/Cell22/TapCatcherParent Board/MainView/CellsLayer1/Cell29/TapCatcherParent
wait 1
drag Board/MainView/CellsLayer1/Cell24/TapCatcherParent Board/MainView/CellsLayer1/Cell14/TapCatcherParent
wait 1
click Board/MainView/CellsLayer1/Cell16/TapCatcherParent
wait 0.5
click Board/MainView/CellsLayer1/Cell16/TapCatcherParent
wait 1
click Board/QuestsButton
wait 1
dump-tree complete.json
click Popups/QuestsWindow/Panel/TasksPage/Scroll/Content/MainWorldQuests/Card0/Body/GreenComplete
wait 2
click Popups/DialogWindow/Next
wait 0.5
click Popups/DialogWindow/Next
wait 0.5
click Popups/QuestsWindow/Panel/Close
wait 1
click Board/ChestButton
wait 1
click Board/TopBar/ShopButton
wait 1
dump-tree shop.json
quit
SCRIPT
(cd "$work/plan" && "$game" --headless --data-dir "$work/plan/data" --cloud-dir "$work/plan/cloud" \
    --script plan.script > plan.out 2>&1) || fail "the headless run that finds the buttons failed: $(tail -5 "$work/plan/plan.out")"
# The centre of an object found by a chain of names (each inside the one before), in reference units.
centre() {
    local file=$1
    shift
    local filter='.'
    for name in "$@"; do filter="$filter | .. | objects | select(.name? == \"$name\")"; done
    jq -r "[$filter | .rect][0] | \"\(.[0] + .[2] / 2) \(.[1] + .[3] / 2)\"" "$work/plan/$file"
}
accept=$(centre consent.json GdprWindow Accept)
# A new game's tutorial lifts the cells it points at above its cover, so places are taken from the cells.
cauldron=$(centre board.json CellsLayer1 Cell16)
elixir=$(centre board.json CellsLayer1 Cell22)
twin=$(centre board.json CellsLayer1 Cell29)
herb=$(centre board.json CellsLayer1 Cell24)
herbTwin=$(centre board.json CellsLayer1 Cell14)
next=$(centre dialog.json DialogWindow Next)
closeQuests=$(centre quests.json QuestsWindow Panel Close)
questsButton=$(centre board.json Board QuestsButton)
chestButton=$(centre board.json Board ChestButton)
shopButton=$(centre board.json TopBar ShopButton)
done=$(centre complete.json QuestsWindow Card0 GreenComplete)
buyPack=$(centre shop.json ShopWindow EmeraldsPacksBlock Tile0 Buy)
closeShop=$(centre shop.json ShopWindow Panel Close)
closePopup=$(centre board.json EnergyRequiredPopup Panel Close)
for p in "$accept" "$cauldron" "$elixir" "$twin" "$herb" "$herbTwin" "$next" "$closeQuests" "$questsButton" \
    "$chestButton" "$shopButton" "$done" "$buyPack" "$closeShop" "$closePopup"; do
    [[ "$p" =~ ^[0-9.]+\ [0-9.]+$ ]] || fail "no place found in the headless run's tree (got '$p')"
done

# --- the game in a window --------------------------------------------------------------------------
data="$work/data"
mkdir -p "$data"
# Starts the game in a window on the data folder, its log in $work/$1, and waits for the window.
open_game() {
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" --cloud-dir "$work/cloud" \
        > "$work/$1" 2>&1 &
    game_pid=$!
    window=""
    for ((i = 0; i < 100; i++)); do
        kill -0 "$game_pid" 2>/dev/null || fail "the game stopped before its window showed"
        window=$(xdotool search --onlyvisible --name '^Merge Game$' 2>/dev/null | head -1)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || fail "no window named 'Merge Game' on $DISPLAY"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "window $WIDTH x $HEIGHT at $X,$Y on $DISPLAY"
}
# Asks the game to quit and waits for it; it must exit cleanly.
quit_game() {
    kill -TERM "$game_pid"
    for ((i = 0; i < 100; i++)); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit within ten seconds of being asked"
    wait "$game_pid"
    local rc=$?
    game_pid=""
    [ "$rc" = 0 ] || fail "the game exited with $rc"
}
# A screenshot of the display, and the colour at a reference point of one as "r g b" (0 to 255).
shot() { import -window root "$work/$1.png" || fail "no screenshot of $DISPLAY"; }
pixel() {
    local at
    read -r -a at <<< "$(screen "$2" "$3")"
    convert "$work/$1.png" -format "%[fx:int(255*p{${at[0]},${at[1]}}.r)] %[fx:int(255*p{${at[0]},${at[1]}}.g)] %[fx:int(255*p{${at[0]},${at[1]}}.b)]" info:
}
# Whether the point is drawn darker in the second screenshot than in the first (by a shade or a dark strip).
darker() {
    local a b
    read -r -a a <<< "$(pixel "$1" "$3" "$4")"
    read -r -a b <<< "$(pixel "$2" "$3" "$4")"
    [ $((b[0] + b[1] + b[2])) -lt $(((a[0] + a[1] + a[2]) * 3 / 4)) ]
}
open_game game.log
# A reference point in screen pixels: the largest 9:16 picture that fits, centred (the game's own fit).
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
drag() {
    local from to
    read -r -a from <<< "$(screen $1)"
    read -r -a to <<< "$(screen $2)"
    xdotool mousemove --sync "${from[0]}" "${from[1]}" sleep 0.2 mousedown 1 sleep 0.2
    for step in 1 2 3 4 5 6 7 8; do
        xdotool mousemove "$((from[0] + (to[0] - from[0]) * step / 8))" "$((from[1] + (to[1] - from[1]) * step / 8))" \
            sleep 0.05
    done
    xdotool sleep 0.2 mouseup 1 sleep 0.3
}
prefs() {
    sqlite3 -cmd ".timeout 2000" "$data/prefs.sqlite" "select value from prefs where key = '$1'" 2>/dev/null
}
consented() { [ "$(prefs cons)" = 1 ]; }

# The consent window is up once the loading scene has run a few frames.
sleep 2
click $accept
within 100 consented || fail "the click on Accept at $(screen $accept) stored no consent"
# The game scene follows a second after the answer, and the story's first dialog plays over the board:
# four taps read it through. The story then hands out the first quest and the quests window shows it: it is
# closed. The tutorial then covers the board and points, one step at a time, at the two Elixirs, the two
# Herbs and the cauldron: the player follows its hand.
sleep 3
for line in 1 2 3 4; do
    click $next
    sleep 0.5
done
sleep 1
click $closeQuests
sleep 1
drag "$elixir" "$twin"
sleep 1
drag "$herb" "$herbTwin"
sleep 1
click $cauldron
click $cauldron
sleep 1
# The first quest's Done: the story's next dialog comes up in front of the quests window. Two taps in the
# middle of the screen read it only if it is in front (the quests window's panel lies there otherwise); the
# quests window is then closed, and the chest's hint, which leaves only the chest button to tap, takes the
# quest's reward out of the chest. With the dialog behind the window, these taps land elsewhere and the
# reward stays in the chest.
click $questsButton
sleep 1
click $done
sleep 2
click $next
sleep 0.5
click $next
sleep 1
click $closeQuests
sleep 1
click $chestButton
sleep 1
# An emerald pack from the shop: the local store takes no money, and the game says on screen what the pack
# gave, on a dark strip low on the screen that was not there before.
click $shopButton
sleep 1
shot shop
click $buyPack
sleep 1
shot bought
darker shop bought 140 1600 || fail "the purchase put no message on screen (see the strip's place, 140 1600)"
sleep 2
click $closeShop
sleep 0.5
quit_game

# --- what the clicks did ---------------------------------------------------------------------------
prefs StoredData > "$work/after.json"
jq -e . "$work/after.json" > /dev/null || fail "no save was written on quit"
at() { jq -c "[.items.items[] | select((.position.x // 0) == $2 and (.position.y // 0) == $3)
    | {t: .typeAndLevel.type, l: .typeAndLevel.level}]" "$1"; }
cells='[.items.items[] | {x: (.position.x // 0), y: (.position.y // 0)}]'
before=$(jq "$cells | length" "$work/plan/before.json")
after=$(jq "$cells | length" "$work/after.json")
# Two merges took one item each off the board; the cauldron's taps put at least one back. The Elixirs of
# cells (1, 3) and (1, 4) became one of level 2 in (1, 4).
[ "$after" -ge "$((before - 1))" ] || fail "the taps on the cauldron spawned no item ($before items before, $after after)"
# The merged Elixir went to the dust quest, which the Done completed; its reward left the chest.
quest() { jq -r ".quests.quests[] | select(.id == \"$1\") | .state" "$work/after.json"; }
[ "$(quest d001_dust)" = 2 ] || fail "the first quest is not completed (state $(quest d001_dust))"
[ "$(jq '.items.itemsInChests // [] | length' "$work/after.json")" = 0 ] ||
    fail "the quest's reward is still in the chest: the taps after the Done did not reach the dialog"
[ "$(jq '.shop.emeralds' "$work/after.json")" -gt "$(jq '.shop.emeralds' "$work/plan/before.json")" ] ||
    fail "the emerald pack paid nothing"
[ "$(at "$work/after.json" 1 3 | jq 'map(select(. == {"t":2,"l":1})) | length')" = 0 ] ||
    fail "the dragged Elixir is still in its cell"
[ "$(at "$work/after.json" 0 2)" = '[{"t":44,"l":2}]' ] || fail "the drag did not merge the Herbs: $(at "$work/after.json" 0 2)"

# --- out of energy, one window at a time -----------------------------------------------------------
prefs StoredData | jq -c '.energy.energy = 0' > "$work/empty.json"
sqlite3 -cmd ".timeout 2000" "$data/prefs.sqlite" \
    "update prefs set value = CAST(readfile('$work/empty.json') AS TEXT) where key = 'StoredData'"
open_game again.log
sleep 3
shot rested
click $cauldron
click $cauldron
sleep 1
shot popup
# The pop-up is a bubble at the top that leaves the board in sight: no window's shade over the board yet.
darker rested popup 540 1850 && fail "a window opened together with the out-of-energy pop-up"
click $closePopup
sleep 1
shot window
darker rested window 540 1850 || fail "the get-more-energy window did not follow the closed pop-up"
quit_game
echo "window: consent stored, item spawned, twins merged, dialog in front, purchase told, one window at a time"
