#!/usr/bin/env bash
# Draws every picture the program embeds (frames, backgrounds, button faces,
# banner, about picture) and writes them into the picture folders.
# Needs Debian's ImageMagick 6 and the WenQuanYi Micro Hei and DejaVu fonts.
#
# The program draws each picture at its natural size from the control's
# top-left corner and clips it, so pictures of controls that grow with the
# window are made wider (1925) or taller (1200) than the control can get.
# Output is deterministic: no metadata, no time stamps.
set -euo pipefail

CONVERT=/usr/bin/convert
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
CJK=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
SANS=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
SANS_BOLD=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf

for f in "$CONVERT" "$CJK" "$SANS" "$SANS_BOLD"; do
    [[ -e $f ]] || { echo "missing $f" >&2; exit 1; }
done

# Colours.
WIN='#F5FAFE'        # window and panel colour, RGB(245,250,254)
MINT='#F5FEFA'       # panels under the bottom frame pieces, RGB(245,254,250)
FRAME='#008AD8'      # window frame line, RGB(0,138,216)
LFRAME='#86A5D9'     # list frame line, RGB(134,165,217)
INK='#1E2E46'        # captions drawn on the pale panels
PAGE='#FBFCFE'       # inside of the tabbed pages
PAGE_LINE='#A3AEBC'  # thin grey outline of the tabbed pages

WIDE=1925            # wider than any stretchable control can get
TALL=1200            # taller than any stretchable control can get

PIC_RES="$ROOT/resources/pictures"
PIC_MAIN="$ROOT/picker/pictures"
PIC_WIN="$ROOT/windows/pictures"
mkdir -p "$PIC_RES" "$PIC_MAIN" "$PIC_WIN"

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# Every picture written, in order, for the resource script at the end.
OUTPUTS=()

# Baseline 24-bit sRGB JPEG, no chroma subsampling so thin coloured lines
# keep their colour.
jpeg() {
    local out=$1
    shift
    OUTPUTS+=("$out")
    "$CONVERT" -regard-warnings "$@" -alpha off -strip -colorspace sRGB -type TrueColor \
        -interlace none -sampling-factor 1x1 -quality 92 "JPEG:$out"
}

# Windows 3 BMP, 24 bits per pixel, uncompressed, bottom-up. The lower-left
# pixel is forced to the background colour given as the first argument,
# because the button treats that colour as transparent.
bmp() { # background, output, height, drawing arguments...
    local bg=$1 out=$2 h=$3
    shift 3
    OUTPUTS+=("$out")
    "$CONVERT" -regard-warnings "$@" -alpha off +antialias -fill "$bg" -stroke none \
        -draw "point 0,$((h - 1))" -strip -type TrueColor -compress None \
        "BMP3:$out"
}

# Lossless intermediate (kept in the temporary folder only).
png() {
    local out=$1
    shift
    "$CONVERT" -regard-warnings "$@" -strip -define png:exclude-chunks=date,time "PNG32:$out"
}

# --------------------------------------------------------------------------
# Window frame pieces: a thin blue line with rounded corners. Straight runs
# are drawn without anti-aliasing so they stay one pixel sharp; the corner
# arcs (radius 5) are anti-aliased.
# Left line at x=5, right line at x=7, top and bottom lines at y=5.

AA_ARC=(-antialias -stroke "$FRAME" -strokewidth 1 -fill none)
SHARP=(+antialias -stroke "$FRAME" -strokewidth 1 -fill none)

jpeg "$PIC_RES/frame_tl.jpg" -size 14x15 xc:"$WIN" \
    "${SHARP[@]}" -draw 'line 5,10 5,14' -draw 'line 10,5 13,5' \
    "${AA_ARC[@]}" -draw "path 'M 5,10 A 5,5 0 0,1 10,5'"

jpeg "$PIC_RES/frame_top.jpg" -size ${WIDE}x15 xc:"$WIN" \
    "${SHARP[@]}" -draw "line 0,5 $((WIDE - 1)),5"

jpeg "$PIC_RES/frame_tr.jpg" -size 14x15 xc:"$WIN" \
    "${SHARP[@]}" -draw 'line 0,5 2,5' -draw 'line 7,10 7,14' \
    "${AA_ARC[@]}" -draw "path 'M 2,5 A 5,5 0 0,1 7,10'"

jpeg "$PIC_RES/frame_left.jpg" -size 10x${TALL} xc:"$WIN" \
    "${SHARP[@]}" -draw "line 5,0 5,$((TALL - 1))"

