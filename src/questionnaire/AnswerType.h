#pragma once

namespace hoshi::UIQuestionnaire {

// The kind of a questionnaire page.
enum class AnswerType { FirstPage = 0, CheckBox = 1, RadioButton = 2, InputSpace = 3, Transmission = 4, LastPage = 5 };

}  // namespace hoshi::UIQuestionnaire
