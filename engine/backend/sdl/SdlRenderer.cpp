#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/backend/sdl/WindowFrame.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <limits>
#include <memory>
#include <utility>

#include "engine/draw/PixelRounding.h"
#include "engine/draw/SoftwareBlend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/PictureDecoder.h"
#include "engine/backend/sdl/TextTexture.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// Serials of the renderers alive now: a texture made by a renderer that is gone
// went with it (SDL frees a renderer's textures) and must not be freed again.
std::set<unsigned>& liveRenderers() {
    static std::set<unsigned>* live = new std::set<unsigned>();
    return *live;
}
unsigned nextSerial() {
    static unsigned serial = 0;
    return ++serial;
}

} // namespace

// What a texture keeps of this renderer (declared in the header, as SdlRenderer
// remembers the last one it found).
// One way of drawing a picture: the part of it, the size it is drawn at, and
// its look (packedLook; 0 where no look is applied to the pixels).
struct DrawnAs {
    SDL_Rect from{};
    int w = 0, h = 0;
    Uint32 look = 0;
    bool operator==(const DrawnAs& o) const {
        return w == o.w && h == o.h && look == o.look && from.x == o.from.x && from.y == o.from.y &&
               from.w == o.from.w && from.h == o.from.h;
    }
};

struct SdlTextureData final : Texture2D::BackendData {
    unsigned serial = 0;
    SDL_Texture* texture = nullptr;  // nullptr: the picture could not be decoded
    int width = 0, height = 0;
    bool opaque = false;  // every pixel fully covers what is below
    // Software drawing only: the part last drawn blended at another size or in
    // another look, stretched to that size and with that look applied to its
    // pixels once (see preparedCopy), and how.
    SDL_Texture* prepared = nullptr;
    DrawnAs preparedAs;
    // How it was last drawn blended, and in which frame: a copy is prepared only
    // once the same drawing comes again in the next frame (or the same one);
    // until then it is stretched as it is drawn.
    DrawnAs askedAs;
    unsigned askedFrame = 0;
    // Software drawing only: the pixels of `texture` and `prepared` (SDL's software
    // textures keep theirs in memory for their whole life), for drawing straight
    // from; empty where they cannot be read so.
    softblend::Pixels pixels, preparedPixels;
    // Software drawing only: the decoder of a picture not yet all in (its rows
    // come over several frames); the texture is not drawn until it is done.
    std::unique_ptr<PictureDecoder> pending;
    ~SdlTextureData() override {
        if (!liveRenderers().count(serial)) return;
        if (texture) SDL_DestroyTexture(texture);
        if (prepared) SDL_DestroyTexture(prepared);
    }
};

namespace {

// The pixels of a streaming ARGB8888 texture of SDL's software renderer, read
// once: they stay where they are for the texture's life. Empty for any other.
softblend::Pixels readablePixels(SDL_Texture* texture) {
    Uint32 format = 0;
    int access = 0, w = 0, h = 0;
    void* memory = nullptr;
    int pitch = 0;
    if (!texture || SDL_QueryTexture(texture, &format, &access, &w, &h) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_LockTexture(texture, nullptr, &memory, &pitch) != 0)
        return {};
    SDL_UnlockTexture(texture);
    return softblend::Pixels{static_cast<uint32_t*>(memory), pitch, w, h};
}

Uint32 packedLook(Color4B c) { return Uint32(c.a) << 24 | Uint32(c.r) << 16 | Uint32(c.g) << 8 | Uint32(c.b); }

// SDL's software renderer blends a stretched picture, or one drawn with a
// tint or an opacity below full, through its general per-pixel path, several
// times slower than blending plain pixels unstretched (a dimming picture over
// the whole screen cost 9 ms a frame). This stretches the part once and
// applies the look to its pixels, keeping the result while the same part is
// drawn at the same size in the same look (a picture in a shrunk layer, a
// veil at its resting opacity); a new size or look refills it. nullptr when
// the picture's pixels cannot be read (textures that are not streaming; a
// software texture's lock shows its own pixels).
// Whether the prepared copy kept is the one this drawing needs (a picture
// whose pixels have no alpha keeps only its stretch: look 0).
bool preparedIsCurrent(const SdlTextureData& data, const SDL_Rect& src, int w, int h, Color4B look) {
    return data.prepared && data.preparedAs == DrawnAs{src, w, h, data.pixels.data ? packedLook(look) : 0};
}

// Whether this drawing is the one asked for last frame (or earlier in this one),
// noting it for the next.
bool drawingSettled(SdlTextureData& data, const SDL_Rect& src, int w, int h, Color4B look, unsigned frame) {
    const DrawnAs now{src, w, h, packedLook(look)};
    const bool same = data.askedAs == now && data.askedFrame + 1 >= frame;
    data.askedAs = now;
    data.askedFrame = frame;
    return same;
}

SDL_Texture* preparedCopy(SDL_Renderer* renderer, SdlTextureData& data, const SDL_Rect& src, int w, int h,
                          Color4B look, bool& lookApplied) {
    Uint32 format = 0;
    int access = 0, texW = 0, texH = 0;
    if (SDL_QueryTexture(data.texture, &format, &access, &texW, &texH) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
        SDL_BYTESPERPIXEL(format) != 4)
        return nullptr;
    // Only pixels with their own alpha can take an opacity; others (opaque
    // pictures in the output's layout) are only stretched, and keep the look.
    lookApplied = format == SDL_PIXELFORMAT_ARGB8888;
    if (!lookApplied && src.w == w && src.h == h) return nullptr;
    const Uint32 packed = lookApplied ? packedLook(look) : 0;
    if (preparedIsCurrent(data, src, w, h, look)) return data.prepared;
    const bool sameSize = data.prepared && data.preparedAs.w == w && data.preparedAs.h == h;
    SDL_Texture* out = sameSize ? data.prepared : SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!out) return nullptr;
    if (!sameSize && data.prepared) SDL_DestroyTexture(data.prepared);
    data.prepared = nullptr;
    void *from = nullptr, *to = nullptr;
    int fromPitch = 0, toPitch = 0;
    bool done = false;
    if (SDL_LockTexture(data.texture, nullptr, &from, &fromPitch) == 0) {
        if (SDL_LockTexture(out, nullptr, &to, &toPitch) == 0) {
            SDL_Surface* a = SDL_CreateRGBSurfaceWithFormatFrom(from, texW, texH, 32, fromPitch, format);
            SDL_Surface* b = SDL_CreateRGBSurfaceWithFormatFrom(to, w, h, 32, toPitch, format);
            SDL_Rect whole{0, 0, w, h};
            done = a && b && SDL_SoftStretch(a, &src, b, &whole) == 0;
            if (done && lookApplied) softblend::applyLook({static_cast<uint32_t*>(to), toPitch, w, h}, look);
            if (a) SDL_FreeSurface(a);
            if (b) SDL_FreeSurface(b);
            SDL_UnlockTexture(out);
        }
        SDL_UnlockTexture(data.texture);
    }
    if (!done) {
        SDL_DestroyTexture(out);
        return nullptr;
    }
    data.prepared = out;
    data.preparedPixels = readablePixels(out);
    data.preparedAs = DrawnAs{src, w, h, packed};
    return out;
}

