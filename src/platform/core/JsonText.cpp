#include "platform/core/JsonText.h"

#include <optional>

namespace hoshi::platform {
namespace {

using Json = nlohmann::json;

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest says what.
std::string WithoutExceptionTag(std::string message) {
    if (!message.empty() && message.front() == '[') {
        const std::size_t end = message.find("] ");
        if (end != std::string::npos) message.erase(0, end + 2);
    }
    // "parse error at line 1, column 5: " repeats what the place already says.
    const std::size_t colon = message.find(": ");
    if (message.starts_with("parse error at line") && colon != std::string::npos) message.erase(0, colon + 2);
    return message;
}

// `count` is how many bytes the reader had taken when it stopped, the offending one included
// (nlohmann's own way of counting, so the column is that of the offending byte).
JsonTextError Located(std::string_view text, std::size_t count, const std::string& what) {
    std::size_t line = 1, column = 0;
    for (std::size_t i = 0; i < count && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 0;
        } else {
            ++column;
        }
    }
    return JsonTextError(line, column, count, what);
}

// A DOM builder that keeps the first error with its place instead of throwing; a number
// overflow reaches it too (json::parse throws that as out_of_range, not parse_error).
struct Builder : nlohmann::detail::json_sax_dom_parser<Json> {
    std::optional<JsonTextError> error;
    std::string_view text;

    Builder(Json& root, std::string_view source)
        : nlohmann::detail::json_sax_dom_parser<Json>(root, false), text(source) {}

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        error = Located(text, position, WithoutExceptionTag(e.what()));
        return false;
    }
};

}  // namespace

JsonTextError::JsonTextError(std::size_t line_, std::size_t column_, std::size_t byte_, const std::string& what)
    : std::runtime_error("line " + std::to_string(line_) + ", column " + std::to_string(column_) + ": " + what),
      line(line_), column(column_), byte(byte_), problem(what) {}

Json ParseJsonText(std::string_view text) {
    Json root;
    Builder builder(root, text);
    Json::sax_parse(text.begin(), text.end(), &builder);
    if (builder.error) throw *builder.error;
    return root;
}

std::string JsonTextProblem(std::string_view text) {
    try {
        ParseJsonText(text);
    } catch (const JsonTextError& e) {
        return e.what();
    }
    return {};
}

}  // namespace hoshi::platform
