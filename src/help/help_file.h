// The fixed layout of the help file NUMBRAX2.HLP, shared by the viewer and by the tool
// that lays the help text out at build time.
//
//   line 1        the number of pages, in decimal
//   lines 2 ...   the index: per entry its page number (one or two digits) and its text,
//                 ended by a line that starts with "*" (or a blank, or the end of the file)
//   byte 353      page 1; page t starts at byte 353 + (t - 1) x 1314
//
// A page block holds 18 lines of 71 characters with carriage return and line feed. A line
// that is exactly one blank ends a page early; a line "@fb..." is shown in foreground f on
// background b from its fourth character.
#pragma once
#include "core/data_files.h"

namespace numbrax2 {

namespace helpfile {

inline constexpr const char* name = datafile::help;
inline constexpr int indexBytes = 353;  // the index area before page 1
inline constexpr int pageBytes = 1314;  // one page block: 18 x (71 + 2)
inline constexpr int lineWidth = 71;    // the text area, columns 5 to 75
inline constexpr int boxInside = 70;    // columns 5 to 74, inside the box's right border
inline constexpr int blockLines = 18;
inline constexpr int linesRead = 19;     // a page is read as up to 19 lines
inline constexpr int shownEntries = 15;  // the most a menu box can list
inline constexpr int entryWidth = 49;    // the widest entry whose box fits beside column 27
inline constexpr const char* pageEnd = " ";

inline constexpr long pageOffset(long page) { return indexBytes + (page - 1) * pageBytes; }

}  // namespace helpfile

}  // namespace numbrax2
