#pragma once
// Steps the running actions of every node, once per frame. Nodes are stepped in the
// order in which they got their first action; a node's actions in the order started.
// A node that is not part of the running scene is skipped (its actions wait).

#include <cstddef>
#include <vector>

namespace eng {

class Action;
class Node;

class ActionManager {
public:
    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void update(float dt);
    // Drops every action (used when the director resets).
    void removeAllActions();

private:
    struct Entry {
        Node* target;
        std::vector<Action*> actions;  // nullptr marks one removed while stepping
    };
    Entry* find(const Node* target);
    const Entry* find(const Node* target) const;
    void compact();

    std::vector<Entry> entries_;
    bool updating_ = false;
    // Some slot was emptied since the last compact (most frames remove nothing).
    bool holes_ = false;
};

} // namespace eng
