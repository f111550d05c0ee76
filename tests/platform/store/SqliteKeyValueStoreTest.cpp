/*
 * Exercises the SQLite-backed store on real files in a temporary folder: what survives a close, a
 * flush, a kill or a full disk, which files are refused, and how backups are made and restored.
 * Most tests open a store at one shared path, set values that stay pending until a flush or the
 * close commits them, then open the path again to see what reached the disk. A save admits one
 * opener at a time, so the inner scopes, reset calls and one-statement temporaries decide when the
 * next open can succeed. Crash tests write in a forked child that is killed, and the failure
 * wording is also checked directly, without any file.
 */
#include "platform/store/SqliteKeyValueStore.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "platform/store/SaveBackups.h"
#include "platform/store/SaveFile.h"

#include "FullDisk.h"
#include "SaveFiles.h"
#include "TestSupport.h"

namespace zorvic::platform {
namespace {

using ::testing::HasSubstr;
using testing::ReadBytes;

// Gives each test a temporary folder of its own, so saves never meet between tests. The backup and
// bad-save fixtures build on it and use the same path.
class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    // Makes only the folder, not the save, so a test can put a file, a folder or nothing at the
    // path before the first open.
    SqliteKeyValueStoreTest() { std::filesystem::create_directories(path.parent_path()); }

    testing::TempDir dir;
    // Initialised from dir, so it must stay declared after it.
    std::filesystem::path path = dir / "saves" / "save.db";
};

TEST_F(SqliteKeyValueStoreTest, ValuesSurviveCloseAndOpen) {
    // Longer than the largest page SQLite allows (65536 bytes), so the value cannot fit in one
    // page and has to be put together again on reading.
    const std::string longText(100'000, 'x');
    {
        auto store = SqliteKeyValueStore::Open(path);
        store->SetInt("player_level", 7);
        store->SetInt("min", INT_MIN);
        store->SetInt("max", INT_MAX);
        store->SetString("Gold", "1500.5");
        store->SetString("empty", "");
        store->SetString("unicode", "Grüße, 勇者 🗡");
        store->SetString("long", longText);
        // The explicit length 3 keeps the zero byte and the b in the value; built from the bare
        // literal, the string would end after the a.
        store->SetString("with\0nul", std::string("a\0b", 3));
        store->Flush();
        store->SetInt("player_level", 8);  // written by the close
    }
    auto store = SqliteKeyValueStore::Open(path);
    EXPECT_EQ(store->GetInt("player_level", 0), 8);
    EXPECT_EQ(store->GetInt("min", 0), INT_MIN);
    EXPECT_EQ(store->GetInt("max", 0), INT_MAX);
    EXPECT_EQ(store->GetString("Gold", ""), "1500.5");
    // HasKey and the unused default together tell a stored empty text from a missing key.
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("unicode", ""), "Grüße, 勇者 🗡");
    EXPECT_EQ(store->GetString("long", ""), longText);
    EXPECT_EQ(store->GetString("with\0nul", ""), std::string("a\0b", 3));
    EXPECT_FALSE(store->HasKey("never written"));
    EXPECT_EQ(store->GetInt("never written", -3), -3);
    // Nine writes but eight keys, since player_level was set twice and the second value replaced
    // the first.
    EXPECT_EQ(store->Entries().size(), 8u);
}

TEST_F(SqliteKeyValueStoreTest, IntegersAndStringsAreKeptApart) {
    {
        auto store = SqliteKeyValueStore::Open(path);
        store->SetInt("number", 5);
        store->SetString("text", "5");
        // The same key changes kind before anything is flushed; after reopening only the text may
        // be left, with no integer behind it.
        store->SetInt("changes", 1);
        store->SetString("changes", "now a text");
    }
    auto store = SqliteKeyValueStore::Open(path);
    EXPECT_EQ(store->GetInt("number", -1), 5);
    EXPECT_EQ(store->GetString("number", "default"), "default") << "an integer is no string";
    EXPECT_EQ(store->GetString("text", ""), "5");
    EXPECT_EQ(store->GetInt("text", -1), -1) << "a string of digits is no integer";
    EXPECT_EQ(store->GetString("changes", ""), "now a text");
    EXPECT_EQ(store->GetInt("changes", -1), -1);
    // Expected order is changes, number, text, so index 1 holds the integer 5 and index 2 the text
    // "5", which must compare as different kinds.
    const auto entries = store->Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].key, "changes") << "sorted by key";
    EXPECT_EQ(entries[1].value, StoreValue(5));
    EXPECT_EQ(entries[2].value, StoreValue(std::string("5")));
}

