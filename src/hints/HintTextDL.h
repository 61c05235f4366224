#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/ports/HintTextPort.h"

namespace hoshi {

// Reads the hint texts of every stage from the asset folder: one file per kind,
// "hint/<kind>.txt" ("hint01", "hint02", "answer"), each holding that kind's text for all
// stages, and answers look-ups by kind and stage.
//
// A file is cut into entries at every separator of `splittags` (any of them ends an entry).
// An entry starting with "//" is a comment. Any other is "key＝value＝": the key loses every
// CR and LF, the value ends at a second "＝" (what follows it is dropped), loses its trailing
// line breaks, and every "0x0A" in it becomes a line break. A key read again replaces the
// earlier value. Keys are kind + "_" + the stage written with at least two digits
// ("answer_05"). An entry without "＝" stores "None" under "hint_" + the two-digit stage.
// Empty and one-character entries are logged and skipped; the rest of the file is still read.
class HintTextDL : public HintTextPort {
public:
    std::vector<std::string> splittags;
    std::map<std::string, std::string> datas;
    int stageid = 0;

    static void Describe(platform::TypeBuilder<HintTextDL>& t);

    // Sets the stage, then reads the given kinds one after another.
    platform::Routine Init(int stageid, std::vector<std::string> kinds) override;
    // Reads the given kinds without changing the stage.
    platform::Routine TextDL(std::vector<std::string> kinds);
    std::string GetData(const std::string& kind) override;
    // The text under kind + "_" + the two-digit index, or "None".
    std::string GetData(const std::string& kind, int index) const;
    // Parses one file's text into `datas`.
    void DataDeserialize(const std::string& dldata);
    void DataDebugLog() const;

    static constexpr const char* kNone = "None";

private:
    void ReadKind(const std::string& kind);
    void AddEntry(const std::string& entry);
};

}  // namespace hoshi
