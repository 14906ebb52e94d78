// Saving the settings of the create flow as a named format.
#include "formats/save_format.h"

#include <gtest/gtest.h>

#include "formats/format_fixtures.h"
#include "platform/keys.h"
#include "support/test_platform.h"

using namespace numbrax2;

using namespace fixtures;

namespace {

// Table entries count from 1, so the scratch format goes into slot 1. Going through loadSettings
// gives the test the same kind of settings that the create flow hands to saveFormat; different
// seeds tell them apart.
WorksheetSettings settingsOf(const std::string& type, int seed) {
  FormatTable scratch;
  scratch.entries[1] = format("x", type, seed);
  return loadSettings(scratch, 1);
}

// The format that saving `settings` under `name` adds to the table.
WorksheetFormat saved(const std::string& name, const WorksheetSettings& settings) {
  // Only the name and what storeSettings writes are filled in; everything else keeps the value of
  // a fresh entry. A test that replaces an existing format has to carry over the remaining fields
  // itself.
  FormatTable scratch;
  scratch.entries[1].formatName = padded(name, 20);
  storeSettings(scratch, 1, settings);
  return scratch.entries[1];
}

// Types `name` over the initial text of the name field and confirms it.
void enterName(TestPlatform& t, const std::string& name) {
  // Ctrl-Backspace clears the initial text first, otherwise the typed name would not stand alone.
  // The y answers the question that repeats the name; a clash with a stored name asks a second
  // question, whose answer the test adds.
  t.keys.press(keys::ctrlBackspace).type(name).press({keys::enter, "y"});
}

TEST(SaveFormat, EnterAtOnceSavesTheInitialText) {
  TestPlatform t;
  const WorksheetSettings s = settingsOf("Division", 4);
  t.keys.press(keys::enter).check([&] {
    // "Format name will be <Format name ?> Y/N " (40 characters) from column 40 - 41 / 2.
    EXPECT_EQ(t.text(23, 20, 40), "Format name will be <Format name ?> Y/N ");
    // The text starts at column 20 and its first 20 characters end at column 39, so column 40
    // holds the opening bracket and 41 the first letter of the name. Only the name has the second
    // color.
    EXPECT_EQ(t.colorsAt(23, 40, 3), "07 17 17");
    EXPECT_EQ(t.colorsAt(25, 1, 1), "01");
  });
  // The x is ignored, and a capital Y counts as yes.
  t.keys.press({"x", "Y"});
  saveFormat(t.app, s);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), formatImage(saved("Format name ?", s)));
  EXPECT_EQ(t.app.formats.formatCount, 1);
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear);
  // The listing shows that no scratch file stays behind after the save.
  EXPECT_EQ(t.listing(), "NUMBRAX2.DAT");
  EXPECT_EQ(t.text(22, 1, 80) + t.text(23, 1, 80), std::string(160, ' '));
}

TEST(SaveFormat, EscOrNLoadsAndWritesNothing) {
  // Esc leaves from the name field itself, while Enter and n go one step further and refuse at the
  // confirmation. Both must end before the table is loaded, so no file appears.
  for (auto script :
       {std::vector<std::string>{keys::esc}, std::vector<std::string>{keys::enter, "n"}}) {
    TestPlatform t;
    for (const auto& k : script) t.keys.press(k);
    saveFormat(t.app, settingsOf("Addition", 1));
    EXPECT_TRUE(t.keys.exhausted());
    EXPECT_FALSE(t.app.formats.formatsLoaded);
    EXPECT_EQ(t.listing(), "");
  }
}

TEST(SaveFormat, AppendsToTheFileUpToAHundred) {
  TestPlatform t;
  // With 99 formats stored there is room for exactly one more, so this is the last save that can
  // append.
  t.writeFile("NUMBRAX2.DAT", image(numbered(99)));
  const WorksheetSettings s = settingsOf("Variety", 2);
  enterName(t, "Hundredth");
  saveFormat(t.app, s);
  EXPECT_TRUE(t.keys.exhausted());
  auto expected = numbered(99);
  expected.push_back(saved("Hundredth", s));
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(expected));
  EXPECT_EQ(t.app.formats.formatCount, 100);
  // Appending leaves no format selected; replacing one sets the index to its slot instead.
  EXPECT_EQ(t.app.formats.currentFormatIndex, 0);
}

