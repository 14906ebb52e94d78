// Copying a stretch of one open file into another, for the rewrites that carry over what
// a file holds past the records a screen shows.
#pragma once
#include <cstdint>
#include <functional>

#include "shell/app.h"

namespace numbrax2 {

// Runs one file statement the caller's way (guarded with its profile, or quietly): false
// when it was given up.
using FileStatement = std::function<bool(const std::function<IoError()>&)>;

// Copies `bytes` bytes from offset `from` of `source` to offset `to` of `target`, 64 KiB
// at a time, so a file of any size takes little memory. Each chunk is read and written at
// its own place, so a statement tried again after a failure starts where it should. A chunk
// of zero bytes other than the last is not written: the target reads as zeros there all the
// same, and a sparse file stays sparse. A source that has become shorter ends the copy
// where it ends. False as soon as a statement was given up.
bool copyFileRange(App& app, const FileStatement& run, FileId source, std::int64_t from,
                   FileId target, std::int64_t to, std::int64_t bytes);

// The two halves of replacing a data file whole with the records a screen shows, followed
// by what the old file holds past them, at their places: the bytes that writing the records
// over the old file would leave, through a temporary renamed over it, so that the name never
// holds half of either version.
//
// Opens the old file `name`, when there is one, for writing (this is where a file or folder
// shared read-only is reported, before anything is written; `old` stays 0 when there is
// none), then its replacement. False when either was given up; the old file is closed again.
bool openWholeReplacement(App& app, const FileStatement& run, const std::string& name, FileId& old,
                          FileId& replacement);
// Writes `records`, then the old file's bytes from there up to `keep`, and puts the
// replacement in the old file's place. False when a statement was given up: the caller
// abandons the replacement, and the old file is as it was. The old file stays open.
bool writeWholeReplacement(App& app, const FileStatement& run, FileId old, FileId replacement,
                           const std::string& records, std::int64_t keep);

}  // namespace numbrax2
