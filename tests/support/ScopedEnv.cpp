/*
 * Saves a variable's value the first time it is set and writes the saved values back on
 * destruction.
 */
#include "support/ScopedEnv.h"

#include <algorithm>
#include <cstdlib>

namespace hoshi::test {
namespace {

void Apply(const std::string& name, const std::optional<std::string>& value) {
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}

}  // namespace

ScopedEnv::~ScopedEnv() {
    for (const auto& [name, value] : saved_) Apply(name, value);
}

void ScopedEnv::Set(const std::string& name, std::optional<std::string> value) {
    // Only the first call saves: after setting X twice, the value from before both calls returns.
    // A variable that was absent is saved as nullopt and unset again.
    const bool seen = std::any_of(saved_.begin(), saved_.end(), [&](const auto& s) { return s.first == name; });
    if (!seen) {
        const char* old = std::getenv(name.c_str());
        saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    }
    Apply(name, value);
}

}  // namespace hoshi::test
