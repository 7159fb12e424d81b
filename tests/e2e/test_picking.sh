#!/usr/bin/env bash
# The main job: the colour under the resting pointer becomes the history's one newest entry; a
# click on that row copies its value text with the hint; the swatch mode copies a 51 by 25
# picture of the colour.
. "$(dirname "$0")/lib.sh"

start_program
# The history list: left column of the window, below the value bar and the list title and frame.
hist_x=$((7 + 9 + 30))
hist_y=$((12 + 60 + 145 + 34 + 20 + 7 + 8))
read -r gx gy gw _ <<<"$(window_geometry "$E2E_WID")"
wait_grey_sampled || fail "newest history row not drawn in its colour: $(screen_pixel $((gx + 7 + 9 + 200)) $((gy + hist_y)))"
sleep 1.2 # a further tick on the same colour, which must add nothing
row1=$(screen_pixel $((gx + 7 + 9 + 200)) $((gy + hist_y + 16)))
[ "$row1" != 404040 ] || fail "the resting pointer added the colour twice"

click_client "$hist_x" "$hist_y"
wait_clipboard "#404040" || fail "clipboard after a history click: [$(clipboard_text)]"
# A click handled inside the magnifier's message pump has its hint replaced by the position
# text at once; with picking now off, the copy button's hint stays. The hint line (red,
# centred) is much wider than the position text.
xclip -selection clipboard </dev/null
click_client "$(column_x "$E2E_WID" 57)" "$(column_y 71)"
wait_clipboard "#404040" || fail "clipboard after the copy button: [$(clipboard_text)]"
hint=$(import -window root -crop "120x14+$((gx + 30))+$((gy + 526 - 11 - 36 + 11))" -depth 8 txt:- |
  grep -cE '#(F[0-9A-F]|E[0-9A-F])[0-4][0-9A-F][0-4][0-9A-F]' || true)
[ "$hint" -gt 20 ] || fail "no copy hint in the hint line ($hint red pixels)"

# Swatch mode: the second item of the clipboard-mode list.
click_client "$(column_x "$E2E_WID" $((117 + 30)))" "$(column_y $((25 + 2 + 13 + 6)))"
for _ in $(seq 1 50); do
  xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -q image/bmp && break
  sleep 0.1
done
xclip -o -selection clipboard -t TARGETS | grep -q image/bmp || fail "no picture on the clipboard"
xclip -o -selection clipboard -t image/bmp >"$E2E_DIR/swatch.bmp"
expect_eq "$(identify -format '%wx%h' "$E2E_DIR/swatch.bmp")" 51x25 "swatch size"
expect_eq "$(convert "$E2E_DIR/swatch.bmp" -format '%[hex:p{25,12}]' info:- | cut -c1-6)" 404040 "swatch colour"
click_exit_button
wait_exit
echo "picking: ok"
