#include "platform/device/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "platform/log/Debug.h"

extern char** environ;

namespace hoshi::platform {
namespace {

UrlOpener::Mode g_mode = UrlOpener::Mode::Record;
std::vector<std::string> g_recorded;

// How many bytes of the control character at `i` (0 when there is none there): the ASCII
// controls, and U+0080 to U+009F in UTF-8.
std::size_t ControlCharacterAt(std::string_view s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x20 || c == 0x7F) return 1;
    if (c == 0xC2 && i + 1 < s.size() && (static_cast<unsigned char>(s[i + 1]) & 0xE0) == 0x80) return 2;
    return 0;
}

bool HasControlCharacter(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (ControlCharacterAt(s, i)) return true;
    return false;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The host of "//[user@]host[:port][/?#…]"; empty when there is none.
std::string_view Host(std::string_view rest) {
    std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    if (authority.starts_with('[')) return authority;  // an IPv6 literal
    return authority.substr(0, authority.find(':'));
}

std::string PercentDecoded(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out += static_cast<char>(std::stoi(std::string(s.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// A mail address carries a subject and a body at most: a mail program may read other
// fields ("attach", "cc") and send a file or a copy the player never meant to.
bool OnlySubjectAndBody(std::string_view rest) {
    const auto query = rest.find('?');
    if (query == std::string_view::npos) return true;
    std::string_view fields = rest.substr(query + 1);
    while (!fields.empty()) {
        const auto amp = fields.find('&');
        const std::string_view field = fields.substr(0, amp);
        const std::string name = Lower(PercentDecoded(field.substr(0, field.find('='))));
        if (!field.empty() && name != "subject" && name != "body") return false;
        fields = amp == std::string_view::npos ? std::string_view{} : fields.substr(amp + 1);
    }
    return true;
}

// Why the address may not be opened; empty when it may.
std::string_view RefusalReason(std::string_view address) {
    if (HasControlCharacter(address)) return "it contains a control character";
    const auto colon = address.find(':');
    if (colon == std::string_view::npos) return "it has no scheme";
    const std::string scheme = Lower(address.substr(0, colon));
    const std::string_view rest = address.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (!rest.starts_with("//") || Host(rest).empty()) return "an http or https address needs //host";
        return {};
    }
    if (scheme == "mailto") {
        if (rest.empty()) return "the mailto address is empty";
        if (!OnlySubjectAndBody(rest)) return "a mailto address may carry only a subject and a body";
        return {};
    }
    return "only http, https and mailto addresses are opened";
}

// The address as a log line can carry it: each byte of a control character as \xNN.
std::string Printable(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        const std::size_t control = ControlCharacterAt(s, i);
        if (!control) {
            out += s[i++];
            continue;
        }
        for (std::size_t end = i + control; i < end; ++i) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(s[i]));
            out += escaped;
        }
    }
    return out;
}

bool Launch(const std::string& address) {
    char program[] = "xdg-open";
    std::string argument = address;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Debug::LogError("UrlOpener: cannot start xdg-open for \"" + address + "\": " + std::strerror(rc));
        return false;
    }
    // Waits for this child only, so that no other part of the process loses its children.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

}  // namespace

bool UrlOpener::IsAcceptable(std::string_view address) { return RefusalReason(address).empty(); }

bool UrlOpener::Open(std::string_view address) {
    const std::string_view reason = RefusalReason(address);
    if (!reason.empty()) {
        Debug::LogWarning("UrlOpener: refused \"" + Printable(address) + "\": " + std::string(reason));
        return false;
    }
    Debug::Log("UrlOpener: open " + std::string(address));
    if (g_mode == Mode::Launch) return Launch(std::string(address));
    g_recorded.emplace_back(address);
    return true;
}

void UrlOpener::SetMode(Mode mode) { g_mode = mode; }
UrlOpener::Mode UrlOpener::CurrentMode() { return g_mode; }
const std::vector<std::string>& UrlOpener::Recorded() { return g_recorded; }
void UrlOpener::ClearRecorded() { g_recorded.clear(); }

}  // namespace hoshi::platform
