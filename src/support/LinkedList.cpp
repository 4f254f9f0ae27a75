#include "support/LinkedList.h"

#include <cstdlib>
#include <cstring>

#include "support/Console.h"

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

} // namespace

ListNode* createNode()
{
    ListNode* node = static_cast<ListNode*>(calloc(1, sizeof(ListNode)));
    if (!checkMemory(node)) {
        return NULL;
    }
    node->cKey = static_cast<char*>(malloc(NODE_CKEY_SIZE));
    if (!checkMemory(node->cKey)) {
        free(node);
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
    ListNode* node = static_cast<ListNode*>(calloc(1, sizeof(ListNode)));
    if (!checkMemory(node)) {
        return NULL;
    }
    size_t length = strlen(source->cKey);
    node->cKey = static_cast<char*>(malloc(length + 1));
    if (!checkMemory(node->cKey)) {
        free(node);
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
        free(list);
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
ListNode* sortByIKey(ListNode* list)
{
    ListNode* current = list;
    while (current != NULL && current->link != NULL) {
        ListNode* next = current->link;
        if (next->iKey < current->iKey) {
            current->link = next->link;
            list = insertByIKey(list, next);
        } else {
            current = next;
        }
    }
    return list;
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
