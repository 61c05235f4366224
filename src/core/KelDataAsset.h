#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hoshi {

namespace Kel {
enum class DEVICE_TYPE { ALL = 0, ANDROID = 1, IOS = 2 };
enum class LOAD_TYPE { ON = 0, OFF = 1 };
enum class DATA_TYPE { APPLI = 0, GAME = 1 };
}  // namespace Kel

namespace Act {

// One switch: a text value for a platform. Only key, value and devicetype decide look-ups;
// loadtype and datatype tell the server settings whether and where to override it.
struct Data {
    std::string key;
    std::string value;
    Kel::DEVICE_TYPE devicetype = Kel::DEVICE_TYPE::ALL;
    Kel::LOAD_TYPE loadtype = Kel::LOAD_TYPE::ON;
    bool isdelete = false;
    Kel::DATA_TYPE datatype = Kel::DATA_TYPE::APPLI;

    const std::string& Key() const { return key; }
    const std::string& Value() const { return value; }
    Kel::DEVICE_TYPE DeviceType() const { return devicetype; }
    Kel::LOAD_TYPE LoadType() const { return loadtype; }
    Kel::DATA_TYPE DataType() const { return datatype; }
    void SetValue(std::string newvalue) { value = std::move(newvalue); }
};

// The switch data the app ships: "Data/KelDataAsset.json" in the content folder, an object
// {"isconect": bool, "datas": [{"key", "value", "devicetype", "loadtype", "isdelete",
// "datatype"}, …]} with the enumerations by name. The same key may appear once per platform;
// this build reads the entries for ANDROID and ALL (the desktop stands in for the Android
// build, the one the start-up request names), and skips those for IOS.
class KelDataAsset {
public:
    bool isconect = false;
    std::vector<Act::Data> datas;

    // Throws std::runtime_error naming the file and the entry when the file cannot be used.
    static KelDataAsset Load(const std::filesystem::path& file);

    bool HasKey(std::string_view key) const;
    // The first entry for the key that applies to this platform.
    const Act::Data* GetData(std::string_view key) const;
    Act::Data* GetData(std::string_view key);
    // bool: the lower-cased text is "true"; int and float: the number, 0 when it does not
    // parse; string: the text; no entry for this platform: the type's empty value.
    template <class T>
    T Convert(std::string_view key) const;
    std::vector<Act::Data> GetDatas() const { return datas; }
    int Count() const { return static_cast<int>(datas.size()); }
};

}  // namespace Act
}  // namespace hoshi