jpeg "$PIC_RES/frame_right.jpg" -size 14x${TALL} xc:"$WIN" \
    "${SHARP[@]}" -draw "line 7,0 7,$((TALL - 1))"

jpeg "$PIC_RES/frame_bl.jpg" -size 14x11 xc:"$MINT" \
    "${SHARP[@]}" -draw 'line 10,5 13,5' \
    "${AA_ARC[@]}" -draw "path 'M 5,-1 L 5,0 A 5,5 0 0,0 10,5'"

jpeg "$PIC_RES/frame_bottom.jpg" -size ${WIDE}x11 xc:"$MINT" \
    "${SHARP[@]}" -draw "line 0,5 $((WIDE - 1)),5"

jpeg "$PIC_RES/frame_br.jpg" -size 14x11 xc:"$MINT" \
    "${SHARP[@]}" -draw 'line 0,5 2,5' \
    "${AA_ARC[@]}" -draw "path 'M 7,-1 L 7,0 A 5,5 0 0,1 2,5'"

# --------------------------------------------------------------------------
# List frames: square corners, the line keeps a 3-pixel gap to the list on
# every side: left pieces (9 wide) at x=5, right pieces (7 wide) at x=3,
# top pieces (7 high) at y=3, bottom pieces (15 high) at y=3.

lf() { # name, width, height, then line segments
    local name=$1 w=$2 h=$3
    shift 3
    local args=(-size "${w}x${h}" xc:"$WIN" +antialias -stroke "$LFRAME" -strokewidth 1 -fill none)
    local seg
    for seg in "$@"; do args+=(-draw "line $seg"); done
    jpeg "$PIC_MAIN/$name.jpg" "${args[@]}"
}
lf lframe_tl 9 7 '5,3 8,3' '5,3 5,6'
lf lframe_top $WIDE 7 "0,3 $((WIDE - 1)),3"
lf lframe_tr 7 7 '0,3 3,3' '3,3 3,6'
lf lframe_left 9 $TALL "5,0 5,$((TALL - 1))"
lf lframe_right 7 $TALL "3,0 3,$((TALL - 1))"
lf lframe_bl 9 15 '5,0 5,3' '5,3 8,3'
lf lframe_bottom $WIDE 15 "0,3 $((WIDE - 1)),3"
lf lframe_br 7 15 '3,0 3,3' '0,3 3,3'

# --------------------------------------------------------------------------
# List titles.

# History: a small page with a folded corner and text lines.
jpeg "$PIC_MAIN/hist_title.jpg" -size ${WIDE}x20 xc:"$WIN" \
    -antialias -stroke '#5B7DB5' -strokewidth 1 -fill white \
    -draw "path 'M 6,3 L 12,3 L 16,7 L 16,17 L 6,17 Z'" \
    -fill '#DCE6F5' -draw "path 'M 12,3 L 12,7 L 16,7'" \
    +antialias -stroke '#8FA7CF' -draw 'line 8,10 14,10' -draw 'line 8,12 14,12' \
    -draw 'line 8,14 12,14' \
    -antialias -stroke none -fill "$INK" -font "$CJK" -pointsize 13 \
    -annotate +22+15 '颜色列表'

# Favourites: a gold star.
star=$(awk 'BEGIN { cx = 11.5; cy = 11; R = 7.5; r = 3.2; pi = atan2(0, -1);
    for (i = 0; i < 10; i++) { a = -pi / 2 + i * pi / 5; d = (i % 2) ? r : R;
        printf "%s%.2f,%.2f", (i ? " " : ""), cx + d * cos(a), cy + d * sin(a) } }')
jpeg "$PIC_MAIN/fav_title.jpg" -size 286x22 xc:"$WIN" \
    -antialias -stroke '#C98A06' -strokewidth 1 -fill '#F7C531' \
    -draw "polygon $star" \
    -stroke none -fill "$INK" -font "$CJK" -pointsize 13 \
    -annotate +23+16 '颜色收藏列表'

