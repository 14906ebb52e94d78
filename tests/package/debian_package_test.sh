#!/usr/bin/env bash
# The Debian package, made by CPack from the built program as `make deb` makes it: its
# name, fields and file list (the same as make install's, which make uninstall removes
# again), the same package when it is made again later, lintian without errors or
# warnings, the licence in the copyright file, and the package unpacked into a scratch
# root runs from there in tmux and finds its supplied files.
set -u
. "$(dirname "$0")/../support/tmux_session.sh" "$1"
build=$(dirname "$program")
source_dir=$(readlink -f "$(dirname "$0")/../..")
for tool in cpack dpkg-deb dpkg-shlibdeps lintian file; do
  command -v $tool >/dev/null || fail "$tool is not installed"
done
version=$(sed -n 's/^project(numbrax2 VERSION \([0-9.]*\) .*/\1/p' "$source_dir/CMakeLists.txt")
arch=$(dpkg --print-architecture)

# CPack installs the build folder's install rules into a scratch folder of its own.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dir/cpack" >"$dir/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$dir/cpack.log")"
deb="$dir/cpack/numbrax2_${version}_${arch}.deb"
[ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$dir/cpack")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = numbrax2 ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
field Maintainer | grep -q "@example.invalid>$" || fail "Maintainer: $(field Maintainer)"
for package in libc6 libcups2 libncursesw6 fonts-dejavu-core; do
  field Depends | tr ',' '\n' | grep -q "^ *$package\b" || fail "Depends lacks $package: $(field Depends)"
done

# The files, their owners and modes: the program, every supplied data file the build
# laid out, the manual page, the desktop entry and icon, and the documents.
{
  echo "-rwxr-xr-x root/root ./usr/bin/numbrax2"
  for file in "$build"/share/numbrax2/*; do
    echo "-rw-r--r-- root/root ./usr/share/numbrax2/$(basename "$file")"
  done
  for file in applications/numbrax2.desktop doc/numbrax2/README doc/numbrax2/changelog.gz \
      doc/numbrax2/copyright icons/hicolor/scalable/apps/numbrax2.svg man/man1/numbrax2.1.gz; do
    echo "-rw-r--r-- root/root ./usr/share/$file"
  done
} | sort >"$dir/expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort >"$dir/listed"
diff "$dir/expected" "$dir/listed" >"$dir/diff" || fail "file list: $(cat "$dir/diff")"
dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { bad = 1 } END { exit bad }' ||
  fail "a folder with other modes than drwxr-xr-x"
# make install installs the same files under its prefix.
cmake --install "$build" --prefix "$dir/prefix" >"$dir/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$dir/install.log")"
(cd "$dir/prefix" && find . -type f | sed 's|^\./|./usr/|' | sort) >"$dir/installed"
awk '{ print $3 }' "$dir/expected" | sort | diff - "$dir/installed" >"$dir/diff" ||
  fail "make install's files: $(cat "$dir/diff")"
# make uninstall removes them, and the program's own folders, from what CMake listed as
# it installed them; another program's file in a shared folder stays.
touch "$dir/prefix/share/applications/other.desktop"
make -s -C "$source_dir" uninstall DIST="$build" >"$dir/uninstall.log" 2>&1 ||
  fail "make uninstall failed: $(cat "$dir/uninstall.log")"
left=$(cd "$dir/prefix" && find . -type f)
[ "$left" = ./share/applications/other.desktop ] || fail "make uninstall left: $left"
for folder in share/numbrax2 share/doc/numbrax2; do
  [ -e "$dir/prefix/$folder" ] && fail "make uninstall left the folder $folder"
done

# Made again later, from files built again, the package is the same, byte for byte: its
# file times are the changelog's date (or SOURCE_DATE_EPOCH's, when it is set).
. "$source_dir/tests/package/package_day.sh"
day=$(package_day "$source_dir")
dpkg-deb -c "$deb" | awk -v day="$day" '$4 != day { bad = 1; print } END { exit bad }' \
  >"$dir/times" || fail "files not of the changelog's date $day: $(cat "$dir/times")"
touch "$program" "$build"/share/numbrax2/* "$build"/doc/numbrax2.1*
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dir/again" >"$dir/cpack.log" 2>&1 ||
  fail "cpack failed again: $(cat "$dir/cpack.log")"
cmp -s "$deb" "$dir/again/$(basename "$deb")" || fail "the package made again differs"

# lintian: no errors, no warnings (as root it says on stderr that it runs as root).
lintian --tag-display-limit 0 -I "$deb" >"$dir/lintian.log" 2>/dev/null
grep '^[EW]:' "$dir/lintian.log" && fail "lintian reports: $(cat "$dir/lintian.log")"
# The copyright file, in the machine-readable form, gives the licence with the pointer to
# its full text on the system, and lintian has nothing to say about it.
grep -i copyright "$dir/lintian.log" && fail "lintian on the copyright file: $(cat "$dir/lintian.log")"
copyright="$source_dir/dist/copyright"
head -1 "$copyright" | grep -qxF "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ||
  fail "the copyright file is not in the machine-readable format"
[ "$(grep -c '^License: GPL-3+$' "$copyright")" = 2 ] || fail "the copyright file lacks License: GPL-3+"
grep -qF '"/usr/share/common-licenses/GPL-3"' "$copyright" ||
  fail "the copyright file does not point to the licence's text"
cmp -s "$source_dir/LICENSE" /usr/share/common-licenses/GPL-3 || fail "LICENSE is not the GPL-3's text"

# Unpacked into a scratch root, the program finds its supplied files there.
root="$dir/root"
dpkg-deb -x "$deb" "$root"
file -L "$root/usr/bin/numbrax2" | grep -q ", stripped" || fail "the binary is not stripped"
[ "$("$root/usr/bin/numbrax2" --version | head -1)" = "numbrax2 $version" ] ||
  fail "--version of the unpacked program: $("$root/usr/bin/numbrax2" --version)"
"$root/usr/bin/numbrax2" --help | grep -qxF "$root/usr/share/numbrax2." ||
  fail "the unpacked program looks for its files elsewhere: $("$root/usr/bin/numbrax2" --help)"
program="$root/usr/bin/numbrax2"
start
# Help is the last entry of the bar: its index comes from the supplied NUMBRAX2.HLP.
key Left
wait_for "Help" || fail "the bar is gone"
key Enter
wait_for "Creating a worksheet" || fail "the help index did not appear"
key Escape
wait_for ! "Creating a worksheet" || fail "the help did not close"
leave_program "unpacked: "
echo "package: all checks passed"
