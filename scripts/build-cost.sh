#!/usr/bin/env bash
# Measures what a clean build costs, as CI and a first ./scripts/run.sh meet it: a fresh clone of
# the committed HEAD, ccache off, and the build's CPU time (user + system of every compiler and
# linker it ran), wall time and folder size.
#
#   scripts/build-cost.sh [--jobs N] [--keep] [Debug|Release ...]
#
# Debug builds everything, as the test command does (CI=true, so warnings are errors); Release
# builds what the run command builds. Prints one line per build type:
#   build type=Debug cpu_seconds=... user_seconds=... system_seconds=... wall_seconds=... jobs=... folder_mb=...
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
keep=0
types=()
while (($#)); do
  case "$1" in
    --jobs) jobs="$2"; shift 2 ;;
    --keep) keep=1; shift ;;
    Debug|Release) types+=("$1"); shift ;;
    *) echo "usage: $0 [--jobs N] [--keep] [Debug|Release ...]" >&2; exit 2 ;;
  esac
done
((${#types[@]})) || types=(Debug Release)

# The second line of `times`: user and system time of the waited-for children, as "1m2.5s 0m3.1s".
children_seconds() {
  tail -1 "$1" | sed -E 's/([0-9]+)m([0-9.]+)s/\1 \2/g' | awk '{print $1*60+$2, $3*60+$4}'
}

work=$(mktemp -d "${TMPDIR:-/tmp}/corvane-build-cost.XXXXXX")
cleanup() { ((keep)) || rm -rf "$work"; }
trap cleanup EXIT
git clone -q --no-hardlinks "$(pwd)" "$work/src"

for type in "${types[@]}"; do
  build="$work/build-$type"
  if [ "$type" = Debug ]; then
    targets=(all)
  else
    targets=(corvane corvane_app_folder)
  fi
  CI=true CCACHE_DISABLE=1 cmake -S "$work/src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="$type" > "$work/configure-$type.log"
  # The shell's own accounting of its waited-for children covers every process the build ran
  # (times runs in this shell, not in a pipeline's subshell, which has no children of its own).
  times > "$work/times-before"
  start=$(date +%s.%N)
  if ! CI=true CCACHE_DISABLE=1 cmake --build "$build" -j "$jobs" --target "${targets[@]}" > "$work/build-$type.log" 2>&1; then
    tail -40 "$work/build-$type.log" >&2
    echo "build type=$type failed" >&2
    exit 1
  fi
  end=$(date +%s.%N)
  times > "$work/times-after"
  read -r u0 s0 < <(children_seconds "$work/times-before")
  read -r u1 s1 < <(children_seconds "$work/times-after")
  mb=$(du -sm "$build" | cut -f1)
  awk -v t="$type" -v u0="$u0" -v s0="$s0" -v u1="$u1" -v s1="$s1" -v a="$start" -v b="$end" \
      -v j="$jobs" -v mb="$mb" 'BEGIN {
    u = u1 - u0; s = s1 - s0
    printf "build type=%s cpu_seconds=%.0f user_seconds=%.0f system_seconds=%.0f wall_seconds=%.0f jobs=%d folder_mb=%d\n",
           t, u + s, u, s, b - a, j, mb }'
done