# --------------------------------------------------------------------------
# Value box background: a pale bar; the caption at its left, the value box
# (x 101..441, y 4..27) in a thin frame.
jpeg "$PIC_MAIN/curval_bg.jpg" -size ${WIDE}x34 xc:"$WIN" \
    \( -size ${WIDE}x30 gradient:'#EEF5FD-#DDEAF8' \) -geometry +0+2 -composite \
    +antialias -stroke '#B4CBE8' -strokewidth 1 -fill none \
    -draw "line 3,2 $((WIDE - 1)),2" -draw "line 3,31 $((WIDE - 1)),31" \
    -draw 'line 1,4 1,29' \
    -stroke "$WIN" -draw 'point 1,2' -draw 'point 2,2' -draw 'point 1,3' \
    -draw 'point 1,31' -draw 'point 2,31' -draw 'point 1,30' \
    -stroke '#B4CBE8' -draw 'point 2,3' -draw 'point 2,30' \
    -stroke '#9DB6D8' -fill '#EDF4FC' -draw 'rectangle 100,3 441,27' \
    -antialias -stroke none -fill "$INK" -font "$CJK" -pointsize 14 \
    -annotate +8+21 '当前颜色值：'

# --------------------------------------------------------------------------
# Tabbed pages of the magnifier and of the scroll bars (317 x 143). The page
# closes at x=244 so that it shows whole at the window's start width too.
#   tab: x 4..74, y 2..22; page: x 2..244, y 22..136.

tabbed_page() { # output, tab caption, extra drawing arguments...
    local out=$1 caption=$2
    shift 2
    jpeg "$out" -size 317x143 xc:"$WIN" \
        -antialias -stroke '#E4E9F0' -strokewidth 1 -fill none \
        -draw 'line 4,138 246,138' -draw 'line 246,24 246,137' \
        +antialias -stroke "$PAGE_LINE" -fill "$PAGE" -draw 'rectangle 2,22 244,136' \
        -antialias -draw "path 'M 4,22 L 4,6 Q 4,2 8,2 L 70,2 Q 74,2 74,6 L 74,22'" \
        +antialias -stroke "$PAGE" -draw 'line 5,22 73,22' \
        -antialias -stroke '#2F8FD8' -strokewidth 2 -draw "path 'M 6,4 Q 6,3 9,3 L 69,3 Q 72,3 72,4'" \
        -stroke none -fill "$INK" -font "$CJK" -pointsize 13 \
        -annotate +20+18 "$caption" \
        "$@"
}

tabbed_page "$PIC_MAIN/zoom_bg.jpg" '放大镜' \
    -annotate +124+17 '放大' -annotate +166+17 '倍'

tabbed_page "$PIC_MAIN/palette_bg.jpg" '调色板' \
    -pointsize 14 \
    -fill '#B3261E' -annotate +18+53 '红：' \
    -fill '#1E7A34' -annotate +18+81 '绿：' \
    -fill '#1F4FB4' -annotate +18+116 '蓝：'

# --------------------------------------------------------------------------
# Logo: a small colour wheel of six sectors with a white hub.
# wheel cx cy radius hub-radius: leaves the drawing arguments in WHEEL.
wheel() {
    local cx=$1 cy=$2 r=$3 hub=$4
    WHEEL=()
    local colours=('#E8453C' '#F5A623' '#F8E71C' '#4CB848' '#2D8CEB' '#8E4FD1')
    local i
    for i in 0 1 2 3 4 5; do
        local p
        p=$(awk -v cx="$cx" -v cy="$cy" -v r="$r" -v i="$i" 'BEGIN { pi = atan2(0, -1);
            a0 = -pi / 2 + i * pi / 3; a1 = a0 + pi / 3;
            printf "M %.2f,%.2f L %.2f,%.2f A %s,%s 0 0,1 %.2f,%.2f Z",
                cx, cy, cx + r * cos(a0), cy + r * sin(a0), r, r, cx + r * cos(a1), cy + r * sin(a1) }')
        WHEEL+=(-fill "${colours[$i]}" -draw "path '$p'")
    done
    WHEEL+=(-fill white -draw "circle $cx,$cy $cx,$(awk -v a="$cy" -v b="$hub" 'BEGIN { print a - b }')")
}

# Static banner (1925 x 65; the strip shows its top 60 rows).
png "$TMP/hue.png" -size ${WIDE}x2 xc: \
    \( +clone -fx 'zz=mod(i/560,1)*6; 0.12+0.83*clamp(abs(zz-3)-1)' \) \
    \( -clone 0 -fx 'zz=mod(i/560,1)*6; 0.12+0.83*clamp(2-abs(zz-2))' \) \
    \( -clone 0 -fx 'zz=mod(i/560,1)*6; 0.12+0.83*clamp(2-abs(zz-4))' \) \
    -delete 0 -combine

