#pragma once
// The scene tree as one line of JSON, for scripts that drive the game and
// decide their next touch from what is on the screen:
//
//   {"frame":N,"time":T,"scene":NAME,"tree":NODE}
//
// Each NODE has, in this order: "type" (Node::typeName), "name" (left out when
// empty), "image" (the picture shown now: sprites, menu items, buttons),
// "text" (labels), "file" (particle emitters), "x","y" (position in the
// parent's frame), "box" ([minX,minY,maxX,maxY]: the content rectangle in
// scene coordinates, axis-aligned), "z", "tag", "scaleX", "scaleY",
// "rotation", "opacity", "visible", "actions" (running actions), "active"
// (emitters), "enabled" (menus, menu items, widgets), "percentage" (progress
// timers) and "children" (drawing order; left out when there are none).
// Numbers are integers when integral, else rounded to at most 3 decimals.

#include <string>

namespace eng {

class Node;
class Scene;

namespace json {
// A number as the dump writes it: "12", "-0.5", "0.333"; null when not finite.
std::string number(double value);
// A JSON string literal, quotes included. Invalid UTF-8 bytes become U+FFFD.
std::string quoted(const std::string& text);
} // namespace json

// One node and its subtree.
std::string nodeToJson(const Node& node);
// The whole dump; a null scene gives "scene":null and "tree":null.
std::string sceneDumpJson(const Scene* scene, unsigned long frame, double time);

} // namespace eng
