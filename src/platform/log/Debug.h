#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace hoshi::platform {

enum class LogLevel { Info, Warning, Error };

// Where log lines go. Write may be called from any thread, one call at a time.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, double time, std::string_view line) = 0;
};

// The game's log: thread-safe, to the console, to a file in the data folder, and to any
// extra sink (tests capture lines this way, since many behaviours are seen only as log lines).
class Debug {
public:
    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Console output: "stderr" for the window, "stdout" for headless runs, "none" in tests.
    enum class Console { None, Stdout, Stderr };
    static void SetConsole(Console console);
    // Opens (appending) the log file; an empty path closes it.
    static void SetFile(const std::string& path);
    static void AddSink(LogSink* sink);
    static void RemoveSink(LogSink* sink);
    // Supplies the time printed in front of each line (scene time in headless runs).
    static void SetClock(std::function<double()> clock);
};

// Collects lines in memory, for tests.
class CaptureSink : public LogSink {
public:
    CaptureSink();
    ~CaptureSink() override;
    CaptureSink(const CaptureSink&) = delete;
    CaptureSink& operator=(const CaptureSink&) = delete;

    void Write(LogLevel level, double time, std::string_view line) override;
    std::vector<std::string> Lines() const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
};

}  // namespace hoshi::platform
