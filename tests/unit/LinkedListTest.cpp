// The list that holds the characters and blocks: building, searching,
// sorting by integer key and the display texts.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/LinkedList.h"

namespace {

// Everything a display function writes into a stream, as one string.
template <typename Display>
std::string captured(Display display)
{
    char* text = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&text, &size);
    display(stream);
    // The stream is closed before the text is read, because closing flushes it and gives the
    // buffer pointer and the size their final values. The buffer then belongs to the caller, hence
    // the free below.
    fclose(stream);
    std::string result(text, size);
    free(text);
    return result;
}

// What the list's nodes hold, walking from the head.
std::vector<ListNode*> nodesOf(ListNode* list)
{
    std::vector<ListNode*> nodes;
    // An empty list gives an empty vector. The walk stops only at a null link, so a sort or insert
    // that left a cycle would hang here rather than fail an expectation.
    for (ListNode* node = list; node != nullptr; node = node->link) {
        nodes.push_back(node);
    }
    return nodes;
}

// A list of new nodes with these integer keys, in this order.
class ListOfKeys : public ::testing::Test {
protected:
    ListNode* list = nullptr;
    // The nodes in the order they were built. Sorting relinks nodes without touching this vector,
    // so tests can still name a node by its first position. It owns nothing.
    std::vector<ListNode*> made;

    void build(std::initializer_list<int> keys)
    {
        for (int iKey : keys) {
            list = appendWithIKey(list, nullptr, iKey);
        }
        made = nodesOf(list);
    }

    // Frees whatever the list pointer reaches, so a test that sorts or inserts must store the
    // returned head back in it. With an old head, the nodes now in front of it would leak.
    void TearDown() override { freeList(list); }
};

} // namespace

TEST(ListNodes, CreateNodeGivesAnEmptyNodeWithRoomFor29Characters)
{
    ListNode* node = createNode();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->iKey, 0);
    ASSERT_NE(node->cKey, nullptr);
    EXPECT_STREQ(node->cKey, "");
    EXPECT_EQ(node->data, nullptr);
    EXPECT_EQ(node->link, nullptr);
    // The whole buffer is usable (a sanitizer build catches an overrun).
    memset(node->cKey, 'x', NODE_CKEY_SIZE - 1);
    // The last index is kept for the terminator: 29 letters and one zero byte fill the buffer.
    node->cKey[NODE_CKEY_SIZE - 1] = '\0';
    EXPECT_EQ(strlen(node->cKey), 29u);
    freeList(node);
}

TEST(ListNodes, CopyNodeCopiesKeysAndDataButNotTheLink)
{
    int payload = 0;
    ListNode* source = appendWithCKey(nullptr, &payload, "Santa");
    source->iKey = 42;
    // The source gets a real successor, so that a null link in the copy proves the link was left
    // out. Freeing the source releases this second node too.
    source->link = createNode();
    ListNode* copy = copyNode(source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->iKey, 42);
    EXPECT_STREQ(copy->cKey, "Santa");
    // Each node needs a key buffer of its own, since both lists are freed below and a shared
    // buffer would be freed twice. The data pointer, in contrast, is shared.
    EXPECT_NE(copy->cKey, source->cKey);
    EXPECT_EQ(copy->data, &payload);
    EXPECT_EQ(copy->link, nullptr);
    freeList(copy);
    freeList(source);
}

TEST(ListAppend, AppendCopyToAnEmptyListReturnsTheCopyAndLeavesTheNodeUnlinked)
{
    int payload = 0;
    ListNode* mine = createNode();
    mine->iKey = 9;
    mine->data = &payload;
    ListNode* list = appendCopy(nullptr, mine);
    ASSERT_NE(list, nullptr);
    EXPECT_NE(list, mine);
    EXPECT_EQ(list->iKey, 9);
    EXPECT_EQ(list->data, &payload);
    EXPECT_EQ(list->link, nullptr);

    // Appending the same node again must make a second copy. Were the node itself linked in, the
    // two frees at the end would both reach it.
    list = appendCopy(list, mine);
    std::vector<ListNode*> nodes = nodesOf(list);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_NE(nodes[1], mine);
    EXPECT_EQ(nodes[1]->iKey, 9);
    // The node passed in is still the caller's alone.
    EXPECT_EQ(mine->link, nullptr);
    freeList(list);
    freeList(mine);
}

