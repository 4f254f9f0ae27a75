#include "support/LinkedList.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <vector>
#include <cstring>

#include "support/Console.h"
#include "support/RecordPool.h"

namespace {

ListNode* lastNode(ListNode* list)
{
    ListNode* node = list;
    while (node->link != NULL) {
        node = node->link;
    }
    return node;
}

// Links a new node after the last one. A node that could not be made (none)
// leaves the list as it was.
ListNode* appendNode(ListNode* list, ListNode* node)
{
    if (node == NULL) {
        return list;
    }
    if (list == NULL) {
        return node;
    }
    lastNode(list)->link = node;
    return list;
}

// A node's own room, from the nodes' pool: the nodes of a list lie side by
// side, so walking a long list stays in few cache lines.
ListNode* takeNode()
{
    ListNode* node = static_cast<ListNode*>(poolOf<ListNode>().take());
    memset(node, 0, sizeof *node);
    return node;
}

void giveNode(ListNode* node)
{
    poolOf<ListNode>().give(node);
}

} // namespace

ListNode* createNode()
{
    ListNode* node = takeNode();
    node->cKey = static_cast<char*>(malloc(NODE_CKEY_SIZE));
    if (!checkMemory(node->cKey)) {
        giveNode(node);
        return NULL;
    }
    node->cKey[0] = '\0';
    node->iKey = 0;
    node->data = NULL;
    node->link = NULL;
    return node;
}

ListNode* copyNode(const ListNode* source)
{
    ListNode* node = takeNode();
    size_t length = strlen(source->cKey);
    node->cKey = static_cast<char*>(malloc(length + 1));
    if (!checkMemory(node->cKey)) {
        giveNode(node);
        return NULL;
    }
    memcpy(node->cKey, source->cKey, length + 1);
    node->iKey = source->iKey;
    node->data = source->data;
    node->link = NULL;
    return node;
}

ListNode* appendCopy(ListNode* list, const ListNode* node)
{
    return appendNode(list, copyNode(node));
}

ListNode* appendWithIKey(ListNode* list, void* data, int iKey)
{
    ListNode* node = createNode();
    if (node != NULL) {
        node->data = data;
        node->iKey = iKey;
    }
    return appendNode(list, node);
}

// A text longer than the node's 29 characters keeps its first 29.
ListNode* appendWithCKey(ListNode* list, void* data, const char* cText)
{
    ListNode* node = createNode();
    if (node != NULL) {
        node->data = data;
        strncpy(node->cKey, cText, NODE_CKEY_SIZE - 1);
        node->cKey[NODE_CKEY_SIZE - 1] = '\0';
    }
    return appendNode(list, node);
}

ListNode* findByIKey(ListNode* list, int iKey)
{
    for (ListNode* node = list; node != NULL; node = node->link) {
        if (node->iKey == iKey) {
            return node;
        }
    }
    return NULL;
}

ListNode* findByCKey(ListNode* list, const char* cText)
{
    for (ListNode* node = list; node != NULL; node = node->link) {
        if (strcmp(node->cKey, cText) == 0) {
            return node;
        }
    }
    return NULL;
}

void freeList(ListNode* list)
{
    while (list != NULL) {
        ListNode* next = list->link;
        free(list->cKey);
        giveNode(list);
        list = next;
    }
}

void displayNode(const ListNode* node, FILE* stream)
{
    fprintf(stream, "List Display:\n");
    if (node == NULL) {
        fprintf(stream, "List is NULL");
        return;
    }
    fprintf(stream, "  iKey:  %d\n", node->iKey);
    fprintf(stream, "  cKey:  %s\n", node->cKey);
    if (node->link != NULL) {
        fprintf(stream, "  Link: %d\n", node->link->iKey);
    } else {
        fprintf(stream, "  Link: NONE\n");
    }
    fprintf(stream, node->data != NULL ? "  Data: YES\n\n" : "  Data: NONE\n\n");
}

void displayList(const ListNode* list, FILE* stream)
{
    if (list == NULL) {
        fprintf(stream, "List is NULL");
        return;
    }
    int iCount = 0;
    for (const ListNode* node = list; node != NULL; node = node->link) {
        displayNode(node, stream);
        fprintf(stream, "\n");
        iCount++;
    }
    fprintf(stream, "LIST COUNT: %d\n", iCount);
}

void showNode(const ListNode* node)
{
    displayNode(node, stdout);
}

void showList(const ListNode* list)
{
    displayList(list, stdout);
}

// Insertion sort by moving nodes; a node already in order never moves.
// The order is that of taking each node that is smaller than the one before
// it out of the list and inserting it with insertByIKey into the sorted
// nodes before it, but found in one walk and a sort of the nodes taken out,
// so a long list with a few nodes out of place costs little.
//
// A node is left in place when its key is at least the largest key before
// it; the others are taken out, and insertByIKey puts each before the nodes
// of its own key already sorted, or, when no smaller key came before it,
// just after the first of them (after the head). So each key's nodes end up
// as the nodes left in place, with those taken out put in front one by one,
// or second when no smaller key came before them.
ListNode* sortByIKey(ListNode* list)
{
    struct TakenOut {
        ListNode* node;
        bool second;  // no smaller key came before it: after the first of its key
    };
    std::vector<TakenOut> takenOut;
    ListNode* kept = list;
    ListNode* keptTail = list;
    int largest = 0;
    int smallest = 0;
    bool first = true;
    for (ListNode* node = list; node != NULL;) {
        ListNode* next = node->link;
        if (first || node->iKey >= largest) {
            if (!first) {
                keptTail->link = node;
            }
            keptTail = node;
            largest = first ? node->iKey : largest;
            largest = node->iKey > largest ? node->iKey : largest;
        } else {
            takenOut.push_back(TakenOut{node, smallest >= node->iKey});
        }
        smallest = first || node->iKey < smallest ? node->iKey : smallest;
        first = false;
        node = next;
    }
    if (takenOut.empty()) {
        return list;
    }
    keptTail->link = NULL;
    std::stable_sort(takenOut.begin(), takenOut.end(),
                     [](const TakenOut& a, const TakenOut& b) { return a.node->iKey < b.node->iKey; });

    // Join key by key: the nodes left in place, with the taken-out nodes of
    // the same key put in front (or second) in the order they were taken.
    ListNode* head = NULL;
    ListNode* tail = NULL;
    auto link = [&](ListNode* node) {
        if (tail == NULL) {
            head = node;
        } else {
            tail->link = node;
        }
        tail = node;
    };
    std::deque<ListNode*> group;
    size_t t = 0;
    ListNode* k = kept;
    while (k != NULL || t < takenOut.size()) {
        int key = t < takenOut.size() && (k == NULL || takenOut[t].node->iKey <= k->iKey) ? takenOut[t].node->iKey
                                                                                           : k->iKey;
        group.clear();
        while (k != NULL && k->iKey == key) {
            group.push_back(k);
            k = k->link;
        }
        for (; t < takenOut.size() && takenOut[t].node->iKey == key; t++) {
            if (takenOut[t].second && !group.empty()) {
                group.insert(group.begin() + 1, takenOut[t].node);
            } else {
                group.push_front(takenOut[t].node);
            }
        }
        for (ListNode* node : group) {
            link(node);
        }
    }
    tail->link = NULL;
    return head;
}

ListNode* insertByIKey(ListNode* list, ListNode* node)
{
    ListNode* place = list;
    while (place->link != NULL && place->link->iKey < node->iKey) {
        place = place->link;
    }
    if (node->iKey < list->iKey) {
        node->link = list;
        return node;
    }
    node->link = place->link;
    place->link = node;
    return list;
}
