#pragma once
#include <string>
#include <utility>
#include <vector>

namespace hoshi::UIQuestionnaire {

// One stored line of the questionnaire file: the title and closing lines carry a subtitle,
// question lines their options.
struct LineData {
    std::string tag;
    std::string question;
    std::string subtitle;
    std::vector<std::string> answers;

    static LineData Question(std::string tag, std::string question, std::vector<std::string> answers) {
        return {std::move(tag), std::move(question), {}, std::move(answers)};
    }
    static LineData Heading(std::string tag, std::string question, std::string subtitle) {
        return {std::move(tag), std::move(question), std::move(subtitle), {}};
    }
    const std::vector<std::string>& Answers() const { return answers; }
};

}  // namespace hoshi::UIQuestionnaire
