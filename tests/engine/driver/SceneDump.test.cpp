/*
 * Checks the JSON text that describes a scene tree, from single numbers and strings up to whole
 * nodes. The number and string helpers are tested alone with tables, then nodes are built in code
 * and dumped, and the text is compared exactly or searched for fragments. Field order and spacing
 * are therefore part of what is checked, while a separate strict JSON parser confirms in places
 * that the text is valid. Tests that look at one node inside a larger dump cut it out with a small
 * brace matcher first.
 */
#include "engine/driver/SceneDump.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/actions/IntervalActions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ProgressTimer.h"
#include "tests/support/EngineTest.h"

namespace {

using eng::json::number;
using eng::json::quoted;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The JSON object that starts with `start`, up to its matching brace.
std::string objectStarting(const std::string& text, const std::string& start) {
    // Takes the first match only, so `start` must be specific enough to pick the wanted object. It
    // must also begin with the opening brace, because the depth count starts from zero at that
    // character.
    size_t at = text.find(start);
    if (at == std::string::npos) return "";
    int depth = 0;
    bool inString = false;
    for (size_t i = at; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string.
            // Braces within strings are not counted: in {"a":"}"} the first closing brace is text
            // and all nine characters are returned.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth == 0) {
            return text.substr(at, i - at + 1);
        }
    }
    // The object was never closed. Callers see the same empty string as for a missing start.
    return "";
}

TEST(SceneDumpNumbers, IntegralWhenWholeElseAtMostThreeDecimals) {
    struct Case {
        double value;
        const char* text;
    };
    // Rounding comes before the choice of form: 99.9999 becomes 100.000 and prints as 100, and
    // -0.0004 becomes a zero that must lose its sign. 30 * (1.0f / 60) stands for a time summed
    // from float frame steps and has to read as plain 0.5. JSON has no way to write NaN or
    // infinity, so both turn into null.
    const Case cases[] = {
        {0, "0"},           {-0.0, "0"},       {12, "12"},       {-7, "-7"},          {0.5, "0.5"},
        {1.0 / 3, "0.333"}, {2.0 / 3, "0.667"}, {-1.25, "-1.25"}, {99.9999, "100"},   {-0.0004, "0"},
        {1e7, "10000000"},  {0.1f, "0.1"},      {1.0005, "1"},    {30 * (1.0f / 60), "0.5"},
        {NAN, "null"},      {INFINITY, "null"},
    };
    for (const Case& c : cases) EXPECT_EQ(number(c.value), c.text) << c.value;
}

