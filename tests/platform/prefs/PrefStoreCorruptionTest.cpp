/*
 * Checks what PrefStore::Open does with a file it cannot use as a database. Each case spoils the
 * store file in its own way, opens it, and expects a log report, an unchanged copy under a
 * "corrupt-" name and an empty store that accepts writes. A separate test spoils the same path
 * twice in a row and expects two kept files.
 */
#include "platform/log/Debug.h"
#include "platform/prefs/PrefStore.h"
#include "support/TestContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace hoshi::platform {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Makes a real store with enough entries to span several pages, then tramples one of its pages.
void MakeDamagedStore(const std::filesystem::path& file) {
    {
        // The inner scope closes the store before the file is read back, so the bytes are not
        // taken from under an open connection.
        auto store = PrefStore::Open(file);
        for (int i = 0; i < 400; ++i) store->SetString("key " + std::to_string(i), std::string(100, 'v'));
    }
    std::string bytes = ReadAll(file);
    ASSERT_GT(bytes.size(), 3u * 4096u);
    // Overwrites bytes 4096 to 8191 and leaves the start of the file alone, so it still begins
    // with SQLite's header and the damage lies further in.
    std::fill(bytes.begin() + 4096, bytes.begin() + 2 * 4096, '\xAA');
    WriteAll(file, bytes);
}

struct CorruptCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil;
};

class PrefStoreCorruptionTest : public ::testing::TestWithParam<CorruptCase> {};

TEST_P(PrefStoreCorruptionTest, MovesTheFileAsideReportsItAndStartsFresh) {
    test::TestContent dir;
    std::filesystem::path file = dir.Dir() / PrefStore::kFileName;
    GetParam().spoil(file);
    // Read before Open, which moves the file away, to have the bytes for the comparison below.
    const std::string spoiled = ReadAll(file);

    // Must exist before Open, because the report is logged during that call.
    CaptureSink sink;
    auto store = PrefStore::Open(file);

    EXPECT_TRUE(sink.Contains("Preference store " + file.string() + " is corrupt")) << ::testing::PrintToString(sink.Lines());
    std::vector<std::filesystem::path> aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Dir())) {
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0) aside.push_back(entry.path());
    }
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(sink.Contains("moved it aside to " + aside[0].string()));
    EXPECT_EQ(ReadAll(aside[0]), spoiled) << "the damaged file must be kept as it was";

    EXPECT_FALSE(store->HasKey("key 1"));
    store->SetString("キャラ名", "ほし");
    // Closes the fresh store first, so the value read next comes from the file and not from the
    // old connection.
    store.reset();
    store = PrefStore::Open(file);
    EXPECT_EQ(store->GetString("キャラ名"), "ほし");
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefStoreCorruptionTest,
    ::testing::Values(
        CorruptCase{"NotSqlite",
                    [](const std::filesystem::path& file) {
                        WriteAll(file, "{\"this\": \"is a settings file, not a database\"}\n");
                    }},
        CorruptCase{"DamagedPage", MakeDamagedStore}),
    [](const ::testing::TestParamInfo<CorruptCase>& info) { return std::string(info.param.name); });

TEST(PrefStoreAsideTest, SecondCorruptionInTheSameSecondGetsItsOwnName) {
    test::TestContent dir;
    std::filesystem::path file = dir.Dir() / PrefStore::kFileName;
    CaptureSink sink;
    // The store from Open is dropped at the end of its statement, so the second round overwrites a
    // closed file. If the second move reused the first name, the count below would be 1.
    for (int round = 0; round < 2; ++round) {
        WriteAll(file, "garbage " + std::to_string(round));
        PrefStore::Open(file);
    }
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Dir())) {
        asideCount += entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0;
    }
    EXPECT_EQ(asideCount, 2);
}

}  // namespace
}  // namespace hoshi::platform
