#!/usr/bin/env bash
# Plays the game as a new player would, in real windows on a virtual display, and saves a picture of each step:
#   tools/playthrough/play.sh [OUT]        (after ./play --build-only; the pictures go to OUT, build/playthrough)
# A new role walks the road in on Dawn Meadow in a 1920x1080 window. On Elder Peaks a role in another goes through
# the town's functions, finds a boss on a stage and strikes it, and waits in the arena; a second role in a 1024x768
# window strikes the same boss and sees the first's damage in its standings, talks with the first and challenges it
# there, which the first's open arena shows at once. Taps are at fixed places of those window sizes, with waits long
# enough for the local server on an idle machine: look at the pictures to see where a run went astray. It needs Xvfb
# and xdotool, and the server's ports 18889 and 12223 free.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "${1:-$root/build/playthrough}" && cd "${1:-$root/build/playthrough}" && pwd)
scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

mkdir "$scratch/screen"
Xvfb -displayfd 3 -nolisten tcp -noreset -fbdir "$scratch/screen" -screen 0 1920x1080x24 3>"$scratch/display" &
pids+=($!)
until [ -s "$scratch/display" ]; do sleep 0.1; done
display=$(cat "$scratch/display")
export DISPLAY=:$display SDL_AUDIODRIVER=dummy
"$root/build/bin/qan-server" --data-dir "$scratch/server" >"$out/server.log" 2>&1 &
pids+=($!)
sleep 2

window=    # the window that the steps below act on
scale=1    # its size over 1136x640, for the steps given at that size
# client NAME WxH SCALE: starts a game of its own save on the server and acts on its window from then on.
client() {
    "$root/build/bin/qan" --server 127.0.0.1 --data-dir "$scratch/$1" --size "$2" >"$out/$1.log" 2>&1 &
    pids+=($!)
    local pid=$! found=
    until found=$(xdotool search --pid "$pid" 2>/dev/null | tail -1) && [ -n "$found" ]; do sleep 0.2; done
    window=$found scale=$3
    xdotool windowmove "$window" 0 0
    sleep 5
}
at() { python3 -c "import sys; print(*(round(float(v) * $scale) for v in sys.argv[1:]))" "$@"; }
# tap X Y [WAIT]: a click, with its place at 1136x640.
tap() {
    local x y
    read -r x y <<<"$(at "$1" "$2")"
    xdotool windowraise "$window" mousemove --window "$window" "$x" "$y" click 1
    sleep "${3:-1.5}"
}
# drag X1 Y1 X2 Y2: a finger's slide.
drag() {
    local x1 y1 x2 y2 x3 y3
    read -r x1 y1 x2 y2 x3 y3 <<<"$(at "$1" "$2" $((($1 + $3) / 2)) $((($2 + $4) / 2)) "$3" "$4")"
    xdotool windowraise "$window" mousemove --window "$window" "$x1" "$y1" mousedown 1 \
        mousemove --window "$window" "$x2" "$y2" sleep 0.2 mousemove --window "$window" "$x3" "$y3" sleep 0.2 mouseup 1
    sleep 1
}
type_text() { xdotool type --window "$window" "$1" && sleep 0.5; }
shot() {
    xdotool windowraise "$window"
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$window")"
    python3 "$root/tools/playthrough/shot.py" "$scratch/screen" "$out/$1.png" "$X" "$Y" "$WIDTH" "$HEIGHT"
}
taps() { for _ in $(seq "$1"); do tap 568 560 1.3; done; }  # through a story's or a guide's lines

# A new role on Dawn Meadow: the title, the news, a hero and a name, the story, the first battles and the first stage.
client fresh 1920x1080 1.6875
shot fresh-01-news
tap 568 533 2 && shot fresh-02-title
tap 568 535 3 && shot fresh-03-hero
tap 575 580 4 && shot fresh-04-story
tap 1057 42 4 && shot fresh-05-battle
taps 16 && shot fresh-06-battle-won
taps 10 && shot fresh-07-seven-days
tap 843 490 2 && shot fresh-08-town
taps 3 && shot fresh-09-levels
tap 255 450 3 && shot fresh-10-stage
tap 838 530 4 && shot fresh-11-road
tap 568 560 && tap 845 320 3 && taps 3 && shot fresh-12-road
tap 845 300 3 && taps 4 && sleep 3 && shot fresh-13-after-battle

