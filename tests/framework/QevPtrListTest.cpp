// The cursor list: scripts of operations against the resulting order, cursor
// and results, with the link structure checked after every step.
#include "framework/QevPtrList.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// An element that notes its own destruction.
struct Item : QevObject {
    int id = 0;
    int* destroyed = nullptr;
    ~Item() override {
        if (destroyed) ++*destroyed;
    }
};

class Script {
public:
    Script() {
        for (int i = 0; i < 10; ++i) items[i].id = i;
    }

    // Runs space-separated operations:
    //   aN  Add(item N)       F First   L Last   N Next   P Prev   sN Seek(N)
    //   t   Take              r DestroyCurrent (RemoveCurrent, node freed)
    // Navigation results are appended to results as 1/0, taken ids to taken
    // ("-" for null). Checks the structure after every operation.
    void Run(const std::string& script) {
        std::istringstream in(script);
        std::string op;
        while (in >> op) {
            Apply(op);
            CheckStructure(op);
        }
    }

    // "1 2 3" from first to last.
    std::string Order() const {
        std::string out;
        for (QevListNode* n = list.first; n; n = n->next) {
            if (!out.empty()) out += ' ';
            out += std::to_string(IdOf(n));
        }
        return out;
    }
    std::string Cursor() {
        QevObject* p = list.GetCurrent();
        return p ? std::to_string(static_cast<Item*>(p)->id) : "-";
    }

    QevPtrList list;
    Item items[10];
    std::string results;
    std::string taken;

private:
    static int IdOf(QevListNode* n) {
        QevObject* p = *reinterpret_cast<QevObject**>(n + 1);
        return static_cast<Item*>(p)->id;
    }

    void Note(BOOL ok) { results += ok ? '1' : '0'; }

    void Apply(const std::string& op) {
        int n = op.size() > 1 ? std::stoi(op.substr(1)) : 0;
        switch (op[0]) {
        case 'a': list.Add(&items[n]); break;
        case 'F': Note(list.First()); break;
        case 'L': Note(list.Last()); break;
        case 'N': Note(list.Next()); break;
        case 'P': Note(list.Prev()); break;
        case 's': Note(list.Seek(UINT(n))); break;
        case 't': {
            QevObject* p = reinterpret_cast<QevObject*>(1);
            list.Take(p);
            taken += p ? std::to_string(static_cast<Item*>(p)->id) : "-";
            break;
        }
        case 'r': list.DestroyCurrent(); break;
        default: FAIL() << "bad op " << op;
        }
    }

    void CheckStructure(const std::string& op) {
        UINT forward = 0;
        QevListNode* previous = nullptr;
        bool cursorFound = false;
        for (QevListNode* n = list.first; n; n = n->next) {
            ASSERT_EQ(n->previous, previous) << "after " << op;
            if (n == list.current) cursorFound = true;
            previous = n;
            ++forward;
        }
        EXPECT_EQ(list.last, previous) << "after " << op;
        EXPECT_EQ(forward, list.count) << "after " << op;
        EXPECT_EQ(list.count == 0, list.first == nullptr && list.last == nullptr) << op;
        if (list.current) {
            EXPECT_TRUE(cursorFound) << "cursor off the list after " << op;
            EXPECT_FALSE(list.beforeFirst || list.afterLast) << "flag with a cursor after " << op;
        } else if (list.count != 0) {
            EXPECT_NE(bool(list.beforeFirst), bool(list.afterLast))
                << "exactly one end flag when off the list after " << op;
        }
    }
};

struct ListCase {
    const char* name;
    const char* script;
    const char* order;
    const char* cursor;
    const char* results;
    const char* taken;
};

