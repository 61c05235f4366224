#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Debug.h"

namespace hoshi {

// Up to 32 on/off flags named by the members of the enumeration T (members 0, 1, 2 … in
// order, the last one a count marker equal to the number of real members), in one integer.
// C++ cannot name enumeration members, so the names ShowFlag prints are given at construction.
template <class T>
class Flag {
public:
    static constexpr int BASE_FLAG = 1;

    Flag(T max, std::string type_name, std::vector<std::string> member_names)
        : temp(max), type_name_(std::move(type_name)), member_names_(std::move(member_names)) {}

    static bool ErrorCheck(T num) { return Number(num) >= 32 || Number(num) < 0; }

    void OnFlag(T num) {
        if (ErrorCheck(num)) {
            platform::Debug::LogWarning("Not able to turn ON the " + std::to_string(Number(num)));
            return;
        }
        flag |= BASE_FLAG << Number(num);
    }
    void OffFlag(T num) {
        if (ErrorCheck(num)) {
            platform::Debug::LogWarning("Not able to turn OFF the " + std::to_string(Number(num)));
            return;
        }
        flag &= ~(BASE_FLAG << Number(num));
    }
    void SetFlag(T num, bool on) {
        if (ErrorCheck(num)) return;
        if (on)
            flag |= BASE_FLAG << Number(num);
        else
            flag &= ~(BASE_FLAG << Number(num));
    }
    // Every real member (all but the count marker), in order.
    void SetFlag(bool on) {
        for (int n = 0; n < Number(temp); ++n) SetFlag(static_cast<T>(n), on);
    }
    bool GetFlag(T num) const { return !ErrorCheck(num) && (flag & (BASE_FLAG << Number(num))) != 0; }
    std::vector<bool> GetFlags() const {
        std::vector<bool> flags;
        for (int n = 0; n < Number(temp); ++n) flags.push_back(GetFlag(static_cast<T>(n)));
        return flags;
    }
    // "Type.Member: True".
    void ShowFlag(T num) const {
        const int n = Number(num);
        const std::string member =
            n >= 0 && n < static_cast<int>(member_names_.size()) ? member_names_[n] : std::to_string(n);
        platform::Debug::Log(type_name_ + "." + member + ": " + (GetFlag(num) ? "True" : "False"));
    }
    void ShowAllFlag() const {
        for (int n = 0; n < Number(temp); ++n) ShowFlag(static_cast<T>(n));
    }

    int flag = 0;
    T temp;

private:
    static int Number(T num) { return static_cast<int>(num); }
    std::string type_name_;
    std::vector<std::string> member_names_;
};

}  // namespace hoshi
