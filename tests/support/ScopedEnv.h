#pragma once
#include <optional>
#include <string>
#include <vector>

namespace hoshi::test {

// Sets and unsets environment variables for one test, and puts every one it touched back
// as it was when it goes.
class ScopedEnv {
public:
    ScopedEnv() = default;
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

    // nullopt unsets the variable.
    void Set(const std::string& name, std::optional<std::string> value);

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace hoshi::test
