/*
 * Turns a node tree into compact JSON text. sceneDumpJson writes the frame, time and scene name,
 * then nodeToJson starts a Writer on the root, which recurses through the children. Each level has
 * its own Writer for its commas and braces, but within a tree they all append to one shared
 * string, so text comes out strictly in call order. Strings pass through quoted and numbers
 * through number, which keeps the output on one line.
 */
#include "engine/driver/SceneDump.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Utf8.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/Widget.h"

namespace eng {

namespace json {

std::string number(double value) {
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value)) return "null";
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out = text;
    // "12.500" -> "12.5", "3.000" -> "3"
    size_t dot = out.find('.');
    if (dot != std::string::npos) {
        // If only zeros follow the dot, the last other character is the dot itself and it is cut
        // too; otherwise the cut comes just after the last nonzero digit.
        size_t last = out.find_last_not_of('0');
        out.erase(last == dot ? dot : last + 1);
    }
    // A small negative such as -0.0004 prints as "-0.000" and is trimmed to "-0".
    if (out == "-0") out = "0";
    return out;
}

std::string quoted(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            uint32_t code = 0;
            // A length of 0 means no valid sequence starts here. Only one byte is then skipped, so
            // reading picks up again at the very next byte and a good character after a bad byte
            // survives. Valid sequences are copied unescaped.
            size_t length = readUtf8(text, i, code);
            if (length == 0) {
                out += "\\ufffd";
                ++i;
            } else {
                out.append(text, i, length);
                i += length;
            }
            continue;
        }
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                out += escape;
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
        ++i;
    }
    out.push_back('"');
    return out;
}

} // namespace json

namespace {

// Writes one JSON object into `out`, field by field; children are written in place.
class Writer {
public:
    // Holds a reference, so the string must outlive the Writer.
    explicit Writer(std::string& text) : out(text) {}
    std::string& out;

    // The first key opens the object and later ones put a comma before themselves. The caller must
    // append exactly one value after each call. The name is written without escaping, so it must
    // be plain text.
    void key(const char* name) {
        out.push_back(first_ ? '{' : ',');
        first_ = false;
        out.push_back('"');
        out += name;
        out += "\":";
    }
    void field(const char* name, const std::string& text) {
        key(name);
        out += json::quoted(text);
    }
    void field(const char* name, double value) {
        key(name);
        out += json::number(value);
    }
    void flag(const char* name, bool value) {
        key(name);
        out += value ? "true" : "false";
    }
    // With no field written the opening brace is still missing, so both are added here.
    void close() { out += first_ ? "{}" : "}"; }
    void node(const Node& node);

private:
    bool first_ = true;
};

// The picture file the node shows now, or "" when it shows none.
std::string imageOf(const Node& node) {
    // The first matching type decides. An empty result makes the caller leave the "image" field
    // out.
    if (auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->getImageName();
    if (auto* item = dynamic_cast<const MenuItemSprite*>(&node)) return item->getNormalImageName();
    if (auto* button = dynamic_cast<const ui::Button*>(&node)) return button->getNormalImage();
    return "";
}

void Writer::node(const Node& node) {
    field("type", std::string(node.typeName()));
    if (!node.getName().empty()) field("name", node.getName());
    std::string image = imageOf(node);
    if (!image.empty()) field("image", image);
    if (auto* label = dynamic_cast<const Label*>(&node)) field("text", label->getString());
    auto* emitter = dynamic_cast<const ParticleSystem*>(&node);
    if (emitter) field("file", emitter->getFileName());

    field("x", node.getPositionX());
    field("y", node.getPositionY());
    const Size& size = node.getContentSize();
    // The rectangle starts at the node's own origin and goes through the world transform, so boxes
    // of nodes with different parents can be compared, unlike their x and y.
    Rect box = node.getNodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
    key("box");
    out += '[' + json::number(box.getMinX()) + ',' + json::number(box.getMinY()) + ',' +
           json::number(box.getMaxX()) + ',' + json::number(box.getMaxY()) + ']';
    field("z", node.getLocalZOrder());
    field("tag", node.getTag());
    field("scaleX", node.getScaleX());
    field("scaleY", node.getScaleY());
    field("rotation", node.getRotation());
    field("opacity", node.getOpacity());
    flag("visible", node.isVisible());
    field("actions", double(node.getNumberOfRunningActions()));

    if (emitter) flag("active", emitter->isActive());
    if (auto* menu = dynamic_cast<const Menu*>(&node)) flag("enabled", menu->isEnabled());
    if (auto* item = dynamic_cast<const MenuItem*>(&node)) flag("enabled", item->isEnabled());
    if (auto* widget = dynamic_cast<const ui::Widget*>(&node)) flag("enabled", widget->isEnabled());
    if (auto* timer = dynamic_cast<const ProgressTimer*>(&node)) field("percentage", timer->getPercentage());

    const auto& children = node.getChildren();
    if (!children.empty()) {
        key("children");
        out.push_back('[');
        for (size_t i = 0; i < children.size(); ++i) {
            if (i) out.push_back(',');
            // A fresh Writer starts with its own first-field state, so the child opens its own
            // brace while this object stays open. The recursion goes as deep as the tree.
            Writer child(out);
            child.node(*children[i]);
            child.close();
        }
        out.push_back(']');
    }
}

} // namespace

std::string nodeToJson(const Node& node) {
    std::string out;
    Writer writer(out);
    writer.node(node);
    writer.close();
    return out;
}

std::string sceneDumpJson(const Scene* scene, unsigned long frame, double time) {
    std::string out = "{\"frame\":" + std::to_string(frame) + ",\"time\":" + json::number(time) + ",\"scene\":";
    // Both remaining fields are still written, so a reader finds the same keys with or without a
    // scene.
    if (!scene) return out + "null,\"tree\":null}";
    out += json::quoted(scene->getDisplayName());
    out += ",\"tree\":";
    out += nodeToJson(*scene);
    out += '}';
    return out;
}

} // namespace eng
