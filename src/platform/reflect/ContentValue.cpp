/*
 * Turns a content file's JSON text into flat arrays and gives out read-only values that index into
 * them. The ContentDocument constructor parses the text, then its builder walks the tree depth
 * first, adding one node per value and filling the runs of elements and members. A ContentValue is
 * a document pointer and a node index, so it must not outlive that document or an included
 * document it leads to. Syntax and include errors surface during construction as ContentError, so
 * reading values later does no parsing.
 */
#include "platform/reflect/ContentValue.h"

#include <simdjson.h>

#include <new>

#include "platform/core/JsonText.h"

namespace hoshi::platform {
namespace {

using Kind = ContentValue::Kind;

// Line and column (1-based) of byte `at`.
std::string LineAndColumn(std::string_view text, std::size_t at) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < at && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where nesting first goes past `limit` (outside strings); npos when it never does.
std::size_t TooDeepAt(std::string_view text, std::size_t limit) {
    // With limit 2, "[[[" returns 2, the offset of the third bracket.
    std::size_t depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // Skips the escaped character, so an escaped quote does not end the string and
            // brackets after it stay uncounted.
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            // The text may be malformed; without this test a stray closing bracket would wrap the
            // unsigned depth to a huge value.
            if (depth > 0) --depth;
        }
    }
    return std::string_view::npos;
}

}  // namespace

// Defined here so that the header needs no simdjson. Node texts and member keys are views into
// this document, so it must live as long as they do.
struct ContentDocument::Parsed {
    simdjson::dom::document document;
};

// Lays the parser's tree out flat. Each container reserves its run of elements or members
// before its children are laid out, so every run is contiguous.
struct ContentDocument::Builder {
    ContentDocument& doc;
    const IncludeReader& includes;
    // Each container appends "/index" or "/key" for a child and cuts back to its own length
    // afterwards, so siblings start from the same prefix. The root's pointer is empty.
    std::string pointer;  // of the value being laid out, for errors

    [[noreturn]] void Fail(const std::string& what) const { throw ContentError(doc.file_, pointer, "", what); }

    // An object that stands for a file: {"$include": "path"} and nothing else.
    bool IsInclude(simdjson::dom::object object) const {
        for (auto field : object)
            if (field.key == "$include") return true;
        return false;
    }

    // Appends the node before visiting children, so the root is node 0. For [7, [8]] the nodes are
    // outer array, 7, inner array, 8; the outer run takes elements 0 and 1, the inner run element
    // 2. Nodes are reached by index throughout, because adding a child can reallocate the vector
    // and would leave a reference dangling.
    ContentValue Add(simdjson::dom::element e) {
        const auto index = static_cast<std::uint32_t>(doc.nodes_.size());
        doc.nodes_.emplace_back();
        switch (e.type()) {
            case simdjson::dom::element_type::ARRAY: {
                const simdjson::dom::array array = e.get_array().value_unsafe();
                const auto first = static_cast<std::uint32_t>(doc.elements_.size());
                const std::size_t count = array.size();
                doc.nodes_[index].kind = Kind::Array;
                doc.nodes_[index].first = first;
                doc.nodes_[index].count = static_cast<std::uint32_t>(count);
                doc.elements_.resize(first + count);
                std::size_t i = 0;
                const std::size_t length = pointer.size();
                for (simdjson::dom::element child : array) {
                    pointer += '/';
                    pointer += std::to_string(i);
                    // Finished before the slot is indexed, since the recursion may grow and move
                    // elements_.
                    const ContentValue value = Add(child);
                    doc.elements_[first + i++] = value;
                    pointer.resize(length);
                }
                break;
            }
            case simdjson::dom::element_type::OBJECT: {
                const simdjson::dom::object object = e.get_object().value_unsafe();
                // Tested before members are reserved: an include node gets no run, only a link.
                if (IsInclude(object)) {
                    auto path = object["$include"].get_string();
                    // Rejects extra keys, a repeated "$include" and a path that is not a string.
                    if (object.size() != 1 || path.error())
                        Fail("{\"$include\": \"path\"} takes one path and nothing else");
                    const std::string target(path.value_unsafe());
                    try {
                        // Only the address is kept, so the reader must return a document that
                        // outlives this one.
                        doc.nodes_[index].link = &includes(target);
                    } catch (const ContentError& error) {
                        // Wraps the inner error in this file's name and pointer, so a chain of
                        // includes reads from the outermost file inwards.
                        Fail("include \"" + target + "\": " + error.what());
                    }
                    break;
                }
                const auto first = static_cast<std::uint32_t>(doc.members_.size());
                const std::size_t count = object.size();
                doc.nodes_[index].kind = Kind::Object;
                doc.nodes_[index].first = first;
                doc.nodes_[index].count = static_cast<std::uint32_t>(count);
                doc.members_.resize(first + count);
                std::size_t i = 0;
                const std::size_t length = pointer.size();
                for (simdjson::dom::key_value_pair field : object) {
                    pointer += '/';
                    pointer += field.key;
                    const ContentValue value = Add(field.value);
                    doc.members_[first + i++] = ContentValue::Member{field.key, value};
                    pointer.resize(length);
                }
                break;
            }
            case simdjson::dom::element_type::INT64:
                doc.nodes_[index].kind = Kind::Int;
                doc.nodes_[index].number.i = e.get_int64().value_unsafe();
                break;
            case simdjson::dom::element_type::UINT64:
                doc.nodes_[index].kind = Kind::Uint;
                doc.nodes_[index].number.u = e.get_uint64().value_unsafe();
                break;
            case simdjson::dom::element_type::DOUBLE:
                doc.nodes_[index].kind = Kind::Float;
                doc.nodes_[index].number.d = e.get_double().value_unsafe();
                break;
            case simdjson::dom::element_type::STRING:
                doc.nodes_[index].kind = Kind::String;
                doc.nodes_[index].text = e.get_string().value_unsafe();
                break;
            case simdjson::dom::element_type::BOOL:
                doc.nodes_[index].kind = Kind::Bool;
                doc.nodes_[index].flag = e.get_bool().value_unsafe();
                break;
            case simdjson::dom::element_type::NULL_VALUE:
                // A new node is already Null.
                break;
        }
        return ContentValue(&doc, index);
    }
};

