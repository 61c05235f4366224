#pragma once
#include <stdexcept>
#include <string>

namespace hoshi::platform {

// A content file that cannot be used: says which file, where in it (a JSON pointer, and the
// scene object path when there is one) and what is wrong.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string pointer, std::string object_path, std::string what)
        : std::runtime_error(Format(file, pointer, object_path, what)),
          file(std::move(file)), pointer(std::move(pointer)), object_path(std::move(object_path)),
          problem(std::move(what)) {}

    std::string file;
    std::string pointer;
    std::string object_path;
    std::string problem;

private:
    static std::string Format(const std::string& file, const std::string& pointer, const std::string& path,
                              const std::string& what) {
        std::string out = file;
        if (!pointer.empty()) out += ": " + pointer;
        if (!path.empty()) out += " (object " + path + ")";
        return out + ": " + what;
    }
};

}  // namespace hoshi::platform
