// Delete, count and sort on the formats table.
#include "formats/format_commands.h"

#include <gtest/gtest.h>

#include "formats/format_fixtures.h"
#include "platform/keys.h"
#include "support/test_platform.h"

using namespace numbrax2;

using namespace fixtures;

namespace {

using Names = std::vector<std::string>;

// Builds records in list order, each with its own seed, starting at 1. The first pair becomes
// table entry 1 once setTable has stored the list.
std::vector<WorksheetFormat> named(const std::vector<std::pair<std::string, std::string>>& list) {
  std::vector<WorksheetFormat> out;
  int seed = 1;
  for (const auto& [name, type] : list) out.push_back(format(name, type, seed++));
  return out;
}

// The exchange order decides where equal keys go. Worked by hand: gap 2 exchanges
// records 1 and 3, then 2 and 4, and gap 1 finds nothing left to do, so the two equal
// keys of records 1 and 4 change their order.
TEST(SortTable, EqualKeysEndWhereTheExchangesPutThem) {
  // The expected names are written without outer blanks, as namesOf returns them: the stored "  a"
  // is listed as "a".
  struct Case {
    const char* what;
    bool byName;
    std::vector<std::pair<std::string, std::string>> formats;
    Names sorted;
  };
  // clang-format off
  const Case cases[] = {
      {"by type", false,
       {{"s1", "Subtraction"}, {"v1", "Variety"}, {"a1", "Addition"}, {"s2", "Subtraction"}},
       {"a1", "s2", "s1", "v1"}},
      {"by name, case ignored", true,
       {{"beta", "Addition"}, {"Gamma", "Addition"}, {"alpha", "Addition"}, {"BETA", "Addition"}},
       {"alpha", "BETA", "beta", "Gamma"}},
      {"by name, a leading part sorts first", true,
       {{"Fractions 2", "Addition"}, {"Fractions", "Addition"}, {"Fract", "Addition"}},
       {"Fract", "Fractions", "Fractions 2"}},
      {"by name, blanks around the name do not count", true,
       {{"b", "Addition"}, {"  a", "Addition"}},
       {"a", "b"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Each case starts out of order, so sortTable has to report true. In the case by type a stable
    // sort would leave s1 before s2; the expected order has s2 first, which ties the test to the
    // exchange sequence and not just to a sorted result.
    TestPlatform t;
    setTable(t.app, named(c.formats));
    EXPECT_TRUE(sortTable(t.app.formats, c.byName)) << c.what;
    EXPECT_EQ(namesOf(t.app), c.sorted) << c.what;
  }
}

TEST(SortTable, ByTypeGroupsTheTypesAlphabeticallyAndMovesWholeRecords) {
  TestPlatform t;
  // clang-format off
  const auto formats = named({{"v", "Variety"}, {"s", "Subtraction"}, {"r", "Reduction"},
                              {"m", "Multiplication"}, {"d", "Division"}, {"c", "Comparison"},
                              {"a", "Addition"}});
  // clang-format on
  setTable(t.app, formats);
  // Changed only in the table, not in the local list, so the expected record below gets the same
  // values by hand. Entry 1 of the table is element 0 of the list.
  t.app.formats.entries[1].reserved = {7, 9};
  sortTable(t.app.formats, false);
  EXPECT_EQ(namesOf(t.app), (Names{"a", "c", "d", "m", "r", "s", "v"}));
  WorksheetFormat variety = formats[0];
  variety.reserved = {7, 9};
  // Variety is last in the alphabet, so the record travels from entry 1 to entry 7. Comparing the
  // whole record shows that the settings and the reserved values move along with the name.
  EXPECT_EQ(t.app.formats.entries[7], variety);
}

TEST(SortFormats, AskedAndDoneMarksTheListPending) {
  TestPlatform t;
  setTable(t.app, named({{"b", "Addition"}, {"a", "Addition"}}));
  // Enter takes the first line of the sort menu, which is the name. The check sees the question
  // that follows, with the cursor switched on for the answer.
  t.keys.press(keys::enter).check([&] {
    EXPECT_EQ(t.text(22, 22, 34), "List will be sorted by <Name> Y/N ");
    // The text starts at column 22 and has 23 characters before "<", which puts the bracket at
    // column 45. Only the four letters of the word are highlighted; both brackets keep the normal
    // colour.
    EXPECT_EQ(t.colorsAt(22, 45, 6), "07 17 17 17 17 07");
    EXPECT_TRUE(t.screen.cursorVisible());
  });
  // "x" is no answer and leaves the question open; "y" then starts the sort.
  t.keys.press({"x", "y"});
  EXPECT_EQ(sortFormats(t.app), FormatOutcome::Done);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(namesOf(t.app), (Names{"a", "b"}));
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending);
  EXPECT_EQ(t.text(22, 1, 80), std::string(80, ' '));
  EXPECT_EQ(t.text(16, 67, 13), std::string(13, ' ')) << "the sort menu is gone";
}

// A "y" is not enough for Done: when the records are already in order nothing is exchanged, and
// the outcome is the same as for "n" or Esc. The list must then not be marked as changed.
TEST(SortFormats, NothingToDoIsCancelled) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> formats;
    std::vector<std::string> keys;
  };
  // The first list is in order by name but not by type, so it also shows that Enter alone sorts by
  // name. The third goes down to the type and is out of order that way, so only the "n" keeps it
  // as it was.
  const Case cases[] = {
      {"already sorted", {{"a", "Variety"}, {"b", "Addition"}}, {keys::enter, "y"}},
      {"a single format", {{"a", "Variety"}}, {keys::enter, "y"}},
      {"answered N", {{"b", "Variety"}, {"a", "Addition"}}, {keys::down, keys::enter, "n"}},
      {"Esc in the menu", {{"b", "Variety"}, {"a", "Addition"}}, {keys::esc}},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    setTable(t.app, named(c.formats));
    const auto before = tableOf(t.app);
    for (const auto& k : c.keys) t.keys.press(k);
    EXPECT_EQ(sortFormats(t.app), FormatOutcome::Cancelled) << c.what;
    EXPECT_TRUE(t.keys.exhausted());
    EXPECT_EQ(tableOf(t.app), before) << c.what;
    EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear) << c.what;
  }
}

