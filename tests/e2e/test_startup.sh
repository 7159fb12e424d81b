#!/usr/bin/env bash
# A first run with a settings file holding only "left" and "top": the window opens at its fixed place with its caption, the scroll-bar panel shows
# first and the magnifier about a second later, and the exit button writes all four files.
. "$(dirname "$0")/lib.sh"

printf '[default]\r\nleft=300\r\ntop=200\r\n' >"$E2E_DIR/default"
start_program_only
read -r x y w h <<<"$(window_geometry "$E2E_WID")"
# Within the first second the palette shows: its scroll bars are native grey controls at
# (50, 38) of the panel, which starts 1 px inside the top panel at (7, 72).
palette_pixel() { screen_pixel $((x + 7 + 1 + 50 + 90)) $((y + 72 + 1 + 38 + 10)); }
before=$(palette_pixel)
set_up_screen
# Wine without a window manager maps the client area; the frame it reports is Windows' own.
[ "$w" -gt 500 ] && [ "$w" -le 578 ] || fail "client width $w"
[ "$h" -gt 480 ] && [ "$h" -le 560 ] || fail "client height $h"
[ "$x" -ge 20 ] && [ "$x" -lt 40 ] || fail "client left $x (window left 20 expected)"
[ "$y" -ge 10 ] && [ "$y" -lt 50 ] || fail "client top $y (window top 10 expected)"

[ "$before" != 404040 ] || fail "the magnifier showed at once"
# Then the magnifier takes the panel's place, showing the grey root under the resting pointer.
wait_until 100 pixel_is $((x + 7 + 1 + 50 + 90)) $((y + 72 + 1 + 38 + 10)) 404040 ||
  fail "the magnifier did not replace the scroll-bar panel ($before, now $(palette_pixel))"
wait_grey_sampled || fail "the grey root was not sampled"
sleep 1.2 # a further tick on the same colour, which must add nothing

click_exit_button
wait_exit
for f in default colors fav favcol; do [ -f "$E2E_DIR/$f" ] || fail "file $f not written"; done
keys=$(grep -o '^[A-Za-z]*=' "$E2E_DIR/default" | tr -d '=' | tr '\n' ' ')
expect_eq "$keys" "left top PasteType ColorValType CbColorPre AlwaysOnTop " "keys"
grep -q $'^left=20\r$' "$E2E_DIR/default" || fail "left not 20: $(cat "$E2E_DIR/default")"
grep -q $'^top=10\r$' "$E2E_DIR/default" || fail "top not 10"
grep -q $'^PasteType=0\r$' "$E2E_DIR/default" || fail "PasteType"
grep -q $'^ColorValType=0\r$' "$E2E_DIR/default" || fail "ColorValType"
grep -q $'^CbColorPre=0\r$' "$E2E_DIR/default" || fail "CbColorPre"
grep -q $'^AlwaysOnTop=1\r$' "$E2E_DIR/default" || fail "AlwaysOnTop"
# The pointer rested on the grey root window: one sample, kept once.
expect_eq "$(od -An -c "$E2E_DIR/colors" | tr -s ' ')" " # 4 0 4 0 4 0 \r \n" "history file"
for f in fav favcol; do expect_eq "$(stat -c %s "$E2E_DIR/$f")" 0 "$f size"; done
echo "startup: ok"
