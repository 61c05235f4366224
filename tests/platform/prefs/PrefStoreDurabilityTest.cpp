// A child process writes entries in a loop and reports each write that returned; the test kills
// it with SIGKILL at a random moment and then checks that every reported write is in the file
// and that the file is sound. Several rounds on the same file, so later rounds also open a file
// left behind by a killed writer.
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace hoshi::platform {
namespace {

constexpr int kRounds = 8;
constexpr int kMaxWritesPerChild = 100000;

std::string Key(int round, int32_t i) { return "星" + std::to_string(round) + "/q+" + std::to_string(i) + "="; }
std::string StringValue(int32_t i) { return "値" + std::to_string(i); }

// Entry i is a string, an int or a float, by i mod 3; "counter" is overwritten after each one.
void WriteEntry(PrefStore& store, int round, int32_t i) {
    switch (i % 3) {
        case 0: store.SetString(Key(round, i), StringValue(i)); break;
        case 1: store.SetInt(Key(round, i), i * 7); break;
        case 2: store.SetFloat(Key(round, i), static_cast<float>(i) + 0.5f); break;
    }
    store.SetInt("counter", i);
}

void ExpectEntry(PrefStore& store, int round, int32_t i) {
    const std::string key = Key(round, i);
    switch (i % 3) {
        case 0: EXPECT_EQ(store.GetString(key, "missing"), StringValue(i)) << key; break;
        case 1: EXPECT_EQ(store.GetInt(key, -1), i * 7) << key; break;
        case 2: EXPECT_EQ(store.GetFloat(key, -1.0f), static_cast<float>(i) + 0.5f) << key; break;
    }
}

// The child: only SQLite work, then _exit, so nothing of the test process runs twice.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int round, int reportFd) {
    Debug::SetConsole(Debug::Console::None);
    try {
        auto store = PrefStore::Open(file);
        for (int32_t i = 0; i < kMaxWritesPerChild; ++i) {
            WriteEntry(*store, round, i);
            if (write(reportFd, &i, sizeof i) != sizeof i) _exit(3);
        }
    } catch (...) {
        _exit(2);
    }
    _exit(0);
}

// Reads reports until `target` of them arrived or the pipe closed.
void ReadReports(int fd, int target, std::vector<int32_t>& reported) {
    int32_t i = 0;
    while (static_cast<int>(reported.size()) < target) {
        // Reports are 4-byte writes to a pipe, so they arrive whole.
        ssize_t n = read(fd, &i, sizeof i);
        if (n != static_cast<ssize_t>(sizeof i)) break;
        reported.push_back(i);
    }
}

std::string IntegrityVerdict(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    std::string verdict = "cannot check: ";
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
        verdict += sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return verdict;
}

TEST(PrefStoreDurabilityTest, KilledWriterLosesNoReportedWriteAndLeavesASoundFile) {
    test::TestContent dir;
    const std::filesystem::path file = dir.Dir() / PrefStore::kFileName;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    CaptureSink sink;

    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(file, round, fds[1]);
        }
        close(fds[1]);

        // The kill lands after a random number of completed writes, a random moment into the next.
        std::vector<int32_t> reported;
        const int target = std::uniform_int_distribution<int>(1, 60)(random);
        ReadReports(fds[0], target, reported);
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        kill(child, SIGKILL);
        // Whatever the child reported before it died counts too.
        ReadReports(fds[0], kMaxWritesPerChild, reported);
        close(fds[0]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended on its own with status " << WEXITSTATUS(status);
        ASSERT_GE(static_cast<int>(reported.size()), target) << "the writer died before reporting enough writes";

        ASSERT_EQ(IntegrityVerdict(file), "ok");
        auto store = PrefStore::Open(file);
        for (int32_t i : reported) ExpectEntry(*store, round, i);
        // The write after the last report may or may not have landed, nothing later can have.
        const int32_t last = reported.back();
        const int counter = store->GetInt("counter", -1);
        EXPECT_TRUE(counter == last || counter == last + 1) << "counter " << counter << ", last report " << last;
        EXPECT_FALSE(store->HasKey(Key(round, last + 2)));
    }
    EXPECT_FALSE(sink.Contains("corrupt")) << ::testing::PrintToString(sink.Lines());
}

}  // namespace
}  // namespace hoshi::platform