TEST_F(SqliteKeyValueStoreTest, ASecondOpenerIsRefusedUntilTheFirstCloses) {
    auto first = SqliteKeyValueStore::Open(path);
    first->SetInt("a", 1);
    first->Flush();
    // Taken after the flush, so any difference found later comes from the refused opener and not
    // from the first store.
    const std::string before = ReadBytes(path);
    try {
        SqliteKeyValueStore::Open(path);
        ADD_FAILURE() << "opened twice";
    } catch (const SaveError& e) {
        EXPECT_EQ(e.kind, SaveError::Kind::InUse);
        EXPECT_THAT(e.what(), ::testing::StartsWith("save is in use by another zorvic"));
    }
    EXPECT_EQ(ReadBytes(path), before);
    // The refused attempt must not have disturbed the first store: it still accepts a write, and
    // its close both commits the 2 and frees the save for the open below.
    first->SetInt("a", 2);
    first.reset();
    EXPECT_EQ(SqliteKeyValueStore::Open(path)->GetInt("a", 0), 2);
}

TEST_F(SqliteKeyValueStoreTest, AFlushWithNothingChangedWritesNothing) {
    auto store = SqliteKeyValueStore::Open(path);
    store->SetInt("a", 1);
    store->SetInt("a", 2);
    store->SetString("b", "x");
    // Three calls but two keys: a is pending once with its latest value 2, and b once.
    EXPECT_EQ(store->PendingWrites(), 2u) << "a key written twice is committed once";
    store->Flush();
    EXPECT_EQ(store->PendingWrites(), 0u);
    // SQLite names the write-ahead log by adding -wal to the name of the database file.
    const auto wal = std::filesystem::path(path.string() + "-wal");
    const std::string walBefore = ReadBytes(wal);
    const std::string dbBefore = ReadBytes(path);
    ASSERT_FALSE(walBefore.empty()) << "the flush went to the write-ahead log";
    // A commit would add to the log and a checkpoint would change the main file, so both are
    // compared after ten idle flushes.
    for (int i = 0; i < 10; ++i) store->Flush();
    EXPECT_EQ(ReadBytes(wal), walBefore);
    EXPECT_EQ(ReadBytes(path), dbBefore);
}

TEST_F(SqliteKeyValueStoreTest, ReplaceAllSwapsTheWholeContent) {
    {
        auto store = SqliteKeyValueStore::Open(path);
        store->SetInt("old", 1);
        store->SetString("kept?", "no");
        store->Flush();
        // Left unflushed on purpose: ReplaceAll has to drop pending writes too, or the close would
        // commit this key on top of the new content.
        store->SetInt("pending", 3);
        // Takes effect without a separate Flush, which is why nothing is pending afterwards. The
        // key kept? is in both sets and must end with the new value.
        store->ReplaceAll({{"new", 2}, {"kept?", std::string("yes")}});
        EXPECT_FALSE(store->HasKey("old"));
        EXPECT_FALSE(store->HasKey("pending"));
        EXPECT_EQ(store->PendingWrites(), 0u);
    }
    // Only a reopening shows that neither the old rows nor the dropped pending write came back
    // with the close.
    auto store = SqliteKeyValueStore::Open(path);
    ASSERT_EQ(store->Entries().size(), 2u);
    EXPECT_EQ(store->GetInt("new", 0), 2);
    EXPECT_EQ(store->GetString("kept?", ""), "yes");
}

// Runs body in a child process that reports "ready" through a pipe once it has
// done the part that must survive, then waits to be killed with SIGKILL; while
// it is ready, whileReady runs in this process with the child's id.
template <class Body>
void RunChildAndKillIt(Body body, std::chrono::milliseconds extraTime = {},
                       const std::function<void(pid_t)>& whileReady = nullptr) {
    // The child writes one byte to ready[1] and the parent waits on ready[0]. After the fork both
    // processes hold both ends, so each closes the one it does not use.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(ready[0]);
        // Nothing may escape from the child into the test runner, which exists there as a copy. An
        // exception ends in _exit, which runs no destructors or exit handlers of the parent's
        // copied state.
        try {
            body(ready[1]);
        } catch (...) {
        }
        ::_exit(3);  // body never returns normally; reaching here is a failure
    }
    ::close(ready[1]);
    char signal = 0;
    // If the child dies early, read returns 0 instead of 1. That works only because the parent has
    // closed its own write end; with it still open, the read would wait forever.
    ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the child failed before it was ready";
    ::close(ready[0]);
    // Lets the child run on past its ready byte, so that the kill lands at some arbitrary point of
    // its work.
    if (extraTime.count() > 0) std::this_thread::sleep_for(extraTime);
    // Runs before the kill, while the child is still alive and holding whatever it opened.
    if (whileReady) whileReady(pid);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Proves that the kill ended the child. Had body returned or thrown in the meantime, the
    // status would be a normal exit with code 3. A failed ASSERT here leaves only this helper, and
    // the calling test goes on.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

