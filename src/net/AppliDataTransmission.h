#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace hoshi {

// One counter event a GET to the scene's report address: a day's login, a stage clear, a
// stage played, an item owned. The instance is the one made last (its scene's).
class AppliDataTransmission : public platform::Component {
public:
    enum class DataType { 日別ログインカウント = 0, ステージ別クリアカウント = 1, ステージ別プレイカウント = 2, 武器所持ユーザーカウント = 3 };

    std::string URL;
    std::string data_url;

    static void Describe(platform::TypeBuilder<AppliDataTransmission>& t);
    static void RegisterEnums();

    void Awake() override;

    // Sets the kind and the sending switch for every later event, then sends this one.
    static void DataTransmission(DataType type, bool transmission);

    static inline DataType データの種類 = DataType::日別ログインカウント;
    static inline bool データ送信 = true;

    // "?mode=<word>&key=<key>&count=1" for the current kind; date as yyyyMMdd for logins.
    static std::string Query(DataType type, const std::string& today);

private:
    platform::Routine DataCreate();
    static inline platform::Ref<AppliDataTransmission> instance_;
};

}  // namespace hoshi