wheel 31 29 17 6
# A soft light from the left end, fading out by x=800.
png "$TMP/glow.png" -size 65x800 xc:'#3C70B0' \
    \( -size 65x800 gradient:'gray35-black' \) -alpha off -compose CopyOpacity -composite \
    -rotate -90
jpeg "$PIC_MAIN/banner.jpg" -size ${WIDE}x65 gradient:'#1C355A-#0B1627' \
    "$TMP/glow.png" -geometry +0+0 -composite \
    "$TMP/hue.png" -geometry +0+57 -composite \
    -antialias -stroke '#0C1829' -strokewidth 1.5 "${WHEEL[@]}" \
    -stroke none -fill white -font "$SANS_BOLD" -pointsize 30 -annotate +58+40 'ZEV' \
    +antialias -stroke '#4F6F96' -strokewidth 1 -draw 'line 131,17 131,42' \
    -antialias -stroke none -fill '#C4D6EC' -font "$SANS" -pointsize 15 \
    -annotate +143+35 'www.zev.example'

# --------------------------------------------------------------------------
# Command button faces (103 x 25): a grey rounded button, caption centred.

button() { # output, caption
    local out=$1 caption=$2
    bmp "$WIN" "$out" 25 -size 103x25 xc:"$WIN" \
        \( -size 103x25 gradient:'#FDFDFD-#DADDE2' \) \
        \( -size 103x25 xc:black -antialias -fill white -draw 'roundrectangle 0,0 102,24 4,4' \) \
        -composite \
        -antialias -fill none -stroke '#8C949E' -strokewidth 1 -draw 'roundrectangle 0,0 102,24 4,4' \
        -stroke '#FFFFFF' -draw 'roundrectangle 1,1 101,23 3,3' \
        -stroke none -fill black -font "$CJK" -pointsize 13 -interword-spacing 9 \
        -gravity center -annotate +0+0 "$caption" -gravity NorthWest
}

button "$PIC_MAIN/btn_copy.bmp" '复制颜色'
button "$PIC_MAIN/btn_open.bmp" '打开颜色'
button "$PIC_MAIN/btn_addfav.bmp" '收藏颜色'
button "$PIC_MAIN/btn_clearfav.bmp" '清除收藏'
button "$PIC_MAIN/btn_clear.bmp" '全部清除'
button "$PIC_MAIN/btn_saveas.bmp" '颜色另存为'
button "$PIC_MAIN/btn_random.bmp" '随机取色'
button "$PIC_MAIN/btn_about.bmp" '关 于'
button "$PIC_MAIN/btn_help.bmp" '帮助文档'
button "$PIC_MAIN/btn_exit.bmp" '退 出'

# --------------------------------------------------------------------------
# Zoom button faces (17 x 13): magnifying glass with a red minus or plus.

glass() { # output, extra drawing arguments for the sign
    local out=$1
    shift
    bmp "$WIN" "$out" 13 -size 17x13 xc:"$WIN" \
        -antialias -stroke '#4A5563' -strokewidth 2.4 -draw 'line 10,9 14.5,12.5' \
        -stroke '#56606E' -strokewidth 1.2 -fill '#EAF3FD' -draw 'circle 6,5 6,0.6' \
        +antialias -stroke '#E02020' -strokewidth 1 -fill none "$@"
}
glass "$PIC_MAIN/zoom_out.bmp" -draw 'line 4,5 8,5'
glass "$PIC_MAIN/zoom_in.bmp" -draw 'line 4,5 8,5' -draw 'line 6,3 6,7'

# --------------------------------------------------------------------------
# Toggle faces: a 13 x 13 check box at the left, vertically centred, ticked
# or empty, then the caption in black.

toggle() { # output, width, caption, ticked (1/0)
    local out=$1 w=$2 caption=$3 ticked=$4
    local tick=()
    if [[ $ticked == 1 ]]; then
        tick=(-antialias -stroke '#1B2A41' -strokewidth 1.8 -fill none
            -draw "path 'M 4,9.5 L 6.5,12 L 11,6'")
    fi
    bmp "$WIN" "$out" 19 -size "${w}x19" xc:"$WIN" \
        \( -size 11x11 gradient:'#FFFFFF-#E4EAF2' \) -geometry +2+4 -composite \
        +antialias -stroke '#6D819C' -strokewidth 1 -fill none -draw 'rectangle 1,3 13,15' \
        "${tick[@]}" \
        -antialias -stroke none -fill black -font "$CJK" -pointsize 13 \
        -annotate +18+14 "$caption"
}
toggle "$PIC_MAIN/cStartGetColor.bmp" 83 '开始取色' 1
toggle "$PIC_MAIN/ncStartGetColor.bmp" 83 '开始取色' 0
toggle "$PIC_MAIN/ccolorpre.bmp" 83 '颜色前缀' 1
toggle "$PIC_MAIN/nccolorpre.bmp" 83 '颜色前缀' 0
toggle "$PIC_MAIN/cAlwaysOnTop.bmp" 97 '总在最上方' 1
toggle "$PIC_MAIN/ncAlwaysOnTop.bmp" 97 '总在最上方' 0

