#!/usr/bin/env bash
# A private CUPS scheduler for the printing tests: its configuration, spool
# and logs under FOLDER, a port of its own on localhost, two cups-pdf queues
# ("GRX-A4", the default, on A4 paper and "GRX-Letter" on Letter). The
# spooled job files are kept so that a test can read what the program sent.
#
#   cups-scheduler.sh start FOLDER   starts it; FOLDER/server then holds
#                                    the CUPS_SERVER value (localhost:PORT)
#   cups-scheduler.sh stop FOLDER    stops it and removes nothing else
#
# The scheduler also stops by itself after 20 minutes, so that an interrupted
# test run leaves nothing behind for long.
set -euo pipefail

action=${1:?start or stop}
folder=${2:?folder}

stop() {
  if [ -f "$folder/cupsd.pid" ]; then
    pid=$(cat "$folder/cupsd.pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
    rm -f "$folder/cupsd.pid"
  fi
  if [ -f "$folder/watchdog.pid" ]; then
    # The watchdog leads a session of its own: its sleep goes with it.
    kill -- "-$(cat "$folder/watchdog.pid")" 2>/dev/null || true
    rm -f "$folder/watchdog.pid"
  fi
}

if [ "$action" = stop ]; then
  stop
  exit 0
fi

command -v cupsd >/dev/null || { echo "cupsd is not installed (scripts/setup.sh)" >&2; exit 1; }
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$ppd" ] || { echo "the cups-pdf driver is not installed (scripts/setup.sh)" >&2; exit 1; }

stop
rm -rf "$folder"
mkdir -p "$folder"/{etc/ppd,spool/tmp,cache,state,log}
folder=$(cd "$folder" && pwd)

# A free port on localhost.
port=
for candidate in $(shuf -i 20000-60000 -n 40); do
  if ! (exec 3<>"/dev/tcp/127.0.0.1/$candidate") 2>/dev/null; then
    port=$candidate
    break
  fi
done
[ -n "$port" ] || { echo "no free port" >&2; exit 1; }

cat >"$folder/etc/cups-files.conf" <<EOF
ServerRoot $folder/etc
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
Printcap $folder/printcap
FileDevice No
EOF
# No authentication: only this machine reaches the port, and the tests
# reject and accept jobs on the queues.
cat >"$folder/etc/cupsd.conf" <<EOF
Listen 127.0.0.1:$port
ServerName localhost
LogLevel info
Browsing No
DefaultAuthType None
PreserveJobFiles Yes
PreserveJobHistory Yes
MaxJobs 0
ErrorPolicy abort-job
<Location />
  Order allow,deny
  Allow localhost
  Allow 127.0.0.1
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
EOF

setsid cupsd -f -c "$folder/etc/cupsd.conf" -s "$folder/etc/cups-files.conf" \
  </dev/null >"$folder/log/cupsd.out" 2>&1 &
echo $! >"$folder/cupsd.pid"
setsid bash -c 'sleep 1200; kill "$1" 2>/dev/null' watchdog "$(cat "$folder/cupsd.pid")" \
  </dev/null >/dev/null 2>&1 &
echo $! >"$folder/watchdog.pid"

export CUPS_SERVER=localhost:$port
for _ in $(seq 100); do
  lpstat -r >/dev/null 2>&1 && break
  sleep 0.1
done
if ! lpstat -r >/dev/null 2>&1; then
  cat "$folder/log/cupsd.out" "$folder/log/error_log" >&2 2>/dev/null || true
  stop
  echo "the scheduler did not start" >&2
  exit 1
fi

add_queue() {
  lpadmin -p "$1" -E -v cups-pdf:/ -P "$ppd" -o PageSize="$2" -o printer-error-policy=abort-job
}
if ! add_queue GRX-A4 A4 || ! add_queue GRX-Letter Letter || ! lpadmin -d GRX-A4; then
  stop
  echo "the queues could not be added" >&2
  exit 1
fi
echo "$CUPS_SERVER" >"$folder/server"
