#!/usr/bin/env bash
# olk-service against the connections the internet sends, and beside nginx:
#   1. 150 connections sending a header byte every 2 s (each from an address of
#      its own) and 1,500 idle ones (15 addresses): ordinary requests from
#      another address are timed while they are held.  Goal: every one
#      answered within 2 s.
#   2. The service's memory (VmRSS) before and with 2,000 idle connections.
#   3. 120 wrong-password logins from 12 addresses at once (rate limits on):
#      a score-table read is timed meanwhile.  Goal: under 2 s.
#   4. The world top ten (the Windows table's best ten) under wrk -t2 -c64,
#      and nginx serving a small static file of the same size in the same
#      run.  Goal: at least half nginx's rate, p99 under 20 ms.
# Release-built olk-service (OLK_SERVICE names another), SQLite in a
# temporary folder, everything on loopback in a network namespace of its own.
# OLK_BENCH_SECONDS sets the wrk runs' length (default 10).
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${OLK_ON_LOOPBACK:-}" = 1 ] || exec scripts/on-loopback "$0" "$@"
program=${OLK_SERVICE:-build/release/service/olk-service}
[ -x "$program" ] || { echo "build olk-service in release first ($program)" >&2; exit 2; }
for tool in wrk curl python3 nginx; do
    command -v "$tool" >/dev/null || [ -x "/usr/sbin/$tool" ] || { echo "$tool is not installed" >&2; exit 2; }
done
nginx=$(command -v nginx || echo /usr/sbin/nginx)
seconds=${OLK_BENCH_SECONDS:-10}
ulimit -n 65536 2>/dev/null || ulimit -n "$(ulimit -Hn)"

work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status"; }
wait_for() {  # url pid log
    for _ in $(seq 100); do
        curl -sf -o /dev/null "$1" && return 0
        kill -0 "$2" 2>/dev/null || { cat "$3" >&2; exit 1; }
        sleep 0.1
    done
    echo "nothing answers at $1" >&2; cat "$3" >&2; exit 1
}

start_service() {  # port, further options
    local port=$1; shift
    "$program" --listen "127.0.0.1:$port" --data "$work/data" --no-relay "$@" \
        2>"$work/service-$port.log" &
    pids+=($!)
    service_pid=$!
    wait_for "http://127.0.0.1:$port/ip" "$service_pid" "$work/service-$port.log"
}

post() { curl -sf -X POST -H 'Content-Type: application/x-www-form-urlencoded' --data-binary "$2" "$1"; }
seed() {  # url: a member and a full best ten
    post "$1/account" 'nick=Bench&pw=secret1&city=Omsk&country1=Russia&country2=1-001&sex=M&email=bench@example.org&dater=12.12.2026&R01=xxx&R02=xxx&R03=xxx&R04=0&R05=0&R06=0' >/dev/null
    for score in 10 20 30 40 50 60 70 80 90 100 110 120; do
        post "$1/scores" "gid=804&nick=Bench&city=Omsk&country=1-001&score=$score&R7=M&R8=5.7f&R9=#&R10=#*" >/dev/null
    done
}

# Holds connections open: slow ones send a header byte every 2 s; idle ones
# nothing. Prints "ready" once all are open, then holds them until killed.
cat >"$work/hold.py" <<'EOF'
import select, socket, sys, time
port, slow, idle, idle_sources = (int(a) for a in sys.argv[1:5])
def connect(source):
    s = socket.socket()
    s.bind((source, 0))
    s.connect(("127.0.0.1", port))
    s.setblocking(False)
    return s
