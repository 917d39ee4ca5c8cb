#!/usr/bin/env bash
# The game in a real X window: a real mouse click opens the sound settings, another turns the
# music off, hiding the window pauses the game, closing it is a normal quit, and a second start
# finds the music still off.
#   real_click.sh STRUT PLAYTEST CLOSE_WINDOW [SHOTS_DIR]
# Needs xvfb-run and xdotool; with ImageMagick's `import`, pictures of the window go to SHOTS_DIR.
set -euo pipefail

fail() { echo "real_click: $*"; cat "$work/game.log" 2>/dev/null; exit 1; }
# Waits up to $2 seconds for the command $1 to succeed.
within() {
  local deadline=$((SECONDS + $2))
  until eval "$1"; do ((SECONDS < deadline)) || return 1; sleep 0.2; done
}
session() {  # one start of the game, clicked by the function named $1
  env -u SDL_VIDEODRIVER "$strut" >"$work/game.log" 2>&1 &  # a real window, whatever the test run asks
  local game=$!
  local window
  window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Strut$' | head -1)"
  [[ -n "$window" ]] || fail "no window appeared"
  within "grep -q 'Game is in' '$work/game.log'" 60 || fail "the game scene did not come in"
  sleep 0.5
  "$1" "$window"
  "$close_window" Strut
  within "! kill -0 $game 2>/dev/null" 30 || { kill -TERM "$game"; fail "closing the window did not end the game"; }
  wait "$game" || fail "the game exited with $?"
}
shot() { [[ -n "$shots" ]] && command -v import >/dev/null && import -window "$1" "$shots/$2.png" || true; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1; sleep 0.8; }
first() {
  shot "$1" game
  click "$1" "$settings_x" "$settings_y"
  shot "$1" settings
  click "$1" $((music_x - 40)) "$music_y"  # the switch's off end
  shot "$1" music_off
  xdotool windowunmap "$1"; sleep 0.5; xdotool windowmap "$1"; sleep 0.5
}
second() { click "$1" "$settings_x" "$settings_y"; shot "$1" second_start; }


# Inside the X server (the script runs itself there): one start, clicked by the named actions.
if [[ "${1:-}" == --inside ]]; then
  session "$2"
  exit
fi

strut="$1" playtest="$2" close_window="$3" shots="${4:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/data"
# No house ad to fill: the app-open ad would cover the buttons this check clicks.
for folder in "$XDG_DATA_HOME/strut" "$work/probe"; do
  mkdir -p "$folder" && printf '{"no_fill": true}\n' >"$folder/services.json"
done
# Where the playtest tool sees a control at 540 x 960, in window pixels from the top left.
where() {
  printf 'until settingBtn 15\ntap settingBtn\nuntil closeBtn\nscreen\n' |
    "$playtest" --data "$work/probe" - 2>/dev/null |
    awk -v name="$1" '$2 ~ ("(^|/)" name "$") { split($3, p, ","); printf "%d %d\n", p[1] / 2, 960 - p[2] / 2; exit }'
}
read -r settings_x settings_y < <(printf 'until settingBtn 15\nscreen\n' | "$playtest" --data "$work/probe" - 2>/dev/null |
  awk '$2 ~ /settingBtn$/ { split($3, p, ","); printf "%d %d\n", p[1] / 2, 960 - p[2] / 2; exit }')
read -r music_x music_y < <(where music)
[[ -n "$settings_x" && -n "$music_x" ]] || { echo "real_click: the playtest tool did not find the controls"; exit 1; }

[[ -n "$shots" ]] && mkdir -p "$shots"
export strut close_window work shots settings_x settings_y music_x music_y
xvfb-run -a -s '-screen 0 720x1280x24' "$0" --inside first
grep -qE 'music.{0,2}:0' "$XDG_DATA_HOME/strut/prefs.json" || { echo "real_click: the click did not turn the music off"; cat "$work/game.log"; exit 1; }
grep -q 'Pause Save' "$work/game.log" || { echo "real_click: hiding the window did not pause the game"; exit 1; }
grep -q 'Quit Save' "$work/game.log" || { echo "real_click: closing the window was not a normal quit"; exit 1; }
xvfb-run -a -s '-screen 0 720x1280x24' "$0" --inside second
grep -qE 'music.{0,2}:0' "$XDG_DATA_HOME/strut/prefs.json" || { echo "real_click: the second start lost the setting"; exit 1; }
echo "real_click: clicked at ($settings_x, $settings_y) and ($((music_x - 40)), $music_y); music off after a restart"
