#!/usr/bin/env bash
# Nothing of the user's is lost at exit: list lines that code page 936 cannot decode come back
# byte for byte; files beside the program under other names are not touched; favourites whose
# "fav" another program kept from being read leave "fav" and "favcol" as they were; and with
# "default" that cannot be written, the run's favourites are written all the same.
. "$(dirname "$0")/lib.sh"

# Adds the current colour to the favourites once the grey root is sampled, and waits for its row.
add_grey_favourite() {
  wait_grey_sampled || fail "the grey root was not sampled"
  click_client "$(column_x "$E2E_WID" 57)" "$(column_y 98)"
  wait_until 100 pixel_is "$fav_row_x" "$fav_row_y" 404040 || fail "the favourite's row did not appear"
}
# The bytes of a file as hexadecimal text.
hex() { od -An -tx1 -v "$1" | tr -d ' \n'; }

# 1. Lines that code page 936 cannot decode ("x" with a lone lead byte, the UTF-8 bytes EF BF BD),
# beside one it can ("颜色"), and names that a new file might have taken.
printf 'x\x81\r\n\xef\xbf\xbd\r\n\xd1\xd5\xc9\xab\r\n' >"$E2E_DIR/fav"
printf '255\r\n65280\r\n16711680\r\n' >"$E2E_DIR/favcol"
for f in colors.new fav.new favcol.new default.new mine.tmp zev1.tmp zevFFFF.tmp; do
  printf 'the user'"'"'s own %s\r\n' "$f" >"$E2E_DIR/$f"
done
fav_before=$(hex "$E2E_DIR/fav")
favcol_before=$(hex "$E2E_DIR/favcol")
listing_before=$(ls -A "$E2E_DIR" | sort)
start_program
wait_magnifier_grey || fail "picking did not start"
click_exit_button
wait_exit
expect_eq "$(hex "$E2E_DIR/fav")" "$fav_before" "fav with lines code page 936 cannot decode"
expect_eq "$(hex "$E2E_DIR/favcol")" "$favcol_before" "favcol"
for f in colors.new fav.new favcol.new default.new mine.tmp zev1.tmp zevFFFF.tmp; do
  expect_eq "$(cat "$E2E_DIR/$f")" "the user's own $f"$'\r' "$f"
done
expect_eq "$(ls -A "$E2E_DIR" | sort)" "$(printf '%s\n' $listing_before colors default | sort)" \
  "files in the program's folder"

# 2. "fav" held by another program that lets nobody open it: a favourite added in the run is
# written neither to "fav" nor to "favcol", which pair up line by line.
hold_file fav none
start_program
add_grey_favourite
click_exit_button
wait_exit
release_file
expect_eq "$(hex "$E2E_DIR/fav")" "$fav_before" "fav that could not be read"
expect_eq "$(hex "$E2E_DIR/favcol")" "$favcol_before" "favcol beside a fav that could not be read"

# 3. "default" held by another program that lets others read it but not write it: the settings
# stay as they were, and the run's favourite and history are written.
printf '[default]\r\nColorValType=0\r\n; kept as it is\r\n' >"$E2E_DIR/default"
default_before=$(hex "$E2E_DIR/default")
rm -f "$E2E_DIR/colors"
hold_file default read
start_program
add_grey_favourite
click_exit_button
wait_exit
release_file
expect_eq "$(hex "$E2E_DIR/default")" "$default_before" "default that could not be written"
expect_eq "$(head -c 9 "$E2E_DIR/fav" | od -An -c | tr -s ' \n' ' ')" " # 4 0 4 0 4 0 \\r \\n " "new favourite in fav"
expect_eq "$(head -n1 "$E2E_DIR/favcol")" "4210752"$'\r' "new favourite in favcol"
expect_eq "$(tail -c +10 "$E2E_DIR/fav" | od -An -tx1 -v | tr -d ' \n')" "$fav_before" "older favourites"
[ -s "$E2E_DIR/colors" ] || fail "colors not written beside a default that could not be written"
echo "list files: ok"
