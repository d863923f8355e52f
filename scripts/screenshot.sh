#!/usr/bin/env bash
# Starts the program on a virtual display (Xvfb) and saves a screenshot of
# the window as docs/screenshot.png (or the file given as $1).
# Needs xvfb-run, xdotool and ImageMagick's import (scripts/install-deps.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-docs/screenshot.png}"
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
program="$1"; out="$2"; work="$3"
cd "$work"   # the program may write its two files here; nothing else
"$program" >"$work/program.log" 2>&1 &
pid=$!
for _ in $(seq 1 100); do
  if xdotool search --name '岚页描述排版器' >/dev/null 2>&1; then break; fi
  sleep 0.1
done
sleep "${LANYE_SHOT_DELAY:-3}"   # let the web view paint the start hint
import -window root "$out"
kill "$pid"
wait "$pid" 2>/dev/null || true
INNER
chmod +x "$work/shoot.sh"
xvfb-run -a -s "-screen 0 1345x714x24" "$work/shoot.sh" "$program" "$out" "$work"
echo "saved $out"
