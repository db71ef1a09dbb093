#!/usr/bin/env bash
# What the package installs for the desktop and for man, checked as installed: the install rules
# put the desktop entry, the AppStream metadata and the manual page where they are looked for;
# the metadata launches that desktop entry; the manual page has an entry for every option of
# `sortivo --help` and every exit status of CommandLine.h, and none for anything else; the
# program's version is the page's and the metadata's newest release; the metadata's screenshots
# are those of docs/screenshots.
#   check-package-data.sh BUILD_DIR PROGRAM SOURCE_DIR
set -euo pipefail
build=$1 program=$2 source=$3
for tool in appstreamcli desktop-file-validate mandoc; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run script/bootstrap"; exit 1; }
done

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
share=$root/usr/share
desktop=$share/applications/sortivo.desktop
metainfo=$share/metainfo/com.example.sortivo.metainfo.xml
page=$share/man/man1/sortivo.1
for f in "$desktop" "$metainfo" "$page"; do
  [ -f "$f" ] || { echo "not installed: ${f#"$root"}"; exit 1; }
done
appstreamcli validate-tree --no-net --pedantic "$root"
desktop-file-validate "$desktop"
mandoc -Tlint -W warning "$page"

fail=0
differ() { # what, expected, found
  if [ "$2" != "$3" ]; then
    echo "$1 differ:"
    diff <(echo "$2") <(echo "$3") || true
    fail=1
  fi
}
# The page as man shows it, without bold and underline; each entry of a list starts at column 8.
shown=$(mandoc -Tutf8 -O width=200 "$page" | sed 's/.\x08//g')
section() { sed -n "/^$1\$/,/^[A-Z]/p" <<<"$shown"; }

# English, whatever the system's language or a language remembered in the settings.
help=$(HOME="$root" XDG_CONFIG_HOME="$root/config" LANGUAGE=en LC_ALL=C.UTF-8 "$program" --help)
differ "the options of --help and of the manual page" \
  "$(grep -oE '^  (-[a-zA-Z?], )?--[a-z-]+' <<<"$help" | grep -oE -- '--[a-z-]+' | sort)" \
  "$(section OPTIONS | grep -oE '^ {7}(-[a-zA-Z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+' | sort)"
differ "the exit statuses of CommandLine.h and of the manual page" \
  "$(sed -n '/^enum ExitStatus/,/^};/p' "$source/src/main/CommandLine.h" | grep -oE '= [0-9]+' | cut -c3- | sort -n)" \
  "$(section 'EXIT STATUS' | grep -oE '^ {7}[0-9]+' | tr -d ' ' | sort -n)"

# Each screenshot is one of docs/screenshots, at the address they are published under.
screenshots=$(grep -oE '<image[^>]*>[^<]+' "$metainfo" | sed 's/.*>//')
[ -n "$screenshots" ] || { echo "the metadata shows no screenshot"; fail=1; }
for url in $screenshots; do
  case $url in
  https://www.example.com/sortivo/screenshots/*.png)
    [ -f "$source/docs/screenshots/${url##*/}" ] || { echo "$url: no such file in docs/screenshots"; fail=1; } ;;
  *) echo "$url: not under https://www.example.com/sortivo/screenshots/"; fail=1 ;;
  esac
done

version=$("$program" --version | sed -n 's/^Sortivo //p')
differ "the program's version and the manual page's" "$version" \
  "$(sed -n '1s/^\.TH .*"Sortivo \([^"]*\)".*/\1/p' "$page")"
differ "the program's version and the metadata's newest release" "$version" \
  "$(grep -oE '<release version="[^"]+"' "$metainfo" | head -1 | cut -d'"' -f2)"
exit $fail
