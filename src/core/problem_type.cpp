/*
 * Finds a problem type by its word in the constant table and answers questions about it from the
 * entry found. The text lookups go through findProblemType, whose null result becomes an empty
 * optional, a false rule or, for the letter, the text's own first character. The lookup by kind
 * indexes the table directly, relying on the order checked here at compile time.
 */
#include "core/problem_type.h"

#include <iterator>

#include "core/text.h"

namespace numbrax2 {

namespace {

constexpr bool inKindOrder() {
  for (std::size_t i = 0; i < std::size(problemTypes); ++i)
    if (static_cast<std::size_t>(problemTypes[i].kind) != i) return false;
  return true;
}
// problemTypeEntry uses the kind as an index, so entry i must have kind i. The count is checked
// too, since inKindOrder alone would accept a table that lacks its last entries.
static_assert(problemTypeCount == static_cast<int>(ProblemKind::Reduction) + 1 && inKindOrder(),
              "one entry for each problem type, in the order of ProblemKind");

// The letter is the word's first character, as the lists have always shown it.
constexpr bool lettersLead() {
  for (const ProblemTypeEntry& entry : problemTypes)
    if (entry.letter != entry.name.front()) return false;
  return true;
}
static_assert(lettersLead(), "each type letter is the first character of its word");

}  // namespace

const ProblemTypeEntry* findProblemType(std::string_view text) {
  for (const ProblemTypeEntry& entry : problemTypes)
    if (entry.name == text) return &entry;
  return nullptr;
}

std::optional<ProblemKind> problemKind(std::string_view text) {
  const ProblemTypeEntry* entry = findProblemType(text);
  if (!entry) return std::nullopt;
  return entry->kind;
}

const ProblemTypeEntry& problemTypeEntry(ProblemKind kind) {
  return problemTypes[static_cast<std::size_t>(kind)];
}

namespace {

// `which` selects the flag to read; the null test must come before it.
bool rule(std::string_view text, bool ProblemTypeEntry::* which) {
  const ProblemTypeEntry* entry = findProblemType(text);
  return entry && entry->*which;
}

}  // namespace

bool leftFractionOnly(std::string_view text) {
  return rule(text, &ProblemTypeEntry::leftFractionOnly);
}
bool answersNotNegative(std::string_view text) {
  return rule(text, &ProblemTypeEntry::answersNotNegative);
}
bool mixOfOperations(std::string_view text) {
  return rule(text, &ProblemTypeEntry::mixOfOperations);
}
bool fiveAcrossAnyDigits(std::string_view text) {
  return rule(text, &ProblemTypeEntry::fiveAcrossAnyDigits);
}

// Trailing blanks go first because the lookup matches exactly. An empty text gives an empty
// string.
std::string typeLetter(std::string_view text) {
  const std::string word = trimmedRight(text);
  if (const ProblemTypeEntry* entry = findProblemType(word)) return std::string(1, entry->letter);
  return std::string(text.substr(0, 1));
}

}  // namespace numbrax2