// What a holder keeps back and writes on onFlushing goes into the same commit,
// and a listing sees it; once unsubscribed it is asked no more.
TEST_F(SqliteKeyValueStoreTest, HeldBackValuesAreWrittenJustBeforeAFlushOrAListing) {
    // Stands for a value that changes too often to be stored each time; the callback reads it by
    // reference when it is asked.
    int played = 0;
    {
        auto store = SqliteKeyValueStore::Open(path);
        platform::Subscription held =
            store->onFlushing.Subscribe([&] { store->SetString("playTime", std::to_string(played)); });
        played = 5;
        // Subscribing and changing played write nothing by themselves; the key appears only once
        // the flush has called the holder.
        EXPECT_FALSE(store->HasKey("playTime"));
        store->Flush();
        EXPECT_EQ(store->PendingWrites(), 0u) << "written and committed by the one flush";
        played = 7;
        // Listing asks the holder as well, so the entry reads 7 although the last flush had stored
        // 5.
        const std::vector<StoreEntry> listed = store->Entries();
        ASSERT_EQ(listed.size(), 1u);
        EXPECT_EQ(listed[0].value, StoreValue(std::string("7")));
        played = 9;
        // From here the holder is not asked, so the 9 never reaches the store and the 7 written
        // during the listing is what stays.
        held.Reset();
        store->Flush();
    }
    auto reopened = SqliteKeyValueStore::Open(path);
    EXPECT_EQ(reopened->GetString("playTime", ""), "7");
}

TEST_F(SqliteKeyValueStoreTest, AKilledProcessLeavesTheFlushedValuesAndNotTheOthers) {
    // The store is opened inside the child, so the hold on the save belongs to the process that is
    // killed and not to the test.
    RunChildAndKillIt([&](int ready) {
        auto store = SqliteKeyValueStore::Open(path);
        store->SetInt("flushed", 1);
        store->SetString("text", "kept");
        store->Flush();
        // Pending when the kill comes. The flushed 1 must be found again, not 99, and the key
        // unflushed must not exist at all.
        store->SetInt("flushed", 99);
        store->SetInt("unflushed", 2);
        ::write(ready, "r", 1);
        // Keeps the store from being destroyed, since a close would commit the pending writes. The
        // loop is needed because pause returns after a handled signal.
        for (;;) ::pause();
    });
    auto store = SqliteKeyValueStore::Open(path);  // also: the dead process no longer holds the save
    EXPECT_EQ(store->GetInt("flushed", 0), 1);
    EXPECT_EQ(store->GetString("text", ""), "kept");
    EXPECT_FALSE(store->HasKey("unflushed"));
}

TEST_F(SqliteKeyValueStoreTest, AKillDuringFlushesNeverLeavesAHalfWrittenFlush) {
    RunChildAndKillIt(
        [&](int ready) {
            auto store = SqliteKeyValueStore::Open(path);
            // Each round rewrites the same 53 keys with values derived from i and commits them
            // with one flush, so any mixture of two rounds shows.
            for (int i = 1;; ++i) {
                // Three keys changed together must be found together.
                store->SetInt("a", i);
                store->SetString("b", std::to_string(i));
                store->SetInt("c", -i);
                for (int k = 0; k < 50; ++k)
                    store->SetString("filler" + std::to_string(k), std::to_string(i));
                store->Flush();
                // Reported only after the first flush is complete, which is what allows the check
                // below that a is at least 1.
                if (i == 1) ::write(ready, "r", 1);
            }
        },
        std::chrono::milliseconds(150));
    auto store = SqliteKeyValueStore::Open(path);
    // Whichever round was the last one committed, a names it and the other keys must agree: with a
    // at 40, b is "40", c is -40 and filler49 is "40".
    const int a = store->GetInt("a", 0);
    EXPECT_GE(a, 1);
    EXPECT_EQ(store->GetString("b", ""), std::to_string(a));
    EXPECT_EQ(store->GetInt("c", 0), -a);
    EXPECT_EQ(store->GetString("filler49", ""), std::to_string(a));
}

