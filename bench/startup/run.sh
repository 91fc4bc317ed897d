#!/usr/bin/env bash
# Start-up of the real window against a bare notebook of the same size: median whole-process
# wall time and mean CPU time (hyperfine), and median peak resident memory (/usr/bin/time)
# over several runs. With COUNT=instructions it counts instead the instructions each program
# runs (valgrind's callgrind: the same count for the same binary and inputs whatever else the
# machine does).
# Usage: bench/startup/run.sh [build-dir]   (default build/release)
#        WINDOW=path BARE=path bench/startup/run.sh   (programs built before, e.g. of an older
#        commit, measured as they are)
# Runs on $DISPLAY when there is one, else on a private Xvfb server it starts and stops.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
runs=${RUNS:-20}

if [[ -n "${WINDOW:-}" || -n "${BARE:-}" ]]; then
  window=${WINDOW:?WINDOW and BARE go together}
  bare=${BARE:?WINDOW and BARE go together}
else
  if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake --preset release >/dev/null
    build=build/release
  fi
  cmake --build "$build" --target startup_window startup_bare >/dev/null
  window="$build/bench/startup/startup_window"
  bare="$build/bench/startup/startup_bare"
fi

xvfb_pid=""
program_dir=""
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null
  [[ -n "$program_dir" ]] && rm -rf "$program_dir"
  true
}
trap cleanup EXIT
if [[ -z "${DISPLAY:-}" ]]; then
  display=:$((90 + RANDOM % 9))
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  sleep 1
fi
unset QT_QPA_PLATFORM

# The window's program directory, prepared once: copying the settings file is not start-up.
# Nothing in it changes from run to run (the window is not closed, so it saves nothing; its
# debug log starts afresh each time).
program_dir=$(mktemp -d)
cp assets/mossgrove.ini "$program_dir/"

# Instructions one run of a program executes from start to exit. Only the program's own
# process: a child it forks (the session bus autolaunch, where no bus is running) starts with a
# copy of the parent's counters, so its total would count the parent's work up to the fork again.
instructions() {
  valgrind --tool=callgrind --child-silent-after-fork=yes --callgrind-out-file=/dev/null "$@" \
    2>&1 >/dev/null | awk '/Collected :/ { n += $NF } END { print n }'
}
if [[ "${COUNT:-}" == instructions ]]; then
  bare_ir=$(instructions "$bare")
  window_ir=$(instructions "$window" "$program_dir")
  # The window again, going on to build the pages it builds once it is on the screen.
  pages_ir=$(instructions "$window" --all-pages "$program_dir")
  python3 - "$bare_ir" "$window_ir" "$pages_ir" <<'PY'
import sys
bare, window, pages = (int(a) for a in sys.argv[1:])
print(f"{'':22}{'instructions':>14}{'ratio':>9}")
print(f"{'bare':22}{bare / 1e6:>12.1f} M")
print(f"{'window, first frame':22}{window / 1e6:>12.1f} M{window / bare:>8.2f}x   (goal: 1.45 x)")
print(f"{'window, all pages':22}{pages / 1e6:>12.1f} M{pages / bare:>8.2f}x")
PY
  exit 0
fi

json=$(mktemp)
hyperfine -N --warmup 3 --runs "$runs" --export-json "$json" \
  --command-name bare "$bare" --command-name window "$window $program_dir" >/dev/null

# Median of the peak resident set sizes (KiB) of $runs runs of one program and its arguments.
peak_rss() {
  local i out
  out=$(mktemp)
  for ((i = 0; i < runs; i++)); do
    /usr/bin/time -o "$out" -f '%M' "$@" >/dev/null 2>&1
    tail -n1 "$out"
  done | sort -n | awk '{ a[NR] = $1 } END { print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2 }'
  rm -f "$out"
}
rss_bare=$(peak_rss "$bare")
rss_window=$(peak_rss "$window" "$program_dir")

python3 - "$json" "$rss_bare" "$rss_window" "$runs" <<'PY'
import json, sys
results = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
rss_bare, rss_window, runs = float(sys.argv[2]), float(sys.argv[3]), sys.argv[4]
wall = {name: r["median"] * 1000 for name, r in results.items()}
cpu = {name: (r["user"] + r["system"]) * 1000 for name, r in results.items()}
print(f"runs: {runs} each")
print(f"{'':8}{'median wall':>14}{'mean CPU':>12}{'peak RSS':>12}")
print(f"{'bare':8}{wall['bare']:>11.1f} ms{cpu['bare']:>9.1f} ms{rss_bare / 1024:>8.1f} MiB")
print(f"{'window':8}{wall['window']:>11.1f} ms{cpu['window']:>9.1f} ms{rss_window / 1024:>8.1f} MiB")
print(f"ratio   {wall['window'] / wall['bare']:>11.2f} x{cpu['window'] / cpu['bare']:>10.2f} x"
      f"{rss_window / rss_bare:>10.2f} x   (goal: 1.10 x, 1.10 x, 1.07 x)")
PY
rm -f "$json"
