#pragma once
// The root of a screen. The director runs one scene at a time.

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }

    // The name the driver and the log use for this scene: its own name if set,
    // else the name of its first child (the game names each layer after its class).
    std::string getDisplayName() const;
};

} // namespace eng
