/*
 * Turns each message into one printable line and sends it to the console, the log file and the
 * registered sinks, in that order. Log, LogWarning and LogError all pass through Write, which
 * reads one shared state under its mutex; the setters change that state under the same mutex.
 * CaptureSink registers itself as a sink for its lifetime and keeps the lines under a mutex of its
 * own.
 */
#include "platform/log/Debug.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

namespace hoshi::platform {
namespace {

struct LogState {
    std::mutex mutex;
    Debug::Console console = Debug::Console::Stderr;
    std::shared_ptr<spdlog::logger> file;
    std::vector<LogSink*> sinks;
    std::function<double()> clock;
};

// Created at first use, so logging also works from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "W ";
        case LogLevel::Error: return "E ";
        case LogLevel::Info: break;
    }
    return "";
}

// A log record is one line: a control byte in a message (a newline in a scene name given on
// the command line, an escape sequence) is written as \n, \r or \xNN, so no text from
// outside can forge a line of its own. Tabs stay.
std::string_view Printable(std::string_view line, std::string& storage) {
    auto control = [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7f; };
    // The usual line is returned without copying. The result views either the caller's text or
    // storage, so both must outlive it.
    if (std::none_of(line.begin(), line.end(), control)) return line;
    storage.reserve(line.size() + 8);
    for (const char ch : line) {
        const auto c = static_cast<unsigned char>(ch);
        if (!control(c)) {
            storage += ch;
        } else if (c == '\n') {
            storage += "\\n";
        } else if (c == '\r') {
            storage += "\\r";
        } else {
            static const char kHex[] = "0123456789abcdef";
            storage += "\\x";
            // High half first, then low: byte 0x1b gives digits 1 and 11, written as \x1b.
            storage += kHex[c >> 4];
            storage += kHex[c & 15];
        }
    }
    return storage;
}

}  // namespace

void Debug::Log(std::string_view line) { Write(LogLevel::Info, line); }
void Debug::LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void Debug::LogError(std::string_view line) { Write(LogLevel::Error, line); }

void Debug::Write(LogLevel level, std::string_view message) {
    std::string storage;
    const std::string_view line = Printable(message, storage);
    LogState& s = State();
    // Held while the clock and the sinks run, so neither may log or call a setter here: the mutex
    // is not recursive and the thread would block on itself.
    std::lock_guard lock(s.mutex);
    double time = s.clock ? s.clock() : 0.0;
    if (s.console != Console::None) {
        std::FILE* out = s.console == Console::Stdout ? stdout : stderr;
        // The length is passed because a string_view need not end in a null byte. An error at 1.5
        // seconds starts with "[    1.500] E ".
        std::fprintf(out, "[%9.3f] %s%.*s\n", time, LevelTag(level), static_cast<int>(line.size()),
                     line.data());
        std::fflush(out);
    }
    if (s.file) {
        auto lvl = level == LogLevel::Error     ? spdlog::level::err
                   : level == LogLevel::Warning ? spdlog::level::warn
                                                : spdlog::level::info;
        // The message goes in as an argument, so braces inside it are not read as format fields.
        s.file->log(lvl, "[{:.3f}] {}", time, line);
        s.file->flush();
    }
    for (LogSink* sink : s.sinks) sink->Write(level, time, line);
}

void Debug::SetConsole(Console console) {
    std::lock_guard lock(State().mutex);
    State().console = console;
}

void Debug::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // The old file is let go first; if the new one cannot be opened, file logging stays off.
    s.file.reset();
    if (path.empty()) return;
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
        s.file = std::make_shared<spdlog::logger>("hoshifuru", sink);
        s.file->set_pattern("%Y-%m-%d %H:%M:%S %L %v");
    } catch (const spdlog::spdlog_ex& e) {
        // Written straight to stderr, since LogError would wait for the mutex held here.
        std::fprintf(stderr, "log file %s cannot be opened: %s\n", path.c_str(), e.what());
    }
}

// Sinks are not owned: each must be removed before it is destroyed.
void Debug::AddSink(LogSink* sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(sink);
}

// Waits for a Write in progress, so once this returns no log call uses the sink any more.
void Debug::RemoveSink(LogSink* sink) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    s.sinks.erase(std::remove(s.sinks.begin(), s.sinks.end(), sink), s.sinks.end());
}

void Debug::SetClock(std::function<double()> clock) {
    std::lock_guard lock(State().mutex);
    State().clock = std::move(clock);
}

CaptureSink::CaptureSink() { Debug::AddSink(this); }
CaptureSink::~CaptureSink() { Debug::RemoveSink(this); }

void CaptureSink::Write(LogLevel, double, std::string_view line) {
    std::lock_guard lock(mutex_);
    lines_.emplace_back(line);
}

std::vector<std::string> CaptureSink::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool CaptureSink::Contains(std::string_view text) const { return Count(text) > 0; }

// Counts matching lines, not occurrences: a line holding the text twice adds one. An empty text
// matches every line.
int CaptureSink::Count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const std::string& l) {
        return l.find(text) != std::string::npos;
    }));
}

void CaptureSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace hoshi::platform