SDL_Texture* makeChecker(SDL_Renderer* renderer) {
    constexpr int n = kPlaceholderSize, cell = 8;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    for (int y = 0; y < n; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < n; ++x) row[x] = ((x / cell + y / cell) % 2) ? 0xFFFF00FFu : 0xFFFFFFFFu;
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
    SDL_FreeSurface(s);
    return t;
}

SDL_BlendMode sdlBlend(BlendMode mode) { return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND; }

// The tint, opacity and blending a texture is copied with next.
void setTextureLook(SDL_Texture* texture, Color4B color, SDL_BlendMode blend) {
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_SetTextureBlendMode(texture, blend);
}

// The decoded pixels in the layout that SDL's blitters copy fastest onto an
// output of `outputFormat`: a picture with see-through pixels in ARGB8888
// (blending pixels in another order, such as PNG's RGBA, takes SDL's slower
// general path), an opaque one (a photo, or a PNG whose alpha is all 255) in
// the output's own layout, so that even stretched it is a plain copy. nullptr
// when `pixels` can be used as it is (or cannot be converted).
SDL_Surface* inDrawingLayout(SDL_Surface* pixels, Uint32 outputFormat, bool& opaque) {
    bool seeThrough = SDL_ISPIXELFORMAT_ALPHA(pixels->format->format) || SDL_HasColorKey(pixels) ||
                      (pixels->format->palette && pixels->format->palette->ncolors > 0);
    auto convert = [](SDL_Surface* from, Uint32 format) {
        return from->format->format == format ? nullptr : SDL_ConvertSurfaceFormat(from, format, 0);
    };
    if (!seeThrough) {
        opaque = true;
        return convert(pixels, outputFormat);
    }
    SDL_Surface* argb = convert(pixels, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* check = argb ? argb : pixels;
    if (check->format->format != SDL_PIXELFORMAT_ARGB8888 || SDL_MUSTLOCK(check)) return argb;  // left to SDL
    opaque = pixelsOpaque(check->pixels, check->w, check->h, check->pitch);
    if (!opaque || outputFormat == SDL_PIXELFORMAT_ARGB8888) return argb;
    SDL_Surface* own = convert(check, outputFormat);
    if (!own) return argb;
    if (argb) SDL_FreeSurface(argb);
    return own;
}

// For SDL's software renderer, whose textures are plain pixels in memory: a
// texture made in the drawing layout and filled by converting the decoded
// pixels straight into it, which spares the copy and the second picture that
// converting first and uploading after would cost. nullptr when the pixels are
// of a kind SDL cannot convert this way (a palette, a colour key).
SDL_Texture* convertedStraightIn(SDL_Renderer* renderer, SDL_Surface* pixels, Uint32 outputFormat, bool& opaque) {
    if (pixels->format->palette || SDL_HasColorKey(pixels) || SDL_MUSTLOCK(pixels)) return nullptr;
    bool seeThrough = SDL_ISPIXELFORMAT_ALPHA(pixels->format->format);
    Uint32 format = seeThrough ? Uint32(SDL_PIXELFORMAT_ARGB8888) : outputFormat;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
    if (!texture) return nullptr;
    void* memory = nullptr;
    int pitch = 0;
    bool filled = SDL_LockTexture(texture, nullptr, &memory, &pitch) == 0;
    if (filled) {
        filled = SDL_ConvertPixels(pixels->w, pixels->h, pixels->format->format, pixels->pixels, pixels->pitch,
                                   format, memory, pitch) == 0;
        opaque = !seeThrough;
        if (filled && seeThrough) opaque = pixelsOpaque(memory, pixels->w, pixels->h, pitch);
        SDL_UnlockTexture(texture);
    }
    if (!filled) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

// A picture file decoded straight into its texture: in SDL's software
// renderer, whose textures are plain pixels in memory, into the locked
// streaming texture; elsewhere into one buffer uploaded once. See-through
// pictures are kept as ARGB8888, opaque ones (photos, PNGs without alpha) in
// the output's layout (see inDrawingLayout). nullptr when the file does not
// decode (`undecodable`) or no texture can be made.
// Decodes more of the picture into its streaming texture, for about `milliseconds`.
bool decodeMoreInto(SDL_Texture* texture, PictureDecoder& decoder, double milliseconds, bool& opaque) {
    void* memory = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture, nullptr, &memory, &pitch) != 0) return false;
    bool ok = decoder.decodeSome(memory, pitch, milliseconds, &opaque);
    SDL_UnlockTexture(texture);
    return ok;
}

