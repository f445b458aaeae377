#pragma once
// The director's answer to what nodes ask of the frame (NodeServices): their
// actions go to its action manager, their timed callbacks to its scheduler, and
// their listeners, a layer's own among them, to its dispatcher.

#include "engine/scene/NodeServices.h"

namespace eng {

class ActionManager;
class EventDispatcher;
class Scheduler;

class FrameServices final : public NodeServices {
public:
    FrameServices(ActionManager& actions, Scheduler& scheduler, EventDispatcher& dispatcher)
        : actions_(actions), scheduler_(scheduler), dispatcher_(dispatcher) {}

    void runAction(Action* action, Node* target) override;
    void stopAction(Action* action) override;
    void stopActionByTag(int tag, Node* target) override;
    void stopAllActions(Node* target) override;
    Action* actionByTag(int tag, const Node* target) override;
    size_t runningActions(const Node* target) override;

    void schedule(Callback callback, Node* target, float interval, unsigned repeat, float delay,
                  const std::string& key) override;
    void unschedule(const std::string& key, const Node* target) override;
    void unscheduleAll(const Node* target) override;
    bool isScheduled(const std::string& key, const Node* target) override;

    EventListener* listenFor(Layer* layer, LayerInput input) override;
    void stopListening(EventListener* listener) override;
    void stopListeningFor(const Node* target) override;

private:
    ActionManager& actions_;
    Scheduler& scheduler_;
    EventDispatcher& dispatcher_;
};

} // namespace eng