// Runs the same refusal test once for each kind of bad file, with the fixture's folder and path.
class BadSaveFileTest : public SqliteKeyValueStoreTest,
                        public ::testing::WithParamInterface<testing::BadSave> {};

TEST_P(BadSaveFileTest, IsRefusedWithAClearMessageAndNeverTouched) {
    GetParam().make(path);
    // Covers the whole folder and not just the save, so that files left beside it by an attempt
    // show up too.
    const auto before = testing::FolderState(path.parent_path());
    // Guards the setup: an empty file is accepted as a new save, so a case that wrote nothing
    // would test something else.
    ASSERT_FALSE(ReadBytes(path).empty());
    for (int attempt = 0; attempt < 2; ++attempt) {  // not even a failed attempt keeps the lock
        try {
            SqliteKeyValueStore::Open(path);
            ADD_FAILURE() << "opened a bad save";
        } catch (const SaveError& e) {
            EXPECT_THAT(e.what(), HasSubstr(path.string()));
            EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line: " << e.what();
        }
        // No byte changed, and no -wal, -shm or -journal file appeared.
        EXPECT_EQ(testing::FolderState(path.parent_path()), before);
    }
}

// Names each case after its bad file, so a failing run says which one it was instead of giving an
// index.
INSTANTIATE_TEST_SUITE_P(Files, BadSaveFileTest, ::testing::ValuesIn(testing::BadSaves()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteKeyValueStoreTest, AnEmptyFileBecomesANewSave) {
    std::filesystem::create_directories(path.parent_path());
    testing::WriteBytes(path, "");
    // The store is a temporary that dies at the end of the statement, which commits the write and
    // frees the save for the next line.
    SqliteKeyValueStore::Open(path)->SetInt("a", 1);
    EXPECT_EQ(SqliteKeyValueStore::Open(path)->GetInt("a", 0), 1);
}

TEST_F(SqliteKeyValueStoreTest, AFolderIsNoSave) {
    // Puts a folder at the save's own path, which must end in a SaveError and not in some other
    // exception.
    std::filesystem::create_directories(path);
    EXPECT_THROW(SqliteKeyValueStore::Open(path), SaveError);
}

// Reads four bytes with the highest first, the order SQLite uses in its file header: 00 00 00 01
// gives 1. The cast through unsigned char keeps bytes from 0x80 up from being sign-extended into
// the higher bits. The caller must make sure that at + 3 lies inside the string.
std::uint32_t HeaderWord(const std::string& bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])); };
    return byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
}

TEST_F(SqliteKeyValueStoreTest, ANewSaveIsMarkedInItsMainFileFromTheFirstCommit) {
    auto store = SqliteKeyValueStore::Open(path);
    store->SetInt("a", 1);
    store->Flush();
    // Read while the save is open: the entries sit in the log, the mark must not.
    const std::string bytes = ReadBytes(path);
    // The SQLite header takes up the first 100 bytes, so this also makes the two reads below stay
    // in range.
    ASSERT_GE(bytes.size(), 100u);
    EXPECT_EQ(HeaderWord(bytes, 68), static_cast<std::uint32_t>(SaveFile::kApplicationId));
    EXPECT_EQ(HeaderWord(bytes, 60), 1u) << "the save version";
}

TEST_F(SqliteKeyValueStoreTest, ASaveOfAnEarlierBuildStillOpens) {
    // Earlier builds switched to WAL first and set the mark inside the log, with
    // no version; a kill before any checkpoint left the mark in the log alone.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Normally the last close copies the log into the main file and deletes it. Switching that off
    // leaves the file pair as a kill would.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "PRAGMA journal_mode=WAL; BEGIN; CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY "
                           "NOT NULL, value) WITHOUT ROWID; PRAGMA application_id=1515147862; "
                           "INSERT INTO entries VALUES('player_level', 5); COMMIT",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Checks that the setup really produced the case: with the mark already in the main file, the
    // open below would prove nothing about reading it from the log.
    ASSERT_EQ(HeaderWord(ReadBytes(path), 68), 0u) << "the mark is only in the log";
    ASSERT_TRUE(std::filesystem::exists(path.string() + "-wal"));

    EXPECT_EQ(SqliteKeyValueStore::Open(path)->GetInt("player_level", 0), 5);
    // By now the store of the previous line is closed, so the version is read from the main file
    // alone.
    EXPECT_EQ(HeaderWord(ReadBytes(path), 60), 1u) << "now carries the version";
}