TEST(SceneDumpStrings, EscapedForJsonAndKeptValidUtf8) {
    struct Case {
        std::string raw;
        std::string json;
    };
    const Case cases[] = {
        {"Gym", "\"Gym\""},
        {"say \"hi\" \\ bye", "\"say \\\"hi\\\" \\\\ bye\""},
        {"a\nb\tc\r", "\"a\\nb\\tc\\r\""},
        {std::string("\x01\x1f", 2), "\"\\u0001\\u001f\""},
        {"caf\xc3\xa9 \xe2\x9c\x93", "\"caf\xc3\xa9 \xe2\x9c\x93\""},
        {"bad \xff", "\"bad \\ufffd\""},
        {"cut \xc3", "\"cut \\ufffd\""},
        {"long \xc0\xaf", "\"long \\ufffd\\ufffd\""},
        {"", "\"\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(quoted(c.raw), c.json) << c.raw;
        // A strict parser takes every one of them, bad bytes included.
        EXPECT_TRUE(nlohmann::json::accept(quoted(c.raw))) << c.raw;
    }
}

class SceneDumpTest : public scrubtest::EngineTest {};

TEST_F(SceneDumpTest, NoSceneGivesNulls) {
    // Without a scene both "scene" and "tree" are still written, as null, so a reader finds the
    // same four keys in either case.
    EXPECT_EQ(eng::sceneDumpJson(nullptr, 3, 0.05), "{\"frame\":3,\"time\":0.05,\"scene\":null,\"tree\":null}");
}

TEST_F(SceneDumpTest, LeafNodeHasExactlyItsFieldsInOrder) {
    eng::Sprite* sprite = eng::Sprite::create();
    sprite->setContentSize(eng::Size(100, 50));
    sprite->setPosition(200, 100);
    sprite->setRotation(90);
    sprite->setTag(7);
    sprite->setOpacity(128);
    sprite->setLocalZOrder(3);
    // The whole text is compared, so an added, missing or reordered field fails here. The box
    // comes from a 100 by 50 sprite centred on (200, 100): turned by 90 degrees it reaches 25 to
    // each side and 50 up and down, giving 175 to 225 and 50 to 150. No name or image was set, and
    // neither field appears.
    EXPECT_EQ(eng::nodeToJson(*sprite),
              "{\"type\":\"Sprite\",\"x\":200,\"y\":100,\"box\":[175,50,225,150],\"z\":3,\"tag\":7,"
              "\"scaleX\":1,\"scaleY\":1,\"rotation\":90,\"opacity\":128,\"visible\":true,\"actions\":0}");
}

TEST_F(SceneDumpTest, BoxIsTheContentInSceneCoordinates) {
    eng::Scene* scene = runEmptyScene();
    eng::Node* parent = eng::Node::create();
    parent->setPosition(100, 0);
    // The scale acts on the child's offset as well as its size. The child's corner lands at 100 +
    // 2 * 5 = 110 and 0 + 2 * 5 = 10, and its 10 by 10 content covers 20 by 20, which gives the
    // box [110,10,130,30].
    parent->setScale(2);
    scene->addChild(parent);
    eng::Node* child = eng::Node::create();
    child->setName("child");
    child->setContentSize(eng::Size(10, 10));
    child->setPosition(5, 5);
    parent->addChild(child);
    eng::Sprite* tilted = eng::Sprite::create();
    tilted->setName("tilted");
    tilted->setContentSize(eng::Size(100, 50));
    tilted->setPosition(200, 100);
    // The box is the upright rectangle around the tilted one. Half its width is 50 * cos 30 + 25 *
    // sin 30 = 55.801 and half its height is 50 * sin 30 + 25 * cos 30 = 46.651, measured from the
    // centre (200, 100).
    tilted->setRotation(30);
    scene->addChild(tilted);

    std::string json = eng::nodeToJson(*scene);
    // "x","y" stay in the parent's frame; the box is in the scene's.
    EXPECT_TRUE(contains(json, "\"name\":\"child\",\"x\":5,\"y\":5,\"box\":[110,10,130,30]")) << json;
    EXPECT_TRUE(contains(json, "\"name\":\"tilted\",\"x\":200,\"y\":100,\"box\":[144.199,53.349,255.801,146.651]"))
        << json;
}

TEST_F(SceneDumpTest, ChildrenComeInDrawingOrderAndLeavesHaveNoChildrenField) {
    eng::Scene* scene = runEmptyScene();
    eng::Layer* layer = eng::Layer::create();
    layer->setName("Room");
    scene->addChild(layer);
    // Added out of z order on purpose. Sorting by z gives below, middle, first, third; the last
    // two share z 1, so they must keep the order in which they were added.
    const std::pair<const char*, int> kids[] = {{"first", 1}, {"below", -1}, {"third", 1}, {"middle", 0}};
    for (const auto& [name, z] : kids) {
        eng::Node* node = eng::Node::create();
        node->setName(name);
        layer->addChild(node, z);
    }
    std::string json = eng::sceneDumpJson(scene, 0, 0);
    EXPECT_TRUE(nlohmann::json::accept(json)) << json;
    // rfind with position 0 can match only at the start, so this tests a prefix without spelling
    // out the rest of the dump.
    EXPECT_EQ(json.rfind("{\"frame\":0,\"time\":0,\"scene\":\"Room\",\"tree\":{\"type\":\"Scene\",\"x\":0", 0), 0u)
        << json;
    size_t below = json.find("\"below\""), middle = json.find("\"middle\""), first = json.find("\"first\""),
           third = json.find("\"third\"");
    // A missing "third" would give npos, the largest value, and pass the last comparison below. A
    // missing earlier name fails one of the comparisons by itself, so only this one needs a check.
    ASSERT_NE(third, std::string::npos);
    EXPECT_LT(below, middle);
    EXPECT_LT(middle, first);
    EXPECT_LT(first, third);
    std::string leaf = objectStarting(json, "{\"type\":\"Node\",\"name\":\"first\"");
    EXPECT_FALSE(leaf.empty());
    EXPECT_FALSE(contains(leaf, "children"));
    EXPECT_TRUE(contains(objectStarting(json, "{\"type\":\"Layer\""), "\"children\":[{\"type\":\"Node\""));
}

TEST_F(SceneDumpTest, EachKindShowsItsOwnFieldsOnly) {
    eng::Scene* scene = runEmptyScene();
    eng::Layer* layer = eng::Layer::create();
    scene->addChild(layer);

    eng::Sprite* bin = eng::Sprite::create("bin.png");
    bin->setName("bin");
    // No frame is stepped afterwards, so the action is still pending and the dump must count it as
    // 1.
    bin->runAction(eng::MoveBy::create(1, eng::Vec2(10, 0)));
    layer->addChild(bin);
    eng::Label* label = eng::Label::createWithTTF("Tap \"here\"", "nofont.ttf", 24);
    layer->addChild(label);
    auto* item = eng::MenuItemImage::create("play.png", "play_down.png", [](eng::Ref*) {});
    // Disables the item but not its menu. As the menu's object contains the item's, the
    // "enabled":true expected of the menu cannot have come from its child.
    item->setEnabled(false);
    eng::Menu* menu = eng::Menu::create(item);
    layer->addChild(menu);
    eng::ProgressTimer* bar = eng::ProgressTimer::create(eng::Sprite::create("bar.png"));
    bar->setPercentage(37.5f);
    layer->addChild(bar);
    eng::ParticleSystem* burst = eng::ParticleSystem::create("burst.plist");
    burst->stopSystem();
    layer->addChild(burst);
    eng::ui::Button* button = eng::ui::Button::create("next.png", "next_down.png");
    layer->addChild(button);
    eng::LayerColor* dim = eng::LayerColor::create(eng::Color4B{0, 0, 0, 128});
    layer->addChild(dim);

    std::string json = eng::nodeToJson(*scene);
    struct Case {
        const char* start;
        std::vector<const char*> present;
        std::vector<const char*> absent;
    };
    // The closing quote in each start text matters: without it "Menu" would also match "MenuItem",
    // and "Layer" would match "LayerColor".
    const Case cases[] = {
        {"{\"type\":\"Sprite\",\"name\":\"bin\"", {"\"image\":\"bin.png\"", "\"actions\":1"},
         {"\"text\"", "\"file\"", "\"enabled\"", "\"active\"", "\"percentage\""}},
        {"{\"type\":\"Label\"", {"\"text\":\"Tap \\\"here\\\"\""}, {"\"image\"", "\"file\"", "\"enabled\""}},
        {"{\"type\":\"Menu\"", {"\"enabled\":true", "\"children\":[{\"type\":\"MenuItem\""}, {"\"image\":"}},
        {"{\"type\":\"MenuItem\"", {"\"image\":\"play.png\"", "\"enabled\":false"}, {"\"text\""}},
        {"{\"type\":\"ProgressTimer\"", {"\"percentage\":37.5"}, {"\"enabled\"", "\"active\""}},
        {"{\"type\":\"Particles\"", {"\"file\":\"burst.plist\"", "\"active\":false"}, {"\"image\"", "\"enabled\""}},
        {"{\"type\":\"Button\"", {"\"image\":\"next.png\"", "\"enabled\":true"}, {"\"text\"", "\"file\""}},
        {"{\"type\":\"LayerColor\"", {"\"opacity\":128"}, {"\"image\"", "\"name\"", "\"children\""}},
    };
    for (const Case& c : cases) {
        std::string object = objectStarting(json, c.start);
        ASSERT_FALSE(object.empty()) << c.start << " in " << json;
        // Expected fields are looked for in the whole object, children included, because the
        // menu's row expects its item there.
        for (const char* field : c.present) EXPECT_TRUE(contains(object, field)) << field << " in " << object;
        // Fields of the node itself: ignore what its children show.
        std::string own = object.substr(0, object.find("\"children\""));
        for (const char* field : c.absent) EXPECT_FALSE(contains(own, field)) << field << " in " << own;
    }
}

} // namespace
