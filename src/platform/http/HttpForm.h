#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hoshi::platform {

// The fields of a form POST, in the order they are sent. A name may repeat.
class HttpForm {
public:
    using Field = std::pair<std::string, std::string>;

    HttpForm& Add(std::string_view name, std::string_view value);
    // Integers are sent as their decimal text.
    HttpForm& Add(std::string_view name, std::int64_t value);

    const std::vector<Field>& Fields() const { return fields_; }

    // The body as application/x-www-form-urlencoded: every byte outside A-Z a-z 0-9 - . _ ~
    // is percent-encoded, so "+", "&", "=" and UTF-8 text arrive as they were given.
    std::string Encode() const;

private:
    std::vector<Field> fields_;
};

}  // namespace hoshi::platform