ContentDocument::ContentDocument(std::string file, std::string_view text, const IncludeReader& includes)
    : file_(std::move(file)), parsed_(std::make_unique<Parsed>()) {
    // One parser per thread: its buffers are reused from file to file.
    thread_local simdjson::dom::parser parser;
    // Sets the nesting limit when this thread's parser does not have it yet.
    if (parser.max_depth() != kMaxDepth && parser.allocate(simdjson::SIMDJSON_PADDING, kMaxDepth) != simdjson::SUCCESS)
        throw std::bad_alloc();
    // simdjson may read past the end of its input, so it gets a padded copy. The copy can go
    // afterwards because strings are stored in the parsed document.
    const simdjson::padded_string padded(text);
    simdjson::dom::element root;
    // Parsing into this file's own document lets an include reuse the thread's parser while this
    // tree is still being walked.
    const auto error = parser.parse_into_document(parsed_->document, padded).get(root);
    if (error) {
        // The error code carries no position, so the text is scanned again to find one.
        const std::size_t deep = TooDeepAt(text, kMaxDepth);
        if (error == simdjson::DEPTH_ERROR || deep != std::string_view::npos)
            throw ContentError(file_, "", "",
                               "not valid JSON: " + LineAndColumn(text, deep) + ": nested deeper than " +
                                   std::to_string(kMaxDepth) + " levels");
        std::string problem = JsonTextProblem(text);
        if (problem.empty()) problem = simdjson::error_message(error);
        throw ContentError(file_, "", "", "not valid JSON: " + problem);
    }
    Builder{*this, includes, {}}.Add(root);
}

// Defined where Parsed is complete, as its unique_ptr needs.
ContentDocument::~ContentDocument() = default;

ContentValue::ContentValue(const ContentDocument* document, std::uint32_t node) : document_(document), node_(node) {
    // An include reads as the included file's root (cycles were refused when it was read).
    while (const ContentDocument* link = document_->nodes_[node_].link) {
        document_ = link;
        node_ = 0;
    }
}

Kind ContentValue::kind() const { return document_ ? document_->nodes_[node_].kind : Kind::Null; }

const char* ContentValue::type_name() const {
    switch (kind()) {
        case Kind::Null: return "null";
        case Kind::Bool: return "boolean";
        case Kind::Int:
        case Kind::Uint:
        case Kind::Float: return "number";
        case Kind::String: return "string";
        case Kind::Array: return "array";
        case Kind::Object: return "object";
    }
    return "value";
}

// These accessors do not test document_, so a default-constructed value must be ruled out first.
bool ContentValue::AsBool() const { return document_->nodes_[node_].flag; }
std::int64_t ContentValue::AsInt() const { return document_->nodes_[node_].number.i; }
std::uint64_t ContentValue::AsUint() const { return document_->nodes_[node_].number.u; }

double ContentValue::AsDouble() const {
    const auto& n = document_->nodes_[node_];
    // Whole numbers beyond 2^53 may round: 9007199254740993 reads as 9007199254740992.
    if (n.kind == Kind::Int) return static_cast<double>(n.number.i);
    if (n.kind == Kind::Uint) return static_cast<double>(n.number.u);
    return n.number.d;
}

std::string_view ContentValue::AsString() const { return document_->nodes_[node_].text; }

std::size_t ContentValue::size() const {
    const Kind k = kind();
    return k == Kind::Array || k == Kind::Object ? document_->nodes_[node_].count : 0;
}

ContentValue ContentValue::operator[](std::size_t i) const {
    // A wrong kind or an index past the end gives a null value, so chained lookups need no checks
    // between steps.
    if (!is_array() || i >= size()) return {};
    return document_->elements_[document_->nodes_[node_].first + i];
}

const ContentValue::Member* ContentValue::begin() const {
    // Null here and in end() makes a loop over a non-object run zero times.
    if (!is_object()) return nullptr;
    return document_->members_.data() + document_->nodes_[node_].first;
}

const ContentValue::Member* ContentValue::end() const { return is_object() ? begin() + size() : nullptr; }

const ContentValue* ContentValue::Find(std::string_view key) const {
    const ContentValue* found = nullptr;
    // Runs to the end without stopping at a match, so {"a": 1, "a": 2} finds 2. The cost grows
    // with the member count.
    for (const Member* m = begin(); m != end(); ++m)
        if (m->key == key) found = &m->value;
    return found;
}

ContentValue ContentValue::operator[](std::string_view key) const {
    const ContentValue* found = Find(key);
    return found ? *found : ContentValue();
}

const std::string& ContentValue::File() const {
    static const std::string none;
    // For an included value this names the included file, since the constructor moved document_
    // there.
    return document_ ? document_->file_ : none;
}

}  // namespace hoshi::platform
