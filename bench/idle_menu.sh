#!/usr/bin/env bash
# Measures the built program in tmux: time from start to the first complete frame, CPU
# used and bytes sent to the terminal while the main menu sits idle, and peak memory.
# Usage: bench/idle_menu.sh [build/numbrax2] [idle seconds]
set -eu
program=$(readlink -f "${1:-build/numbrax2}")
idle=${2:-10}
server="numbrax2-bench-$$"
dir=$(mktemp -d)
tm() { tmux -L "$server" "$@"; }
trap 'tm kill-server >/dev/null 2>&1; rm -rf "$dir"' EXIT

ms() { date +%s%3N; }
start=$(ms)
tm -f /dev/null new-session -d -s bench -x 80 -y 25 "cd '$dir' && LANG=C.UTF-8 '$program'"
until tm capture-pane -p -t bench | sed -n 25p | grep -qF "<Enter> - select"; do sleep 0.005; done
first=$(( $(ms) - start ))
pid=$(pgrep -P "$(tm display -p -t bench '#{pane_pid}')" | head -1)
[ -n "$pid" ] || pid=$(tm display -p -t bench '#{pane_pid}')

ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)
tm pipe-pane -o -t bench "cat > '$dir/output'"
sleep 0.2
before=$(ticks)
sleep "$idle"
after=$(ticks)
tm pipe-pane -t bench
bytes=$(stat -c %s "$dir/output" 2>/dev/null || echo 0)
peak=$(awk '/VmHWM/ {print $2 " " $3}' "/proc/$pid/status")
cpu=$(awk -v t=$((after - before)) -v hz="$hz" -v s="$idle" 'BEGIN { printf "%.2f", 100 * t / hz / s }')
echo "first complete frame: ${first} ms"
echo "CPU while idle ${idle} s: ${cpu} % of one core"
echo "bytes sent to the terminal while idle: ${bytes}"
echo "peak memory (VmHWM): ${peak}"
