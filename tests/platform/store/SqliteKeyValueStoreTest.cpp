#include "platform/store/SqliteKeyValueStore.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>

#include "SaveFiles.h"
#include "TestSupport.h"

namespace zorvic::platform {
namespace {

using ::testing::HasSubstr;
using testing::ReadBytes;

class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    SqliteKeyValueStoreTest() { std::filesystem::create_directories(path.parent_path()); }

    testing::TempDir dir;
    std::filesystem::path path = dir / "saves" / "save.db";
};

TEST_F(SqliteKeyValueStoreTest, ValuesSurviveCloseAndOpen) {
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
        store->SetString("with\0nul", std::string("a\0b", 3));
        store->Flush();
        store->SetInt("player_level", 8);  // written by the close
    }
    auto store = SqliteKeyValueStore::Open(path);
    EXPECT_EQ(store->GetInt("player_level", 0), 8);
    EXPECT_EQ(store->GetInt("min", 0), INT_MIN);
    EXPECT_EQ(store->GetInt("max", 0), INT_MAX);
    EXPECT_EQ(store->GetString("Gold", ""), "1500.5");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("unicode", ""), "Grüße, 勇者 🗡");
    EXPECT_EQ(store->GetString("long", ""), longText);
    EXPECT_EQ(store->GetString("with\0nul", ""), std::string("a\0b", 3));
    EXPECT_FALSE(store->HasKey("never written"));
    EXPECT_EQ(store->GetInt("never written", -3), -3);
    EXPECT_EQ(store->Entries().size(), 8u);
}

TEST_F(SqliteKeyValueStoreTest, IntegersAndStringsAreKeptApart) {
    {
        auto store = SqliteKeyValueStore::Open(path);
        store->SetInt("number", 5);
        store->SetString("text", "5");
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
    const std::string before = ReadBytes(path);
    try {
        SqliteKeyValueStore::Open(path);
        ADD_FAILURE() << "opened twice";
    } catch (const SaveError& e) {
        EXPECT_STREQ(e.what(), "save is in use by another zorvic");
    }
    EXPECT_EQ(ReadBytes(path), before);
    first->SetInt("a", 2);
    first.reset();
    EXPECT_EQ(SqliteKeyValueStore::Open(path)->GetInt("a", 0), 2);
}

TEST_F(SqliteKeyValueStoreTest, AFlushWithNothingChangedWritesNothing) {
    auto store = SqliteKeyValueStore::Open(path);
    store->SetInt("a", 1);
    store->SetInt("a", 2);
    store->SetString("b", "x");
    EXPECT_EQ(store->PendingWrites(), 2u) << "a key written twice is committed once";
    store->Flush();
    EXPECT_EQ(store->PendingWrites(), 0u);
    const auto wal = std::filesystem::path(path.string() + "-wal");
    const std::string walBefore = ReadBytes(wal);
    const std::string dbBefore = ReadBytes(path);
    ASSERT_FALSE(walBefore.empty()) << "the flush went to the write-ahead log";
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
        store->SetInt("pending", 3);
        store->ReplaceAll({{"new", 2}, {"kept?", std::string("yes")}});
        EXPECT_FALSE(store->HasKey("old"));
        EXPECT_FALSE(store->HasKey("pending"));
        EXPECT_EQ(store->PendingWrites(), 0u);
    }
    auto store = SqliteKeyValueStore::Open(path);
    ASSERT_EQ(store->Entries().size(), 2u);
    EXPECT_EQ(store->GetInt("new", 0), 2);
    EXPECT_EQ(store->GetString("kept?", ""), "yes");
}

// Runs body in a child process that reports "ready" through a pipe once it has
// done the part that must survive, then waits to be killed with SIGKILL.
template <class Body>
void RunChildAndKillIt(Body body, std::chrono::milliseconds extraTime = {}) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(ready[0]);
        try {
            body(ready[1]);
        } catch (...) {
        }
        ::_exit(3);  // body never returns normally; reaching here is a failure
    }
    ::close(ready[1]);
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1) << "the child failed before it was ready";
    ::close(ready[0]);
    if (extraTime.count() > 0) std::this_thread::sleep_for(extraTime);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
}

TEST_F(SqliteKeyValueStoreTest, AKilledProcessLeavesTheFlushedValuesAndNotTheOthers) {
    RunChildAndKillIt([&](int ready) {
        auto store = SqliteKeyValueStore::Open(path);
        store->SetInt("flushed", 1);
        store->SetString("text", "kept");
        store->Flush();
        store->SetInt("flushed", 99);
        store->SetInt("unflushed", 2);
        ::write(ready, "r", 1);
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
            for (int i = 1;; ++i) {
                // Three keys changed together must be found together.
                store->SetInt("a", i);
                store->SetString("b", std::to_string(i));
                store->SetInt("c", -i);
                for (int k = 0; k < 50; ++k)
                    store->SetString("filler" + std::to_string(k), std::to_string(i));
                store->Flush();
                if (i == 1) ::write(ready, "r", 1);
            }
        },
        std::chrono::milliseconds(150));
    auto store = SqliteKeyValueStore::Open(path);
    const int a = store->GetInt("a", 0);
    EXPECT_GE(a, 1);
    EXPECT_EQ(store->GetString("b", ""), std::to_string(a));
    EXPECT_EQ(store->GetInt("c", 0), -a);
    EXPECT_EQ(store->GetString("filler49", ""), std::to_string(a));
}

class BadSaveFileTest : public SqliteKeyValueStoreTest,
                        public ::testing::WithParamInterface<testing::BadSave> {};

TEST_P(BadSaveFileTest, IsRefusedWithAClearMessageAndNeverTouched) {
    GetParam().make(path);
    const std::string before = ReadBytes(path);
    const std::string logBefore = ReadBytes(path.string() + "-wal");
    ASSERT_FALSE(before.empty());
    try {
        SqliteKeyValueStore::Open(path);
        ADD_FAILURE() << "opened a bad save";
    } catch (const SaveError& e) {
        EXPECT_THAT(e.what(), HasSubstr(path.string()));
        EXPECT_THAT(e.what(), HasSubstr(GetParam().message));
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(ReadBytes(path.string() + "-wal"), logBefore);
    // Not even a failed attempt takes the lock for good.
    EXPECT_THROW(SqliteKeyValueStore::Open(path), SaveError);
}

INSTANTIATE_TEST_SUITE_P(Files, BadSaveFileTest, ::testing::ValuesIn(testing::BadSaves()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SqliteKeyValueStoreTest, AnEmptyFileBecomesANewSave) {
    std::filesystem::create_directories(path.parent_path());
    testing::WriteBytes(path, "");
    SqliteKeyValueStore::Open(path)->SetInt("a", 1);
    EXPECT_EQ(SqliteKeyValueStore::Open(path)->GetInt("a", 0), 1);
}

TEST_F(SqliteKeyValueStoreTest, AFolderIsNoSave) {
    std::filesystem::create_directories(path);
    EXPECT_THROW(SqliteKeyValueStore::Open(path), SaveError);
}

}  // namespace
}  // namespace zorvic::platform
