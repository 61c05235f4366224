/*
 * Shared helpers for the render tests: a font path, a scratch folder for each test and a colour
 * comparison that prints both colours when it fails. FreshDir takes the folder's name from the
 * running gtest test, so it must be called while one is running.
 */
#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace hoshi::platform::test {

inline constexpr const char* kTestFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// A fresh folder for one test's sprites and screenshots; the process id keeps two build trees
// running the same test at once out of each other's files.
inline std::filesystem::path FreshDir(const std::string& name) {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    std::string leaf = std::string(info->test_suite_name()) + "_" + info->name() + "_" + name + "_" +
                       std::to_string(getpid());
    // Parameterised tests have slashes in their names, which would otherwise turn into nested
    // folders.
    for (char& c : leaf) {
        if (c == '/') c = '_';
    }
    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / leaf;
    // Clears what an earlier run left; a second call with the same name in one test empties the
    // folder too.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The default tolerance is three steps of an 8-bit channel, so rounding does not matter: 0.5 may
// be stored as 127 or 128. Alpha is compared as well.
inline testing::AssertionResult ColorNear(Color actual, Color expected, float tolerance = 3 / 255.0f) {
    const bool near = std::abs(actual.r - expected.r) <= tolerance &&
                      std::abs(actual.g - expected.g) <= tolerance &&
                      std::abs(actual.b - expected.b) <= tolerance &&
                      std::abs(actual.a - expected.a) <= tolerance;
    if (near) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got (" << actual.r << ", " << actual.g << ", " << actual.b
                                       << ", " << actual.a << "), expected (" << expected.r << ", "
                                       << expected.g << ", " << expected.b << ", " << expected.a << ")";
}

}  // namespace hoshi::platform::test
