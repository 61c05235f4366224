#pragma once
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace hoshi::platform {

// JSON text that cannot be read: where (line and column, 1-based, and the byte offset) and
// what is wrong ("syntax error …", "number overflow parsing '1e400'").
class JsonTextError : public std::runtime_error {
public:
    JsonTextError(std::size_t line, std::size_t column, std::size_t byte, const std::string& what);
    std::size_t line, column, byte;
    std::string problem;  // what is wrong, without the place
};

// Parses JSON text. Every failure, a number out of range included, is a JsonTextError;
// nothing else escapes.
nlohmann::json ParseJsonText(std::string_view text);

// What nlohmann's reader finds wrong with `text`, located; empty when it reads cleanly.
std::string JsonTextProblem(std::string_view text);

}  // namespace hoshi::platform
