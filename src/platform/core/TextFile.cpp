/*
 * Reads a file byte for byte through C stdio, sorting out a missing path and a folder before
 * opening it.
 */
#include "platform/core/TextFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace hoshi::platform {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& why) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        why = "not found";
        return std::nullopt;
    }
    // fopen can succeed on a folder and fail only at the first read, so it is caught here.
    if (status.type() == std::filesystem::file_type::directory) {
        why = "is a folder, not a file";
        return std::nullopt;
    }
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) text.append(buffer, n);
    // fread returns 0 both at the end and on an error; without this check a half-read file would
    // pass as whole.
    if (std::ferror(in.get())) {
        why = std::strerror(errno);
        return std::nullopt;
    }
    return text;
}

}  // namespace hoshi::platform
