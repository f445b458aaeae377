/*
 * Plays the part of the mobile host on a desktop: calls the game makes by method name open a modal
 * dialog or show a toast, and some answers go back to the game through callNative. The constructor
 * registers the handlers and the destructor takes them out again. In between, update runs the
 * banner and toast clocks, touch and backKey feed the open dialog, and draw paints banner, dialog
 * and toast in that order. They share the dialog state, which open fills and close empties. All
 * boxes are in 1024 x 768 design units with y counted up.
 */
#include "host/DesktopHost.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"
#include "host/InProcessHost.h"

namespace host {

namespace {

constexpr const char* kTag = "host";
constexpr const char* kFont = "Marker Felt.ttf";
constexpr float kDesignWidth = 1024, kDesignHeight = 768;

constexpr eng::Color4B kShade{0, 0, 0, 140};
constexpr eng::Color4B kCard{250, 248, 240, 255};
constexpr eng::Color4B kCardEdge{60, 90, 160, 255};
constexpr eng::Color4B kInk{40, 40, 60, 255};
constexpr eng::Color4B kButton{70, 150, 230, 255};
constexpr eng::Color4B kButtonPressed{40, 100, 180, 255};
constexpr eng::Color4B kWhiteInk{255, 255, 255, 255};
constexpr eng::Color4B kBanner{30, 30, 36, 255};
constexpr eng::Color4B kAdMark{255, 200, 0, 255};

// The host's methods that only open a page elsewhere: a toast names the action.
struct ToastMethod {
    const char* method;
    const char* text;
};
constexpr ToastMethod kToastMethods[] = {
    {"moreGames", "More games"},          {"MORE_GAME_BUTTON", "More games"}, {"shareApp", "Share"},
    {"rateUs", "Rate us"},                {"game1_link", "More games: game 1"},
    {"game2_link", "More games: game 2"}, {"game3_link", "More games: game 3"},
    {"game4_link", "More games: game 4"}, {"game5_link", "More games: game 5"},
};

} // namespace

// Any style but Phone gets factor 1, which update() takes as no banner to report. Each hooked name
// is also kept in hooked_, so that the destructor can unhook exactly these methods.
DesktopHost::DesktopHost(InProcessHost& host, Style style, float bannerFactor)
    : host_(host), bannerFactor_(style == Style::Phone ? bannerFactor : 1.0f) {
    auto hook = [this](const char* method, std::function<void()> handler) {
        host_.setHandler(method, std::move(handler));
        hooked_.emplace_back(method);
    };
    hook("keybackNativeAdDialog", [this] { open(Dialog::Back); });
    hook("extiDialog", [this] { open(Dialog::Exit); });
    // Until the ad network answers, the host knows no banner size.
    host_.setScaleLevel(1.0f);
    // The Family style stops here with the back and exit dialogs alone: no rating dialog,
    // full-screen ad or toasts.
    if (style == Style::Family) return;
    hook("RateUS_PopUp", [this] { open(Dialog::Rate); });
    hook("showFullAd", [this] { open(Dialog::FullAd); });
    for (const ToastMethod& t : kToastMethods) {
        std::string text = t.text;
        hook(t.method, [this, text] { showToast(text); });
    }
}

DesktopHost::~DesktopHost() {
    // The handlers capture this, so one left behind would call into a destroyed object. The
    // InProcessHost is held by reference and must outlive this one.
    for (const std::string& method : hooked_) host_.setHandler(method, nullptr);
}

void DesktopHost::update(float dt) {
    elapsed_ += dt;
    // Reports the factor once, when the delay has passed; draw() waits for the same flag before it
    // shows the strip.
    if (!bannerReported_ && bannerFactor_ != 1.0f && elapsed_ >= kBannerDelay) {
        bannerReported_ = true;
        host_.setScaleLevel(bannerFactor_);
        eng::logPrint(eng::LogPriority::Info, kTag, "banner loaded: factor %g", double(bannerFactor_));
    }
    if (toastLeft_ > 0) {
        toastLeft_ -= dt;
        if (toastLeft_ <= 0) toast_.clear();
    }
}

// A new toast replaces the one on show and starts the time afresh; nothing is queued.
void DesktopHost::showToast(const std::string& text) {
    toast_ = text;
    toastLeft_ = kToastTime;
    eng::logPrint(eng::LogPriority::Info, kTag, "toast: %s", text.c_str());
}

// Opening over another dialog replaces it without running any of its answers. The buttons are
// cleared first because the new ones are appended.
void DesktopHost::open(Dialog dialog) {
    buttons_.clear();
    pressed_ = -1;
    dialog_ = dialog;
    const float buttonW = 150, buttonH = 60;
    if (dialog == Dialog::FullAd) {
        card_ = eng::Rect(40, 40, kDesignWidth - 80, kDesignHeight - 80);
        title_ = "Advertisement (placeholder)";
        // The offsets are the button's size plus a margin of 20: the card ends at (984, 728), so
        // Close spans x 814 to 964 and y 648 to 708.
        buttons_.push_back({"Close", eng::Rect(card_.getMaxX() - 170, card_.getMaxY() - 80, buttonW, buttonH),
                            [this] { close(); }});
    } else {
        card_ = eng::Rect(kDesignWidth / 2 - 240, kDesignHeight / 2 - 130, 480, 260);
        float y = card_.getMinY() + 30;
        // The pair stands 20 to each side of the card's middle: with the middle at 512, left spans
        // 342 to 492 and right 532 to 682.
        eng::Rect left(card_.getMidX() - 20 - buttonW, y, buttonW, buttonH);
        eng::Rect right(card_.getMidX() + 20, y, buttonW, buttonH);
        auto no = [this] { close(); };
        switch (dialog) {
        case Dialog::Back:
            title_ = "Leave this screen?";
            buttons_.push_back({"Yes", left, [this] {
                                    // Closing comes before the call, so a dialog that the game
                                    // opens in reply is not closed again. It also destroys this
                                    // stored handler, which is why touch() has to run a copy.
                                    close();
                                    if (!host_.callNative("KeybackCalled"))
                                        eng::logPrint(eng::LogPriority::Warn, kTag, "the game has no KeybackCalled");
                                }});
            buttons_.push_back({"No", right, no});
            break;
        case Dialog::Exit:
            title_ = "Quit the game?";
            buttons_.push_back({"Yes", left, [this] {
                                    close();
                                    eng::Director::getInstance()->end();
                                }});
            buttons_.push_back({"No", right, no});
            break;
        case Dialog::Rate:
            title_ = "Do you like the game?";
            buttons_.push_back({"Rate", left, [this] {
                                    close();
                                    showToast("Thank you for rating!");
                                    if (!host_.callNative("AppRated"))
                                        eng::logPrint(eng::LogPriority::Warn, kTag, "the game has no AppRated");
                                }});
            buttons_.push_back({"Later", right, no});
            break;
        default: break;
        }
    }
    eng::logPrint(eng::LogPriority::Info, kTag, "dialog: %s", title_.c_str());
}

void DesktopHost::close() {
    if (dialog_ != Dialog::None) eng::logPrint(eng::LogPriority::Info, kTag, "dialog closed");
    dialog_ = Dialog::None;
    buttons_.clear();
    pressed_ = -1;
}

eng::Rect DesktopHost::buttonBox(const std::string& text) const {
    for (const Button& b : buttons_)
        if (b.text == text) return b.box;
    return eng::Rect();
}

// Returns true when the dialog has used the touch. The point must be in the same design units as
// the button boxes.
bool DesktopHost::touch(eng::InputEvent::Type phase, int id, eng::Vec2 at) {
    using Type = eng::InputEvent::Type;
    if (phase == Type::TouchBegan) {
        if (!isModal()) return false;
        heldTouch_ = id;
        pressed_ = -1;
        for (size_t i = 0; i < buttons_.size(); ++i)
            if (buttons_[i].box.containsPoint(at)) pressed_ = int(i);
        return true;
    }
    // Later phases are matched by touch id and not by isModal(), so a touch the dialog took is
    // still consumed if the dialog closes before the finger lifts.
    if (id != heldTouch_) return false;
    if (phase == Type::TouchMoved) return true;
    heldTouch_ = -1;
    int pressed = pressed_;
    pressed_ = -1;
    // A button acts when the finger is lifted on the button it went down on.
    if (phase == Type::TouchEnded && pressed >= 0 && size_t(pressed) < buttons_.size() &&
        buttons_[size_t(pressed)].box.containsPoint(at)) {
        std::function<void()> press = buttons_[size_t(pressed)].press;  // a copy: it may close the dialog
        press();
    }
    return true;
}

// Runs no button handler, so the game gets no answer. False means no dialog was open and the key
// was not used.
bool DesktopHost::backKey() {
    if (!isModal()) return false;
    // The back key answers no (and closes the ad).
    close();
    return true;
}

void DesktopHost::drawText(eng::Renderer& renderer, const std::string& text, float size, eng::Vec2 centre,
                           eng::Color4B color) {
    eng::Texture2D* texture = eng::textPicture(text, kFont, size);
    if (!texture) return;
    eng::Size box = texture->getContentSize();
    // Moves the picture's lower left corner half its size away from the centre: a 200 x 40 text
    // centred at (512, 142) starts at (412, 122).
    renderer.drawTexture(texture, eng::Rect(0, 0, box.width, box.height), box,
                         eng::Affine{1, 0, 0, 1, centre.x - box.width / 2, centre.y - box.height / 2}, color,
                         false);
}

void DesktopHost::draw(eng::Renderer& renderer) {
    const eng::Affine none = eng::Affine::identity();
    // A factor of 0.9 gives a strip 76.8 high with text of size 38.4. A factor of 1 or more leaves
    // no room to fill.
    if (bannerReported_ && bannerFactor_ < 1.0f) {
        // The room the game's layer left free at the bottom.
        float h = (1.0f - bannerFactor_) * kDesignHeight;
        renderer.fillRect(eng::Rect(0, 0, kDesignWidth, h), none, kBanner);
        drawText(renderer, "Banner ad (placeholder)", std::clamp(h * 0.5f, 10.0f, 40.0f),
                 eng::Vec2(kDesignWidth / 2, h / 2), kAdMark);
    }
    if (isModal()) {
        renderer.fillRect(eng::Rect(0, 0, kDesignWidth, kDesignHeight), none, kShade);
        // The edge is a box 6 larger on each side, painted first so that the card covers all but
        // its rim.
        renderer.fillRect(eng::Rect(card_.getMinX() - 6, card_.getMinY() - 6, card_.size.width + 12,
                                    card_.size.height + 12),
                          none, kCardEdge);
        renderer.fillRect(card_, none, kCard);
        if (dialog_ == Dialog::FullAd) {
            // Leaves the card's top 120 units free for the title and the Close button: the area
            // ends at y 608, the card at 728.
            renderer.fillRect(eng::Rect(card_.getMinX() + 20, card_.getMinY() + 20, card_.size.width - 40,
                                        card_.size.height - 140),
                              none, kAdMark);
            drawText(renderer, "AD", 160, eng::Vec2(card_.getMidX(), card_.getMidY() - 40), kInk);
            drawText(renderer, title_, 40, eng::Vec2(card_.getMinX() + 300, card_.getMaxY() - 50), kInk);
        } else {
            drawText(renderer, title_, 44, eng::Vec2(card_.getMidX(), card_.getMaxY() - 80), kInk);
        }
        for (size_t i = 0; i < buttons_.size(); ++i) {
            const Button& b = buttons_[i];
            // The pressed colour stays while the finger is held, even when it slides off the
            // button, because moves leave pressed_ alone.
            renderer.fillRect(b.box, none, int(i) == pressed_ ? kButtonPressed : kButton);
            drawText(renderer, b.text, 36, eng::Vec2(b.box.getMidX(), b.box.getMidY()), kWhiteInk);
        }
    }
    if (!toast_.empty()) {
        // With 0.15 s left alpha is 0.5, giving the box an opacity of 100 and the text 127; above
        // 0.3 s the clamp holds them at 200 and 255.
        float alpha = std::clamp(toastLeft_ / 0.3f, 0.0f, 1.0f);  // fades out over its last moment
        auto a = uint8_t(alpha * 200);
        renderer.fillRect(eng::Rect(kDesignWidth / 2 - 220, 110, 440, 64), none, eng::Color4B{0, 0, 0, a});
        drawText(renderer, toast_, 34, eng::Vec2(kDesignWidth / 2, 142),
                 eng::Color4B{255, 255, 255, uint8_t(alpha * 255)});
    }
}

} // namespace host
