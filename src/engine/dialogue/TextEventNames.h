#pragma once
#include <string>
#include <string_view>

namespace hoshi {

// The names of the dialogue events every stage has, with the stage's two-digit number NN.
inline constexpr std::string_view kCommonRemarks = "共通セリフ";  // remarks every stage shares
std::string StageOpeningEvent(int stage);                       // "ステージNN開始"
std::string StageRemarksEvent(int stage);                       // "ステージNNセリフ"
std::string ItemRemarksEvent(int stage);                        // "アイテムゲット時StNN"

}  // namespace hoshi
