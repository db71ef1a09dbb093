#!/usr/bin/env bash
# Runs a test program under Xvfb with the openbox window manager framing its windows, once for
# each screen setting: 1366x768 with a 40 px panel at the bottom, 1920x1080 scaled 150 %, and
# 1366x768 with fonts at 125 %. Exits 77 (skipped) when the display or the manager cannot start.
# usage: under-openbox.sh TEST_PROGRAM [ARGS...]
set -u
if ! command -v xvfb-run >/dev/null || ! command -v openbox >/dev/null || ! command -v xprop >/dev/null; then
  echo "under-openbox: xvfb-run, openbox or xprop missing"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One setting: openbox's margins stand for the panel, taking its strip from the work area the
# manager announces. Exits 77 when the manager does not come up.
cat > "$work/one.sh" <<'ONE'
panel=$1; shift
cat > "$WORK/rc.xml" <<XML
<?xml version="1.0"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <margins><top>0</top><bottom>$panel</bottom><left>0</left><right>0</right></margins>
</openbox_config>
XML
up() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='; }
# openbox now and then leaves at once on a display that has just started: tried three times.
for _ in 1 2 3; do
  openbox --config-file "$WORK/rc.xml" >>"$WORK/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 200); do up && break; kill -0 $wm 2>/dev/null || break; sleep 0.05; done
  up && break
  kill $wm 2>/dev/null
  sleep 0.2
done
if ! up; then echo "under-openbox: openbox did not start"; cat "$WORK/openbox.log"; exit 77; fi
QT_QPA_PLATFORM=xcb "$@"
rc=$?
kill $wm 2>/dev/null
wait $wm 2>/dev/null
exit $rc
ONE

status=0
for setting in "1366x768 40 QT_SCALE_FACTOR=1" "1920x1080 0 QT_SCALE_FACTOR=1.5" "1366x768 0 QT_FONT_DPI=120"; do
  read -r size panel env <<<"$setting"
  echo "under-openbox: ${size}, panel ${panel} px, ${env}"
  WORK=$work env "$env" xvfb-run -a -s "-screen 0 ${size}x24 -nolisten tcp" bash "$work/one.sh" "$panel" "$@"
  rc=$?
  if [ $rc -eq 77 ]; then exit 77; fi
  [ $rc -eq 0 ] || status=1
done
exit $status
