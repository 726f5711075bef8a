# Sourced by the benchmarks: `seconds COMMAND...` runs it with its output in $work/last.log and prints its
# wall time in seconds (a failure ends the benchmark); `check ARRIVED NAME` ends it unless all $count
# messages arrived.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >"$work/last.log" 2>&1 || { cat "$work/last.log" >&2; echo "failed: $*" >&2; exit 1; }
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}
check() {
  [ "$1" -eq "$count" ] || { echo "$2: $1 of $count messages arrived" >&2; exit 1; }
}
