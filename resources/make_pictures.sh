#!/usr/bin/env bash
# Makes the window's pictures with ImageMagick. The files are kept in the
# repository; run this only to change them.
#   leftcolumn.jpg     1920 x 1000: a dark band behind "参数设置", white below
#   projectheader.jpg   500 x 50:   a plain mid-grey band behind "生成项目"
#   lanye.png            64 x 64:   the application's icon
#   skin/arrow-down*.png            the combo box's and spin box's arrows, normal and
#   skin/arrow-up*.png              disabled
set -euo pipefail
cd "$(dirname "$0")"
convert -size 1920x48 gradient:'#34513f-#263c2f' \( -size 1920x2 xc:'#7fbf94' \) -append \
  \( -size 1920x950 xc:white \) -append -strip -quality 92 -sampling-factor 1x1 leftcolumn.jpg
convert -size 500x50 xc:'#858585' -strip -quality 92 projectheader.jpg
cjk=/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc
convert -size 64x64 gradient:'#3f8a5a-#245238' \
  \( -size 64x64 xc:black -fill white -draw 'roundrectangle 1,1 62,62 13,13' \) \
  -alpha off -compose CopyOpacity -composite \
  -font "$cjk" -fill white -pointsize 38 -gravity center -compose over -annotate +0-2 '岚' \
  -depth 8 -strip lanye.png
convert -size 7x4 xc:none -fill '#41584a' -draw 'polygon 0,0 6,0 3,3' -depth 8 -strip skin/arrow-down.png
convert -size 7x4 xc:none -fill '#a6b3aa' -draw 'polygon 0,0 6,0 3,3' -depth 8 -strip skin/arrow-down-disabled.png
convert -size 7x4 xc:none -fill '#41584a' -draw 'polygon 0,3 6,3 3,0' -depth 8 -strip skin/arrow-up.png
convert -size 7x4 xc:none -fill '#a6b3aa' -draw 'polygon 0,3 6,3 3,0' -depth 8 -strip skin/arrow-up-disabled.png
