#!/usr/bin/env bash
# The banner strip under Wine, which has no HTML engine: the first page is requested after a
# second without any dialog appearing (no engine installer), the strip keeps its static picture,
# and at the end the home page is opened in the default browser, once.
. "$(dirname "$0")/lib.sh"

HOST="http://127.0.0.1:8765"

start_program
read -r x y _ _ <<<"$(window_geometry "$E2E_WID")"
# A point of the strip, which sits under the 12 pixel top edge, 7 pixels in from the left, and
# the colour that the static banner picture has there.
banner_pixel() { screen_pixel $((x + 7 + 300)) $((y + 12 + 30)); }
picture=$(convert "$E2E_TOP/picker/pictures/banner.jpg" -crop 1x1+300+30 -depth 8 txt:- |
  grep -oE '#[0-9A-Fa-f]{6}' | head -n1 | tr -d '#' | tr a-f A-F)
# Equal but for a decoder's rounding.
close_to() {
  local a=$1 b=$2 i
  for i in 0 2 4; do
    local d=$((16#${a:i:2} - 16#${b:i:2}))
    [ ${d#-} -le 4 ] || return 1
  done
}

# Past the first banner request (one second after start): picking, which starts in the same second,
# is on, and a further two seconds give a dialog the time to appear.
wait_magnifier_grey || fail "picking did not start"
sleep 2
others=$(xdotool search --onlyvisible --name '.' 2>/dev/null | while read -r w; do
  name=$(xdotool getwindowname "$w" 2>/dev/null || true)
  [ "$w" = "$E2E_WID" ] || [ -z "$name" ] || echo "$name"
done)
[ -z "$others" ] || fail "a window appeared beside the main window: $others"
shown=$(banner_pixel)
close_to "$shown" "$picture" || fail "the strip shows $shown, not its static picture ($picture)"

click_exit_button
wait_exit
wait_until 100 test -s "$ZEV_URL_LOG" || fail "no page opened at the end"
sleep 0.5 # time for a second page, which must not come
expect_eq "$(cat "$ZEV_URL_LOG")" "$HOST/" "pages opened at the end"
expect_hidden_at_open "exit button"
echo "promo: ok"
