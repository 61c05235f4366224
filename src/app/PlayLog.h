#pragma once
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Debug.h"

namespace hoshi {

// The log lines written while a play driver runs, for `wait-log` and `expect-log`.
// Registers itself as a log sink for its lifetime.
class PlayLog : public platform::LogSink {
public:
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    PlayLog();
    ~PlayLog() override;
    PlayLog(const PlayLog&) = delete;
    PlayLog& operator=(const PlayLog&) = delete;

    void Write(platform::LogLevel level, double time, std::string_view line) override;
    // Index of the first line at or after `from` that contains `text`; npos when none does.
    std::size_t Find(std::string_view text, std::size_t from = 0) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace hoshi
