// The seven problem types in one table: the word that names each (the text the settings
// and the formats file keep), its letter, its signs and the rules in which the types
// differ. A text that names no type, as a damaged record may hold, has no entry: it has
// no sign of its own and every rule is false for it.
#pragma once
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cp437.h"

namespace numbrax2 {

enum class ProblemKind {
  Addition,
  Subtraction,
  Multiplication,
  Division,
  Variety,
  Comparison,
  Reduction
};

struct ProblemTypeEntry {
  ProblemKind kind;
  std::string_view name;            // the text kept in the settings and the record
  char letter;                      // the type letter of the formats lists
  char dialogSign;                  // the sign in the pictures of the create dialogs
  std::string_view detailsSign;     // the sign in the picture of the format details
  std::string_view printedSign;     // the sign printed between a problem's fractions
  std::string_view miniatureSigns;  // drawn at random for the miniature page; empty: dialogSign
  bool leftFractionOnly;            // a problem is the left fraction alone, to be reduced
  bool answersNotNegative;          // ranges and problems keep every answer at 0 or above
  bool mixOfOperations;             // each problem's operation comes from a chosen mix
  bool fiveAcrossAnyDigits;         // five problems fit across a page whatever the digits
};

// The signs of the table that hold the division sign.
namespace problem_signs {
inline constexpr char division[] = {cp437::divisionSign, '\0'};
inline constexpr char operations[] = {'+', '-', 'x', cp437::divisionSign, '\0'};
}  // namespace problem_signs

// In the order of the Create menu. A Variety problem prints the sign of the operation
// chosen for it; a Comparison prints a blank between its fractions.
// clang-format off
inline constexpr ProblemTypeEntry problemTypes[] = {
    // kind                        name              letter dialog details printed miniature
    //     leftFractionOnly answersNotNegative mixOfOperations fiveAcrossAnyDigits
    {ProblemKind::Addition,       "Addition",       'A', '+', "+",      "+",      "",
         false, false, false, false},
    {ProblemKind::Subtraction,    "Subtraction",    'S', '-', "-",      "-",      "",
         false, true,  false, false},
    {ProblemKind::Multiplication, "Multiplication", 'M', 'x', "x",      "x",      "",
         false, false, false, false},
    {ProblemKind::Division,       "Division",       'D', cp437::divisionSign,
         problem_signs::division, problem_signs::division, "",
         false, false, false, false},
    {ProblemKind::Variety,        "Variety",        'V', '?', "?",      "",   problem_signs::operations,
         false, false, true,  false},
    {ProblemKind::Comparison,     "Comparison",     'C', '<', "<>",     " ",      "<>=",
         false, false, false, true},
    {ProblemKind::Reduction,      "Reduction",      'R', '=', "=",      "=",      "",
         true,  false, false, true},
};
// clang-format on

// The number of problem types, the entries of the table and the items of the Create menu.
inline constexpr int problemTypeCount = static_cast<int>(std::size(problemTypes));

// The entry whose name is exactly `text` (case and blanks count); none for any other text.
const ProblemTypeEntry* findProblemType(std::string_view text);
std::optional<ProblemKind> problemKind(std::string_view text);
const ProblemTypeEntry& problemTypeEntry(ProblemKind kind);

// The rules of the type that `text` names; false for a text that names no type.
bool leftFractionOnly(std::string_view text);
bool answersNotNegative(std::string_view text);
bool mixOfOperations(std::string_view text);
bool fiveAcrossAnyDigits(std::string_view text);

// The type letter of a type text, blank-padded as the record keeps it or not; for a text
// that names no type its first character, so a list shows what a damaged record holds.
std::string typeLetter(std::string_view text);

}  // namespace numbrax2
