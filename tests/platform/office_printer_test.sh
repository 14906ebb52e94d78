#!/usr/bin/env bash
# The program as the desktop's menu starts it, with no printing setting, on a machine whose
# default printer is an office printer reached through CUPS (a private scheduler of this
# test, its queue with a driver of cups-filters): a worksheet with its answers printed from
# the create screen is there as a job, one worksheet page to a sheet, while the create
# screen still shows, and a second print from that screen is a second job. A printing
# setting the program does not know ends it before its screen starts, with status 2.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

# --- A mistyped setting: the message names the variable, its value and the values allowed.
expect_refused() {
  local setting=$1 text=$2 out status
  out=$(env "$setting" "$program" 2>&1 </dev/null)
  status=$?
  [ "$status" = 2 ] || fail "$setting: status $status, not 2"
  grep -qF -- "$text" <<<"$out" || fail "$setting: the message does not say '$text': $out"
}
expect_refused NUMBRAX2_PRINTER_FORMAT=pfd "NUMBRAX2_PRINTER_FORMAT is 'pfd': it can be auto, raw, pdf or text"
expect_refused NUMBRAX2_PAPER=legal "NUMBRAX2_PAPER is 'legal': it can be letter or a4"

# --- The private scheduler (cupsd runs its backends as user lp, so it must start as root).
if [ "$(id -u)" != 0 ] || [ ! -x /usr/sbin/cupsd ]; then
  echo "SKIPPED the printing part: cupsd must be installed and started as root"
  exit 0
fi
ppd=/usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd
[ -r "$ppd" ] || fail "cups-filters is not installed (no $ppd)"
cups=$(mktemp -d /tmp/numbrax2-office-XXXXXX)
chmod 755 "$cups"
cupsd_pid=
stop_cups() {
  [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  rm -rf "$cups"
}
trap 'stop_cups; cleanup' EXIT
mkdir -p "$cups"/{spool,tmp,cache,state,log,ssl,bin/backend}
for file in /usr/lib/cups/*; do
  [ "$(basename "$file")" = backend ] || ln -s "$file" "$cups/bin/"
done
# The printer's side of the queue: each job's bytes appended to a file, then a line with
# the job's document format, so that a complete job shows as one more line.
cat > "$cups/bin/backend/capture" <<'EOF'
#!/bin/sh
if [ $# -eq 0 ]; then echo 'direct capture "Unknown" "NUMBRAX 2 test capture"'; exit 0; fi
out="${DEVICE_URI#capture:}"
if [ $# -ge 6 ]; then cat "$6" >> "$out"; else cat >> "$out"; fi
printf '%s\n' "$CONTENT_TYPE" >> "$out.formats"
EOF
chmod 700 "$cups/bin/backend/capture"
cat > "$cups/cupsd.conf" <<EOF
Listen $cups/cups.sock
LogLevel info
Browsing No
BrowseLocalProtocols none
WebInterface No
DirtyCleanInterval 0
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF
cat > "$cups/cups-files.conf" <<EOF
User lp
Group lp
SystemGroup root
ServerRoot $cups
ServerBin $cups/bin
RequestRoot $cups/spool
TempDir $cups/tmp
CacheDir $cups/cache
StateDir $cups/state
ServerKeychain $cups/ssl
Printcap $cups/printcap
AccessLog $cups/log/access_log
ErrorLog $cups/log/error_log
PageLog $cups/log/page_log
EOF
/usr/sbin/cupsd -f -c "$cups/cupsd.conf" -s "$cups/cups-files.conf" >"$cups/log/out" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER="$cups/cups.sock"
for _ in $(seq 1 300); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
lpstat -r >/dev/null 2>&1 || fail "the private cupsd did not start: $(cat "$cups/log/error_log" 2>/dev/null)"
lpadmin -p office -v "capture:$cups/jobs" -P "$ppd" -E 2>/dev/null || fail "the office queue cannot be added"
lpadmin -d office || fail "the office queue cannot be made the default"

# Waits until the office printer has received $1 jobs.
wait_jobs() {
  for _ in $(seq 1 300); do
    [ "$(cat "$cups/jobs.formats" 2>/dev/null | wc -l)" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# Sends the keys $1 (separated by blanks) and waits for the text $2; $3 says what failed.
press() {
  local each
  for each in $1; do key "$each"; done
  wait_for "$2" || fail "$3"
}

# From the create screen: one page, to the printer, no to every question, then the answers.
print_from_create_screen() {
  press Enter "Number of pages to print" "no pages prompt"
  press 1 "<P> - to printer" "no DESTINATION box"
  key p
  # "Print as shown ?" and whichever side-mixed questions the problems call for.
  local screen
  for _ in $(seq 1 300); do
    screen=$(tm capture-pane -p -t numbrax2)
    grep -qF "ANSWERS" <<<"$screen" && break
    grep -qE "Print as shown \?|side mixed \?" <<<"$screen" && key n
    sleep 0.1
  done
  wait_for "ANSWERS" || fail "no ANSWERS prompt"
  press Enter "<F10> - save format" "the create screen did not come back"
}

# No setting of the program's, no destination named: the machine's default printer.
pane_env="env -u NUMBRAX2_PRINTER -u NUMBRAX2_PRINTER_FORMAT -u NUMBRAX2_PAPER -u LPDEST \
-u PRINTER HOME='$dir' CUPS_SERVER='$CUPS_SERVER'"
start
# Worksheets > Create > Addition, one digit everywhere, the ranges, odd and even and the
# count as they come, 4 across and 4 down.
press Enter "Create" "the Worksheets pull-down did not open"
press Enter "Addition" "the problem types did not open"
press a "Select number of digits" "no digits screen"
press "1 1 1 1" "<Enter> - finished" "no number ranges"
press Enter "Odd and even" "no odd and even question"
press Enter "<Esc> - reselect ranges" "no count of problems"
press Enter "problems across page" "no across prompt"
press "4 Enter" "problems down page" "no down prompt"
press "4 Enter" "reselect number of problems" "no page picture"
press Enter "<F10> - save format" "no create screen"

print_from_create_screen
wait_jobs 1 || fail "the worksheet did not reach the printer while the create screen showed"
tm capture-pane -p -t numbrax2 | grep -qF "<Enter> - print worksheets" || fail "the create screen is gone"
[ "$(sort -u "$cups/jobs.formats")" = "application/pdf" ] || fail "the job is not a PDF: $(cat "$cups/jobs.formats")"
# The PDF the printer got, without the job-control wrapper its driver puts around it.
pdf="$cups/first.pdf"
start_at=$(grep -abo '%PDF-' "$cups/jobs" | head -1 | cut -d: -f1)
[ -n "$start_at" ] || fail "the printer got no PDF"
tail -c +$((start_at + 1)) "$cups/jobs" > "$pdf"
pages=$(pdfinfo "$pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
[ "$pages" = 2 ] || fail "the worksheet page and its answer sheet are not two sheets: ${pages:-no PDF}"

print_from_create_screen
wait_jobs 2 || fail "the second print is not a second job"
tm send-keys -t numbrax2 Escape
wait_for ! "<F10> - save format" || fail "the create screen did not end"
leave_program "back in the main menu: "
[ "$(wc -l < "$cups/jobs.formats")" = 2 ] || fail "jobs: $(wc -l < "$cups/jobs.formats"), not 2"
echo "PASS"
