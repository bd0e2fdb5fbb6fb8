// The handle map: slot choice, highWater, and the search from the last hit.
#include "framework/QevHandleMap.h"
#include "framework/QevWindowRegistry.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// Distinct fake objects: the map never dereferences its values.
QevWindow* Object(int n) {
    return reinterpret_cast<QevWindow*>(static_cast<uintptr_t>(0x1000 + n));
}
QevWindow* Object(HWND key) { return Object(HandleValue(key)); }

struct SlotCase {
    const char* name;
    UINT capacity;
    const char* script;  // iN Insert(N), rN Remove(N); results of i as 1/0
    const char* inserts;
    UINT highWater;
    UINT lastHit;
    const char* present;  // keys that Find must return, others must miss
};

const SlotCase slotCases[] = {
    {"Empty", 4, "", "", 0, 0, ""},
    {"ThreeInsertsFillSlots", 4, "i1 i2 i3", "111", 2, 2, "1 2 3"},
    {"RemovingTopLowersHighWater", 4, "i1 i2 i3 r3", "111", 1, 2, "1 2"},
    {"RemovingBottomKeepsHighWater", 4, "i1 i2 i3 r1", "111", 2, 2, "2 3"},
    {"InsertRefillsLowestSlot", 4, "i1 i2 i3 r1 i4", "1111", 2, 0, "2 3 4"},
    {"RemovingAllDownToZero", 4, "i1 i2 i3 r3 r2 r1", "111", 0, 2, ""},
    {"RemoveBelowTopKeepsHoles", 4, "i1 i2 i3 r2 r3", "111", 0, 2, "1"},
    {"FullMapRefusesInsert", 2, "i1 i2 i3", "110", 1, 1, "1 2"},
    {"RemoveAbsentChangesNothing", 4, "i1 i2 r9", "11", 1, 1, "1 2"},
    {"KeyZeroRefused", 4, "i0 i1", "01", 0, 0, "1"},
    {"NoSlotsAtAll", 0, "i1 r1", "0", 0, 0, ""},
};

class HandleMapSlots : public ::testing::TestWithParam<SlotCase> {};

TEST_P(HandleMapSlots, HighWaterLastHitAndContents) {
    const SlotCase& c = GetParam();
    QevHandleMap map(c.capacity);
    std::istringstream in(c.script);
    std::string op, inserts;
    while (in >> op) {
        HWND key = HWND(std::stoi(op.substr(1)));
        if (op[0] == 'i')
            inserts += map.Insert(key, Object(key)) ? '1' : '0';
        else
            map.Remove(key);
    }
    EXPECT_EQ(inserts, c.inserts);
    EXPECT_EQ(map.HighWater(), c.highWater);
    EXPECT_EQ(map.LastHit(), c.lastHit);
    std::string present = std::string(" ") + c.present + " ";
    for (int key = 1; key < 10; ++key) {
        bool want = present.find(" " + std::to_string(key) + " ") != std::string::npos;
        EXPECT_EQ(map.Find(HWND(key)), want ? Object(key) : nullptr) << "key " << key;
    }
}

INSTANTIATE_TEST_SUITE_P(QevHandleMap, HandleMapSlots, ::testing::ValuesIn(slotCases),
                         [](const ::testing::TestParamInfo<SlotCase>& info) {
                             return std::string(info.param.name);
                         });

// A key inserted twice (Insert does not look for it) shows which slot a
// search reaches first.
TEST(QevHandleMap, FindSearchesDownFromLastHitBeforeGoingUp) {
    QevHandleMap map(8);
    map.Insert(HWND(7), Object(1));  // slot 0
    map.Insert(HWND(2), Object(2));  // slot 1
    map.Insert(HWND(7), Object(3));  // slot 2, lastHit 2
    EXPECT_EQ(map.Find(HWND(7)), Object(3));  // slot 2 first: the search starts at lastHit
    EXPECT_EQ(map.Find(HWND(2)), Object(2));
    EXPECT_EQ(map.LastHit(), 1u);
    // From slot 1 the downward pass reaches slot 0 before the upward pass
    // reaches slot 2.
    EXPECT_EQ(map.Find(HWND(7)), Object(1));
    EXPECT_EQ(map.LastHit(), 0u);
}

TEST(QevHandleMap, MissLeavesLastHit) {
    QevHandleMap map(8);
    map.Insert(HWND(1), Object(1));
    map.Insert(HWND(2), Object(2));
    map.Find(HWND(1));
    EXPECT_EQ(map.Find(HWND(5)), nullptr);
    EXPECT_EQ(map.LastHit(), 0u);
}

TEST(QevHandleMap, FindsEveryKeyAfterHighWaterDropsBelowLastHit) {
    QevHandleMap map(8);
    for (int key = 1; key <= 5; ++key) map.Insert(HWND(key), Object(key));
    map.Find(HWND(5));  // lastHit 4
    map.Remove(HWND(5));
    map.Remove(HWND(4));
    ASSERT_EQ(map.HighWater(), 2u);
    ASSERT_EQ(map.LastHit(), 4u);
    for (int key = 1; key <= 3; ++key) EXPECT_EQ(map.Find(HWND(key)), Object(key)) << key;
}

TEST(QevWindowRegistry, AdoptBindsThePendingObjectAndKeepsIt) {
    QevWindowRegistry registry;
    EXPECT_EQ(registry.Adopt(HWND(5)), nullptr);  // nothing pending: nothing bound
    EXPECT_EQ(registry.map.Find(HWND(5)), nullptr);
    registry.pending = Object(1);
    EXPECT_EQ(registry.Adopt(HWND(5)), Object(1));
    EXPECT_EQ(registry.pending, Object(1));  // never cleared
    EXPECT_EQ(registry.map.Find(HWND(5)), Object(1));
    registry.Remove(HWND(5));
    EXPECT_EQ(registry.map.Find(HWND(5)), nullptr);
}

TEST(QevWindowRegistry, FullRegistryAdoptsNothing) {
    QevWindowRegistry registry;
    for (int key = 1; key <= QevWindowRegistry::Capacity; ++key)
        ASSERT_TRUE(registry.Insert(HWND(key), Object(key)));
    EXPECT_FALSE(registry.Insert(HWND(100), Object(100)));
    registry.pending = Object(99);
    EXPECT_EQ(registry.Adopt(HWND(100)), nullptr);
    EXPECT_EQ(registry.map.Find(HWND(100)), nullptr);
    EXPECT_EQ(registry.map.Find(HWND(64)), Object(64));
}

}  // namespace
