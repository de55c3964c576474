#!/usr/bin/env bash
# A batch run with "Output" 0 prints on the default printer of a real CUPS scheduler: a private
# scheduler started here, listening only on a socket in the test's folder, with a cups-pdf queue
# as its default printer. The run has no display. The PDF that cups-pdf writes must start with
# the layout page: the batch header (title line, then the question) above the positions' labels.
# The machine's own CUPS and printers are left alone. cups-pdf runs as root, so without root the
# test is skipped (77).
# Arguments: the program, the build folder.
set -euo pipefail
program=$1
build=$2

skip() { echo "skipped: $1"; exit 77; }
[ "$(id -u)" -eq 0 ] || skip "cups-pdf needs root"
for tool in cupsd lpadmin lpstat pdftotext; do
  command -v "$tool" >/dev/null || skip "$tool is missing (scripts/setup-debian.sh installs it)"
done
[ -x /usr/lib/cups/backend/cups-pdf ] || skip "the cups-pdf backend is missing (printer-driver-cups-pdf)"
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF*.ppd 2>/dev/null | head -n 1) || true
[ -n "$ppd" ] || skip "the cups-pdf driver description is missing"

work=$(mktemp -d /tmp/keswin-batch-cups.XXXXXX)
queue=keswinbatch$$
# cups-pdf takes the settings of the queue its device URI names from /etc/cups.
pdfconf=/etc/cups/cups-pdf-$queue.conf
scheduler=""
cleanup() {
  if [ -n "$scheduler" ]; then
    kill "$scheduler" 2>/dev/null || true
    wait "$scheduler" 2>/dev/null || true
  fi
  rm -f "$pdfconf" "/var/log/cups/cups-pdf-${queue}_log"
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
mkdir -p "$work/conf" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" "$work/out" "$work/app/tmp"
chmod 777 "$work/out"
for f in /etc/cups/raw.types /etc/cups/raw.convs; do [ -e "$f" ] && cp "$f" "$work/conf/"; done
cat >"$work/conf/cupsd.conf" <<CONF
Listen $work/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Location /admin>
  Order allow,deny
  Allow localhost
</Location>
CONF
cat >"$work/conf/cups-files.conf" <<CONF
ServerRoot $work/conf
RequestRoot $work/spool
TempDir $work/spool/tmp
CacheDir $work/cache
StateDir $work/state
ErrorLog $work/log/error_log
AccessLog $work/log/access_log
PageLog $work/log/page_log
Printcap $work/printcap
User lp
Group lp
SystemGroup root
CONF
cat >"$pdfconf" <<CONF
Out $work/out
AnonDirName $work/out
Spool $work/spool/cups-pdf
Grp root
CONF

export CUPS_SERVER=$work/cups.sock
cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" &
scheduler=$!
for _ in $(seq 50); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  sleep 0.2
done
lpstat -r | grep -q "is running" || { echo "cupsd did not start"; cat "$work/log/error_log" 2>/dev/null; exit 1; }
# Poppler's cairo renderer keeps the text of the pages readable in the PDF cups-pdf writes.
lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$ppd" -o pdftops-renderer-default=pdftocairo 2>/dev/null
lpadmin -d "$queue"

app=$work/app
for item in Decks RIdara.db Tiles art sound CardKey.ini AstroKey.ini; do
  [ -e "$build/$item" ] && cp -r "$build/$item" "$app/"
done
printf '[QZ Tarot]\r\nUser Name=Ann Example\r\nQuestion=Will the move go well?\r\nOutput=0\r\nSeed=9\r\n' >"$app/job.ini"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM TAROT_APP_PATH="$app" TMPDIR="$app/tmp" HOME="$app" \
  "$program" /cmd job.ini 2>"$work/errors" || status=$?
[ "$status" -eq 0 ] || { echo "the batch run ended with $status:"; cat "$work/errors"; exit 1; }

pdf=""
for _ in $(seq 150); do
  pdf=$(ls "$work"/out/*.pdf 2>/dev/null | head -n 1) || true
  [ -n "$pdf" ] && ! lpstat -o "$queue" 2>/dev/null | grep -q . && break
  sleep 0.2
done
[ -n "$pdf" ] || { echo "cups-pdf wrote no file"; cat "$work/log/error_log" 2>/dev/null; exit 1; }

pdftotext -layout -f 1 -l 1 "$pdf" "$work/first.txt"
mapfile -t lines < <(grep -v '^[[:space:]]*$' "$work/first.txt" | sed 's/^[[:space:]]*//; s/[[:space:]]*$//')
[ "${lines[0]:-}" = "Tarot Reading for Ann Example" ] || { echo "first line: '${lines[0]:-}'"; exit 1; }
[ "${lines[1]:-}" = "Will the move go well?" ] || { echo "second line: '${lines[1]:-}'"; exit 1; }
for label in "1 Covers You" "2 Crosses You" "10 Outcome"; do
  grep -q "$label" "$work/first.txt" || { echo "the layout page lacks '$label'"; cat "$work/first.txt"; exit 1; }
done
pages=$(pdftotext -layout "$pdf" - | grep -c $'\f' || true)
[ "$pages" -ge 2 ] || { echo "only $pages page(s): the report pages are missing"; exit 1; }
echo "printed: the layout page with the batch header and $((pages - 1)) report page(s)"