SDL_Texture* decodedStraightIn(SDL_Renderer* renderer, PictureDecoder& decoder, Uint32 outputFormat,
                               bool streaming, double milliseconds, bool& opaque, bool& undecodable) {
    const int w = decoder.width(), h = decoder.height();
    Uint32 format = decoder.maySeeThrough() ? Uint32(SDL_PIXELFORMAT_ARGB8888) : outputFormat;
    if (streaming) {
        // In software the texture is plain memory: a large picture may come in over
        // several frames (the decoder is kept until it is finished).
        const auto start = std::chrono::steady_clock::now();
        SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!texture) return nullptr;
        // Making a large texture (SDL clears it) takes part of the time too.
        double made = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        undecodable = !decodeMoreInto(texture, decoder, std::max(0.0, milliseconds - made), opaque);
        if (undecodable) {
            SDL_DestroyTexture(texture);
            return nullptr;
        }
        return texture;
    }
    const int pitch = w * 4;
    auto pixels = std::make_unique_for_overwrite<Uint32[]>(size_t(w) * size_t(h));
    undecodable = !decoder.decodeInto(pixels.get(), pitch, &opaque);
    if (undecodable) return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture && SDL_UpdateTexture(texture, nullptr, pixels.get(), pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return texture;
}

// The layout of the renderer's output: its window's, else (a software surface) ARGB8888;
// a layout other than the two common 32-bit ones is left to SDL as RGB888.
Uint32 outputLayout(SDL_Renderer* renderer) {
    SDL_Window* window = renderer ? SDL_RenderGetWindow(renderer) : nullptr;
    Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_ARGB8888);
    return format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888 ? format
                                                                                  : Uint32(SDL_PIXELFORMAT_RGB888);
}

// The output pixels of an axis-aligned box, rounded as every software drawing
// rounds it (PixelRounding.h).
SDL_Rect pixelRect(float minX, float minY, float maxX, float maxY) {
    return sdlRectOf(softblend::roundedBox(minX, minY, maxX, maxY));
}

// SDL's clip rectangle for a clip box; an empty one would mean "no clip" to SDL,
// so it is parked outside the output instead.
void applyClip(SDL_Renderer* renderer, const SDL_Rect& clip) {
    SDL_Rect applied = clip.w > 0 && clip.h > 0 ? clip : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer, &applied);
}

// SDL's software renderer stretches a copy that reaches past the output
// through a scratch picture as large as the whole copy (a map zoomed to twice
// the screen makes one of 2048 x 1536 every frame): such a copy is cut down to
// the part that is seen.
bool cutStretchedCopy(SDL_Rect& src, SDL_Rect& dst, bool mirrorX, bool mirrorY, int outW, int outH) {
    softblend::PixelBox from = boxOf(src), onto = boxOf(dst);
    if (!softblend::cutStretched(from, onto, mirrorX, mirrorY, outW, outH)) return false;
    src = sdlRectOf(from);
    dst = sdlRectOf(onto);
    return true;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Size designSize)
    : renderer_(renderer), serial_(nextSerial()), design_(designSize) {
    liveRenderers().insert(serial_);
    // Pictures will be decoded: the header each one's size was read from is kept for it.
    TextureCache::getInstance().setKeepOpenedDecoders(true);
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0)
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) || std::string(info.name ? info.name : "") == "software";
    if (!(design_.width > 0) || !(design_.height > 0)) design_ = Size(1024, 768);
    updateOutput();
}

