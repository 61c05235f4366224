/*
 * Collects log lines in a list that only grows, so an index returned by Find keeps its meaning;
 * one mutex guards both writing and searching.
 */
#include "app/PlayLog.h"

namespace hoshi {

PlayLog::PlayLog() { platform::Debug::AddSink(this); }

PlayLog::~PlayLog() { platform::Debug::RemoveSink(this); }

void PlayLog::Write(platform::LogLevel, double, std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
}

std::size_t PlayLog::Find(std::string_view text, std::size_t from) const {
    std::lock_guard lock(mutex_);
    for (std::size_t i = from; i < lines_.size(); ++i)
        if (lines_[i].find(text) != std::string::npos) return i;
    return npos;
}

}  // namespace hoshi
