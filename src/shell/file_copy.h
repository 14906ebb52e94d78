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

}  // namespace numbrax2
