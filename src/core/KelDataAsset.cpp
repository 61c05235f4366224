/*
 * Reads the switch list from JSON and answers typed look-ups on it. Load checks each entry and
 * stops with an exception at the first bad one, so a caller gets a whole list or none. Look-ups
 * scan the entries in file order and take the first match that applies to this build, so order
 * decides between an ALL and an ANDROID entry with the same key. Convert builds on GetData and
 * turns the stored text into the wanted type at each call.
 */
#include "core/KelDataAsset.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <stdexcept>

namespace hoshi::Act {
namespace {

using nlohmann::json;

template <class E>
E EnumByName(const json& entry, const char* field, std::initializer_list<std::pair<const char*, E>> names,
             const std::string& where) {
    // An absent field takes the first pair in the list, so the order of names at the call sets the
    // default. A field that is present but misspelt or not a text throws.
    if (!entry.contains(field)) return names.begin()->second;
    const json& value = entry.at(field);
    for (const auto& [name, e] : names) {
        if (value.is_string() && value.get<std::string>() == name) return e;
    }
    throw std::runtime_error(where + "." + field + ": " + value.dump() + " is not one of its names");
}

bool Applies(const Data& data) { return data.devicetype != Kel::DEVICE_TYPE::IOS; }

// The whole text must be a number: "12" read as int gives 12, but "1.5" or "12 " gives 0, as does
// a value out of range.
template <class T>
T Number(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : T{};
}

}  // namespace

KelDataAsset KelDataAsset::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    // On some platforms a directory opens as a stream without an error, hence the separate test.
    if (!in || std::filesystem::is_directory(file)) throw std::runtime_error(file.string() + ": cannot be read");
    // With exceptions turned off, a syntax error yields a discarded value, which the next check
    // reports with the file's name.
    const json document = json::parse(in, nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw std::runtime_error(file.string() + ": not a JSON object");
    KelDataAsset asset;
    // Anything but a JSON true, including the text "true", leaves the flag false.
    if (document.contains("isconect")) asset.isconect = document.at("isconect").is_boolean() && document.at("isconect").get<bool>();
    const json datas = document.value("datas", json::array());
    if (!datas.is_array()) throw std::runtime_error(file.string() + ": \"datas\" is not a list");
    for (std::size_t i = 0; i < datas.size(); ++i) {
        const json& entry = datas[i];
        const std::string where = file.string() + ": datas[" + std::to_string(i) + "]";
        // "key" is required; a missing "value" passes as an empty text, while one of another type
        // throws.
        if (!entry.is_object() || !entry.contains("key") || !entry.at("key").is_string() ||
            !entry.value("value", json("")).is_string())
            throw std::runtime_error(where + " needs a text \"key\" and \"value\"");
        Data data;
        data.key = entry.at("key").get<std::string>();
        data.value = entry.value("value", std::string());
        data.devicetype = EnumByName<Kel::DEVICE_TYPE>(
            entry, "devicetype",
            {{"ALL", Kel::DEVICE_TYPE::ALL}, {"ANDROID", Kel::DEVICE_TYPE::ANDROID}, {"IOS", Kel::DEVICE_TYPE::IOS}}, where);
        data.loadtype = EnumByName<Kel::LOAD_TYPE>(entry, "loadtype",
                                                    {{"ON", Kel::LOAD_TYPE::ON}, {"OFF", Kel::LOAD_TYPE::OFF}}, where);
        data.isdelete = entry.value("isdelete", false);
        data.datatype = EnumByName<Kel::DATA_TYPE>(
            entry, "datatype", {{"APPLI", Kel::DATA_TYPE::APPLI}, {"GAME", Kel::DATA_TYPE::GAME}}, where);
        asset.datas.push_back(std::move(data));
    }
    return asset;
}

// Looks at entries for every platform. A key with only IOS entries therefore counts as present,
// although GetData finds nothing for it and Convert gives the empty value.
bool KelDataAsset::HasKey(std::string_view key) const {
    return std::any_of(datas.begin(), datas.end(), [key](const Data& d) { return d.key == key; });
}

// The pointer leads into datas, so adding or removing entries can invalidate it.
const Data* KelDataAsset::GetData(std::string_view key) const {
    const auto it = std::find_if(datas.begin(), datas.end(), [key](const Data& d) { return d.key == key && Applies(d); });
    return it == datas.end() ? nullptr : &*it;
}

Data* KelDataAsset::GetData(std::string_view key) {
    // Casting const away is valid because this overload is chosen only for a non-const asset.
    return const_cast<Data*>(static_cast<const KelDataAsset*>(this)->GetData(key));
}

template <class T>
T KelDataAsset::Convert(std::string_view key) const {
    const Data* data = GetData(key);
    if (!data) return T{};
    if constexpr (std::is_same_v<T, bool>) {
        std::string lower = data->value;
        // The unsigned char parameter matters: std::tolower is undefined for negative values,
        // which bytes of non-ASCII text can be. "TRUE" reads as true, "1" as false.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        return lower == "true";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return data->value;
    } else {
        return Number<T>(data->value);
    }
}

// The template's body is in this source file, so other sources can link only the types listed
// here; a new type needs its own line.
template bool KelDataAsset::Convert<bool>(std::string_view) const;
template int KelDataAsset::Convert<int>(std::string_view) const;
template float KelDataAsset::Convert<float>(std::string_view) const;
template std::string KelDataAsset::Convert<std::string>(std::string_view) const;

}  // namespace hoshi::Act