TEST_F(SqliteKeyValueStoreTest, IntegersWiderThanTheGameReadsAreKeptAsTheyAre) {
    SqliteKeyValueStore::Open(path)->SetInt("a", 1);
    // 4294967298 is 2^32 + 2, so cutting it to 32 bits would give 2. It is written past the store
    // because SetInt is the game's narrower way in.
    testing::Sql(path, "INSERT OR REPLACE INTO entries VALUES('player_level', 4294967298)");
    {
        auto store = SqliteKeyValueStore::Open(path);
        // A value that does not fit an int is answered with the default, while Find still returns
        // it in full.
        EXPECT_EQ(store->GetInt("player_level", -1), -1) << "not wrapped to 2";
        EXPECT_EQ(store->Find("player_level"), StoreValue(std::int64_t{4294967298}));
        // Makes the close commit something, to show that writing one key leaves the wide value of
        // another as it was.
        store->SetInt("a", 2);
    }
    EXPECT_EQ(SqliteKeyValueStore::Open(path)->Find("player_level"), StoreValue(std::int64_t{4294967298}));
}

TEST_F(SqliteKeyValueStoreTest, ASaveInUseNamesTheProcessHoldingIt) {
    // The holder has to be another process here, so that the id in the message can be told from
    // the test's own.
    RunChildAndKillIt(
        [&](int ready) {
            auto store = SqliteKeyValueStore::Open(path);
            ::write(ready, "r", 1);
            for (;;) ::pause();
        },
        {},
        [&](pid_t holder) {
            // Runs in the parent while the child sleeps with the save open; holder is the id fork
            // returned for that child.
            try {
                SqliteKeyValueStore::Open(path);
                ADD_FAILURE() << "opened a save in use";
            } catch (const SaveError& e) {
                EXPECT_EQ(e.kind, SaveError::Kind::InUse);
                EXPECT_THAT(e.what(),
                            HasSubstr("save is in use by another zorvic (process " + std::to_string(holder) + ")"));
            }
        });
}

TEST_F(SqliteKeyValueStoreTest, AFullDiskIsSaidSoAndLosesNoWrite) {
    testing::FullDisk disk;
    auto store = SqliteKeyValueStore::Open(path);
    store->SetInt("a", 1);
    store->Flush();
    // The limit comes after a first good flush, so the failure hits an existing save and not the
    // making of a new one.
    disk.SetBytesLeft(0);
    store->SetInt("a", 2);
    store->SetString("b", "text");
    try {
        store->Flush();
        ADD_FAILURE() << "wrote to a full disk";
    } catch (const SaveError& e) {
        EXPECT_EQ(e.kind, SaveError::Kind::NoSpace);
        EXPECT_THAT(e.what(), HasSubstr(path.string() + " cannot be written: no space left on its disk"));
        EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("damaged")));
    }
    // A failed flush must keep both writes pending; clearing them before the commit succeeded
    // would lose them without a trace.
    EXPECT_EQ(store->PendingWrites(), 2u);
    disk.SetBytesLeft(testing::FullDisk::kUnlimited);
    // With room again, the same pending writes go through on a plain second flush, without being
    // set anew.
    store->Flush();
    // Closes the store first, because the open below would otherwise be refused as in use.
    store.reset();
    auto again = SqliteKeyValueStore::Open(path);
    EXPECT_EQ(again->GetInt("a", 0), 2);
    EXPECT_EQ(again->GetString("b", ""), "text");
}

TEST_F(SqliteKeyValueStoreTest, ANewSaveThatCannotBeMadeLeavesNoFileBehind) {
    // Full before the first open, so creating the save is what fails. The folder must then be
    // empty, with neither a partial save nor a log in it.
    testing::FullDisk disk(0);
    EXPECT_THROW(SqliteKeyValueStore::Open(path), SaveError);
    EXPECT_TRUE(std::filesystem::is_empty(path.parent_path()));
}