SdlRenderer::~SdlRenderer() {
    for (Texture2D* t : ahead_) t->release();
    liveRenderers().erase(serial_);
    if (checker_) SDL_DestroyTexture(checker_);
    if (veil_) SDL_DestroyTexture(veil_);
}

void SdlRenderer::setDesignSize(Size designSize) {
    if (designSize.width > 0 && designSize.height > 0) design_ = designSize;
    updateOutput();
}

void SdlRenderer::setLetterbox(bool on) {
    letterbox_ = on;
    updateOutput();
}

void SdlRenderer::updateOutput() {
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
    frame_ = letterbox_ ? letterboxRect(w, h, design_.width, design_.height) : SDL_Rect{0, 0, w, h};
    w = frame_.w;
    h = frame_.h;
    outW_ = w;
    outH_ = h;
    view_ = Affine{float(w) / design_.width, 0, 0, -float(h) / design_.height, 0, float(h)};
}

void SdlRenderer::beginFrame(Color4B clear) {
    stats_ = Stats();
    updateOutput();
    clips_.clear();
    blend_ = BlendMode::Alpha;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    ++frameNumber_;
    incomplete_ = false;
    decodeSpent_ = 0;
    frameStart_ = std::chrono::steady_clock::now();
    if (letterbox_) beginLetterboxedFrame();
    clear_ = clear;
    clearPending_ = true;
    target_ = directTarget();
    SDL_RenderGetViewport(renderer_, &viewport_);
}