const ListCase listCases[] = {
    {"AddToEmpty", "a1", "1", "1", "", ""},
    {"AddsKeepOrder", "a1 a2 a3", "1 2 3", "3", "", ""},
    {"FirstThenAddIsSecond", "a1 a2 a3 F a4", "1 4 2 3", "4", "1", ""},
    {"PrevOffFrontThenAddAtFront", "a1 a2 F P a9", "9 1 2", "9", "10", ""},
    {"NextOffEndThenAddAtEnd", "a1 a2 L N a9", "1 2 9", "9", "10", ""},
    {"RunOfAddsFromFrontKeepsOrder", "a1 F P a7 a8", "7 8 1", "8", "10", ""},
    {"NextAfterOffEndStaysOff", "a1 N N", "1", "-", "00", ""},
    {"SeekWithinList", "a1 a2 a3 s1", "1 2 3", "2", "1", ""},
    {"SeekZeroIsFirst", "a1 a2 s0", "1 2", "1", "1", ""},
    {"SeekPastEnd", "a1 a2 a3 s3", "1 2 3", "-", "0", ""},
    {"NavigateEmpty", "F L N P s0", "", "-", "00000", ""},
    {"RemoveMiddleCursorToFollower", "a1 a2 a3 s1 r", "1 3", "3", "1", ""},
    {"RemoveLastCursorToPredecessor", "a1 a2 a3 L r", "1 2", "2", "1", ""},
    {"RemoveFirst", "a1 a2 a3 F r", "2 3", "2", "1", ""},
    {"RemoveOnly", "a1 r", "", "-", "", ""},
    {"TakeFromLastEmptiesBackwards", "a1 a2 a3 L t t t", "", "-", "1", "321"},
    {"TakeWithoutCursorGivesNull", "a1 N t", "1", "-", "0", "-"},
    {"TakeOnEmpty", "t r", "", "-", "", "-"},
    {"AddAfterEmptiedList", "a1 t a2", "2", "2", "", "1"},
};

class ListScripts : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListScripts, OrderCursorAndResults) {
    const ListCase& c = GetParam();
    Script s;
    s.Run(c.script);
    EXPECT_EQ(s.Order(), c.order);
    EXPECT_EQ(s.Cursor(), c.cursor);
    EXPECT_EQ(s.results, c.results);
    EXPECT_EQ(s.taken, c.taken);
}

INSTANTIATE_TEST_SUITE_P(QevPtrList, ListScripts, ::testing::ValuesIn(listCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(QevPtrList, SetCurrentReplacesThePointerAtTheCursor) {
    Script s;
    s.Run("a1 a2 F");
    s.list.SetCurrent(&s.items[5]);
    EXPECT_EQ(s.Order(), "5 2");
    s.Run("L N");
    s.list.SetCurrent(&s.items[6]);  // no cursor: nothing changes
    EXPECT_EQ(s.Order(), "5 2");
}

TEST(QevPtrList, ClearAndDestructionFreeNodesButNotObjects) {
    int destroyed = 0;
    std::vector<Item*> owned;
    for (int i = 0; i < 3; ++i) {
        owned.push_back(new Item);
        owned.back()->destroyed = &destroyed;
    }
    {
        QevPtrList list;
        for (Item* p : owned) list.Add(p);
        list.Clear();
        EXPECT_EQ(list.count, 0u);
        EXPECT_FALSE(list.IsValid());
        for (Item* p : owned) list.Add(p);
    }  // the destructor clears again
    EXPECT_EQ(destroyed, 0);
    for (Item* p : owned) delete p;
    EXPECT_EQ(destroyed, 3);
}

// A list deleted through its QevObject root is destroyed whole: the most
// derived destructor runs, and the list's own frees its nodes (a leak would
// show under the sanitizers).
TEST(QevPtrList, DeletingThroughTheRootDestroysTheWholeList) {
    struct WatchedList : QevPtrList {
        bool* gone = nullptr;
        ~WatchedList() override { *gone = count == 2; }
    };
    bool destroyedWithItsNodes = false;
    auto* list = new WatchedList;
    list->gone = &destroyedWithItsNodes;
    list->Add(nullptr).Add(nullptr);
    QevObject* root = list;
    delete root;
    EXPECT_TRUE(destroyedWithItsNodes);
}

}  // namespace