// Failures for want of room or rights are write failures, whatever was being
// done: they used to read "cannot be read" or "No such file or directory".
TEST_F(SqliteKeyValueStoreTest, WhatCannotBeWrittenIsWordedAsAWriteFailure) {
    // Made while there is still room; the second half of the test needs an existing save to open
    // on the full disk.
    SqliteKeyValueStore::Open(path)->SetInt("a", 1);
    // A plain file sits where a folder is needed, so making the folders below it fails whatever
    // rights the user has.
    std::ofstream(dir / "plain") << "a file, not a folder";
    const auto under = dir / "plain" / "sub" / "save.db";
    try {
        SqliteKeyValueStore::Open(under);
        ADD_FAILURE() << "opened a save in a folder that cannot be made";
    } catch (const SaveError& e) {
        EXPECT_THAT(e.what(), HasSubstr(under.string() + " cannot be written: the folder " +
                                        under.parent_path().string() + " cannot be made: "));
    }
    testing::FullDisk disk(0);
    disk.SetShmFull(true);
    try {
        SqliteKeyValueStore::Open(path);
        ADD_FAILURE() << "opened a save on a full disk";
    } catch (const SaveError& e) {
        EXPECT_EQ(e.kind, SaveError::Kind::NoSpace);
        EXPECT_THAT(e.what(), HasSubstr(path.string() + " cannot be written: no space left on its disk"));
        EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("read")));
    }
}

TEST(SaveFailureTest, EachCauseIsNamedForWhatItIs) {
    // code is an SQLite result code and error an errno value, with 0 meaning that this side
    // reported nothing. SQLITE_IOERR_WRITE appears with ENOSPC, EDQUOT and EROFS because the errno
    // has to decide there: the first two are lack of space, the last lack of permission.
    const struct {
        int code;
        int error;
        SaveError::Kind kind;
        const char* says;
    } cases[] = {
        {SQLITE_FULL, 0, SaveError::Kind::NoSpace, "no space left"},
        {SQLITE_IOERR_WRITE, ENOSPC, SaveError::Kind::NoSpace, "no space left"},
        {SQLITE_IOERR_WRITE, EDQUOT, SaveError::Kind::NoSpace, "no space left"},
        {SQLITE_READONLY, 0, SaveError::Kind::NoPermission, "no permission"},
        {SQLITE_CANTOPEN, EACCES, SaveError::Kind::NoPermission, "no permission"},
        {SQLITE_IOERR_WRITE, EROFS, SaveError::Kind::NoPermission, "no permission"},
        {0, EACCES, SaveError::Kind::NoPermission, "no permission"},
        {SQLITE_CORRUPT, 0, SaveError::Kind::Damaged, "damaged"},
        {SQLITE_NOTADB, 0, SaveError::Kind::NotASave, "not a zorvic save"},
        {SQLITE_BUSY, 0, SaveError::Kind::InUse, "another program holds it"},
        {SQLITE_IOERR_READ, EIO, SaveError::Kind::Other, "disk I/O error"},
    };
    for (const auto& c : cases) {
        // The last argument is the underlying error text. The EIO case expects exactly that text
        // in the message, as no more specific cause applies to it.
        const SaveError error = DescribeSaveFailure("save.db", c.code, c.error, "cannot be written", "disk I/O error");
        EXPECT_EQ(error.kind, c.kind) << c.code << " " << c.error;
        EXPECT_THAT(error.what(), HasSubstr(c.says)) << c.code << " " << c.error;
        EXPECT_THAT(error.what(), ::testing::StartsWith("save.db"));
    }
}

// No permission: the advice names the right that is missing.
TEST(SaveFailureTest, MissingRightsAreNamedByWhatWasRefused) {
    // The comma closing each phrase in says matters: "make it readable," does not match "make it
    // readable and writable,". The word in never would be the wrong advice for that action.
    const struct {
        const char* doing;
        const char* says;
        const char* never;
    } cases[] = {
        {"cannot be read", "make it readable,", "writable"},
        {"cannot be written", "make it writable,", "readable"},
        {"cannot be opened for writing", "make it writable,", "readable"},
        {"cannot be opened", "make it readable and writable,", "read-only"},
    };
    for (const auto& c : cases) {
        // Code 0 stands for a refusal that came from the system and not from SQLite, so EACCES
        // alone must lead to NoPermission.
        const SaveError error = DescribeSaveFailure("save.db", 0, EACCES, c.doing, "Permission denied");
        EXPECT_EQ(error.kind, SaveError::Kind::NoPermission) << c.doing;
        EXPECT_THAT(error.what(), HasSubstr(std::string("save.db ") + c.doing + ": no permission")) << c.doing;
        EXPECT_THAT(error.what(), HasSubstr(c.says)) << c.doing;
        EXPECT_THAT(error.what(), ::testing::Not(HasSubstr(c.never))) << c.doing;
    }
}

