#pragma once
// The host activity as the desktop window shows it, drawn over the game. The
// game never draws these; it only calls the host's methods.
//
// Two styles. The family host (the window's default) is a desktop without an
// ad network or a store page: it shows the back-key and exit dialogs and
// nothing else; every other method is answered and does nothing, and it
// reports no banner. The phone host shows what the activity shows on a phone:
// besides the two dialogs the rating prompt, a stand-in for the full-screen
// ad, the banner strip and short toasts for the store and share actions.
//
// A dialog is modal: it takes every touch and the back key (which answers no).
// The banner factor is reported a moment after start, as a phone's ad network
// answers late; a factor of 1 means no banner and is never reported.

#include <functional>
#include <string>
#include <vector>

#include "engine/backend/DesktopOverlay.h"
#include "engine/math/Geometry.h"

namespace host {

class InProcessHost;

class DesktopHost final : public eng::DesktopOverlay {
public:
    enum class Style { Family, Phone };
    // Hooks itself into the host's method calls; `host` must outlive it. The
    // banner factor is the phone host's; the family host has no banner.
    DesktopHost(InProcessHost& host, Style style, float bannerFactor = 1.0f);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    void update(float dt) override;
    void draw(eng::Renderer& renderer) override;
    bool isModal() const override { return dialog_ != Dialog::None; }
    bool touch(eng::InputEvent::Type phase, int id, eng::Vec2 scenePoint) override;
    bool backKey() override;

    // What is on screen, for tests.
    enum class Dialog { None, Back, Exit, Rate, FullAd };
    Dialog dialog() const { return dialog_; }
    const std::string& toast() const { return toast_; }
    bool bannerShown() const { return bannerReported_; }

    // A button of the open dialog by its text ("Yes", "No", "Rate", "Later", "Close"):
    // its box in design coordinates, or an empty rect.
    eng::Rect buttonBox(const std::string& text) const;

    // Seconds after start at which the banner factor is reported.
    static constexpr float kBannerDelay = 1.0f;
    // Seconds a toast stays up.
    static constexpr float kToastTime = 2.0f;

private:
    struct Button {
        std::string text;
        eng::Rect box;
        std::function<void()> press;
    };
    void open(Dialog dialog);
    void close();
    void showToast(const std::string& text);
    void drawText(eng::Renderer& renderer, const std::string& text, float size, eng::Vec2 centre,
                  eng::Color4B color);

    InProcessHost& host_;
    float bannerFactor_;
    float elapsed_ = 0;
    bool bannerReported_ = false;
    Dialog dialog_ = Dialog::None;
    std::string title_;
    eng::Rect card_;
    std::vector<Button> buttons_;
    int pressed_ = -1;       // the button under the finger that went down on it
    int heldTouch_ = -1;     // the touch this overlay holds
    std::string toast_;
    float toastLeft_ = 0;
    std::vector<std::string> hooked_;
};

} // namespace host
