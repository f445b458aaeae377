/*
 * Holds the running actions in one entry per node and steps them once a frame. Call-backs run by a
 * step may add or remove actions, so while updating_ is set a removal just empties its slot and
 * compact() closes the gaps after the loop. Outside update() the gaps are closed at once. Every
 * listed action carries one reference owned by the manager, given back when its slot is emptied;
 * the nodes are held by plain pointer.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace eng {

// A linear search. The pointer it returns goes stale as soon as entries_ grows or is compacted, so
// it must not be kept across either.
ActionManager::Entry* ActionManager::find(const Node* target) {
    for (Entry& entry : entries_)
        if (entry.target == target) return &entry;
    return nullptr;
}

const ActionManager::Entry* ActionManager::find(const Node* target) const {
    for (const Entry& entry : entries_)
        if (entry.target == target) return &entry;
    return nullptr;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    action->retain();
    Entry* entry = find(target);
    if (!entry) {
        entries_.push_back(Entry{target, {}});
        entry = &entries_.back();
    }
    entry->actions.push_back(action);
    // The action starts now and not in its first step, so it reads the node's state as it is at
    // this moment. It is already listed, with its reference taken, when this code runs.
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    for (Entry& entry : entries_) {
        for (Action*& slot : entry.actions) {
            if (slot != action) continue;
            // The slot is emptied before stop() and release(), so code they run no longer finds
            // this action in the list.
            slot = nullptr;
            holes_ = true;
            action->stop();
            action->release();
            // update() walks the slots by index, so they must not shift while it is running; it
            // compacts when it has finished.
            if (!updating_) compact();
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // Take them out first: stop() may run code that touches the manager again.
    std::vector<Action*> actions;
    for (Action*& slot : entry->actions) {
        if (slot) actions.push_back(slot);
        slot = nullptr;
    }
    holes_ = true;
    for (Action* action : actions) {
        action->stop();
        action->release();
    }
    if (!updating_) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (Action* action : entry->actions) {
        if (action && action->getTag() == tag) {
            removeAction(action);
            // Leaves after the first match: removeAction() may have compacted the vector this loop
            // is walking. Further actions with the same tag stay.
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions)
        if (action && action->getTag() == tag) return action;
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = find(target);
    if (!entry) return 0;
    return size_t(std::count_if(entry->actions.begin(), entry->actions.end(), [](Action* a) { return a != nullptr; }));
}

// Steps by index up to counts taken beforehand. An action added by a call-back lands behind those
// counts, and one that was removed shows up as an empty slot.
void ActionManager::update(float dt) {
    updating_ = true;
    // Entries and actions added while stepping wait for the next frame.
    size_t entryCount = entries_.size();
    for (size_t e = 0; e < entryCount; ++e) {
        Node* target = entries_[e].target;
        if (!target || !target->isRunning()) continue;
        // A call-back may take the node out of the scene, which frees it: keep it
        // until its actions have finished this step (a sequence goes on stepping).
        target->retain();
        size_t actionCount = entries_[e].actions.size();
        for (size_t a = 0; a < actionCount; ++a) {
            Action* action = entries_[e].actions[a];
            if (!action) continue;
            action->retain();  // a call-back may stop it while it runs
            action->step(dt);
            // entries_ may have grown: index again rather than keep a reference.
            Action*& slot = entries_[e].actions[a];
            // If a call-back removed the action, the slot is already empty and the manager's
            // reference is gone. Without this test it would be released twice. The release further
            // down belongs to the retain made just before the step.
            if (slot == action && action->isDone()) {
                slot = nullptr;
                holes_ = true;
                action->release();
            }
            action->release();
            if (!entries_[e].target) break;
        }
        target->release();
    }
    updating_ = false;
    compact();
}

// Drops the empty slots first, then the entries left with no actions. A node whose entry goes is
// put at the end of the stepping order when it next gets an action.
void ActionManager::compact() {
    if (!holes_) return;
    holes_ = false;
    for (Entry& entry : entries_)
        entry.actions.erase(std::remove(entry.actions.begin(), entry.actions.end(), nullptr), entry.actions.end());
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& entry) { return entry.actions.empty(); }),
                   entries_.end());
}

void ActionManager::removeAllActions() {
    std::vector<Action*> all;
    for (Entry& entry : entries_)
        for (Action* action : entry.actions)
            if (action) all.push_back(action);
    // The lists are emptied before the releases, so a destructor that reaches the manager finds
    // nothing in it. Unlike the other removals, this one does not call stop().
    entries_.clear();
    holes_ = false;
    for (Action* action : all) action->release();
}

} // namespace eng
