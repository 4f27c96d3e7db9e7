/*
 * Keeps each node's raw parent pointer and its group's list of owning references in step, so that
 * a node hangs under one group at a time.
 */
#include "club_scene_node.h"

#include <algorithm>

ClubNodeGroup::~ClubNodeGroup() {
    // Nodes can outlive the group through other references, so their parent pointers are cleared
    // before it goes.
    removeAll();
}

void ClubNodeGroup::add(const ClubNodeRef& node) {
    if (node->parent == this) {
        return;
    }
    removeFromParent(node);
    node->parent = this;
    nodes.push_back(node);
}

void ClubNodeGroup::removeAll() {
    for (const ClubNodeRef& node : nodes) {
        node->parent = nullptr;
    }
    nodes.clear();
}

void ClubNodeGroup::removeFromParent(const ClubNodeRef& node) {
    if (node->parent != nullptr) {
        node->parent->remove(node.get());
    }
}

void ClubNodeGroup::remove(const ClubSceneNode* node) {
    const auto found = std::find_if(nodes.begin(), nodes.end(),
                                    [node](const ClubNodeRef& child) { return child.get() == node; });
    if (found != nodes.end()) {
        (*found)->parent = nullptr;
        nodes.erase(found);
    }
}
