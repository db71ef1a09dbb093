#!/usr/bin/env bash
# Times the start-up of sortivo on the 32767-draw archive until its main window is shown,
# next to a minimal Qt Widgets program that shows one empty window, and prints the ratio.
# usage: bench/startup.sh [build-dir]   (default build/release; runs under Xvfb when no display)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a "$0" "$@"
fi
build=${1:-build/release}
runs=${RUNS:-30}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/tools/sortivo-gendraws" --bench "$work/estrazioni.dat"

# Both programs quit as soon as their first window has been exposed.
cat > "$work/minimal.cpp" <<'CPP'
#include <QApplication>
#include <QTimer>
#include <QWidget>
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.resize(640, 480);
    w.show();
    QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
CPP
g++ -std=c++20 -O2 -fPIC "$work/minimal.cpp" -o "$work/minimal" $(pkg-config --cflags --libs Qt6Widgets)

# Runs the two programs in turn, so a busy moment of the machine falls on both alike, and prints
# the median of each and of their ratio.
compare() { # sortivo minimal
    (cd "$work" && SORTIVO_QUIT_AFTER_SHOW=1 python3 - "$runs" "$@" <<'PY'
import statistics, subprocess, sys, time
runs = int(sys.argv[1]); programs = sys.argv[2:]
def once(cmd):
    s = time.perf_counter(); subprocess.run([cmd], check=True); return time.perf_counter() - s
for cmd in programs:
    once(cmd)  # warm the caches once
times = {cmd: [] for cmd in programs}
for _ in range(runs):
    for cmd in programs:
        times[cmd].append(once(cmd))
sortivo, minimal = (statistics.median(times[cmd]) for cmd in programs)
print(f"sortivo start-up: {sortivo:.4f}s  minimal Qt window: {minimal:.4f}s  ratio: {sortivo / minimal:.2f}"
      f"  (medians of {runs} runs each)")
PY
    )
}

compare "$(realpath "$build/sortivo")" "$work/minimal"