TEST(SaveFormat, FullTableRefusesNewAndExistingNames) {
  // F50 is already in the table and could be replaced without growing it, yet it is refused too: a
  // full table is turned down before the name is looked up.
  for (std::string name : {"New one", "F50"}) {
    TestPlatform t;
    t.writeFile("NUMBRAX2.DAT", image(numbered(100)));
    enterName(t, name);
    t.keys.check([&] {
      // The message is 45 characters long and starts at column 40 - 45 / 2 = 18, so 17 + 45 + 18
      // fill the row. The two colors below are those of its first column and of the bar just
      // before it.
      EXPECT_EQ(t.text(25, 1, 80), std::string(17, ' ') +
                                       " You have reached the maximum of 100 formats " +
                                       std::string(18, ' '));
      EXPECT_EQ(t.colorsAt(25, 18, 1) + t.colorsAt(25, 17, 1), "7471");
    });
    saveFormat(t.app, settingsOf("Addition", 3));
    EXPECT_TRUE(t.keys.exhausted());
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(100))) << name;
    EXPECT_EQ(tableOf(t.app), numbered(100)) << name;
    EXPECT_EQ(t.app.formats.tableChanged, TableChange::Clear);
  }
}

TEST(SaveFormat, ReplaceYKeepsPlaceAndNameAndReplacesTheSettings) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.DAT", image(numbered(3)));
  const WorksheetSettings s = settingsOf("Reduction", 6);
  enterName(t, "F2");
  t.keys.check([&] {
    // "Name <F2> already exists" (24 characters) from column 40 - 25 / 2.
    EXPECT_EQ(t.text(22, 28, 24), "Name <F2> already exists");
    EXPECT_EQ(t.text(23, 28, 24), "It will be replaced Y/N ");
    EXPECT_TRUE(t.screen.cursorVisible());
  });
  t.keys.press({"q", "y"});
  saveFormat(t.app, s);
  EXPECT_TRUE(t.keys.exhausted());
  auto expected = numbered(3);
  WorksheetFormat replaced = saved("F2", s);
  // The replaced entry keeps its old reserved bytes, which saved() leaves as in a fresh entry.
  // Without this copy the byte comparison would expect them to be wiped.
  replaced.reserved = expected[1].reserved;
  expected[1] = replaced;
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(expected));
  // The index counts from 1, so F2 is 2 here although it is element 1 of the expected vector.
  EXPECT_EQ(t.app.formats.currentFormatIndex, 2);
}

TEST(SaveFormat, ReplaceNChangesNothingAndKeepsWhatWasPending) {
  for (TableChange before : {TableChange::Clear, TableChange::ListPending}) {
    TestPlatform t;
    t.writeFile("NUMBRAX2.DAT", image(numbered(3)));
    setTable(t.app, numbered(3));
    // The rename exists only in memory; the file still has the old third name. That makes an
    // unwanted write or reload visible, since either would bring the two into line.
    t.app.formats.entries[3].formatName = padded("Renamed", 20);
    t.app.formats.tableChanged = before;
    // Taken after the rename, so that the unsaved change is part of what must survive.
    const auto table = tableOf(t.app);
    enterName(t, "F1");
    t.keys.press("n");
    saveFormat(t.app, settingsOf("Division", 5));
    EXPECT_TRUE(t.keys.exhausted());
    EXPECT_EQ(tableOf(t.app), table);
    EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(3)));
    EXPECT_EQ(t.app.formats.tableChanged, before);
  }
}

TEST(SaveFormat, NamesDifferingInCaseAreTwoFormats) {
  TestPlatform t;
  // Were the names compared without regard to case, the script would run into the replace question
  // and have no key for it.
  t.writeFile("NUMBRAX2.DAT", image({format("Halves")}));
  const WorksheetSettings s = settingsOf("Addition", 2);
  enterName(t, "HALVES");
  saveFormat(t.app, s);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image({format("Halves"), saved("HALVES", s)}));
}

TEST(SaveFormat, AbandonedRewriteKeepsTheNewFormatPendingForTheNextSave) {
  TestPlatform t;
  t.writeFile("NUMBRAX2.DAT", image(numbered(2)));
  const WorksheetSettings first = settingsOf("Addition", 1), second = settingsOf("Variety", 2);
  // The rename is the last step that puts the rewritten file in place, so failing there leaves the
  // old file whole. Esc at the prompt gives up the save, but the new format stays in the table.
  t.files.fail(FileOp::Rename, IoError::DiskFull);
  enterName(t, "One");
  t.keys.press(keys::esc);
  saveFormat(t.app, first);
  EXPECT_TRUE(t.keys.exhausted());
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(numbered(2)));
  EXPECT_EQ(t.app.formats.tableChanged, TableChange::SavePending);

  // The second save starts from the table in memory, not from the file, and so writes both formats
  // in the order they were added. Reloading the file here would lose the first.
  enterName(t, "Two");
  saveFormat(t.app, second);
  EXPECT_TRUE(t.keys.exhausted());
  auto expected = numbered(2);
  expected.push_back(saved("One", first));
  expected.push_back(saved("Two", second));
  EXPECT_EQ(t.readFile("NUMBRAX2.DAT"), image(expected));
}

}  // namespace
