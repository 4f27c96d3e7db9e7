#!/usr/bin/env bash
# Measures the game's start-up, memory and idle cost side by side with PokerTH (when installed), each under a
# private Xvfb with a fresh HOME, alternating the programs, and prints medians:
#   exec to first drawn frame (fresh HOME, then second start with the caches kept), RSS some seconds after the
#   first frame, CPU at the start screen; then, for the game only, the table benchmarks' figures.
# Usage: bash tools/performance/measure.sh [--runs N] [--game PATH] [--idle SECONDS]
# Builds the release preset first when the game is not given. PokerTH: `apt-get install pokerth`.
set -euo pipefail
cd "$(dirname "$0")/../.."

runs=5
idle_seconds=10
rss_after_seconds=10
game=""
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs=$2; shift 2 ;;
    --game) game=$2; shift 2 ;;
    --idle) idle_seconds=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

for tool in Xvfb xdpyinfo taskset setpriv bc cc; do
  command -v "$tool" >/dev/null || { echo "needs $tool (xvfb, x11-utils, util-linux, bc, gcc)" >&2; exit 2; }
done
if [ -z "$game" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --parallel "$(nproc)" >/dev/null
  game=build/release/app/korvane-poker
fi
pokerth=$(command -v pokerth || true)
[ -z "$pokerth" ] && [ -x /usr/games/pokerth ] && pokerth=/usr/games/pokerth

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cc -O2 tools/performance/first_frame_probe.c -lX11 -o "$work/first_frame_probe"

# PokerTH quits at once when started as root: as root, both programs run as nobody.
as_user=()
user_id=65534
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid="$user_id" --regid="$user_id" --clear-groups); fi

if [ "$(nproc)" -ge 10 ]; then app_cpus=4-7 x_cpu=8 probe_cpu=9; else app_cpus=0-3 x_cpu=4 probe_cpu=5; fi

start_display() {
  display=:$((300 + RANDOM % 400))
  while [ -e "/tmp/.X11-unix/X${display#:}" ]; do display=:$((300 + RANDOM % 400)); done
  taskset -c "$x_cpu" Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 200); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && return; sleep 0.05; done
  echo "Xvfb did not start" >&2; exit 1
}

stop_display() { kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; }

process_tree() { echo "$1"; pgrep -P "$1" || true; }

tree_rss_kib() {
  local total=0 pid value
  for pid in $(process_tree "$1"); do
    value=$(awk '/VmRSS/{print $2}' "/proc/$pid/status" 2>/dev/null || true)
    total=$((total + ${value:-0}))
  done
  echo "$total"
}

tree_ticks() {
  local total=0 pid fields
  for pid in $(process_tree "$1"); do
    read -r -a fields < "/proc/$pid/stat" 2>/dev/null || continue
    total=$((total + fields[13] + fields[14]))
  done
  echo "$total"
}

# One start of PROGRAM with HOME at FOLDER: prints "drawn_s rss_mib idle_cpu_pct" (NA where not reached).
measure_start() {
  local home=$1; shift
  local runtime; runtime=$(mktemp -d); chmod 700 "$runtime"
  [ ${#as_user[@]} -gt 0 ] && chown -R "$user_id:$user_id" "$home" "$runtime"
  start_display
  local started; started=$(date +%s.%N)
  DISPLAY=$display taskset -c "$probe_cpu" "$work/first_frame_probe" "$started" 60 > "$work/probe.txt" &
  local probe_pid=$!
  DISPLAY=$display HOME=$home XDG_RUNTIME_DIR=$runtime taskset -c "$app_cpus" "${as_user[@]}" "$@" >"$work/program.log" 2>&1 &
  local program_pid=$!
  wait "$probe_pid" || true
  local drawn; drawn=$(sed -n 's/.*drawn=\([^ ]*\).*/\1/p' "$work/probe.txt")
  local rss=NA cpu=NA
  if [ "$drawn" != NA ]; then
    local until; until=$(echo "$started + $drawn + $rss_after_seconds" | bc)
    while [ "$(echo "$(date +%s.%N) < $until" | bc)" = 1 ]; do sleep 0.1; done
    rss=$(( $(tree_rss_kib "$program_pid") / 1024 ))
    local ticks_before; ticks_before=$(tree_ticks "$program_pid")
    local wall_before; wall_before=$(date +%s.%N)
    sleep "$idle_seconds"
    local ticks_after; ticks_after=$(tree_ticks "$program_pid")
    local wall_after; wall_after=$(date +%s.%N)
    cpu=$(echo "scale=2; ($ticks_after - $ticks_before) * 100 / $(getconf CLK_TCK) / ($wall_after - $wall_before)" | bc)
  fi
  kill "$program_pid" 2>/dev/null || true
  sleep 0.5
  kill -9 "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  stop_display
  rm -rf "$runtime"
  echo "$drawn $rss $cpu"
}

median() { tr ' ' '\n' | grep -v '^NA$' | grep -v '^$' | sort -g | awk '{v[NR]=$1} END {if (NR==0) print "NA"; else if (NR%2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }

declare -A fresh_drawn second_drawn rss idle
programs=(game)
[ -n "$pokerth" ] && programs=(pokerth game)
for run in $(seq 1 "$runs"); do
  for program in "${programs[@]}"; do
    command=("$game")
    [ "$program" = pokerth ] && command=("$pokerth")
    home=$(mktemp -d)
    read -r drawn memory cpu < <(measure_start "$home" "${command[@]}")
    fresh_drawn[$program]+="$drawn "; rss[$program]+="$memory "; idle[$program]+="$cpu "
    read -r second _ _ < <(measure_start "$home" "${command[@]}")
    second_drawn[$program]+="$second "
    rm -rf "$home"
    echo "run $run of $runs, $program: first frame ${drawn} s, second start ${second} s, ${memory} MiB" >&2
  done
done

ratio() { if [ "$1" = NA ] || [ "$2" = NA ] || [ "$(echo "$1 == 0" | bc)" = 1 ]; then echo "—"; else echo "$(echo "scale=2; $2 / $1" | bc)"; fi; }
row() {
  local label=$1 values_name=$2
  local -n values=$values_name
  local ours; ours=$(echo "${values[game]}" | median)
  local theirs=—
  [ -n "$pokerth" ] && theirs=$(echo "${values[pokerth]}" | median)
  local r=—
  [ -n "$pokerth" ] && r=$(ratio "$theirs" "$ours")
  printf '| %s | %s | %s | %s |\n' "$label" "$theirs" "$ours" "$r"
}

echo
echo "Medians of $runs runs, private Xvfb 1600 x 1000, program on cores $app_cpus."
echo
echo "| figure | PokerTH | this game | ratio |"
echo "|---|---|---|---|"
row "exec to first drawn frame, fresh HOME (s)" fresh_drawn
row "same, second start (s)" second_drawn
row "RSS ${rss_after_seconds} s after the first frame (MiB)" rss
row "CPU at the start screen over ${idle_seconds} s (% of one core)" idle

bench=$(dirname "$game")/../bench/table_screen_bench
if [ -x "$bench" ]; then
  echo
  echo "The game's table ($bench, its own figures):"
  start_display
  DISPLAY=$display taskset -c "$app_cpus" "$bench" --benchmark_counters_tabular=true 2>/dev/null || true
  stop_display
fi
