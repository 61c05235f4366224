/*
 * Reads typed values from an XML document through one pipeline. StringParse selects the element
 * and strips its text; the single-value forms pass that to Number, the list forms cut it at commas
 * first. Because stripping comes before splitting, "1, 2" gives two numbers but "1 2" becomes the
 * single number 12.
 */
#include "core/XMLExtension.h"

#include <pugixml.hpp>

#include <charconv>

#include "core/XMLDebug.h"

namespace hoshi::XML {
namespace {

template <class T>
T Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12px", "+5", an empty text and a value out of T's range
    // all give 0.
    return error == std::errc() && end == text.data() + text.size() ? value : T{};
}

std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // The test is <=, so a trailing comma still yields its empty last piece: "1," gives "1" and
    // "". The result has one piece more than there are commas, and an empty text gives one empty
    // piece, which Numbers reads as 0.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        pieces.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return pieces;
}

template <class T>
std::vector<T> Numbers(const std::string& text) {
    std::vector<T> numbers;
    for (const std::string& piece : Split(text)) numbers.push_back(Number<T>(piece));
    return numbers;
}

}  // namespace

std::string XMLExtension::XMLReplace(std::string_view text) {
    static constexpr std::string_view kIdeographicSpace = "\u3000";
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The ideographic space takes three bytes in UTF-8, and other Japanese characters share
        // its first byte, so it is compared as a whole. The index moves on by two here and the
        // loop adds the third.
        if (text.substr(i, kIdeographicSpace.size()) == kIdeographicSpace) {
            i += kIdeographicSpace.size() - 1;
            continue;
        }
        const char c = text[i];
        if (c == '\n' || c == ' ' || c == '\t') continue;
        out += c;
    }
    return out;
}

std::string XMLExtension::StringParse(const pugi::xml_document& doc, const std::string& tag) {
    pugi::xpath_node node;
    try {
        node = doc.select_node(tag.c_str());
    } catch (const pugi::xpath_exception&) {
        throw XmlError(tag + " Load Exception");
    }
    // A path that selects an attribute also ends here, since node() is null for it. An element
    // that exists but has no text passes and returns an empty string.
    if (!node.node()) throw XmlError(tag + " Load Exception");
    const std::string value = XMLReplace(node.node().child_value());
    XMLDebug::Log("LoadXml-->" + tag + ":" + value);
    return value;
}

int XMLExtension::IntParse(const pugi::xml_document& doc, const std::string& tag) {
    return Number<int>(StringParse(doc, tag));
}

float XMLExtension::SingleParse(const pugi::xml_document& doc, const std::string& tag) {
    return Number<float>(StringParse(doc, tag));
}

double XMLExtension::DecimalParse(const pugi::xml_document& doc, const std::string& tag) {
    return Number<double>(StringParse(doc, tag));
}

std::vector<std::string> XMLExtension::StringParses(const pugi::xml_document& doc, const std::string& tag) {
    return Split(StringParse(doc, tag));
}

std::vector<int> XMLExtension::IntParses(const pugi::xml_document& doc, const std::string& tag) {
    return Numbers<int>(StringParse(doc, tag));
}

std::vector<float> XMLExtension::SingleParses(const pugi::xml_document& doc, const std::string& tag) {
    return Numbers<float>(StringParse(doc, tag));
}

std::vector<double> XMLExtension::DecimalParses(const pugi::xml_document& doc, const std::string& tag) {
    return Numbers<double>(StringParse(doc, tag));
}

// True when at least one entry occurs in the text. An empty list gives false; an empty entry
// matches any text.
bool XMLExtension::MultipleContains(std::string_view text, const std::vector<std::string>& strs) {
    for (const std::string& s : strs) {
        if (text.find(s) != std::string_view::npos) return true;
    }
    return false;
}

}  // namespace hoshi::XML