// Deleting goes by the entry number and not by the name. With index 3 the second "twin", of type
// Variety, has to go and the Division one has to stay.
TEST(DeleteFormat, RemovesExactlyTheChosenEntry) {
  TestPlatform t;
  // A file from elsewhere may hold two entries of one name.
  setTable(
      t.app,
      named(
          {{"one", "Addition"}, {"twin", "Division"}, {"twin", "Variety"}, {"four", "Addition"}}));
  // Copied before the deletion, which closes the gap by moving "four" from entry 4 to entry 3.
  // Erasing element 2 of this copy gives the same result.
  auto formats = tableOf(t.app);
  t.app.formats.currentFormatIndex = 3;
  // The first "y" answers the question that names the format, the second answers "Are you sure".
  // An entry is removed only after both.
  t.keys.press("y").check([&] {
    EXPECT_EQ(t.text(22, 1, 80), std::string(31, ' ') + "Are you sure Y/N " + std::string(32, ' '));
  });
  t.keys.press("y");
  EXPECT_EQ(deleteFormat(t.app), FormatOutcome::Done);
  EXPECT_TRUE(t.keys.exhausted());
  formats.erase(formats.begin() + 2);
  EXPECT_EQ(tableOf(t.app), formats);
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending);
  EXPECT_EQ(t.text(22, 1, 78), std::string(78, ' '));
  EXPECT_FALSE(t.screen.cursorVisible());
}

// Covers a no at either question, and keys that are no answer: "x" and Enter are passed over, and
// a capital Y counts as yes.
TEST(DeleteFormat, QuestionAndAnswers) {
  struct Case {
    std::vector<std::string> keys;
    FormatOutcome outcome;
  } cases[] = {
      {{"n"}, FormatOutcome::Cancelled},
      {{"y", "n"}, FormatOutcome::Cancelled},
      {{"x", keys::enter, "Y", "Y"}, FormatOutcome::Done},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    setTable(t.app, named({{"a", "Addition"}, {"Last one", "Division"}}));
    // Chooses the last entry, where there is nothing to move up afterwards. Entry 1 must be the
    // same after each outcome.
    t.app.formats.currentFormatIndex = 2;
    // "<Last one> will be deleted Y/N " is 31 characters, from column 40 - 31 / 2.
    t.keys.check([&] {
      EXPECT_EQ(t.text(22, 25, 31), "<Last one> will be deleted Y/N ");
      EXPECT_EQ(t.colorsAt(22, 25, 3), "07 17 17");
    });
    for (const auto& k : c.keys) t.keys.press(k);
    EXPECT_EQ(deleteFormat(t.app), c.outcome);
    EXPECT_TRUE(t.keys.exhausted());
    EXPECT_EQ(t.app.formats.formatCount, c.outcome == FormatOutcome::Done ? 1 : 2);
    EXPECT_EQ(trimmed(t.app.formats.entries[1].formatName), "a");
  }
}

