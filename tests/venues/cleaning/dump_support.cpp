// Reads the driver's dump line with nlohmann-json, so every dump a play looks at
// is also checked by a real JSON parser.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/venues/cleaning/SceneDumpReader.h"

namespace venuetest {

namespace {

using nlohmann::json;

// A missing key and a value of another type both come back as an empty string, so the caller
// cannot tell these apart from a string that is really empty.
std::string stringField(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Whole numbers and fractions both pass is_number and come out as double, which readNode then
// narrows to the field's type; a boolean does not pass and gives the fallback.
double numberField(const json& object, const char* key, double fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : fallback;
}

bool boolField(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

// Builds the node and, by calling itself, everything below it. A wrong shape at any depth throws,
// which ends the whole read in readSceneDump's catch.
DumpedNode readNode(const json& object) {
    DumpedNode n;
    if (!object.is_object()) throw std::runtime_error("a node is not an object: " + object.dump().substr(0, 60));
    n.type = stringField(object, "type");
    n.name = stringField(object, "name");
    n.image = stringField(object, "image");
    n.text = stringField(object, "text");
    n.file = stringField(object, "file");
    n.x = float(numberField(object, "x", 0));
    n.y = float(numberField(object, "y", 0));
    n.z = int(numberField(object, "z", 0));
    n.tag = int(numberField(object, "tag", 0));
    n.opacity = int(numberField(object, "opacity", 0));
    n.actions = int(numberField(object, "actions", 0));
    // A node dumped without a scale counts as unscaled, hence 1 and not 0. The -1 for percentage
    // further down keeps a missing value apart from a real 0.
    n.scaleX = float(numberField(object, "scaleX", 1));
    n.scaleY = float(numberField(object, "scaleY", 1));
    n.rotation = float(numberField(object, "rotation", 0));
    n.percentage = float(numberField(object, "percentage", -1));
    n.visible = boolField(object, "visible");
    n.active = boolField(object, "active");
    // Without a box the node keeps the default one. The four numbers stay in the dump's order, and
    // an element that is not a number makes get throw.
    if (auto box = object.find("box"); box != object.end()) {
        if (!box->is_array() || box->size() != 4) throw std::runtime_error("a box is not four numbers");
        for (int i = 0; i < 4; ++i) n.box[i] = (*box)[size_t(i)].get<float>();
    }
    if (auto children = object.find("children"); children != object.end()) {
        if (!children->is_array()) throw std::runtime_error("children is not an array");
        for (const json& child : *children) n.children.push_back(readNode(child));
    }
    return n;
}

} // namespace

// Tests this node before its children and goes down each branch before the next sibling, so the
// first match in dump order wins. The pointer leads into this tree and is good only while the tree
// lives unchanged.
const DumpedNode* DumpedNode::find(const std::function<bool(const DumpedNode&)>& match) const {
    if (match(*this)) return this;
    for (const DumpedNode& child : children)
        if (const DumpedNode* found = child.find(match)) return found;
    return nullptr;
}

// Looks at direct children alone, neither at this node nor deeper. The pointers lead into the
// children vector.
std::vector<const DumpedNode*> DumpedNode::childrenWhere(const std::function<bool(const DumpedNode&)>& match) const {
    std::vector<const DumpedNode*> out;
    for (const DumpedNode& child : children)
        if (match(child)) out.push_back(&child);
    return out;
}

SceneDump readSceneDump(const std::string& line) {
    SceneDump dump;
    const std::string prefix = "dump ";
    // Searching backwards from position 0 can match nowhere but at the start, so this is a plain
    // starts-with test; an empty line fails it too.
    if (line.rfind(prefix, 0) != 0) {
        dump.error = "not a dump line: " + line.substr(0, 60);
        return dump;
    }
    try {
        const json body = json::parse(line.substr(prefix.size()));
        dump.frame = long(numberField(body, "frame", 0));
        dump.scene = stringField(body, "scene");
        // ok is set after this step, so a tree that throws half way leaves dump.tree unassigned
        // and ok not set.
        if (auto tree = body.find("tree"); tree != body.end() && tree->is_object()) dump.tree = readNode(*tree);
        dump.ok = true;
    } catch (const std::exception& e) {
        dump.error = e.what();
    }
    return dump;
}

} // namespace venuetest
