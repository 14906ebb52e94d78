#!/usr/bin/env bash
# The built program in a real terminal (tmux) with files that used to end or freeze it: a
# named pipe with the help file's name is refused with the usual prompt instead of
# waiting for a writer for ever, and a copy that passes the file-size limit is a full disk
# instead of the signal that ends the program.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"

mkfifo "$dir/NUMBRAX2.HLP"
start
key Left
key Enter
wait_for "DEVICE UNAVAILABLE    correct problem - any key to continue" ||
  fail "no prompt for a help file that is a pipe"
key Escape
wait_for "<Enter> - select" || fail "Esc did not give up the help"
leave_program "after a pipe for a help file: "
rm -f "$dir/NUMBRAX2.HLP"

# Backup of a file of 8 KiB to drive A with a file-size limit of 2 KiB.
mkdir "$dir/A"
head -c 8192 /dev/zero | tr '\0' 'x' > "$dir/BIG.TXT"
pane_env="ulimit -f 2; NUMBRAX2_DRIVE_A='$dir/A'" start
key Right
key Enter                                # Files
key Down
key Enter                                # Backup
key Down; key Down; key Down; key Enter  # User selected
key End
for _ in $(seq 12); do key BSpace; done
for c in B I G . T X T; do key "$c"; done
key Enter
wait_for "Backup BIG.TXT to which drive ?" || fail "the name was not taken"
key a
wait_for "will be copied" || fail "no copy question"
key y
wait_for "DISK IS FULL    correct problem - any key to continue" ||
  fail "no full-disk prompt at the file-size limit"
key Escape
wait_for "<Enter> - select" || fail "Esc did not give up the copy"
[ -z "$(ls -A "$dir/A")" ] || fail "the drive holds: $(ls -A "$dir/A")"
leave_program "after the file-size limit: "
echo "PASS"
