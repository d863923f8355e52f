#!/usr/bin/env bash
# Starts the program on a virtual display (Xvfb) and saves a screenshot of
# the window as docs/screenshot.png (or the file given as $1).
# Needs xvfb-run, xdotool and ImageMagick's import (scripts/install-deps.sh).
#   scripts/screenshot.sh --composed [file]
# composes a page first, with the mouse as a seller would: "产品信息" with its
# first style, "添加", "图片列表" with its first style, "添加", then "预览";
# saved as docs/composed.png unless a file is given.
set -euo pipefail
cd "$(dirname "$0")/.."
compose=0
if [[ "${1:-}" == "--composed" ]]; then
  compose=1
  shift
fi
if [[ $compose == 1 ]]; then
  out="${1:-docs/composed.png}"
else
  out="${1:-docs/screenshot.png}"
fi
program="${LANYE_PROGRAM:-}"
if [[ -z "$program" ]]; then
  build="${LANYE_BUILD_DIR:-build/default}"
  if [[ ! -x "$build/app/lanye" ]]; then
    cmake --preset default >/dev/null
    cmake --build --preset default --target lanye
  fi
  program="$build/app/lanye"
fi
program="$(realpath "$program")"
out="$(realpath -m "$out")"
mkdir -p "$(dirname "$out")"

# The window is 1345 x 714 and centred; with no window manager it has no
# frame, so a screen of that size shows exactly the window.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat >"$work/shoot.sh" <<'INNER'
#!/usr/bin/env bash
set -euo pipefail
program="$1"; out="$2"; work="$3"; compose="$4"
cd "$work"   # the program may write its two files here; nothing else
"$program" >"$work/program.log" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  if xdotool search --name '岚页描述排版器' >/dev/null 2>&1; then break; fi
  sleep 0.1
done
sleep "${LANYE_SHOT_DELAY:-3}"   # let the web view paint the start hint
if [[ $compose == 1 ]]; then
  # Screen coordinates: the window fills the screen from 0,0. The right
  # column's inner box starts at 1083,10; an opened panel of modules 3 and 5
  # stands at its top, and once it is hidden the project panel starts at 20.
  click() { xdotool mousemove "$1" "$2" click 1; sleep 0.7; }
  click 64 277     # tile "产品信息"
  click 1131 71    # its style "默认模式"
  click 1181 156   # "添加"
  click 64 335     # tile "图片列表"
  click 1131 71    # its style "单行图文"
  click 1179 146   # "添加"
  click 1306 235   # "预览"
  sleep "${LANYE_SHOT_DELAY:-3}"
fi
import -window root "$out"
kill "$pid"
wait "$pid" 2>/dev/null || true
INNER
chmod +x "$work/shoot.sh"
xvfb-run -a -s "-screen 0 1345x714x24" "$work/shoot.sh" "$program" "$out" "$work" "$compose"
echo "saved $out"