# A veteran on Elder Peaks, in a big window: the town and what it opens.
client veteran 1920x1080 1.6875
tap 568 533 2 && tap 568 535 3
tap 130 45 2 && tap 466 102 2 && shot veteran-01-worlds
tap 570 218 2 && tap 575 580 5 && tap 1057 42 4
taps 16 && sleep 5 && taps 12 && tap 843 490 2 && taps 3 && shot veteran-02-town
tap 1080 560 && shot veteran-03-menu
tap 1080 560
tap 42 585 2 && tap 368 596 1 && type_text "Hello from the peaks" && tap 717 596 2 && shot veteran-04-chat
tap 767 50
tap 800 380 3 && tap 807 578 3 && shot veteran-05-forge
tap 1093 45 2 && tap 1080 560 && tap 910 560 3 && shot veteran-06-bag
tap 1093 45 2 && tap 1080 560 && tap 485 560 3 && shot veteran-07-fate-hunt
tap 1093 45 2 && tap 1080 560 && tap 400 560 3 && shot veteran-08-leaderboards
tap 1003 59 2 && tap 1081 477 3 && shot veteran-09-options
tap 908 98 2 && tap 825 560 3 && shot veteran-10-raid
tap 633 315 3 && shot veteran-11-bosses
tap 888 68 && tap 908 102 && tap 1080 560
tap 642 55 3 && tap 748 555 3 && shot veteran-12-signed-in
tap 736 415 2 && tap 1010 57 2
tap 752 55 3 && tap 693 515 2 && xdotool keydown --window "$window" F5 && sleep 1.5 &&
    xdotool keyup --window "$window" F5 && sleep 3 && shot veteran-13-shake
tap 835 69 2 && tap 1082 70 3 && shot veteran-14-activities
tap 673 532 4 && tap 1007 590 3 && shot veteran-15-call-a-goddess
tap 818 490 3 && shot veteran-16-escort
tap 50 45 3 && tap 1003 59 2
# Its third battle won on a stage of Frostwind Pass finds it a boss, which it attacks and calls the world to.
tap 574 473 3 && shot veteran-17-levels
tap 268 290 3 && tap 838 530 5 && tap 845 320 4 && taps 3
tap 845 320 12 && tap 569 500 12 && tap 845 290 4 && tap 845 320 4 && tap 569 110 4 && tap 845 320 12
shot veteran-18-boss-found
tap 758 456 4 && shot veteran-19-boss
tap 578 469 4 && tap 887 569 4 && tap 61 47 && sleep 110 && shot veteran-20-call-the-world
tap 465 414 3 && shot veteran-21-raid-result
tap 678 430 2 && tap 890 66 2 && tap 940 86 2 && tap 1082 561 2 && tap 998 559 3
# The veteran waits in the arena, where the second is to challenge it.
drag 900 350 150 350 && drag 900 350 150 350 && drag 900 350 400 350
tap 828 406 3 && shot veteran-22-arena

# A second veteran, in a 4:3 window, where the game's 960x640 stands between two bars: it strikes the boss that the
# first found, twice as hard, and its standings show the first's damage beside its own; it answers in the chat and
# challenges the first in the arena. Its places are those of its own window.
veteran=$window
client second 1024x768 1
tap 512 612 2 && tap 512 612 3 && tap 139 92 2 && tap 402 152 && tap 500 275 2 && tap 520 662 5 && tap 940 87 4
for _ in $(seq 16); do tap 512 640 1.3; done
sleep 5
for _ in $(seq 12); do tap 512 640 1.3; done
tap 805 567 3 && for _ in 1 2 3; do tap 512 640 1.3; done
shot second-01-town
tap 965 640 2 && tap 692 650 3 && tap 580 380 3 && shot second-02-bosses
tap 510 250 3 && shot second-03-boss
tap 757 545 4 && tap 798 649 4 && tap 63 94 && sleep 110 && shot second-04-raid-result
tap 395 502 3 && shot second-05-damage-ranking
tap 512 592 2 && tap 628 502 2 && tap 855 115 2 && tap 855 115 2 && tap 877 153 2
tap 45 668 2 && tap 390 679 1 && type_text "Hi, the second one here" && tap 765 679 2 && shot second-06-chat
tap 818 97 && drag 900 350 150 350 && drag 900 350 150 350 && drag 900 350 400 350
tap 828 470 3 && shot second-07-arena
tap 445 470 3 && tap 63 94 && sleep 8 && shot second-08-bout
sleep 50 && shot second-09-result
tap 512 530 3 && shot second-10-after
# The first's open arena shows, without a refresh, the places as the bout left them (swapped, when the second won);
# then its chat shows the answer.
window=$veteran scale=1.6875 && shot veteran-23-arena-beaten
tap 1091 45 3 && tap 42 585 2 && shot veteran-24-chat-answered
echo "The pictures are in $out"
