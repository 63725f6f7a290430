#!/usr/bin/env bash
# Builds the fuzz targets in build-fuzz and runs each for SECONDS, as many at once as there are
# cores, starting from its seeds in fuzz/corpus/TARGET. Inputs that reach new code go to
# build-fuzz/fuzz-found/TARGET (the first corpus folder, the one libFuzzer writes to), an input
# that crashes, leaks or hangs to build-fuzz/fuzz-faults/TARGET; nothing is written into the
# repository. Prints the runs each target survived and fails when any target found a fault.
# ./test --fuzz SECONDS calls this after installing clang.
#   fuzz/run.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
[[ ${1:-} =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 SECONDS" >&2; exit 2; }
seconds=$1

build_dir=build-fuzz
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-16 -DBRANTOR_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target fuzz

# Stack traces with file and line for whatever a target finds.
export UBSAN_OPTIONS=print_stacktrace=1
export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-16/bin/llvm-symbolizer

# fuzz_one TARGET: runs one target for the given seconds, its output in its log; a single input
# running for 10 s is a hang, 2 GB of memory a leak or a runaway.
fuzz_one() {
  local target=$1
  local found=$build_dir/fuzz-found/$target faults=$build_dir/fuzz-faults/$target
  mkdir -p "$found" "$faults"
  "$build_dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=4096 -print_final_stats=1 -artifact_prefix="$faults/" "$found" "fuzz/corpus/$target" \
    >"$build_dir/fuzz-logs/$target.log" 2>&1
}

# Every target on a core of its own, as many at once as there are cores; the results in the
# order of the targets.
status=0
targets=()
for seeds in fuzz/corpus/*/; do
  target=$(basename "$seeds")
  if [ -x "$build_dir/fuzz/fuzz_$target" ]; then
    targets+=("$target")
  else
    echo "$target: no program $build_dir/fuzz/fuzz_$target for the seeds in $seeds"
    status=1
  fi
done
mkdir -p "$build_dir/fuzz-logs"
declare -A outcome
running=()
for target in "${targets[@]}"; do
  fuzz_one "$target" &
  running+=("$!:$target")
  if [ ${#running[@]} -ge "$(nproc)" ]; then
    wait "${running[0]%%:*}" && outcome[${running[0]#*:}]=0 || outcome[${running[0]#*:}]=$?
    running=("${running[@]:1}")
  fi
done
for entry in "${running[@]}"; do
  wait "${entry%%:*}" && outcome[${entry#*:}]=0 || outcome[${entry#*:}]=$?
done

for target in "${targets[@]}"; do
  log=$build_dir/fuzz-logs/$target.log
  if [ "${outcome[$target]}" -eq 0 ]; then
    runs=$(sed -n 's/^Done \([0-9]*\) runs in \([0-9]*\) second.*/\1 runs in \2 s/p' "$log")
    printf '%-18s %s, no fault\n' "$target" "${runs:-? runs}"
  else
    echo "$target: FAULT FOUND (whole log: $log, the input: $build_dir/fuzz-faults/$target)"
    grep -v '^#' "$log" | tail -40
    status=1
  fi
done
exit $status
