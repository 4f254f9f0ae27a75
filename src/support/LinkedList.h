// A small singly linked list of nodes, each with an integer key, a short
// string key and an untyped payload. A list is the pointer to its first node;
// every operation that can change the first node returns the head.
#pragma once

#include <cstdio>

struct ListNode {
    int iKey;
    char* cKey;   // owned by the node
    void* data;   // not owned
    ListNode* link;
};

// Room in a new node's string key: 29 characters and the terminator.
const int NODE_CKEY_SIZE = 30;

ListNode* createNode();
ListNode* copyNode(const ListNode* node);
ListNode* appendCopy(ListNode* list, const ListNode* node);
ListNode* appendWithIKey(ListNode* list, void* data, int iKey);
ListNode* appendWithCKey(ListNode* list, void* data, const char* cText);
ListNode* findByIKey(ListNode* list, int iKey);
ListNode* findByCKey(ListNode* list, const char* cText);
void freeList(ListNode* list);
void displayNode(const ListNode* node, FILE* stream);
void displayList(const ListNode* list, FILE* stream);
void showNode(const ListNode* node);
void showList(const ListNode* list);
ListNode* sortByIKey(ListNode* list);
ListNode* insertByIKey(ListNode* list, ListNode* node);