TEST(ListAppend, AppendsGoToTheEndAndKeepTheHead)
{
    int a = 0, b = 0;
    ListNode* list = appendWithIKey(nullptr, &a, 3);
    ListNode* head = list;
    list = appendWithIKey(list, &b, 7);
    list = appendWithCKey(list, &a, "elf");
    EXPECT_EQ(list, head);
    std::vector<ListNode*> nodes = nodesOf(list);
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[0]->iKey, 3);
    EXPECT_STREQ(nodes[0]->cKey, "");
    EXPECT_EQ(nodes[1]->iKey, 7);
    EXPECT_EQ(nodes[1]->data, &b);
    // The key that an append is not given keeps its empty value: 0 for the integer, "" for the
    // string.
    EXPECT_EQ(nodes[2]->iKey, 0);
    EXPECT_STREQ(nodes[2]->cKey, "elf");
    EXPECT_EQ(nodes[2]->data, &a);
    freeList(list);
}

TEST(ListAppend, StringKeyHolds29CharactersAndALongerTextKeepsItsFirst29)
{
    const std::string exact(29, 'a');
    const std::string longer = std::string(29, 'b') + "0123456789a";  // 40 characters
    ListNode* list = appendWithCKey(nullptr, nullptr, exact.c_str());
    list = appendWithCKey(list, nullptr, longer.c_str());
    EXPECT_EQ(std::string(list->cKey), exact);
    EXPECT_EQ(std::string(list->link->cKey), longer.substr(0, 29));
    // The search compares the whole text given with the stored, shortened key. The 40-character
    // text therefore misses, and a caller has to cut it to 29 characters to find the node.
    EXPECT_EQ(findByCKey(list, longer.c_str()), nullptr);
    EXPECT_EQ(findByCKey(list, longer.substr(0, 29).c_str()), list->link);
    freeList(list);
}

TEST_F(ListOfKeys, FindByIKeyReturnsTheMatchNearestTheHead)
{
    build({4, 8, 8, 2});
    // Key 8 sits at positions 1 and 2, and the search stops at the first of them.
    EXPECT_EQ(findByIKey(list, 8), made[1]);
    EXPECT_EQ(findByIKey(list, 2), made[3]);
    EXPECT_EQ(findByIKey(list, 5), nullptr);
    EXPECT_EQ(findByIKey(nullptr, 0), nullptr);
}

TEST(ListFind, FindByCKeyIsExactAndCaseSensitive)
{
    ListNode* list = appendWithCKey(nullptr, nullptr, "Holly");
    list = appendWithCKey(list, nullptr, "Holly");
    list = appendWithCKey(list, nullptr, "holly");
    EXPECT_EQ(findByCKey(list, "Holly"), list);
    EXPECT_EQ(findByCKey(list, "holly"), list->link->link);
    EXPECT_EQ(findByCKey(list, "HOLLY"), nullptr);
    EXPECT_EQ(findByCKey(list, "Holl"), nullptr);
    EXPECT_EQ(findByCKey(list, "Holly "), nullptr);
    // Without nodes there is nothing to match, not even the empty text that a new node has as its
    // key.
    EXPECT_EQ(findByCKey(nullptr, ""), nullptr);
    freeList(list);
}

TEST(ListFree, FreeingReleasesNodesButNotTheirData)
{
    // Run under a leak checker this shows every node and key buffer freed;
    // here it shows the payload survives and an empty list is harmless.
    int* payload = new int(5);
    ListNode* list = appendWithIKey(nullptr, payload, 1);
    // Both nodes point to the same payload, so a list that freed its data would release it twice.
    list = appendWithCKey(list, payload, "x");
    freeList(list);
    freeList(nullptr);
    EXPECT_EQ(*payload, 5);
    delete payload;
}

TEST(ListDisplay, NodeTexts)
{
    int payload = 0;
    EXPECT_EQ(captured([](FILE* s) { displayNode(nullptr, s); }), "List Display:\nList is NULL");

    ListNode* list = appendWithCKey(nullptr, &payload, "elf");
    list->iKey = -3;
    list = appendWithIKey(list, nullptr, 7);
    // The link line shows the next node's integer key, here 7, and the data line only tells
    // whether the pointer is set.
    EXPECT_EQ(captured([&](FILE* s) { displayNode(list, s); }),
              "List Display:\n  iKey:  -3\n  cKey:  elf\n  Link: 7\n  Data: YES\n\n");
    EXPECT_EQ(captured([&](FILE* s) { displayNode(list->link, s); }),
              "List Display:\n  iKey:  7\n  cKey:  \n  Link: NONE\n  Data: NONE\n\n");
    freeList(list);
}