TEST(ShowFormatCount, BoxWidthFollowsTheCount) {
  // In the expected texts the blank after the border character is needed in the source too: a
  // digit placed directly behind a hexadecimal escape would be read as part of it.
  struct Case {
    int count;
    std::string shown;
  } cases[] = {{7, "\xB3 7 of 100 \xB3"}, {100, "\xB3 100 of 100 \xB3"}, {0, "\xB3 0 of 100 \xB3"}};
  for (const Case& c : cases) {
    TestPlatform t;
    setTable(t.app, numbered(c.count));
    // One digit gives 12 characters and three give 14, so the right corner stands at column 66 or
    // 68. A box of fixed width would fail one of the cases.
    const int width = int(c.shown.size());
    // Neither "x" nor Enter closes the box. The check therefore still finds it on the screen, and
    // Esc has to be the last key.
    t.keys.press({"x", keys::enter}).check([&] {
      EXPECT_EQ(t.text(19, 55, width), c.shown);
      EXPECT_EQ(t.text(18, 55 + width - 1, 1), "\xBF");
      EXPECT_EQ(t.colorsAt(19, 56, 1), "03");
      EXPECT_EQ(t.text(25, 1, 80), "   <Esc> - exit" + std::string(65, ' '));
    });
    t.keys.press(keys::esc);
    showFormatCount(t.app);
    EXPECT_TRUE(t.keys.exhausted());
    // Two columns more than the box are checked, so that the shadow to its right is seen to be
    // erased as well.
    EXPECT_EQ(t.text(19, 55, width + 2), std::string(std::size_t(width + 2), ' '));
    EXPECT_EQ(t.text(21, 55, width + 2), std::string(std::size_t(width + 2), ' '));
  }
}

// Types `text` over the initial text of the field and ends editing with Enter.
void retype(TestPlatform& t, const std::string& text) {
  t.keys.press(keys::ctrlBackspace).type(text).press(keys::enter);
}

TEST(RenameFormat, NewNameIsAskedAndStored) {
  TestPlatform t;
  setTable(t.app, numbered(3));
  t.app.formats.currentFormatIndex = 2;
  retype(t, "Alpha");
  t.keys.check([&] {
    // "<F2> will be changed to <Alpha> Y/N " (36 characters) from column 40 - 37 / 2.
    EXPECT_EQ(t.text(22, 22, 36), "<F2> will be changed to <Alpha> Y/N ");
    EXPECT_EQ(t.colorsAt(22, 22, 4), "07 17 17 07");
    EXPECT_TRUE(t.screen.cursorVisible());
  });
  t.keys.press("y");
  EXPECT_EQ(renameFormat(t.app), FormatOutcome::Done);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.app.formats.entries[2].formatName, padded("Alpha", 20));
  // Renaming replaces the name inside the existing record. The rest must come through unchanged,
  // and reserved is compared with element 1 of a fresh list, which is entry 2.
  EXPECT_EQ(t.app.formats.entries[2].reserved, numbered(3)[1].reserved);
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::ListPending);
  EXPECT_EQ(t.text(22, 1, 80), std::string(80, ' '));
}

TEST(RenameFormat, NothingChangesWithoutANewNameOrAYes) {
  struct Case {
    const char* what;
    std::vector<std::string> keys;
  };
  // With the same name, Enter alone ends the command, so no question may follow. A taken name is
  // noticed only after the "y", which is why that case needs an Esc more.
  const Case cases[] = {
      {"Esc in the field", {keys::esc}},
      {"the same name", {keys::enter}},
      {"answered N", {keys::ctrlBackspace, "Z", keys::enter, "n"}},
      {"taken, then Esc", {keys::ctrlBackspace, "F", "1", keys::enter, "y", keys::esc}},
  };
  for (const Case& c : cases) {
    TestPlatform t;
    setTable(t.app, numbered(3));
    t.app.formats.currentFormatIndex = 2;
    for (const auto& k : c.keys) t.keys.press(k);
    EXPECT_EQ(renameFormat(t.app), FormatOutcome::Cancelled) << c.what;
    EXPECT_TRUE(t.keys.exhausted());
    EXPECT_EQ(tableOf(t.app), numbered(3)) << c.what;
    EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear) << c.what;
  }
}

// Follows one call through two attempts: the name of entry 3 is refused, Enter opens the field
// again, and a different name is accepted.
TEST(RenameFormat, TakenNameCanBeChosenAgainFromTheOldName) {
  TestPlatform t;
  setTable(t.app, numbered(3));
  t.app.formats.currentFormatIndex = 2;
  retype(t, "F3");
  t.keys.press("y").check([&] {
    // "Name <F3> already exists" from column 40 - 25 / 2.
    EXPECT_EQ(t.text(22, 28, 24), "Name <F3> already exists");
    EXPECT_EQ(t.text(25, 1, 80),
              "   <Esc> - exit" + std::string(39, ' ') + "<Enter> - reselect name   ");
  });
  // "x" is ignored at the message. Enter goes back to the field, which holds the stored name F2
  // again and not the refused F3.
  t.keys.press({"x", keys::enter}).check([&] {
    EXPECT_EQ(t.text(20, 29, 20), padded("F2", 20)) << "editing starts again from the old name";
    EXPECT_EQ(t.text(22, 28, 24), "Use edit keys to modify ");
  });
  // A change of letter case only is a new name.
  retype(t, "f3");
  t.keys.press("y");
  EXPECT_EQ(renameFormat(t.app), FormatOutcome::Done);
  EXPECT_TRUE(t.keys.exhausted());
  // The renamed format stays at entry 2, since a rename doesn't sort the list. "f3" and "F3" stand
  // side by side because the check for a taken name respects letter case.
  EXPECT_EQ(namesOf(t.app), (Names{"F1", "f3", "F3"}));
}

}  // namespace