class SaveBackupsTest : public SqliteKeyValueStoreTest {
protected:
    // One session of the game: open, back up, change the level, close. The copy is made before the
    // write, so it holds the level the previous session ended with.
    void Play(int level) {
        auto store = SqliteKeyValueStore::Open(path);
        SaveBackups::Make(store->Database(), path);  // as a start does, before play
        store->SetInt("player_level", level);
    }
};

// Starting from level 1, Play(2) copies 1, Play(3) copies 2 and moves 1 to the second place, and
// Play(4) copies 3, moves 2 and drops 1. That leaves 3 in backup-1, 2 in backup-2 and 4 in the
// save.
TEST_F(SaveBackupsTest, EachStartKeepsTheLastTwoGoodStatesBesideTheSave) {
    SqliteKeyValueStore::Open(path)->SetInt("player_level", 1);
    Play(2);
    Play(3);
    Play(4);
    EXPECT_EQ(SqliteKeyValueStore::Open(SaveBackups::PathOf(path, 1))->GetInt("player_level", 0), 3);
    EXPECT_EQ(SqliteKeyValueStore::Open(SaveBackups::PathOf(path, 2))->GetInt("player_level", 0), 2);
    // Whole files of their own: no log beside them, no copy left half-made.
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        names.insert(entry.path().filename().string());
    // Compares the whole folder, so a third backup, a log or a temporary file would fail here.
    // Each store opened above is closed by now.
    EXPECT_EQ(names, (std::set<std::string>{"save.db", "save.db.backup-1", "save.db.backup-2"}));
}

TEST_F(SaveBackupsTest, ADamagedSaveNamesItsCopyAndRestoreBringsItBack) {
    testing::MakeSave(path);
    // Backs up the made save first and then writes player_level, so that key is in the save but
    // not in the copy.
    Play(7);
    std::string bytes = ReadBytes(path);
    // Overwrites the second to fourth pages and leaves the first, which holds the header, so the
    // file is still recognised as a save and reported as damaged.
    std::fill(bytes.begin() + testing::kPageSize, bytes.begin() + 4 * testing::kPageSize, '\x5a');
    testing::WriteBytes(path, bytes);
    try {
        SqliteKeyValueStore::Open(path);
        ADD_FAILURE() << "opened a damaged save";
    } catch (const SaveError& e) {
        EXPECT_EQ(e.kind, SaveError::Kind::Damaged);
        EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line: " << e.what();
        EXPECT_THAT(e.what(), HasSubstr("a copy of the last good save, from "));
        EXPECT_EQ(e.backup, SaveBackups::PathOf(path, 1));
    }
    // Needs no force because the save is damaged, and returns the copy it used. The damaged file
    // is kept beside the save under another name.
    EXPECT_EQ(SaveBackups::Restore(path, false), SaveBackups::PathOf(path, 1));
    auto store = SqliteKeyValueStore::Open(path);
    EXPECT_EQ(store->GetInt("int199", 0), 199) << "the state of the start before the damage";
    EXPECT_FALSE(store->HasKey("player_level")) << "the last session was not in the copy";
    EXPECT_TRUE(std::filesystem::exists(path.string() + ".damaged"));
}

TEST_F(SaveBackupsTest, RestoreLeavesAHealthySaveAloneUnlessForced) {
    // The first session backs up a save without a level and the second one a save with level 1, so
    // backup-1 holds level 1 while the save holds 2.
    Play(1);
    Play(2);
    const auto before = testing::FolderState(path.parent_path());
    EXPECT_THROW(SaveBackups::Restore(path, false), SaveError);
    EXPECT_EQ(testing::FolderState(path.parent_path()), before);
    // Forced, it replaces even a healthy save, taking the level from 2 back to the 1 held by the
    // newest copy.
    SaveBackups::Restore(path, true);
    EXPECT_EQ(SqliteKeyValueStore::Open(path)->GetInt("player_level", 0), 1);
}

}  // namespace
}  // namespace zorvic::platform