slow_conns = [connect("127.1.%d.%d" % (i // 250, i % 250 + 1)) for i in range(slow)]
idle_conns = [connect("127.2.0.%d" % (i % idle_sources + 1)) for i in range(idle)]
print("ready", flush=True)
header = b"POST /scores HTTP/1.1\r\nHost: x\r\nContent-Length: 7\r\n\r\ngid=804"
sent = [0] * len(slow_conns)
closed = 0
while True:
    for i, s in enumerate(slow_conns):
        if s is None:
            continue
        try:
            s.send(header[sent[i] % len(header):][:1])
            sent[i] += 1
        except OSError:
            # a closed slow connection is opened anew: the load stays
            closed += 1
            try:
                slow_conns[i] = connect("127.1.%d.%d" % (i // 250, i % 250 + 1))
            except OSError:
                slow_conns[i] = None
            sent[i] = 0
    time.sleep(2)
EOF

timed_requests() {  # url count: the slowest and the median of `count` reads
    for _ in $(seq "$2"); do
        curl -s -o /dev/null --max-time 30 -w '%{time_total}\n' -X POST \
            -H 'Content-Type: application/x-www-form-urlencoded' --data-binary 'gid=804' "$1/scores"
        sleep 0.2
    done | sort -n | awk '{ t[NR] = $1 } END { printf "median %.3f s, slowest %.3f s", t[int((NR + 1) / 2)], t[NR] }'
}

echo "olk-service $(git rev-parse --short HEAD 2>/dev/null || echo '?'), $(nproc) cores," \
     "load average $(cut -d' ' -f1 /proc/loadavg), open files $(ulimit -n)"

# 1 and 2: slow and idle connections, memory.
port=$(free_port)
start_service "$port" --no-rate-limit
url=http://127.0.0.1:$port
seed "$url"
rss_before=$(rss_kb "$service_pid")
python3 "$work/hold.py" "$port" 150 1500 15 >"$work/hold.out" 2>&1 &
pids+=($!); hold=$!
for _ in $(seq 300); do grep -q ready "$work/hold.out" 2>/dev/null && break; sleep 0.1; done
grep -q ready "$work/hold.out" || { cat "$work/hold.out" >&2; exit 1; }
sleep 3
echo "150 slow-header + 1,500 idle connections held: 20 ordinary reads: $(timed_requests "$url" 20)"
kill "$hold"; wait "$hold" 2>/dev/null || true
python3 "$work/hold.py" "$port" 0 2000 20 >"$work/hold.out" 2>&1 &
pids+=($!); hold=$!
for _ in $(seq 300); do grep -q ready "$work/hold.out" 2>/dev/null && break; sleep 0.1; done
sleep 2
echo "memory: $((rss_before / 1024)) MB before, $(($(rss_kb "$service_pid") / 1024)) MB with 2,000 idle connections"
kill "$hold"; wait "$hold" 2>/dev/null || true
kill "$service_pid"; wait "$service_pid" 2>/dev/null || true

# 3: a burst of wrong-password logins, rate limits on.
rm -rf "$work/data"
port=$(free_port)
start_service "$port"
url=http://127.0.0.1:$port
seed "$url"
logins=()
for a in $(seq 12); do
    for _ in $(seq 10); do
        curl -s -o /dev/null --max-time 60 --interface "127.3.0.$a" -X POST \
            -H 'Content-Type: application/x-www-form-urlencoded' \
            --data-binary 'nick=Bench&&pw=wrong&&label0=0' "$url/account" &
        logins+=($!)
    done
done
sleep 0.3
echo "120 wrong logins from 12 addresses under way: 5 score-table reads: $(timed_requests "$url" 5)"
wait "${logins[@]}" 2>/dev/null || true
grep -c ' POST /account 503 ' "$work/service-$port.log" | sed 's/^/logins told to come back (503): /' || true
kill "$service_pid"; wait "$service_pid" 2>/dev/null || true

# 4: the top ten beside nginx's static file, one after the other.
rm -rf "$work/data"
port=$(free_port)
start_service "$port" --no-rate-limit
url=http://127.0.0.1:$port
seed "$url"
post "$url/scores" 'gid=804' >"$work/static.txt"
nginx_port=$(free_port)
user=""; [ "$(id -u)" = 0 ] && user="user root;"
cat >"$work/nginx.conf" <<EOF
$user
daemon off;
worker_processes 2;
pid $work/nginx.pid;
error_log $work/nginx-error.log;
events { worker_connections 1024; }
http {
    access_log off;
    client_body_temp_path $work/body;
    proxy_temp_path $work/proxy;
    fastcgi_temp_path $work/fastcgi;
    uwsgi_temp_path $work/uwsgi;
    scgi_temp_path $work/scgi;
    server {
        listen 127.0.0.1:$nginx_port;
        root $work;
        location = /static.txt { }
    }
}
EOF
"$nginx" -e "$work/nginx-error.log" -p "$work" -c "$work/nginx.conf" &
pids+=($!)
wait_for "http://127.0.0.1:$nginx_port/static.txt" "$!" "$work/nginx-error.log"
cat >"$work/static.lua" <<'EOF'
function done(summary, latency, requests)
    io.write(string.format("RESULT %.0f %.2f %d\n", summary.requests / (summary.duration / 1e6),
                           latency:percentile(99) / 1000, summary.errors.status))
end
EOF
wrk -t2 -c64 -d3s -s bench/service_bench.lua "$url" -- ScoreTable >/dev/null
read -r _ service_rps service_p99 service_bad _ < <(wrk -t2 -c64 -d"${seconds}s" --timeout 10s \
    -s bench/service_bench.lua "$url" -- ScoreTable | grep '^RESULT')
wrk -t2 -c64 -d3s "http://127.0.0.1:$nginx_port/static.txt" >/dev/null
read -r _ nginx_rps nginx_p99 _ < <(wrk -t2 -c64 -d"${seconds}s" --timeout 10s \
    -s "$work/static.lua" "http://127.0.0.1:$nginx_port/static.txt" | grep '^RESULT')
printf '%-32s %12s %10s\n' "wrk -t2 -c64, ${seconds} s" requests/s p99-ms
printf '%-32s %12s %10s  (%s non-2xx)\n' "olk-service world top ten" "$service_rps" "$service_p99" "$service_bad"
printf '%-32s %12s %10s\n' "nginx static file ($(stat -c %s "$work/static.txt") bytes)" "$nginx_rps" "$nginx_p99"
awk -v a="$service_rps" -v b="$nginx_rps" 'BEGIN { printf "ratio %.2f of nginx (goal 0.5)\n", a / b }'
