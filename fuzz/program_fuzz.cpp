// The whole program as a user drives it: the input's bytes are keys pressed from the main
// menu on, over every screen the menus reach, with a few saved formats, headers, a custom
// printer and a disk in drive A to work on, and now and then a disk or printer that fails.
//
// How the bytes read:
//   0 and a byte       the extended key with that scan code (every one, used or not)
//   1 to 127           the key of that character: letters, digits, blanks and signs,
//                      Enter (13), Esc (27), Tab (9), Backspace (8), Ctrl-Backspace (127)
//   128 to 253         one of the keys the screens use most (namedKeys), or a poll that
//                      finds no key, so that each takes one byte
//   254 and a byte     the printer fails once: its next write, or (odd byte) the end of
//                      its next job, with one of the printer's codes
//   255 and two bytes  the next file operation of a kind (first byte) fails once with one
//                      of the disk's codes (second byte)
// Input that ends inside one of these ends the run there.
#include <string>
#include <utility>
#include <vector>

#include "core/format_record.h"
#include "fuzz/fuzz_rig.h"
#include "platform/keys.h"
#include "support/settings_builder.h"

using namespace numbrax2;

namespace {

// clang-format off
const std::string namedKeys[] = {
    keys::enter, keys::esc, keys::up, keys::down, keys::left, keys::right, keys::pgUp,
    keys::pgDn, keys::home, keys::end, keys::ins, keys::del, keys::tab, keys::backspace,
    keys::ctrlBackspace, keys::f1, keys::f2, keys::f3, keys::f4, keys::f5, keys::f6, keys::f7,
    keys::f8, keys::f9, keys::f10, "Y", "N",
    "",  // a poll that finds no key
};

const FileOp fileOps[] = {
    FileOp::Open, FileOp::OpenSupplied, FileOp::Close, FileOp::Length, FileOp::Seek,
    FileOp::Read, FileOp::ReadLine, FileOp::Write, FileOp::Flush, FileOp::Remove,
    FileOp::Rename, FileOp::SameFile, FileOp::Probe, FileOp::OpenReplacement,
    FileOp::CommitReplacement, FileOp::AbandonReplacement, FileOp::OpenFresh};
const IoError diskCodes[] = {
    IoError::FileNotFound, IoError::DiskFull, IoError::PermissionDenied, IoError::DiskNotReady,
    IoError::DiskMediaError, IoError::PathFileAccess, IoError::PathNotFound,
    IoError::BadFileName, IoError::TooManyFiles, IoError::FileAlreadyOpen,
    IoError::DeviceUnavailable, IoError::FileExists, IoError(42)};
const IoError printerCodes[] = {
    IoError::PrinterNotReady, IoError::OutOfPaper, IoError::DeviceUnavailable, IoError(42)};
// clang-format on

template <typename T, std::size_t n>
const T& pick(const T (&table)[n], unsigned char byte) {
  return table[byte % n];
}

std::vector<UserAction> decode(const std::uint8_t* data, std::size_t size) {
  using Kind = UserAction::Kind;
  std::vector<UserAction> actions;
  for (std::size_t i = 0; i < size; ++i) {
    const unsigned char b = data[i];
    if (b == 0) {
      if (++i == size) break;
      actions.push_back({Kind::Key, keys::extended(data[i])});
    } else if (b < 128) {
      actions.push_back({Kind::Key, std::string(1, char(b))});
    } else if (b < 254) {
      actions.push_back({Kind::Key, pick(namedKeys, b - 128)});
    } else if (b == 254) {
      if (++i == size) break;
      const unsigned char c = data[i];
      actions.push_back({c % 2 ? Kind::PrintJobFails : Kind::PrinterFails, "", FileOp::Open,
                         pick(printerCodes, c / 2)});
    } else {
      if (i + 2 >= size) break;
      actions.push_back(
          {Kind::DiskFails, "", pick(fileOps, data[i + 1]), pick(diskCodes, data[i + 2])});
      i += 2;
    }
  }
  return actions;
}

std::string record(const std::string& text) { return padded(text, 70); }

std::string format(const std::string& name, const std::string& type, int across, int down,
                   int digits, int mix, int low, int high) {
  WorksheetFormat f;
  f.formatName = padded(name, WorksheetFormat::nameWidth);
  const auto d = std::int16_t(digits), l = std::int16_t(low), h = std::int16_t(high);
  f.settings = SettingsBuilder(padded(type, WorksheetFormat::typeWidth), across, down)
                   .digits({0, d, d, d, d})
                   .mix(mix)
                   .ranges({0, 0, l, l, l}, {0, h, h, h, h});
  return formatImage(f);
}

// What the program finds at its start: every data file of its own, and one on drive A.
const std::vector<std::pair<std::string, std::string>>& startFiles() {
  static const std::vector<std::pair<std::string, std::string>> files = [] {
    const std::string formats = format("Week 1", "Addition", 4, 5, 1, 0, 1, 9) +
                                format("Mixed practice", "Variety", 3, 4, 1, 3, 1, 9) +
                                format("Lowest terms", "Reduction", 5, 10, 2, 0, 2, 60);
    const std::string headers = record("Grade 4 fractions    @DATE----|") + record("Test week 2");
    const std::string custom =
        record("My printer") + record("Set Page,27,67,66") + record("Bold on,27,69");
    return std::vector<std::pair<std::string, std::string>>{
        {"NUMBRAX2.DAT", formats},
        {"NUMBRAX2.HDR", headers},
        {"NUMBRAX2.PRC", custom},
        {"NUMBRAX2.PRN", "Epson\r\nCondensed,15\r\nSet Page,27,67,66\r\n"},
        {"A:NUMBRAX2.HDR", record("From drive A")},
    };
  }();
  return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  runProgram(startFiles(), decode(data, size));
  return 0;
}
