/*
 * Checks that MyExtention::ListEqual compares count, order and the text form of the elements, so
 * lists of different element types can match.
 */
#include "core/MyExtention.h"

#include <gtest/gtest.h>

namespace hoshi {
namespace {

TEST(MyExtentionTest, ListEqualComparesCountAndTextForms) {
    using S = std::vector<std::string>;
    using I = std::vector<int>;
    EXPECT_TRUE(MyExtention::ListEqual(I{1, 2}, I{1, 2}));
    EXPECT_FALSE(MyExtention::ListEqual(I{}, I{})) << "two empty lists differ";
    EXPECT_FALSE(MyExtention::ListEqual(I{1, 2}, I{2, 1}));
    EXPECT_FALSE(MyExtention::ListEqual(I{1, 2}, I{1, 2, 3}));
    EXPECT_TRUE(MyExtention::ListEqual(I{3, 0, 7}, S{"3", "0", "7"}));
    EXPECT_TRUE(MyExtention::ListEqual(S{"あ", "い"}, S{"あ", "い"}));
    EXPECT_FALSE(MyExtention::ListEqual(S{"あ"}, S{"ア"}));
    // The text form of a bool is "True" with a capital T.
    EXPECT_TRUE(MyExtention::ListEqual(std::vector<bool>{true}, S{"True"}));
}

}  // namespace
}  // namespace hoshi