TEST(ListDisplay, ListTextsWithCount)
{
    EXPECT_EQ(captured([](FILE* s) { displayList(nullptr, s); }), "List is NULL");

    ListNode* list = appendWithIKey(nullptr, nullptr, 1);
    EXPECT_EQ(captured([&](FILE* s) { displayList(list, s); }),
              "List Display:\n  iKey:  1\n  cKey:  \n  Link: NONE\n  Data: NONE\n\n"
              "\n"
              "LIST COUNT: 1\n");

    // The data only has to be non-null here, so the list's own head serves. The new node's integer
    // key is 0, which is why the first node's link line below reads 0 and not NONE.
    list = appendWithCKey(list, list, "two");
    EXPECT_EQ(captured([&](FILE* s) { displayList(list, s); }),
              "List Display:\n  iKey:  1\n  cKey:  \n  Link: 0\n  Data: NONE\n\n"
              "\n"
              "List Display:\n  iKey:  0\n  cKey:  two\n  Link: NONE\n  Data: YES\n\n"
              "\n"
              "LIST COUNT: 2\n");
    freeList(list);
}

TEST(ListDisplay, ShowWritesTheSameTextsToStandardOutput)
{
    ListNode* list = appendWithIKey(nullptr, nullptr, 12);
    ::testing::internal::CaptureStdout();
    showNode(nullptr);
    showNode(list);
    showList(nullptr);
    showList(list);
    fflush(stdout);
    std::string out = ::testing::internal::GetCapturedStdout();
    std::string node = "List Display:\n  iKey:  12\n  cKey:  \n  Link: NONE\n  Data: NONE\n\n";
    // The texts for a null list end without a line feed, so the next node's text follows directly
    // on the same line.
    EXPECT_EQ(out, "List Display:\nList is NULL" + node + "List is NULL" + node + "\nLIST COUNT: 1\n");
    freeList(list);
}

TEST_F(ListOfKeys, SortOfTheWorkedExampleMovesTheSecondEqualKeyFirst)
{
    build({5, 1, 3, 3});
    ListNode* five = made[0];
    ListNode* one = made[1];
    ListNode* firstThree = made[2];
    ListNode* secondThree = made[3];
    list = sortByIKey(list);
    // The 1 moves to the front, then the first 3 goes between 1 and 5. The second 3 is still
    // smaller than the 5 before it, so it moves as well and lands ahead of its equal.
    std::vector<ListNode*> expected = {one, secondThree, firstThree, five};
    EXPECT_EQ(nodesOf(list), expected);
    EXPECT_EQ(five->link, nullptr);
}

TEST_F(ListOfKeys, SortOfTwoRelinksBoth)
{
    build({2, 1});
    list = sortByIKey(list);
    EXPECT_EQ(list, made[1]);
    EXPECT_EQ(list->iKey, 1);
    EXPECT_EQ(list->link, made[0]);
    // The old head has become the tail. If it kept its link to the other node, the list would be a
    // cycle.
    EXPECT_EQ(made[0]->link, nullptr);
}

TEST_F(ListOfKeys, SortedListsKeepTheirNodeOrder)
{
    build({3, 3, 3, 4, 9, 9, 12});
    list = sortByIKey(list);
    // No key is smaller than the one before it, so nothing moves and equal keys keep their order,
    // unlike in the worked example.
    EXPECT_EQ(nodesOf(list), made);
}

TEST(ListSort, EmptyAndOneNodeListsComeBackUnchanged)
{
    EXPECT_EQ(sortByIKey(nullptr), nullptr);
    ListNode* one = appendWithIKey(nullptr, nullptr, 8);
    EXPECT_EQ(sortByIKey(one), one);
    EXPECT_EQ(one->link, nullptr);
    freeList(one);
}

TEST_F(ListOfKeys, SortGivesNonDecreasingKeysWithEveryNodeKept)
{
    build({40, -2, 17, 17, 0, 99, -2, 5, 63, 1, 1, 88, -50, 17, 2});
    list = sortByIKey(list);
    std::vector<ListNode*> sorted = nodesOf(list);
    // Equal sizes, together with the search for every built node below, show that the result holds
    // exactly the original nodes, none lost or repeated.
    ASSERT_EQ(sorted.size(), made.size());
    for (size_t i = 1; i < sorted.size(); i++) {
        EXPECT_LE(sorted[i - 1]->iKey, sorted[i]->iKey) << "position " << i;
    }
    for (ListNode* node : made) {
        EXPECT_NE(std::find(sorted.begin(), sorted.end(), node), sorted.end());
    }
}

