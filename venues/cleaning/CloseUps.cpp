/*
 * Routes a room's touches through a table of close-up views. A finger-down walks the step list,
 * trying doors and pick functions in turn, while a move or a lift goes to the first view that
 * holds the current code. Whether a door may open is read from node tags at each tap, so the table
 * itself stores no progress.
 */
#include "venues/cleaning/CloseUps.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "venues/cleaning/RoomSteps.h"

namespace {
bool holdsCode(const CloseUpView& view, int code) {
    for (int held : view.holds)
        if (held == code) return true;
    return false;
}

// Each view numbers its tools' codes in its own header, so a new view can take a
// number another already holds: a programming slip, said as the table is made.
// The earlier view keeps the code (it gets every move and lift under it).
void sayCodesHeldTwice(const std::vector<CloseUpView>& views) {
    for (size_t i = 0; i < views.size(); ++i)
        for (size_t j = i + 1; j < views.size(); ++j)
            for (int code : views[j].holds)
                if (holdsCode(views[i], code))
                    eng::logPrint(eng::LogPriority::Error, "CloseUps",
                                  "close-ups %s and %s both hold code %d; the %s keeps it", views[i].name.c_str(),
                                  views[j].name.c_str(), code, views[i].name.c_str());
}
} // namespace

CloseUps::CloseUps(std::function<bool()> firstGate, std::vector<CloseUpView> views, std::vector<PressStep> order)
    : firstGate_(std::move(firstGate)), views_(std::move(views)), order_(std::move(order)) {
    // Reads views_, because the parameter has been moved from by now.
    sayCodesHeldTwice(views_);
    // A given order replaces the default whole. For two views the default is door 0, tools 0, door
    // 1, tools 1; it has no LateTools or RoomTools step, so pickLate and the roomTools callback
    // run only from a written order.
    if (!order_.empty()) return;
    for (size_t i = 0; i < views_.size(); ++i) {
        order_.push_back({PressStep::Door, i});
        order_.push_back({PressStep::Tools, i});
    }
}

bool CloseUps::mayOpen(size_t i) const {
    if (i >= views_.size()) return false;
    for (const eng::Node* shut : views_[i].shutBy)
        if (shut->getTag() == 1) return false;
    if (i == 0) return !firstGate_ || firstGate_();
    // A view without leadsOn keeps the next view's door shut.
    const eng::Node* before = views_[i - 1].leadsOn;
    return before && before->getTag() == 1;
}

void CloseUps::press(eng::Vec2 at, const std::function<void(eng::Vec2)>& roomTools) const {
    // A hit does not end the walk: after a door opens, the remaining steps are still tried with
    // the same point.
    for (const PressStep& step : order_) {
        if (step.what == PressStep::RoomTools) {
            if (roomTools) roomTools(at);
            continue;
        }
        if (step.view >= views_.size()) continue;
        const CloseUpView& view = views_[step.view];
        switch (step.what) {
        case PressStep::Door: tap(step.view, at); break;
        case PressStep::Tools:
            if (view.pick) view.pick(at);
            break;
        case PressStep::LateTools:
            if (view.pickLate) view.pickLate(at);
            break;
        case PressStep::RoomTools: break;
        }
    }
}

bool CloseUps::drag(int code, eng::Vec2 at) const {
    for (const CloseUpView& view : views_) {
        if (!holdsCode(view, code)) continue;
        if (view.drag) view.drag(code, at);
        // True even when the view has no drag function: the code is claimed, and later views are
        // not asked.
        return true;
    }
    return false;
}

bool CloseUps::lift(int code) const {
    for (const CloseUpView& view : views_) {
        if (!holdsCode(view, code)) continue;
        if (view.lift) view.lift(code);
        return true;
    }
    return false;
}

bool CloseUps::tap(size_t i, eng::Vec2 at) const {
    if (i >= views_.size()) return false;
    return roomsteps::openTapped({views_[i].fixture, [this, i] { return mayOpen(i); }, views_[i].open}, at);
}
