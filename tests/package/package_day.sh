# Sourced by the package tests: the day (YYYY-MM-DD) the package's files and the manual
# page carry: SOURCE_DATE_EPOCH's when it is set, else the date of the latest entry of the
# changelog in the source folder $1.
package_day() {
  if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    date -u -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%d
  else
    date -u -d "$(sed -n 's/^ -- .*  //p' "$1/dist/changelog" | head -1)" +%Y-%m-%d
  fi
}
