// NUMBRAX2.HDR in memory: the slots the header editor pages through, and loading,
// saving and erasing the file (every file operation guarded, profile MWSSUB3).
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "headers/header_text.h"
#include "shell/app.h"

namespace numbrax2 {

// Slots 1 to `count`, each a 70-character header; slot 1 is the active header. When fewer
// than 20 records are stored, slot `count` is the new-header slot, where a new header is
// typed; it is written only when it is the header being saved.
//
// A file may hold more than 20 records (written by hand or by another program) or end in
// a record cut short. The editor reads, shows and writes only the first 20 records;
// whatever the file holds after the records the editor writes is kept on every save
// exactly as it was (copied from the old file, never held in memory), so nothing the user
// did not delete is lost. Erasing all headers deletes it too.
struct HeaderTable {
  std::array<std::string, header::maxHeaders + 1> slot{};  // [0] unused
  int count = 1;                                           // slots in use, N
  int stored = 0;                                          // records loaded from the file
  int current = 1;
  std::int64_t onDiskLength = 0;  // the file's length as it was loaded

  bool hasNewSlot() const { return stored < header::maxHeaders; }
  bool isNewSlot(int k) const { return hasNewSlot() && k == count; }
};

// Reads the file's first 20 records into `table`, current slot 1, asking only for read
// access; a missing file is created empty where the folder allows it. Bytes that are not
// printable read as blanks. False when the user abandoned a file operation.
bool loadHeaders(App& app, HeaderTable& table);

// Writes slots 1 to N (the new-header slot only when it is the current one) from record 1,
// followed by what the old file held past them. Write access is asked for here, so a
// protected disk or file is reported when a change is saved. The file is replaced whole,
// so an abandoned save leaves the previous file as it was. False when the user abandoned it.
bool saveHeaders(App& app, const HeaderTable& table);

// Deletes the file. False when the user abandoned it.
bool eraseHeaders(App& app);

// The records that saveHeaders writes from record 1.
std::string headersImage(const HeaderTable& table);

}  // namespace numbrax2