// The viewport also clips: nothing of the scene (tools waiting off-screen) spills onto a bar.
void SdlRenderer::beginLetterboxedFrame() {
    SDL_RenderSetViewport(renderer_, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (frame_.x > 0 || frame_.y > 0 || frame_.w < w || frame_.h < h) {
        SDL_SetRenderDrawColor(renderer_, kLetterboxBars.r, kLetterboxBars.g, kLetterboxBars.b, kLetterboxBars.a);
        SDL_RenderClear(renderer_);
        sdlQueued_ = true;
    }
    SDL_RenderSetViewport(renderer_, &frame_);
}

void SdlRenderer::clearNow() {
    if (!clearPending_) return;
    clearPending_ = false;
    if (target_) {
        // The picture's whole viewport (the bars, if any, are cleared apart).
        directFill(SDL_Rect{0, 0, viewport_.w, viewport_.h}, clear_);
        return;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    sdlQueued_ = true;
    if (!letterbox_) {
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_Rect all{0, 0, frame_.w, frame_.h};  // the picture only: the bars keep their colour
    SDL_RenderFillRect(renderer_, &all);
}

void SdlRenderer::clearUnlessCovered(const SDL_Rect& dst, bool opaque) {
    bool covers = dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= outW_ && dst.y + dst.h >= outH_;
    if (opaque && covers && clips_.empty()) clearPending_ = false;
    clearNow();
}

void SdlRenderer::endFrame() {
    if (!holdingBack()) clearNow();
    // Read-backs (shots, tests) see the whole output again.
    if (letterbox_) SDL_RenderSetViewport(renderer_, nullptr);
    if (present_ && !incomplete_) SDL_RenderPresent(renderer_);
    else SDL_RenderFlush(renderer_);
    sdlQueued_ = false;
    decodeAhead();
}

double SdlRenderer::firstStepMs(const Texture2D& texture, const PictureDecoder* decoder, bool fresh) const {
    double ms = decoder ? decoder->nextStepMs() : 0;
    // In software a new texture is plain memory that SDL clears (kMakingMsPerPixel).
    if (fresh && software_) ms += double(texture.getPixelsWide()) * double(texture.getPixelsHigh()) * kMakingMsPerPixel;
    return ms;
}

void SdlRenderer::decodeAhead() {
    if (!software_ || !(decodeBudgetMs_ > 0)) return;
    for (Texture2D* t : TextureCache::getInstance().takeAddedUndecoded()) {
        t->retain();
        ahead_.push_back(t);
    }
    // Only after a frame that is shown and was quick; never past the budget.
    if (incomplete_ || ahead_.empty() || msIntoFrame() >= decodeBudgetMs_ * kAheadShare) return;
    while (!ahead_.empty()) {
        // The newest first: those of the scene now running.
        Texture2D* texture = ahead_.back();
        auto* data = dynamic_cast<SdlTextureData*>(texture->getBackendData());
        const bool begun = data && data->serial == serial_;
        const PictureDecoder* decoder = begun ? data->pending.get() : texture->openedDecoder();
        const double step = decoder ? firstStepMs(*texture, decoder, !begun) : 0;
        // Decoded already (drawn since), given up by everyone else, or too large
        // for a quick frame's time: it is decoded when first drawn, if ever.
        if (!decoder || texture->getReferenceCount() == 1 || step >= decodeBudgetMs_ * (1 - kAheadShare)) {
            ahead_.pop_back();
            texture->release();
            continue;
        }
        if (msIntoFrame() + step >= decodeBudgetMs_) return;
        int w = 0, h = 0;
        textureFor(texture, w, h);
        incomplete_ = false;  // the frame was shown before: a picture coming in counts from the next one
        if (data = dynamic_cast<SdlTextureData*>(texture->getBackendData()); data && data->pending) return;
    }
}

double SdlRenderer::msIntoFrame() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - frameStart_).count();
}

double SdlRenderer::decodeTimeLeft() const {
    // The first picture of a frame gets a quarter of a millisecond past its first
    // step even late in the frame, so that a large one always gets on (a small
    // one is done in that time); a later one no more than the budget leaves (it
    // was begun because its first step fits, and goes on by a few rows at least).
    if (!(decodeBudgetMs_ > 0)) return std::numeric_limits<double>::infinity();
    return std::max(stats_.decoded == 0 ? kFirstPictureLeastMs : 0.0, decodeBudgetMs_ - msIntoFrame());
}

bool SdlRenderer::mayDecodeNow(const Texture2D& texture, const PictureDecoder* decoder, bool fresh) const {
    // Pictures made in memory (texts) cost little; a file waits once the frame has
    // had its time, or when the first step of its decoding (a whole PNG's pixel
    // data inflated at once) would take the frame past it. The first one of a
    // frame is always decoded, so that every frame gets on.
    if (!(decodeBudgetMs_ > 0) || texture.getPath().empty() || dynamic_cast<const SurfaceTexture*>(&texture))
        return true;
    return stats_.decoded == 0 || msIntoFrame() + firstStepMs(texture, decoder, fresh) < decodeBudgetMs_;
}

void SdlRenderer::spentDecoding(double ms) {
    decodeSpent_ += ms;
    if (decodeBudgetMs_ > 0 && decodeSpent_ > decodeBudgetMs_ * kShownDecodeShare) incomplete_ = true;
}

void SdlRenderer::setBlendMode(BlendMode mode) { blend_ = mode; }

SDL_Texture* SdlRenderer::textureFor(Texture2D* texture, int& width, int& height, bool* opaque) {
    const softblend::Pixels* readable = nullptr;
    return textureFor(texture, width, height, opaque, readable);
}

SDL_Texture* SdlRenderer::textureFor(Texture2D* texture, int& width, int& height, bool* opaque,
                                     const softblend::Pixels*& readable) {
    readable = nullptr;
    auto useChecker = [&]() {
        if (!checker_) checker_ = makeChecker(renderer_);
        width = height = kPlaceholderSize;
        if (opaque) *opaque = true;
        return checker_;
    };
    if (texture->isPlaceholder()) return useChecker();
    auto* data = dynamic_cast<SdlTextureData*>(texture->getBackendData());
    if ((!data || data->serial != serial_) && !mayDecodeNow(*texture, texture->openedDecoder(), true)) {
        incomplete_ = true;
        return nullptr;
    }
    if (!data || data->serial != serial_) {
        const auto decodeStart = std::chrono::steady_clock::now();
        auto fresh = std::make_unique<SdlTextureData>();
        fresh->serial = serial_;
        Uint32 layout = outputLayout(renderer_);
        bool made = false;  // a texture was asked of SDL (its failure is logged)
        if (auto* inMemory = dynamic_cast<SurfaceTexture*>(texture)) {
            SDL_Surface* pixels = inMemory->getSurface();
            if (pixels) {
                if (software_) fresh->texture = convertedStraightIn(renderer_, pixels, layout, fresh->opaque);
                if (!fresh->texture) {
                    fresh->opaque = false;
                    SDL_Surface* converted = inDrawingLayout(pixels, layout, fresh->opaque);
                    fresh->texture = SDL_CreateTextureFromSurface(renderer_, converted ? converted : pixels);
                    if (converted) SDL_FreeSurface(converted);
                }
                fresh->width = pixels->w;
                fresh->height = pixels->h;
                made = true;
                ++stats_.texts;
            }
        } else if (!texture->getPath().empty()) {
            std::unique_ptr<PictureDecoder> decoder = texture->takeOpenedDecoder();
            if (!decoder) decoder = std::make_unique<PictureDecoder>(texture->getPath());
            bool undecodable = !decoder->isOpen();
            if (!undecodable)
                fresh->texture = decodedStraightIn(renderer_, *decoder, layout, software_, decodeTimeLeft(),
                                                   fresh->opaque, undecodable);
            if (undecodable) {
                FileUtils::getInstance().reportUndecodable(texture->getFileName(), decoder->error());
            } else {
                fresh->width = decoder->width();
                fresh->height = decoder->height();
                made = true;
                ++stats_.decoded;
                if (fresh->texture && !decoder->finished()) fresh->pending = std::move(decoder);
            }
        }
        if (made && !fresh->texture) {
            logPrint(LogPriority::Warn, kEngineLogTag, "picture %s: cannot make a texture: %s",
                     texture->getFileName().c_str(), SDL_GetError());
            fresh->opaque = false;
        }
        if (software_) fresh->pixels = readablePixels(fresh->texture);
        data = fresh.get();
        texture->setBackendData(std::move(fresh));
        spentDecoding(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - decodeStart).count());
    } else if (data->pending) {
        // A large picture still coming in: more of it, as the frame's budget allows.
        if (!mayDecodeNow(*texture, data->pending.get(), false)) {
            incomplete_ = true;
            return nullptr;
        }
        const auto decodeStart = std::chrono::steady_clock::now();
        const double timeLeft = decodeTimeLeft();
        ++stats_.decoded;
        if (!decodeMoreInto(data->texture, *data->pending, timeLeft, data->opaque)) {
            FileUtils::getInstance().reportUndecodable(texture->getFileName(), data->pending->error());
            SDL_DestroyTexture(data->texture);
            data->texture = nullptr;
            data->pixels = {};
            data->pending.reset();
        } else if (data->pending->finished()) {
            data->pending.reset();
        }
        spentDecoding(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - decodeStart).count());
    }
    if (data->pending) {
        incomplete_ = true;
        return nullptr;
    }
    if (!data->texture) return useChecker();
    width = data->width;
    height = data->height;
    if (opaque) *opaque = data->opaque;
    lastData_ = data;
    readable = &data->pixels;
    return data->texture;
}

