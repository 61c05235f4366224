#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/native/NativeLibrary.h"

namespace hoshi::platform::native {
namespace {

// A table over the C library's maths, which every process has loaded.
struct MathApi {
    double (*cos)(double) = nullptr;
};

void ResolveMath(const NativeLibrary& library, MathApi& api) {
    api.cos = std::bit_cast<double (*)(double)>(library.Find("cos"));
}

// A table whose library has no such function.
void ResolveMissingFunction(const NativeLibrary& library, MathApi& api) {
    api.cos = std::bit_cast<double (*)(double)>(library.Find("hoshi_no_such_function"));
}

std::string ErrorOf(const NativeApi<MathApi>& api) {
    try {
        api.Get();
    } catch (const NativeLibraryError& e) {
        return e.what();
    }
    return "";
}

TEST(NativeLibraryTest, ResolvesATableAndRecordsTheLibraryOnce) {
    const NativeApi<MathApi> first("libm.so.6", ResolveMath);
    const NativeApi<MathApi> second("libm.so.6", ResolveMath);
    EXPECT_DOUBLE_EQ(first.Get().cos(0), 1.0);
    EXPECT_DOUBLE_EQ(second.Get().cos(M_PI), -1.0);
    const auto opened = NativeLibrary::Opened();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "libm.so.6"), 1);
}

// A missing library or function is an error naming it, every time the table is asked for,
// and is not recorded as opened.
TEST(NativeLibraryTest, AMissingLibraryOrFunctionIsNamedOnEveryUse) {
    struct Case {
        const char* soname;
        void (*resolve)(const NativeLibrary&, MathApi&);
        std::string named;
    };
    const Case cases[] = {
        {"libhoshi-missing.so.7", ResolveMath, "libhoshi-missing.so.7 cannot be loaded"},
        {"libm.so.6", ResolveMissingFunction, "libm.so.6 has no function hoshi_no_such_function"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soname);
        const NativeApi<MathApi> api(c.soname, c.resolve);
        const std::string error = ErrorOf(api);
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(ErrorOf(api), error);
    }
    const auto opened = NativeLibrary::Opened();
    EXPECT_EQ(std::count(opened.begin(), opened.end(), "libhoshi-missing.so.7"), 0);
}

}  // namespace
}  // namespace hoshi::platform::native
