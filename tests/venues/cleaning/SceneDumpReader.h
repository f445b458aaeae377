#pragma once
// Reads back the driver's "dump" line (engine/driver/SceneDump.h) so a scripted
// play can aim its next touch at what is on the screen: every node with the
// fields a player needs, its children in drawing order.

#include <functional>
#include <string>
#include <vector>

namespace venuetest {

struct DumpedNode {
    std::string type, name, image, text, file;
    float x = 0, y = 0;             // in the parent's frame
    float box[4] = {0, 0, 0, 0};    // minX, minY, maxX, maxY in scene coordinates
    int z = 0, tag = 0, opacity = 0, actions = 0;
    float scaleX = 1, scaleY = 1, rotation = 0;
    float percentage = -1;          // progress timers only
    bool visible = false, active = false;
    std::vector<DumpedNode> children;

    float midX() const { return (box[0] + box[2]) / 2; }
    float midY() const { return (box[1] + box[3]) / 2; }
    // Depth first, this node included; nullptr when none matches.
    const DumpedNode* find(const std::function<bool(const DumpedNode&)>& match) const;
    // The direct children that match, in drawing order.
    std::vector<const DumpedNode*> childrenWhere(const std::function<bool(const DumpedNode&)>& match) const;
};

struct SceneDump {
    bool ok = false;       // the line was a dump and read through
    std::string error;     // what was wrong when not
    long frame = 0;
    std::string scene;
    DumpedNode tree;
};

// `line` is the whole output line, "dump {...}".
SceneDump readSceneDump(const std::string& line);

} // namespace venuetest
