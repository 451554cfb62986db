#!/usr/bin/env bash
# Plays the real launcher on a screenless X server and reports what the whole process costs: its peak memory, JVM
# included, and the processor time of an idle title, of a minimised window, and of each kind of thread.
# Usage: bench/launcher.sh [build folder, default build/release] [seconds of battle, default 60]
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
battle_seconds=${2:-60}
idle_seconds=10
work=$(mktemp -d)
game=
server=

finish() {
    if [[ -n $game ]]; then kill "$game" 2>/dev/null || true; fi
    if [[ -n $server ]]; then kill "$server" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

# The server prints the number of the display that it took.
Xvfb -displayfd 3 -noreset -screen 0 1200x640x24 3>"$work/display" >/dev/null 2>&1 &
server=$!
for ((i = 0; i < 100; ++i)); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2 && exit 1; }
export DISPLAY=:$(cat "$work/display") SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

"$build/duskreaver" --data-dir "$work/data" --language en --country US >"$work/log" 2>&1 &
game=$!
wait_for() { # text in the game's output
    for ((i = 0; i < 300; ++i)); do
        grep -q "$1" "$work/log" && return
        sleep 0.1
    done
    echo "The game never said \"$1\":" >&2 && cat "$work/log" >&2 && exit 1
}
# The script execs the VM, so the process is the VM.
wait_for "intro ended"
sleep 2

# Processor ticks of every thread, by name, with the numbers that tell threads of one pool apart taken off.
ticks_by_kind() {
    for stat in /proc/"$game"/task/*/stat; do
        sed 's/.*) //' "$stat" |
            awk -v name="$(tr ' ' _ <"${stat%stat}comm")" '{ sub(/-?[0-9]+$/, "", name); print name, $12 + $13 }'
    done | awk '{ ticks[$1] += $2 } END { for (name in ticks) print name, ticks[name] }' | sort
}
measure() { # what
    local before after
    before=$(ticks_by_kind)
    sleep "$idle_seconds"
    after=$(ticks_by_kind)
    echo "$1, processor seconds in $idle_seconds s of wall time:"
    join <(echo "$before") <(echo "$after") |
        awk -v hz="$(getconf CLK_TCK)" '{ used = ($3 - $2) / hz; total += used; if (used > 0) printf "  %-16s %6.2f\n", $1, used }
            END { printf "  %-16s %6.2f\n", "whole process", total }'
}
xdo() { xdotool "$@" >/dev/null; }

measure "The title"

# A fresh install goes from the title to the first stage. Walk right, cast, and now and then step back.
xdo mousemove 600 320 click 1
wait_for "scene entered 1"
end=$((SECONDS + battle_seconds))
while ((SECONDS < end)); do
    xdo key 1 sleep 0.3 key 2 sleep 0.3 keydown d sleep 0.4 keyup d key 1 sleep 0.3 keydown a sleep 0.2 keyup a
done

window=$(xdotool search --class duskreaver | head -1)
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
sleep 1
measure "Minimised"

echo "Peak memory of the whole process: $(awk '/VmHWM/ { printf "%.0f MiB", $2 / 1024 }' /proc/"$game"/status)"
"$build/probe/close_window" "$window"
if ! wait "$game"; then
    game=
    echo "The game failed:" >&2 && cat "$work/log" >&2 && exit 1
fi
game=
