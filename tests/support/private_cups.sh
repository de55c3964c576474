# Sourced by the print tests: a private CUPS scheduler, listening only on a socket in the test's
# folder, with a cups-pdf queue as its default printer. The machine's own CUPS and printers are
# left alone. cups-pdf runs as root, so without root (or the packages) the test is skipped (77).
#
# Before sourcing: `work` (the test's folder) and `queue` (the queue's name). After
# private_cups_start, CUPS_SERVER points at the scheduler and cups-pdf writes into $work/out.
# The caller's EXIT trap calls private_cups_stop.

private_cups_skip() { echo "skipped: $1"; exit 77; }

# cups-pdf reads the settings of a queue named by its device URI from /etc/cups.
private_cups_conf=/etc/cups/cups-pdf-$queue.conf
private_cups_pid=""

private_cups_check() {
  [ "$(id -u)" -eq 0 ] || private_cups_skip "cups-pdf needs root"
  for tool in cupsd lpadmin lpstat pdftotext "$@"; do
    command -v "$tool" >/dev/null || private_cups_skip "$tool is missing (scripts/setup-debian.sh installs it)"
  done
  [ -x /usr/lib/cups/backend/cups-pdf ] || private_cups_skip "the cups-pdf backend is missing (printer-driver-cups-pdf)"
  private_cups_ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF*.ppd 2>/dev/null | head -n 1) || true
  [ -n "$private_cups_ppd" ] || private_cups_skip "the cups-pdf driver description is missing"
}

private_cups_stop() {
  if [ -n "$private_cups_pid" ]; then
    kill "$private_cups_pid" 2>/dev/null || true
    wait "$private_cups_pid" 2>/dev/null || true
  fi
  rm -f "$private_cups_conf" "/var/log/cups/cups-pdf-${queue}_log"
}

private_cups_start() {
  chmod 755 "$work"
  mkdir -p "$work/conf" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" "$work/out"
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
  cat >"$private_cups_conf" <<CONF
Out $work/out
AnonDirName $work/out
Spool $work/spool/cups-pdf
Grp root
CONF

  export CUPS_SERVER=$work/cups.sock
  cupsd -f -c "$work/conf/cupsd.conf" -s "$work/conf/cups-files.conf" &
  private_cups_pid=$!
  for _ in $(seq 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.2
  done
  lpstat -r | grep -q "is running" || { echo "cupsd did not start"; cat "$work/log/error_log" 2>/dev/null; exit 1; }
  # The PostScript that cups-pdf reads is made by poppler's cairo renderer, which keeps the text
  # readable in the PDF it writes (Ghostscript's loses the characters' meaning).
  lpadmin -p "$queue" -E -v "cups-pdf:/$queue" -P "$private_cups_ppd" -o pdftops-renderer-default=pdftocairo 2>/dev/null
  lpadmin -d "$queue"
  lpstat -d | grep -q "$queue" || { echo "the queue is not the default printer"; exit 1; }
}
