#!/usr/bin/env bash
# Builds the fuzz targets with the fuzz preset (clang, libFuzzer, ASan, UBSan) and runs each for
# a bounded time on a scratch copy of its seed corpus, so the repository stays as it is.
# Usage: fuzz/run.sh [seconds per target, default 60]. Fails on any crash, hang or sanitizer
# report; the failing input is kept in the scratch folder named in the output.
set -euo pipefail
seconds=${1:-60}
cd "$(dirname "$0")/.."

cmake --preset fuzz >/dev/null
targets=()
for corpus in fuzz/corpus/*/; do
  targets+=("$(basename "$corpus")")
done
cmake --build --preset fuzz --target "${targets[@]}"

scratch=$(mktemp -d "${TMPDIR:-/tmp}/verdantide-fuzz.XXXXXX")
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
failed=0
for target in "${targets[@]}"; do
  mkdir -p "$scratch/$target/corpus" "$scratch/$target/artifacts"
  cp -R "fuzz/corpus/$target/." "$scratch/$target/corpus/"
  echo "== fuzzing $target for ${seconds} s"
  if ! "build/fuzz/fuzzers/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
       -max_len=65536 -print_final_stats=1 \
       -artifact_prefix="$scratch/$target/artifacts/" "$scratch/$target/corpus" \
       >"$scratch/$target/log" 2>&1; then
    tail -n 60 "$scratch/$target/log"
    echo "fuzz: $target FAILED; inputs in $scratch/$target/artifacts" >&2
    failed=1
  else
    grep -E "^(stat::number_of_executed_units|Done)" "$scratch/$target/log" || true
  fi
done

if ((failed)); then
  exit 1
fi
rm -rf "$scratch"
echo "fuzz: every target ran ${seconds} s without a finding"
