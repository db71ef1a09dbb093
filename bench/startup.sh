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
runs=${RUNS:-10}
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

measure() { # command...: mean seconds over $runs runs
    python3 - "$runs" "$@" <<'PY'
import subprocess, sys, time
runs = int(sys.argv[1]); cmd = sys.argv[2:]
subprocess.run(cmd, check=True)  # warm the caches once
t = []
for _ in range(runs):
    s = time.perf_counter(); subprocess.run(cmd, check=True); t.append(time.perf_counter() - s)
print(f"{sum(t) / len(t):.4f}")
PY
}

sortivo_bin=$(realpath "$build/sortivo")
run() {
    local sortivo minimal
    sortivo=$(cd "$work" && SORTIVO_QUIT_AFTER_SHOW=1 measure "$sortivo_bin")
    minimal=$(measure "$work/minimal")
    echo "sortivo start-up: ${sortivo}s  minimal Qt window: ${minimal}s  ratio: $(python3 -c "print(round($sortivo / $minimal, 2))")"
}

run
