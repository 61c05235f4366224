#pragma once
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace hoshi::XML {

// A settings element that cannot be read: "<tag> Load Exception".
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Typed reads of the first element an XPath selects, with every line feed, space, ideographic
// space and tab removed from its text. Numbers that do not parse read as 0; a missing element
// or a bad path throws XmlError.
class XMLExtension {
public:
    static std::string StringParse(const pugi::xml_document& doc, const std::string& tag);
    static int IntParse(const pugi::xml_document& doc, const std::string& tag);
    static float SingleParse(const pugi::xml_document& doc, const std::string& tag);
    static double DecimalParse(const pugi::xml_document& doc, const std::string& tag);
    static std::vector<std::string> StringParses(const pugi::xml_document& doc, const std::string& tag);
    static std::vector<int> IntParses(const pugi::xml_document& doc, const std::string& tag);
    static std::vector<float> SingleParses(const pugi::xml_document& doc, const std::string& tag);
    static std::vector<double> DecimalParses(const pugi::xml_document& doc, const std::string& tag);
    // The text without line feeds, spaces, U+3000 and tabs.
    static std::string XMLReplace(std::string_view text);
    static bool MultipleContains(std::string_view text, const std::vector<std::string>& strs);
};

}  // namespace hoshi::XML
