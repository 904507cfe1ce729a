#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ordered_map.hpp"

namespace marzipod {
namespace {

std::string keys(const OrderedMap<int>& map) {
    std::string result;
    for (const auto& [key, value] : map) result += key + " ";
    return result;
}

// Every lookup agrees with the order, whether the map is small enough to be
// searched key by key or large enough to keep an index, and across the size
// where it changes from one to the other in both directions.
TEST(OrderedMap, LookupsFollowTheOrderAtEverySize) {
    OrderedMap<int> map;
    std::vector<std::string> order;
    for (int i = 0; i < 20; ++i) {
        std::string key = "k" + std::to_string(i);
        if (i % 2) map.set(key, i);
        else map.append(key, i);
        order.push_back(key);
        for (std::size_t at = 0; at < order.size(); ++at) {
            ASSERT_EQ(map.indexOf(order[at]), static_cast<std::ptrdiff_t>(at)) << order[at] << " of " << map.size();
            ASSERT_EQ(*map.find(order[at]), std::stoi(order[at].substr(1)));
        }
        ASSERT_FALSE(map.contains("missing"));
    }
    // Assigning keeps the place; erasing, inserting and shrinking back below the
    // index's size keep every position right.
    map.set("k5", 50);
    EXPECT_EQ(map.indexOf("k5"), 5);
    EXPECT_EQ(*map.find("k5"), 50);
    for (int i = 19; i >= 3; --i) {
        ASSERT_TRUE(map.erase("k" + std::to_string(i)));
        ASSERT_FALSE(map.erase("k" + std::to_string(i)));
        ASSERT_FALSE(map.contains("k" + std::to_string(i)));
        ASSERT_EQ(map.indexOf("k0"), 0);
        ASSERT_EQ(map.indexOf("k2"), 2);
    }
    EXPECT_EQ(keys(map), "k0 k1 k2 ");
    for (int i = 0; i < 10; ++i) map.insertAt(1, "n" + std::to_string(i), i);
    EXPECT_EQ(keys(map), "k0 n9 n8 n7 n6 n5 n4 n3 n2 n1 n0 k1 k2 ");
    EXPECT_EQ(map.indexOf("k1"), 11);
    EXPECT_EQ(map.indexOf("n0"), 10);
    map.insertAt(0, "k2", 7);
    EXPECT_EQ(map.indexOf("k2"), 0);
    EXPECT_EQ(map.indexOf("k1"), 12);
    EXPECT_EQ(map.size(), 13u);
}

TEST(OrderedMap, CopiesAreEqualAndIndependent) {
    OrderedMap<int> small, large;
    for (int i = 0; i < 3; ++i) small.set("s" + std::to_string(i), i);
    for (int i = 0; i < 12; ++i) large.set("l" + std::to_string(i), i);
    for (OrderedMap<int>* original : {&small, &large}) {
        OrderedMap<int> copy = *original;
        EXPECT_EQ(copy, *original);
        std::string last = copy.at(copy.size() - 1).first;
        copy.set(last, 99);
        copy.set("new", 1);
        EXPECT_EQ(copy.indexOf("new"), static_cast<std::ptrdiff_t>(original->size()));
        EXPECT_FALSE(original->contains("new"));
        EXPECT_NE(*original->find(last), 99);
    }
}

}  // namespace
}  // namespace marzipod
