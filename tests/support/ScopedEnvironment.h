#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace hoshi::test {

// Sets or removes environment variables for one test and puts back what was there before.
// Not for threaded tests: the environment is process-wide.
class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

    void Set(const std::string& name, const std::string& value);
    void Unset(const std::string& name);

private:
    void Remember(const std::string& name);

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace hoshi::test
