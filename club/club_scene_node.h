#pragma once

#include "club_vector.h"

#include <memory>
#include <vector>

class ClubNodeGroup;

// One chip or card of the 3D club as the renderer draws it: where it stands in table space, how it is
// turned (Euler angles in radians) and how opaque it is. Its group is the parent it hangs under.
struct ClubSceneNode {
    // The chip's denomination index (chips only).
    int chipIndex = 0;
    ClubVector position;
    ClubVector eulerAngles;
    double opacity = 1;

    ClubNodeGroup* group() const { return parent; }

private:
    friend class ClubNodeGroup;
    ClubNodeGroup* parent = nullptr;
};

using ClubNodeRef = std::shared_ptr<ClubSceneNode>;

// A parent of nodes (the pot, the seat stacks, the flying chips...). Adding a node moves it over from
// its old group and keeps its position values; children keep the order in which they were added.
class ClubNodeGroup {
public:
    ClubNodeGroup() = default;
    ClubNodeGroup(const ClubNodeGroup&) = delete;
    ClubNodeGroup& operator=(const ClubNodeGroup&) = delete;
    ~ClubNodeGroup();

    void add(const ClubNodeRef& node);
    void removeAll();
    static void removeFromParent(const ClubNodeRef& node);

    const std::vector<ClubNodeRef>& children() const { return nodes; }
    bool isEmpty() const { return nodes.empty(); }

private:
    void remove(const ClubSceneNode* node);

    std::vector<ClubNodeRef> nodes;
};
