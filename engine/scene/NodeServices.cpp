#include "engine/scene/NodeServices.h"

#include "engine/base/Log.h"

namespace eng {

namespace {
// Stands in until the director is made: keeps nothing, and says once that a node
// asked too early, since an action or callback dropped here never runs.
class NoFrame final : public NodeServices {
public:
    void runAction(Action*, Node*) override { tooEarly("an action"); }
    void stopAction(Action*) override {}
    void stopActionByTag(int, Node*) override {}
    void stopAllActions(Node*) override {}
    Action* actionByTag(int, const Node*) override { return nullptr; }
    size_t runningActions(const Node*) override { return 0; }
    void schedule(Callback, Node*, float, unsigned, float, const std::string& key) override {
        tooEarly(key.c_str());
    }
    void unschedule(const std::string&, const Node*) override {}
    void unscheduleAll(const Node*) override {}
    bool isScheduled(const std::string&, const Node*) override { return false; }
    EventListener* listenFor(Layer*, LayerInput) override {
        tooEarly("a listener");
        return nullptr;
    }
    void stopListening(EventListener*) override {}
    void stopListeningFor(const Node*) override {}

    void forget() { said_ = false; }

private:
    void tooEarly(const char* what) {
        if (said_) return;
        said_ = true;
        logPrint(LogPriority::Error, kEngineLogTag, "a node asked for %s before the director was made: dropped", what);
    }
    bool said_ = false;
};

NodeServices*& installed() {
    static NodeServices* current = nullptr;
    return current;
}

NoFrame& noFrame() {
    static NoFrame none;
    return none;
}
} // namespace

void setNodeServices(NodeServices* services) {
    installed() = services;
    noFrame().forget();  // each time the frame is gone, the first ask is told again
}

NodeServices& nodeServices() {
    NodeServices* current = installed();
    return current ? *current : noFrame();
}

} // namespace eng