# --------------------------------------------------------------------------
# Raised button faces of the companion windows (24 high).

raised() { # output, width, caption
    local out=$1 w=$2 caption=$3
    local r=$((w - 1)) b=23
    bmp "$WIN" "$out" 24 -size "${w}x24" xc:"$WIN" \
        \( -size "${w}x24" gradient:'#FFFFFF-#D9DFE7' \) \
        \( -size "${w}x24" xc:black -antialias -fill white -draw "roundrectangle 0,0 $r,$b 3,3" \) \
        -composite \
        +antialias -stroke '#FFFFFF' -strokewidth 1 \
        -draw "line 2,1 $((r - 2)),1" -draw "line 1,2 1,$((b - 2))" \
        -stroke '#B7C0CC' -draw "line 2,$((b - 1)) $((r - 2)),$((b - 1))" \
        -draw "line $((r - 1)),2 $((r - 1)),$((b - 2))" \
        -antialias -fill none -stroke '#7D8794' -draw "roundrectangle 0,0 $r,$b 3,3" \
        -stroke none -fill black -font "$CJK" -pointsize 13 \
        -gravity center -annotate +0+0 "$caption" -gravity NorthWest
}
raised "$PIC_WIN/close.bmp" 55 '关闭'
raised "$PIC_WIN/rnd_change.bmp" 90 '随机取色'

# --------------------------------------------------------------------------
# About picture (356 x 221). The address lies in x 127..332, y 120..141,
# where the window lays its underline label; x 242..299, y 190..216 (the
# close button) stays plain.

wheel 46 47 22 8
png "$TMP/about_bg.png" -size 356x221 xc:"$WIN" \
    \( -size 356x92 gradient:'#DCEAFB-#F5FAFE' \) -geometry +0+0 -composite
jpeg "$PIC_WIN/about.jpg" "$TMP/about_bg.png" \
    -antialias -stroke white -strokewidth 2 "${WHEEL[@]}" \
    -stroke none -fill '#14305A' -font "$CJK" -pointsize 27 -annotate +82+55 'ZEV取色助手' \
    -fill '#5A6678' -pointsize 14 -annotate +84+78 '版本 1.3' \
    +antialias -stroke '#C9D8EC' -strokewidth 1 -draw 'line 24,100 331,100' \
    -antialias -stroke none -fill "$INK" -font "$CJK" -pointsize 16 -annotate +46+136 '官方网站：' \
    -fill '#0B63C5' -font "$SANS" -pointsize 18 -annotate +131+136 'www.zev.example' \
    +antialias -stroke none \
    -fill '#E8453C' -draw 'rectangle 24,198 35,204' \
    -fill '#F5A623' -draw 'rectangle 38,198 49,204' \
    -fill '#F8E71C' -draw 'rectangle 52,198 63,204' \
    -fill '#4CB848' -draw 'rectangle 66,198 77,204' \
    -fill '#2D8CEB' -draw 'rectangle 80,198 91,204' \
    -fill '#8E4FD1' -draw 'rectangle 94,198 105,204'

# --------------------------------------------------------------------------
# Resource script: paths relative to the repository root (windres runs with
# -I<root>), name = file base name in upper case.
{
    echo '// Pictures drawn by scripts/make-pictures.sh (do not edit by hand):'
    echo '// JPEG files under type "jpeg", whole BMP files under type "bmp".'
    for out in "${OUTPUTS[@]}"; do
        rel=${out#"$ROOT"/}
        base=$(basename "$rel")
        name=${base%.*}
        case $base in
            *.jpg) type=jpeg ;;
            *.bmp) type=bmp ;;
        esac
        printf '%-16s %-4s "%s"\n' "${name^^}" "$type" "$rel"
    done
} >"$ROOT/resources/pictures.rc"

echo "${#OUTPUTS[@]} pictures and resources/pictures.rc written under $ROOT"