bool SdlRenderer::coversNoPixel(const Affine& m, Size size) const {
    const Vec2 corners[4] = {m.apply(Vec2(0, 0)), m.apply(Vec2(size.width, 0)), m.apply(Vec2(size.width, size.height)),
                             m.apply(Vec2(0, size.height))};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    if (outside(minX, minY, maxX, maxY)) return true;
    if (softblend::keepsBoxesUpright(m)) {
        // Drawn as a rectangle, its edges rounded (drawTexture): none at all when they meet.
        const SDL_Rect r = pixelRect(minX, minY, maxX, maxY);
        return r.w <= 0 || r.h <= 0;
    }
    return m.a * m.d - m.b * m.c == 0;  // turned and flattened to a line
}

bool SdlRenderer::outside(float minX, float minY, float maxX, float maxY) const {
    return softblend::besideOutput(minX, minY, maxX, maxY, outW_, outH_);
}

void SdlRenderer::drawQuadGeometry(SDL_Texture* texture, const softblend::Pixels* pixels, const Affine& m, float w, float h, float u0, float v0,
                                   float u1, float v1, Color4B color) {
    // Corners of the frame's quad, counter-clockwise from the bottom left; the
    // picture's top row (v0) belongs at the frame's top edge.
    const Vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v1, v1, v0, v0};
    SDL_Vertex v[4];
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = m.apply(corners[i]);
        v[i].position = SDL_FPoint{p.x, p.y};
        v[i].color = SDL_Color{color.r, color.g, color.b, color.a};
        v[i].tex_coord = SDL_FPoint{us[i], vs[i]};
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    if (outside(minX, minY, maxX, maxY)) {
        ++stats_.culled;
        return;
    }
    static const int indices[6] = {0, 1, 2, 2, 3, 0};
    clearNow();
    if (texture && pixels && target_ && directTurned(*pixels, m, w, h, u0, v0, u1, v1, color)) {
        ++stats_.turned;
        return;
    }
    if (texture) {
        setTextureLook(texture, Color4B{255, 255, 255, 255}, sdlBlend(blend_));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend_));
    }
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
    sdlQueued_ = true;
    ++stats_.turned;
}

