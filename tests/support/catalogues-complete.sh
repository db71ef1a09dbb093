#!/usr/bin/env bash
# Every text of the program has its translation in every catalogue: lupdate brings the sources'
# texts into a copy of each catalogue, and no message may be left unfinished (a text new in the
# sources, a text whose translation was never written, or one marked unfinished by hand).
# usage: catalogues-complete.sh LUPDATE SOURCE_DIR CATALOGUE.ts...
set -u
lupdate=$1 src=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$@"; do
  copy="$work/$(basename "$ts")"
  cp "$ts" "$copy"
  if ! "$lupdate" -silent -no-obsolete -locations none "$src" -I "$src" -ts "$copy" >"$work/lupdate.log" 2>&1; then
    echo "$ts: lupdate failed"; cat "$work/lupdate.log"; status=1; continue
  fi
  if grep -q 'warning\|error' "$work/lupdate.log"; then
    echo "$ts: lupdate warns"; cat "$work/lupdate.log"; status=1
  fi
  left=$(python3 - "$copy" <<'PY'
import sys, xml.etree.ElementTree as ET
for ctx in ET.parse(sys.argv[1]).getroot().iter('context'):
    for m in ctx.iter('message'):
        t = m.find('translation')
        if t is None or t.get('type') == 'unfinished' or not (t.text or list(t)):
            print(f"  {ctx.findtext('name')}: {m.findtext('source')!r}")
PY
)
  if [ -n "$left" ]; then
    echo "$ts: $(printf '%s\n' "$left" | wc -l) text(s) without a translation:"
    printf '%s\n' "$left" | head -50
    status=1
  else
    echo "$ts: complete, $(grep -c '<message' "$copy") texts"
  fi
done
exit $status
