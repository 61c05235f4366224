/*
 * Checks the order, removal and mid-walk behaviour of EnabledList, a list of pointers reached
 * through static functions. Both tests use the same list for Item, so each must take its items out
 * before it ends.
 */
#include "platform/ui/EnabledList.h"

#include <gtest/gtest.h>

#include <vector>

namespace hoshi::platform {
namespace {

struct Item {
    int id;
};

std::vector<int> Walk() {
    std::vector<int> ids;
    EnabledList<Item>::ForEach([&ids](Item& item) { ids.push_back(item.id); });
    return ids;
}

TEST(EnabledListTest, KeepsEnableOrderThroughRemovalsAndCompaction) {
    // Sized once and not grown afterwards, because the list holds the items' addresses.
    std::vector<Item> items(10);
    for (int i = 0; i < 10; ++i) {
        items[i].id = i;
        EnabledList<Item>::Add(&items[i]);
    }
    for (const int i : {1, 3, 5, 7, 9, 0}) EnabledList<Item>::Remove(&items[i]);  // past half: squeezed
    EnabledList<Item>::Remove(&items[1]);                                        // not there: nothing
    EXPECT_EQ(Walk(), std::vector<int>({2, 4, 6, 8}));
    // An item added again goes to the end, not back to its old place between 0 and 2.
    EnabledList<Item>::Add(&items[1]);
    EXPECT_EQ(Walk(), std::vector<int>({2, 4, 6, 8, 1}));
    EXPECT_EQ(EnabledList<Item>::Count(), 5u);
    for (Item& item : items) EnabledList<Item>::Remove(&item);
    EXPECT_EQ(EnabledList<Item>::Count(), 0u);
}

TEST(EnabledListTest, RemovalsAndAdditionsDuringAWalk) {
    std::vector<Item> items(4);
    for (int i = 0; i < 4; ++i) {
        items[i].id = i;
        EnabledList<Item>::Add(&items[i]);
    }
    Item late{9};
    std::vector<int> seen;
    // The first visit removes the three items still ahead and adds one. The removed ones must not
    // be visited, and the new one waits for the next walk.
    EnabledList<Item>::ForEach([&](Item& item) {
        seen.push_back(item.id);
        if (item.id == 0) {
            EnabledList<Item>::Remove(&items[2]);
            EnabledList<Item>::Remove(&items[3]);
            EnabledList<Item>::Remove(&items[1]);
            EnabledList<Item>::Add(&late);
        }
    });
    EXPECT_EQ(seen, std::vector<int>({0}));
    EXPECT_EQ(Walk(), std::vector<int>({0, 9}));
    EnabledList<Item>::Remove(&items[0]);
    EnabledList<Item>::Remove(&late);
}

}  // namespace
}  // namespace hoshi::platform