// The sort's order, found the plain way: every node smaller than the one
// before it is taken out and inserted into the sorted nodes before it.
ListNode* sortOneByOne(ListNode* list)
{
    ListNode* current = list;
    while (current != nullptr && current->link != nullptr) {
        ListNode* next = current->link;
        // Strictly smaller: an equal neighbour stays where it is, so only nodes that are taken out
        // can pass their equals.
        if (next->iKey < current->iKey) {
            // The node is unlinked before it is inserted again. The current node does not advance,
            // because its new successor has to be compared with it too.
            current->link = next->link;
            list = insertByIKey(list, next);
        } else {
            current = next;
        }
    }
    return list;
}

// Lists like the characters' after a pass (sorted with a few moved), and
// shuffled ones full of equal keys, head ties among them: the sort puts every
// node exactly where the one-by-one insertion does, equal keys included.
TEST(ListSort, OrderIsThatOfInsertingOneByOne)
{
    struct Shape {
        // Also selects behaviour: "reversed ties" is compared by text below, and under another
        // name that shape would be left shuffled.
        const char* name;
        int length;
        int keyRange;
        int movedPercent;  // share of nodes whose key changed after a sort
    };
    const Shape shapes[] = {
        {"few moved", 300, 400, 3}, {"many moved", 300, 60, 40}, {"shuffled", 200, 8, 100},
        {"all equal", 50, 1, 100},  {"two keys", 120, 2, 100},   {"reversed ties", 80, 20, 100},
    };
    // A fixed seed repeats the same key sequence on each run with the same C library, so a failing
    // round can be reproduced.
    srand(7);
    for (const Shape& shape : shapes) {
        for (int round = 0; round < 20; round++) {
            std::vector<int> keys;
            for (int i = 0; i < shape.length; i++) {
                // Shifts the range so that some keys are negative: a range of 8 gives -2 to 5. A
                // range of 1 gives only 0.
                keys.push_back(rand() % shape.keyRange - shape.keyRange / 4);
            }
            if (shape.movedPercent < 100) {
                std::sort(keys.begin(), keys.end());
                for (int& key : keys) {
                    if (rand() % 100 < shape.movedPercent) {
                        // Moves the key by -5 to 5, leaving a nearly sorted list with a few nodes
                        // out of place.
                        key += rand() % 11 - 5;
                    }
                }
            } else if (std::string(shape.name) == "reversed ties") {
                // Sorting through reverse iterators puts the largest key first, so equal keys
                // stand together in a descending list.
                std::sort(keys.rbegin(), keys.rend());
            }
            ListNode* mine = nullptr;
            ListNode* plain = nullptr;
            for (int key : keys) {
                mine = appendWithIKey(mine, nullptr, key);
            }
            // The same nodes' places, by their index in the list.
            std::vector<ListNode*> made = nodesOf(mine);
            // A second list with the same keys is needed because sorting relinks the nodes in
            // place. Its nodes have other addresses, so the two results are compared by original
            // position.
            for (int key : keys) {
                plain = appendWithIKey(plain, nullptr, key);
            }
            std::vector<ListNode*> madePlain = nodesOf(plain);
            mine = sortByIKey(mine);
            plain = sortOneByOne(plain);
            std::vector<size_t> order;
            std::vector<size_t> expected;
            for (ListNode* node : nodesOf(mine)) {
                // For keys 5, 1, 3, 3 this would give 1, 3, 2, 0. Comparing keys alone would not
                // show equal nodes that changed places.
                order.push_back(std::find(made.begin(), made.end(), node) - made.begin());
            }
            for (ListNode* node : nodesOf(plain)) {
                expected.push_back(std::find(madePlain.begin(), madePlain.end(), node) - madePlain.begin());
            }
            EXPECT_EQ(order, expected) << shape.name << ", round " << round;
            freeList(mine);
            freeList(plain);
        }
    }
}

TEST_F(ListOfKeys, InsertPlacesANodeBeforeTheFirstLargerKeyAfterTheHead)
{
    build({2, 4, 6});
    ListNode* five = createNode();
    five->iKey = 5;
    list = insertByIKey(list, five);
    ListNode* zero = createNode();
    // The new node's key is 0, smaller than the head's 2, so it becomes the head and the returned
    // pointer must be kept. The 5 went between 4 and 6 and left the head alone.
    list = insertByIKey(list, zero);
    std::vector<ListNode*> expected = {zero, made[0], made[1], five, made[2]};
    EXPECT_EQ(nodesOf(list), expected);
}
