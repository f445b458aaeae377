#pragma once
// What a node asks of the frame that runs it: its actions, its timed callbacks and
// its listeners. Those are kept by modules above the scene graph (the action
// manager, the scheduler, the dispatcher), so the node does not reach up to them:
// the director hands itself down here when it is made, as it hands down the
// window's size.
//
// Before a director exists there is nothing to run a node's actions or callbacks
// or to deliver input to its listeners: the asks are dropped, with one log line.

#include <cstddef>
#include <functional>
#include <string>

namespace eng {

class Action;
class EventListener;
class Layer;
class Node;

// The two listeners a layer may ask for; each calls the layer's own handlers.
enum class LayerInput { Keys, Touches };

class NodeServices {
public:
    using Callback = std::function<void(float)>;
    virtual ~NodeServices() = default;

    virtual void runAction(Action* action, Node* target) = 0;
    virtual void stopAction(Action* action) = 0;
    virtual void stopActionByTag(int tag, Node* target) = 0;
    virtual void stopAllActions(Node* target) = 0;
    virtual Action* actionByTag(int tag, const Node* target) = 0;
    virtual size_t runningActions(const Node* target) = 0;

    virtual void schedule(Callback callback, Node* target, float interval, unsigned repeat, float delay,
                          const std::string& key) = 0;
    virtual void unschedule(const std::string& key, const Node* target) = 0;
    virtual void unscheduleAll(const Node* target) = 0;
    virtual bool isScheduled(const std::string& key, const Node* target) = 0;

    // A new listener registered for the layer (the services keep it); nullptr when
    // there is nothing to listen with.
    virtual EventListener* listenFor(Layer* layer, LayerInput input) = 0;
    virtual void stopListening(EventListener* listener) = 0;
    virtual void stopListeningFor(const Node* target) = 0;
};

// The director installs itself; nullptr uninstalls (the asks are dropped again).
void setNodeServices(NodeServices* services);
NodeServices& nodeServices();

} // namespace eng
