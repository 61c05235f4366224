#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/ContentError.h"

namespace hoshi::platform {

class ContentDocument;

// A read-only view of one JSON value in a parsed content file. Cheap to copy (a document and
// an index). Includes are transparent: a value written {"$include": "text/file.json"} reads
// as the root of that file, which is parsed once and shared by every place that includes it.
// Object members keep their file order; when a key repeats, lookups find its last value.
class ContentValue {
public:
    enum class Kind : std::uint8_t { Null, Bool, Int, Uint, Float, String, Array, Object };
    struct Member;

    ContentValue() = default;  // a null value
    ContentValue(const ContentDocument* document, std::uint32_t node);

    Kind kind() const;
    bool is_null() const { return kind() == Kind::Null; }
    bool is_boolean() const { return kind() == Kind::Bool; }
    bool is_number_integer() const { return kind() == Kind::Int || kind() == Kind::Uint; }
    bool is_number_float() const { return kind() == Kind::Float; }
    bool is_number() const { return is_number_integer() || is_number_float(); }
    bool is_string() const { return kind() == Kind::String; }
    bool is_array() const { return kind() == Kind::Array; }
    bool is_object() const { return kind() == Kind::Object; }
    const char* type_name() const;

    // Valid only for the kind they read; the callers check the kind first.
    bool AsBool() const;
    std::int64_t AsInt() const;    // Kind::Int
    std::uint64_t AsUint() const;  // Kind::Uint (whole numbers above INT64_MAX)
    double AsDouble() const;       // any number
    std::string_view AsString() const;
    std::string Str() const { return std::string(AsString()); }

    // Elements of an array, members of an object; 0 for anything else.
    std::size_t size() const;
    ContentValue operator[](std::size_t i) const;  // array element
    const Member* begin() const;                   // object members
    const Member* end() const;
    bool contains(std::string_view key) const { return Find(key) != nullptr; }
    // The member's value, or null when the object has no such key (or this is no object).
    const ContentValue* Find(std::string_view key) const;
    ContentValue operator[](std::string_view key) const;

    // The file the value was read from ("scenes/Stage01.json", "text/intro.json").
    const std::string& File() const;

private:
    const ContentDocument* document_ = nullptr;
    std::uint32_t node_ = 0;
};

struct ContentValue::Member {
    std::string_view key;
    ContentValue value;
};

// One parsed content file: simdjson reads the text, and the values are laid out flat so that
// array elements and object members are reached in constant time.
class ContentDocument {
public:
    // Reads another content file for an include; throws ContentError.
    using IncludeReader = std::function<const ContentDocument&(const std::string& relative_path)>;

    // Deepest nesting of arrays and objects a file may have.
    static constexpr std::size_t kMaxDepth = 256;

    // Throws ContentError naming `file` and the line and column of a syntax error, a number
    // out of range or nesting past kMaxDepth, or the JSON pointer of a malformed include.
    ContentDocument(std::string file, std::string_view text, const IncludeReader& includes);
    ~ContentDocument();
    ContentDocument(const ContentDocument&) = delete;
    ContentDocument& operator=(const ContentDocument&) = delete;

    ContentValue Root() const { return ContentValue(this, 0); }
    const std::string& File() const { return file_; }

private:
    friend class ContentValue;
    struct Node {
        ContentValue::Kind kind = ContentValue::Kind::Null;
        bool flag = false;
        std::uint32_t count = 0;  // elements or members
        std::uint32_t first = 0;  // into elements_ or members_
        union {
            std::int64_t i;
            std::uint64_t u;
            double d;
        } number{};
        std::string_view text;
        const ContentDocument* link = nullptr;  // an include: the included file
    };
    struct Parsed;
    struct Builder;

    std::string file_;
    std::unique_ptr<Parsed> parsed_;  // the parser's document, which owns the strings
    std::vector<Node> nodes_;
    std::vector<ContentValue> elements_;
    std::vector<ContentValue::Member> members_;
};

}  // namespace hoshi::platform
