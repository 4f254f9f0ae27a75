// Where the characters' records and their list nodes lie in memory. The
// characters' pass walks the list in depth order (smallest y first), while
// the records and nodes lie in their pools in the order the level made them;
// on a level of thousands of characters that walk would jump all over memory
// and wait for nearly every record. Laying both out in depth order once the
// level is read lets the pass read memory front to back.
#include "game/Game.h"

#include <algorithm>
#include <vector>

#include "world/Npc.h"

namespace {

struct NodePayload {
    int iKey;
    char* cKey;
    void* data;
};

} // namespace

void Game::layOutCharacters()
{
    std::vector<ListNode*> nodes;
    for (ListNode* node = npcs; node != nullptr; node = node->link) {
        nodes.push_back(node);
    }
    size_t count = nodes.size();
    if (count < 2) {
        return;
    }

    // The rooms the records and nodes take now, lowest address first: the
    // same rooms are used again, so nothing is made or freed.
    std::vector<Npc*> recordRooms(count);
    std::vector<ListNode*> nodeRooms(nodes);
    for (size_t i = 0; i < count; i++) {
        recordRooms[i] = static_cast<Npc*>(nodes[i]->data);
    }
    std::sort(recordRooms.begin(), recordRooms.end());
    std::sort(nodeRooms.begin(), nodeRooms.end());
    // A character listed twice (no level makes one) keeps its room.
    if (std::adjacent_find(recordRooms.begin(), recordRooms.end()) != recordRooms.end()) {
        return;
    }

    // The order the pass walks them in from its first sort on: by y, and in
    // list order among the same y.
    std::vector<size_t> depthOrder(count);
    for (size_t i = 0; i < count; i++) {
        depthOrder[i] = i;
    }
    std::stable_sort(depthOrder.begin(), depthOrder.end(), [&nodes](size_t a, size_t b) {
        return static_cast<const Npc*>(nodes[a]->data)->y < static_cast<const Npc*>(nodes[b]->data)->y;
    });

    // The k-th character in depth order moves into the k-th room, records
    // and nodes alike; the list keeps its order.
    std::vector<Npc> records;
    std::vector<NodePayload> payloads;
    records.reserve(count);
    payloads.reserve(count);
    for (size_t i = 0; i < count; i++) {
        records.push_back(*static_cast<const Npc*>(nodes[i]->data));
        payloads.push_back(NodePayload{nodes[i]->iKey, nodes[i]->cKey, nodes[i]->data});
    }
    std::vector<ListNode*> listed(count);
    for (size_t k = 0; k < count; k++) {
        size_t i = depthOrder[k];
        *recordRooms[k] = records[i];
        ListNode* node = nodeRooms[k];
        node->iKey = payloads[i].iKey;
        node->cKey = payloads[i].cKey;
        node->data = recordRooms[k];
        listed[i] = node;
    }
    for (size_t i = 0; i + 1 < count; i++) {
        listed[i]->link = listed[i + 1];
    }
    listed[count - 1]->link = nullptr;
    npcs = listed[0];
}
