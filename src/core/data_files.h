// The program's data files, by the fixed names they have in the folder it works in, and
// the two files supplied with it.
#pragma once

namespace numbrax2 {

namespace datafile {
inline constexpr const char* formats = "NUMBRAX2.DAT";
inline constexpr const char* formatsScratch = "TEMP.DAT";  // while the formats are rewritten
inline constexpr const char* headers = "NUMBRAX2.HDR";
inline constexpr const char* installedPrinter = "NUMBRAX2.PRN";
inline constexpr const char* customPrinter = "NUMBRAX2.PRC";
inline constexpr const char* printerDatabase = "NUMBRAX2.PDB";  // supplied, read only
inline constexpr const char* help = "NUMBRAX2.HLP";             // supplied, read only
}  // namespace datafile

}  // namespace numbrax2