void SdlRenderer::drawTexture(Texture2D* texture, const Rect& source, Size size, const Affine& toScene,
                              Color4B color, bool flipX) {
    if (!texture || color.a == 0 || !(size.width > 0) || !(size.height > 0)) return;
    if (coversNoPixel(view_ * toScene, size)) {
        // Not decoded for a frame that does not show it (a close-up's parts waiting
        // at scale 0, a tool beside the screen): it comes in ahead, or when it is seen.
        ++stats_.culled;
        return;
    }
    int texW = 0, texH = 0;
    bool opaque = false;
    const softblend::Pixels* pixels = nullptr;
    SDL_Texture* tex = textureFor(texture, texW, texH, &opaque, pixels);
    if (!tex || holdingBack()) return;
    SdlTextureData* data = pixels ? lastData_ : nullptr;  // nullptr for the checkerboard
    // A picture with no see-through pixel, drawn at full opacity, is copied rather than
    // blended: the same pixels, and many times faster in software.
    const SDL_BlendMode rectBlend =
        opaque && color.a == 255 && blend_ == BlendMode::Alpha ? SDL_BLENDMODE_NONE : sdlBlend(blend_);

    const softblend::Corners part =
        softblend::partShown(source, texW, texH, texture->isPlaceholder() || tex == checker_);
    if (part.empty()) return;

    Affine m = view_ * toScene;
    if (softblend::keepsBoxesUpright(m)) {
        const softblend::UprightQuad quad = softblend::placeUpright(m, size, flipX);
        if (softblend::besideOutput(quad.at, outW_, outH_)) {
            ++stats_.culled;
            return;
        }
        SDL_Rect dst = sdlRectOf(softblend::roundedBox(quad.at));
        if (dst.w <= 0 || dst.h <= 0) return;
        SDL_Rect src = sdlRectOf(softblend::roundedSourceBox(part));
        const bool mirrorX = quad.mirrorX, mirrorY = quad.mirrorY;
        if (software_ && !cutStretchedCopy(src, dst, mirrorX, mirrorY, outW_, outH_)) {
            ++stats_.culled;
            return;
        }
        // Small pictures (particles, each of its own size) are not worth a prepared copy.
        const bool plainLook = color == Color4B{255, 255, 255, 255};
        if (software_ && rectBlend != SDL_BLENDMODE_NONE && (src.w != dst.w || src.h != dst.h || !plainLook) &&
            dst.w * dst.h >= kPreparedCopyArea && data) {
            // Making a copy costs about what decoding its picture does: it counts
            // against the frame's budget, and past it waits for a later frame.
            const bool making = !preparedIsCurrent(*data, src, dst.w, dst.h, color);
            // A size or look new this frame (a zoom, a grow, a fade) is drawn
            // stretched in one pass rather than prepared for one frame; so is one
            // met past the budget (a busy frame), rather than holding the frame
            // back (frame after frame, while the drawing before it takes that
            // long): it is prepared in a frame that reaches it sooner.
            const bool unsettled = making && !drawingSettled(*data, src, dst.w, dst.h, color, frameNumber_);
            const bool late = making && decodeBudgetMs_ > 0 && msIntoFrame() >= decodeBudgetMs_;
            if ((unsettled || late) && target_ && pixels) {
                clearNow();
                if (directStretched(*pixels, src, dst, mirrorX, mirrorY, color)) {
                    ++stats_.copies;
                    return;
                }
            }
            if (late) {
                incomplete_ = true;
                return;
            }
            const auto start = std::chrono::steady_clock::now();
            bool lookApplied = false;
            SDL_Texture* prepared = preparedCopy(renderer_, *data, src, dst.w, dst.h, color, lookApplied);
            if (making) spentDecoding(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (holdingBack()) return;
            if (prepared) {
                tex = prepared;
                pixels = &data->preparedPixels;
                src = SDL_Rect{0, 0, dst.w, dst.h};
                if (lookApplied) color = Color4B{255, 255, 255, 255};
            }
        }
        clearUnlessCovered(dst, rectBlend == SDL_BLENDMODE_NONE);
        // An opaque picture (a ground, a photo) is copied straight in, row by row,
        // stretched or mirrored if need be: SDL stretches and mirrors through general
        // loops a pixel at a time, and even its plain copy of a whole-screen ground
        // took twice as long.
        const bool stretched = src.w != dst.w || src.h != dst.h;
        if (target_ && rectBlend == SDL_BLENDMODE_NONE && plainLook &&
            directStretchedCopy(tex, src, dst, mirrorX, mirrorY)) {
            ++stats_.copies;
            return;
        }
        if (target_ && rectBlend != SDL_BLENDMODE_NONE && pixels &&
            (!mirrorX && !mirrorY && !stretched ? directCopy(*pixels, src, dst, color)
                                                : directStretched(*pixels, src, dst, mirrorX, mirrorY, color))) {
            // A mirrored picture (the map's clouds) too: SDL mirrors a blended copy
            // through a scratch picture, a millisecond and a half for the clouds.
            ++stats_.copies;
            return;
        }
        setTextureLook(tex, color, rectBlend);
        if (!mirrorX && !mirrorY) {
            SDL_RenderCopy(renderer_, tex, &src, &dst);
            sdlQueued_ = true;
        } else {
            int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
            SDL_RenderCopyEx(renderer_, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
            sdlQueued_ = true;
        }
        ++stats_.copies;
        return;
    }
    const float scale = std::fabs(m.a) + std::fabs(m.d);
    if (softblend::nearZero(m.a, scale + std::fabs(m.b)) && softblend::nearZero(m.d, scale + std::fabs(m.c))) {
        // A quarter turn: still a rectangle on screen, which SDL turns exactly.
        // Unturned, the picture's frame x runs along +x on screen and its y up;
        // turning 90 degrees clockwise sends frame y to +x, 270 sends it to -x.
        float sx = std::fabs(m.b), sy = std::fabs(m.c);
        double angle = m.c > 0 ? 90.0 : 270.0;
        bool mirror = (m.c > 0 ? m.b < 0 : m.b > 0) != flipX;
        Vec2 centre = m.apply(Vec2(size.width / 2, size.height / 2));
        float w = sx * size.width, h = sy * size.height;
        float half = std::max(w, h) / 2;
        if (outside(centre.x - half, centre.y - half, centre.x + half, centre.y + half)) {
            ++stats_.culled;
            return;
        }
        SDL_Rect dst = pixelRect(centre.x - w / 2, centre.y - h / 2, centre.x + w / 2, centre.y + h / 2);
        if (dst.w <= 0 || dst.h <= 0) return;
        SDL_Rect src = sdlRectOf(softblend::roundedSourceBox(part));
        clearNow();
        setTextureLook(tex, color, rectBlend);
        SDL_RenderCopyEx(renderer_, tex, &src, &dst, angle, nullptr, mirror ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        sdlQueued_ = true;
        ++stats_.copies;
        return;
    }
    float u0 = part.minX / float(texW), u1 = part.maxX / float(texW);
    if (flipX) std::swap(u0, u1);
    drawQuadGeometry(tex, pixels, m, size.width, size.height, u0, part.minY / float(texH), u1, part.maxY / float(texH),
                     color);
}

void SdlRenderer::fillRect(const Rect& rect, const Affine& toScene, Color4B color) {
    if (color.a == 0 || !(rect.size.width > 0) || !(rect.size.height > 0) || holdingBack()) return;
    Affine m = view_ * toScene;
    if (softblend::keepsBoxesUpright(m)) {
        Vec2 p0 = m.apply(rect.origin), p1 = m.apply(Vec2(rect.getMaxX(), rect.getMaxY()));
        float minX = std::min(p0.x, p1.x), maxX = std::max(p0.x, p1.x);
        float minY = std::min(p0.y, p1.y), maxY = std::max(p0.y, p1.y);
        if (outside(minX, minY, maxX, maxY)) {
            ++stats_.culled;
            return;
        }
        SDL_Rect dst = pixelRect(minX, minY, maxX, maxY);
        if (dst.w <= 0 || dst.h <= 0) return;
        clearUnlessCovered(dst, color.a == 255 && blend_ == BlendMode::Alpha);
        if (target_ && color.a == 255 && blend_ == BlendMode::Alpha && directFill(dst, color)) {
            ++stats_.fills;
            return;
        }
        // A see-through fill (a fade over the whole screen) is blended straight in too.
        if (target_ && blend_ == BlendMode::Alpha && directBlendFill(dst, color)) {
            ++stats_.fills;
            return;
        }
        if (software_ && blend_ == BlendMode::Alpha && color.a < 255 && dst.w * dst.h >= kVeilArea &&
            fillWithVeil(dst, color)) {
            ++stats_.fills;
            return;
        }
        SDL_SetRenderDrawBlendMode(renderer_, color.a == 255 && blend_ == BlendMode::Alpha ? SDL_BLENDMODE_NONE
                                                                                          : sdlBlend(blend_));
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &dst);
        sdlQueued_ = true;
        ++stats_.fills;
        return;
    }
    Affine shifted = m * Affine{1, 0, 0, 1, rect.origin.x, rect.origin.y};
    drawQuadGeometry(nullptr, nullptr, shifted, rect.size.width, rect.size.height, 0, 0, 1, 1, color);
}

bool SdlRenderer::fillWithVeil(SDL_Rect wanted, Color4B color) {
    SDL_Rect output{0, 0, outW_, outH_}, dst;
    if (!SDL_IntersectRect(&wanted, &output, &dst)) return true;
    if (veil_ && (veilW_ < dst.w || veilH_ < dst.h)) {
        SDL_DestroyTexture(veil_);
        veil_ = nullptr;
    }
    if (!veil_) {
        veil_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, outW_, outH_);
        if (!veil_) return false;
        veilW_ = outW_;
        veilH_ = outH_;
        veilColour_.reset();
        SDL_SetTextureBlendMode(veil_, SDL_BLENDMODE_BLEND);
    }
    Uint32 pixel = Uint32(color.a) << 24 | Uint32(color.r) << 16 | Uint32(color.g) << 8 | Uint32(color.b);
    if (veilColour_ != pixel) {
        void* memory = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(veil_, nullptr, &memory, &pitch) != 0) return false;
        for (int y = 0; y < veilH_; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(memory) + y * pitch);
            std::fill(row, row + veilW_, pixel);
        }
        SDL_UnlockTexture(veil_);
        veilColour_ = pixel;
    }
    SDL_Rect part{0, 0, dst.w, dst.h};
    sdlQueued_ = true;
    return SDL_RenderCopy(renderer_, veil_, &part, &dst) == 0;
}

void SdlRenderer::pushClip(const Rect& sceneRect) {
    Rect px = view_.applyToRect(sceneRect);
    SDL_Rect r = pixelRect(px.getMinX(), px.getMinY(), px.getMaxX(), px.getMaxY());
    r.w = std::max(0, r.w);
    r.h = std::max(0, r.h);
    if (!clips_.empty()) {
        SDL_Rect both;
        if (!SDL_IntersectRect(&r, &clips_.back(), &both)) both = SDL_Rect{0, 0, 0, 0};
        r = both;
    }
    clips_.push_back(r);
    applyClip(renderer_, r);
}

void SdlRenderer::popClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    applyClip(renderer_, clips_.back());
}

} // namespace eng
