// `zorvic save export` and `zorvic save import`, run as the player runs them.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "RunProgram.h"
#include "SaveFiles.h"
#include "TestSupport.h"
#include "platform/store/SqliteKeyValueStore.h"

namespace zorvic::app {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::ReadBytes;
using testing::RunZorvic;
using testing::WriteBytes;

// GoogleTest builds a new fixture for each test, so save starts as a path with no file behind it
// until Fill or the test itself makes one.
class SaveCommandTest : public ::testing::Test {
protected:
    // Returns the entries as the store lists them, for comparing later. The store closes when this
    // returns, so a program run afterwards finds a save that nobody holds.
    std::vector<platform::StoreEntry> Fill(const std::filesystem::path& save) {
        auto store = platform::SqliteKeyValueStore::Open(save);
        store->SetInt("player_level", 12);
        // The two ends of int, which a narrower or unsigned step on the way would change.
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        store->SetString("Gold", "1.5E+07");
        // Looks like a number but is stored as text, so an export that judged types by their look
        // would be caught.
        store->SetString("digits", "42");
        store->SetString("empty", "");
        store->SetString("lastPosition", R"({"x":1.5,"y":0,"z":-2})");
        // A line break, quotes and a tab all have to be escaped in JSON and come back as they
        // were.
        store->SetString("inventory_rings", "line one\nline \"two\"\t|tab");
        store->SetString("unicode key ✓", "Grüße 🗡");
        // At SQLite's default page size of 4096 bytes this value alone spreads over more than a
        // dozen pages.
        store->SetString("long", std::string(50'000, 'q'));
        return store->Entries();
    }

    // Must stay above save: members are initialised in the order they are declared, and save is
    // built from dir.
    testing::TempDir dir;
    std::filesystem::path save = dir / "save.db";
};

TEST_F(SaveCommandTest, ExportThenImportRoundTripsEveryEntry) {
    const auto entries = Fill(save);
    auto exported = RunZorvic({"save", "export", "--save", save.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // Standard output carries the JSON alone and standard error stays empty, so the output can go
    // straight into a file, as it does below.
    EXPECT_THAT(exported.err, IsEmpty());

    const auto json = nlohmann::json::parse(exported.out);
    EXPECT_EQ(json["entries"]["player_level"], 12);
    EXPECT_EQ(json["entries"]["digits"], "42") << "a string of digits stays a string";
    EXPECT_EQ(json["entries"].size(), entries.size());

    const auto file = dir / "export.json";
    WriteBytes(file, exported.out);
    // Neither the folder "fresh" nor the file exists yet, so the import has to make both.
    const auto fresh = dir / "fresh" / "save.db";
    auto imported = RunZorvic({"save", "import", file.string(), "--save", fresh.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;

    auto store = platform::SqliteKeyValueStore::Open(fresh);
    const auto back = store->Entries();
    // An ASSERT, because the loop below indexes both lists by the length of the first.
    ASSERT_EQ(back.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(back[i].key, entries[i].key);
        EXPECT_EQ(back[i].value, entries[i].value) << entries[i].key;
    }
    // Closed before the second export, so that run reads a save at rest.
    store.reset();
    // Compares the whole text, so the order of the entries and the layout must survive the round
    // trip too, not only the keys and values.
    EXPECT_EQ(RunZorvic({"save", "export", "--save", fresh.string()}).out, exported.out);
}

TEST_F(SaveCommandTest, ASaveInUseIsExportedAsItsLastFlushButNotImportedOver) {
    Fill(save);
    auto holder = platform::SqliteKeyValueStore::Open(save);  // this test is "another zorvic"
    holder->SetInt("player_level", 13);
    holder->Flush();
    holder->SetInt("player_level", 14);  // not flushed yet: not in the save
    // Taken after the last write of the holder, so a later difference can only come from the two
    // program runs or the export file.
    const auto before = testing::FolderState(dir.path());

    auto exported = RunZorvic({"save", "export", "--save", save.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // 12 would mean the export missed the flush, and 14 that it saw a change not yet written.
    EXPECT_EQ(nlohmann::json::parse(exported.out)["entries"]["player_level"], 13);

    const auto file = dir / "export.json";
    WriteBytes(file, R"({"format":"zorvic-save","version":1,"entries":{"a":1}})");
    // --force allows replacing a save that has entries; it does not get past a holder.
    auto imported = RunZorvic({"save", "import", file.string(), "--force", "--save", save.string()});
    EXPECT_EQ(imported.exitCode, 1);
    EXPECT_THAT(imported.err, HasSubstr("save is in use by another zorvic"));
    EXPECT_THAT(imported.out, IsEmpty());

    // The export file was written after the snapshot, so it has to go before the folders are
    // compared.
    std::filesystem::remove(file);
    // A reader of a log in use marks its place in the -shm index, as SQLite readers do; nothing else.
    auto after = testing::FolderState(dir.path());
    auto expected = before;
    after.erase("save.db-shm");
    expected.erase("save.db-shm");
    EXPECT_EQ(after, expected) << "the reader wrote nothing";
    // The holder still reads its own pending 14, so neither run disturbed its session.
    EXPECT_EQ(holder->GetInt("player_level", 0), 14);
    holder->Flush();
}

TEST_F(SaveCommandTest, ExportWritesNothingBesideAClosedSave) {
    Fill(save);
    const auto before = testing::FolderState(dir.path());
    auto exported = RunZorvic({"save", "export", "--save", save.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // No -wal or -shm: so a save on a read-only disk or in a read-only folder exports too.
    EXPECT_EQ(testing::FolderState(dir.path()), before);
}

TEST_F(SaveCommandTest, ADamagedSaveIsRestoredFromItsBackup) {
    Fill(save);
    // Has to come before the damage, since the restore below can only put back what this start
    // copied.
    ASSERT_EQ(RunZorvic({"sim", "--seconds", "1", "--save", save.string()}).exitCode, 0);  // a start: the backup
    std::string bytes = ReadBytes(save);
    // Keeps the start of the file, where SQLite has its header, and overwrites the rest. The file
    // still looks like a database, and the damage shows only in its contents.
    std::fill(bytes.begin() + testing::kPageSize, bytes.end(), '\x5a');
    WriteBytes(save, bytes);

    auto refused = RunZorvic({"sim", "--seconds", "1", "--save", save.string()});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_THAT(refused.err, HasSubstr("is damaged ("));
    EXPECT_THAT(refused.err, HasSubstr("a copy of the last good save, from "));
    EXPECT_THAT(refused.err, HasSubstr("`zorvic save restore --save " + save.string() + "` puts it back"));
    // One line break in all of standard error: the damage, the backup and the command to restore
    // it share a single line.
    EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;

    auto restored = RunZorvic({"save", "restore", "--save", save.string()});
    ASSERT_EQ(restored.exitCode, 0) << restored.err;
    auto store = platform::SqliteKeyValueStore::Open(save);
    EXPECT_EQ(store->GetInt("player_level", 0), 12);
    // The long value lies across many pages, so getting it back whole shows more than a readable
    // header.
    EXPECT_EQ(store->GetString("long", ""), std::string(50'000, 'q'));
}

// Takes dir and save from SaveCommandTest and adds only the parameter. TestWithParam would bring
// in ::testing::Test a second time, which WithParamInterface avoids.
class BadSaveCommandTest : public SaveCommandTest, public ::testing::WithParamInterface<testing::BadSave> {};

TEST_P(BadSaveCommandTest, IsReportedAndNeverOverwritten) {
    // Makes the bad save before the snapshot, so the snapshot includes it and the last comparison
    // proves it was left alone.
    GetParam().make(save);
    const auto before = testing::FolderState(dir.path());
    const auto file = dir / "export.json";
    WriteBytes(file, R"({"format":"zorvic-save","version":1,"entries":{"a":1}})");

    auto exported = RunZorvic({"save", "export", "--save", save.string()});
    EXPECT_NE(exported.exitCode, 0);
    EXPECT_THAT(exported.err, HasSubstr(GetParam().message));
    EXPECT_THAT(exported.out, IsEmpty());

    // --force is given so that the refusal comes from the state of the save and not from a missing
    // option.
    auto imported = RunZorvic({"save", "import", file.string(), "--force", "--save", save.string()});
    EXPECT_NE(imported.exitCode, 0);
    EXPECT_THAT(imported.err, HasSubstr(GetParam().message));
    EXPECT_THAT(imported.err, HasSubstr("the save was not changed"));

    std::filesystem::remove(file);
    EXPECT_EQ(testing::FolderState(dir.path()), before);
}

// The name of each case becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, BadSaveCommandTest, ::testing::ValuesIn(testing::BadSaves()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveCommandTest, ImportReplacesANonEmptySaveOnlyWithForce) {
    Fill(save);
    const auto file = dir / "export.json";
    WriteBytes(file, R"({"format":"zorvic-save","version":1,"entries":{"player_level":3,"Gold":"10"}})");
    const std::string before = ReadBytes(save);

    auto refused = RunZorvic({"save", "import", file.string(), "--save", save.string()});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_THAT(refused.err, HasSubstr("is not empty; add --force to replace it"));
    EXPECT_EQ(ReadBytes(save), before);

    auto forced = RunZorvic({"save", "import", file.string(), "--force", "--save", save.string()});
    ASSERT_EQ(forced.exitCode, 0) << forced.err;
    auto store = platform::SqliteKeyValueStore::Open(save);
    // Fill wrote ten entries, and two of their keys are imported. A merge would leave ten, a
    // replacement leaves two.
    ASSERT_EQ(store->Entries().size(), 2u) << "nothing of the old save is left";
    EXPECT_EQ(store->GetInt("player_level", 0), 3);
    EXPECT_EQ(store->GetString("Gold", ""), "10");
}

TEST_F(SaveCommandTest, AMalformedImportChangesNothing) {
    Fill(save);
    const std::string before = ReadBytes(save);
    const auto file = dir / "export.json";
    // In turn: text cut short, a fraction after a good entry, a format of the wrong type, bytes
    // that are not UTF-8, and a number too large for a double. With the fraction, entry "a" is
    // good by itself, yet it must not reach the save either.
    for (const std::string text : {R"({"format":"zorvic-save","version":1,"entries":{"a":1,)",
                                   R"({"format":"zorvic-save","version":1,"entries":{"a":1,"b":2.5}})",
                                   R"({"format":5})", "\xff\xfe not text",
                                   R"({"format":"zorvic-save","version":1,"entries":{"a":1e400}})"}) {
        WriteBytes(file, text);
        auto run = RunZorvic({"save", "import", file.string(), "--force", "--save", save.string()});
        EXPECT_EQ(run.exitCode, 1) << text;
        EXPECT_THAT(run.err, HasSubstr("the save was not changed")) << text;
        EXPECT_EQ(ReadBytes(save), before) << text;
    }
    // Not files at all: /dev/zero used to be read until the system killed the program.
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    // Each path with the reason the message must give for it. Opening a pipe that has no writer
    // normally waits for one, so a run that simply opened it would hang here instead of failing.
    const struct {
        std::filesystem::path file;
        const char* says;
    } unreadable[] = {{dir / "nothing.json", "No such file"},
                      {"/dev/zero", "is a device, not a regular file"},
                      {dir / "pipe", "is a pipe, not a regular file"},
                      {dir.path(), "is a folder, not a regular file"}};
    for (const auto& c : unreadable) {
        SCOPED_TRACE(c.file.string());
        auto run = RunZorvic({"save", "import", c.file.string(), "--force", "--save", save.string()});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.err, HasSubstr("cannot read " + c.file.string()));
        EXPECT_THAT(run.err, HasSubstr(c.says));
        EXPECT_EQ(ReadBytes(save), before);
    }
}

// Unlike the test above there is no save beforehand, so this shows that a failed import leaves no
// empty one behind.
TEST_F(SaveCommandTest, AnImportThatCannotBeReadCreatesNoSave) {
    WriteBytes(dir / "export.json", R"({"format":"zorvic-save","version":1,"entries":{"a":1e400}})");
    auto run = RunZorvic({"save", "import", (dir / "export.json").string(), "--save", save.string()});
    EXPECT_EQ(run.exitCode, 1);
    // The message gives the place inside the file as a JSON pointer, so the player can find the
    // entry.
    EXPECT_THAT(run.err, HasSubstr("export.json: /entries/a: number out of range"));
    EXPECT_FALSE(std::filesystem::exists(save));
}

// Opening a store creates its file, as Fill relies on, so the export has to notice a missing save
// before it opens one.
TEST_F(SaveCommandTest, ExportingAMissingSaveCreatesNone) {
    auto run = RunZorvic({"save", "export", "--save", save.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("no save at"));
    EXPECT_FALSE(std::filesystem::exists(save));
}

TEST_F(SaveCommandTest, ASavePathThatCannotBeLookedAtIsReportedNotACrash) {
    // Too long a folder name: the system refuses to even look for the file.
    const auto unusable = dir / std::string(300, 'a') / "save.db";
    // The folder name has 300 characters, and common file systems allow 255 bytes for one name.
    // Looking it up is therefore an error, which is reported differently from a file that is not
    // there.
    auto run = RunZorvic({"save", "export", "--save", unusable.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr("cannot look for the save at"));
}

TEST_F(SaveCommandTest, TextThatIsNotUtf8IsExportedWithAWarning) {
    // The store is a temporary, so it is closed at the end of this statement, before the program
    // opens the save.
    platform::SqliteKeyValueStore::Open(save)->SetString("odd", "caf\xe9");
    auto run = RunZorvic({"save", "export", "--save", save.string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.err, HasSubstr("entry \"odd\" is not UTF-8 text"));
    // The byte e9 opens a three-byte sequence in UTF-8 but nothing follows it. The export puts the
    // replacement character U+FFFD, the bytes ef bf bd, in its place and still exits with 0.
    EXPECT_EQ(nlohmann::json::parse(run.out)["entries"]["odd"], "caf\xef\xbf\xbd");
}

}  // namespace
}  // namespace zorvic::app
