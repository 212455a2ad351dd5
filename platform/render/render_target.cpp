#include "platform/render/render_target.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/core/log.h"
#include "platform/render/font_library.h"
#include "platform/render/picture_cache.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture_cache.h"

namespace platform {

struct RenderTarget::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    SDL_Rect windowed{};  // where the window stood and how large it was before it went fullscreen
    // Sprite textures keyed by asset id and baked tint; text textures by everything that shapes them.
    internal::TextureCache<std::uint64_t> sprites{2048};
    internal::TextureCache<std::string> texts{512};
    // The rows' colours of pictures of one colour a row stretched to a height (see DrawRowsStretched).
    static constexpr std::size_t kRowColoursKept = 16;
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> rowColours;
    std::unordered_set<std::uint32_t> tinted;  // the ids of sprites drawn tinted on a software target
    // Scratch space for DrawTriangles, kept between calls so that its memory is reused.
    std::vector<SDL_Vertex> vertices;

    // The order matters. Textures belong to the renderer, so the caches are emptied while it still
    // exists, and the renderer goes before the surface or window it draws into. Each handle is
    // tested because a factory that fails halfway destroys a partly filled Impl. The video
    // subsystem is released only along with a window, since only OpenWindow starts it.
    ~Impl() {
        sprites.Clear();
        texts.Clear();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) {
            SDL_DestroyWindow(window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    // The texture of a sprite; a software target bakes the tint's colour into it (alpha stays a modulation).
    const internal::CachedTexture* SpriteTexture(const SpriteAsset& sprite, Rgba8 tint) {
        if (!software) tint = {255, 255, 255, 255};
        const std::uint64_t key = (std::uint64_t{sprite.id} << 32) | (std::uint64_t{tint.r} << 16) |
                                  (std::uint64_t{tint.g} << 8) | std::uint64_t{tint.b};
        if (const auto* hit = sprites.Find(key)) return hit;
        const Bitmap& b = sprite.Pixels();
        // A card takes the picture's bytes as they are; software drawing has them baked in its own order,
        // straight into the texture's memory.
        SDL_Texture* t = SDL_CreateTexture(
            renderer, software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGBA32,
            software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, b.Width(), b.Height());
        void* pixels = nullptr;
        int pitch = 0;
        if (!t || (software && SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0)) {
            LogWarning("RENDER: cannot make a texture for sprite \"" + sprite.name + "\": " + SDL_GetError());
            if (t) SDL_DestroyTexture(t);
            return nullptr;
        }
        Looks looks;
        if (software) {
            looks = Bake(b, tint, static_cast<std::uint32_t*>(pixels), pitch);
            SDL_UnlockTexture(t);
        } else {
            SDL_UpdateTexture(t, nullptr, b.Data(), b.Width() * 4);
            looks.opaque = Opaque(b);
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        const internal::CachedTexture& made =
            sprites.Insert(key, {t, b.Width(), b.Height(), looks.opaque, looks.rowsOfOneColour});
        if (tint != Rgba8{255, 255, 255, 255}) tinted.insert(sprite.id);
        LetPixelsGo(sprite);
        return &made;
    }

    // The card keeps the picture, untinted, for good: the pixels are not needed again. Software drawing bakes
    // each new tint from them: it keeps them once a sprite was asked for a tint, and else lets them go while
    // the picture cache can give them back for the cost of a read.
    void LetPixelsGo(const SpriteAsset& sprite) const {
        if (!software || (PictureCache::On() && !tinted.contains(sprite.id))) sprite.ReleasePixels();
    }

    // Each row's colour of an opaque picture of one colour a row stretched to `height` rows, as SDL's linear
    // filter stretches it.
    const std::vector<std::uint32_t>* RowColours(const SpriteAsset& sprite, Rgba8 tint, int height) {
        const std::uint64_t key = RowsKey(sprite.id, tint, height);
        if (const auto it = rowColours.find(key); it != rowColours.end()) return &it->second;
        const Bitmap& b = sprite.Pixels();
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(b.Width()) *
                                        static_cast<std::size_t>(b.Height()));
        Bake(b, tint, argb.data(), b.Width() * 4);
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), b.Width(), b.Height(), 32,
                                                               b.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, b.Width(), height, 32, SDL_PIXELFORMAT_ARGB8888);
        std::vector<std::uint32_t> rows;
        if (from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0)
            for (int y = 0; y < height; ++y)
                rows.push_back(*reinterpret_cast<const std::uint32_t*>(
                    static_cast<const std::uint8_t*>(to->pixels) + static_cast<std::size_t>(y) * to->pitch));
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
        LetPixelsGo(sprite);
        if (rows.empty()) return nullptr;
        if (rowColours.size() >= kRowColoursKept) rowColours.clear();
        return &(rowColours[key] = std::move(rows));
    }

    // Sprite ids count the sprites registered, far fewer than 2^24; heights stay below 2^16.
    static std::uint64_t RowsKey(std::uint32_t id, Rgba8 tint, int height) {
        return (std::uint64_t{id} << 40) | (static_cast<std::uint64_t>(height) << 24) |
               (std::uint64_t{tint.r} << 16) | (std::uint64_t{tint.g} << 8) | std::uint64_t{tint.b};
    }

    struct Looks {
        bool opaque = false;
        bool rowsOfOneColour = false;
    };

    // The picture into `out` (rows `pitch` bytes apart) in the textures' byte order, ARGB8888, with the
    // tint's colour multiplied in; how it looks.
    static Looks Bake(const Bitmap& b, Rgba8 tint, std::uint32_t* out, int pitch) {
        static_assert(std::endian::native == std::endian::little, "pixels are read as little-endian words");
        const int w = b.Width();
        const bool white = tint == Rgba8{255, 255, 255, 255};
        std::uint32_t all = 0xFFFFFFFFu;  // every pixel ANDed: its top byte is 255 when the picture is opaque
        // Each channel's value times the tint's, / 255, looked up rather than divided per pixel.
        std::uint8_t scaled[3][256]{};
        for (int c = 0; c < 256 && !white; ++c) {
            scaled[0][c] = static_cast<std::uint8_t>(c * tint.r / 255);
            scaled[1][c] = static_cast<std::uint8_t>(c * tint.g / 255);
            scaled[2][c] = static_cast<std::uint8_t>(c * tint.b / 255);
        }
        bool rowsOfOneColour = true;
        for (int y = 0; y < b.Height(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(out) +
                                                         static_cast<std::size_t>(y) * pitch);
            std::memcpy(row, b.Data() + static_cast<std::size_t>(y) * w, static_cast<std::size_t>(w) * 4);
            // The bytes R, G, B, A as a word, to A, R, G, B: red and blue change places. Most pictures go
            // untinted: two pixels at a time.
            if (white) {
                int x = 0;
                for (; x + 2 <= w; x += 2) {
                    std::uint64_t p;
                    std::memcpy(&p, row + x, 8);
                    all &= static_cast<std::uint32_t>(p & (p >> 32));
                    p = (p & 0xFF00FF00FF00FF00ull) | ((p & 0x000000FF000000FFull) << 16) |
                        ((p >> 16) & 0x000000FF000000FFull);
                    std::memcpy(row + x, &p, 8);
                }
                for (; x < w; ++x) {
                    const std::uint32_t p = row[x];
                    all &= p;
                    row[x] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
                }
            } else {
                for (int x = 0; x < w; ++x) {
                    const std::uint32_t p = row[x];
                    all &= p;
                    row[x] = (p & 0xFF000000u) | (std::uint32_t{scaled[0][p & 0xFFu]} << 16) |
                             (std::uint32_t{scaled[1][(p >> 8) & 0xFFu]} << 8) | scaled[2][(p >> 16) & 0xFFu];
                }
            }
            // Gradients from top to bottom: each pixel like the first of its row. Most pictures fail in a
            // few.
            for (int x = 1; x < w && rowsOfOneColour; ++x) rowsOfOneColour = row[x] == row[0];
        }
        return {(all >> 24) == 0xFFu, rowsOfOneColour};
    }

    static bool Opaque(const Bitmap& b) {
        std::uint8_t all = 255;
        const Rgba8* p = b.Data();
        const std::size_t n = static_cast<std::size_t>(b.Width()) * static_cast<std::size_t>(b.Height());
        for (std::size_t i = 0; i < n; ++i) all &= p[i].a;
        return all == 255;
    }

    // SDL's software renderer stretches a picture that reaches past the target's edge into a temporary as
    // large as the whole picture, every frame: 2.4 MB for the sky, which is larger than the view by a margin.
    // An opaque picture of one colour a row has each row's colour worked out once, as the stretch gives it,
    // and its rows in sight are filled with them: the very pixels the temporary gave, at a fraction of the
    // cost. True when drawn so.
    bool DrawRowsStretched(const SpriteAsset& sprite, const internal::CachedTexture& whole, Rgba8 tint,
                           const SDL_FRect& to) {
        if (!software || !whole.rowsOfOneColour || !whole.opaque || tint.a != 255 || whole.width < 2 ||
            whole.height < 2)
            return false;
        // Where SDL puts the picture (it truncates), and whether that reaches past the target.
        const SDL_Rect at{static_cast<int>(to.x), static_cast<int>(to.y), static_cast<int>(to.w),
                          static_cast<int>(to.h)};
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        if ((at.x >= 0 && at.y >= 0 && at.x + at.w <= w && at.y + at.h <= h) || at.w > 0xFFFF ||
            at.h > 0xFFFF)
            return false;
        SDL_Rect bounds{0, 0, w, h};
        if (SDL_RenderIsClipEnabled(renderer)) SDL_RenderGetClipRect(renderer, &bounds);
        SDL_Rect shown;
        if (!SDL_IntersectRect(&at, &bounds, &shown)) return true;
        const std::vector<std::uint32_t>* rows = RowColours(sprite, tint, at.h);
        if (!rows) return false;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        for (int y = shown.y, end = shown.y + shown.h; y < end;) {
            const std::uint32_t c = (*rows)[static_cast<std::size_t>(y - at.y)];
            int next = y + 1;
            while (next < end && (*rows)[static_cast<std::size_t>(next - at.y)] == c) ++next;
            SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
                                   static_cast<Uint8>(c), 255);
            const SDL_Rect band{shown.x, y, shown.w, next - y};
            SDL_RenderFillRect(renderer, &band);
            y = next;
        }
        return true;
    }

    // The picture of a text; a GPU target makes it white once and tints it at draw, so a label and its shadow
    // share it.
    const internal::CachedTexture* TextTexture(std::string_view text, const TextStyle& style, Rgba8 color,
                                               int wrapWidth) {
        if (!software) color = {255, 255, 255, 255};
        std::string key(text);
        key += '\x1f' + std::to_string(std::lround(style.pixelSize)) + (style.bold ? "b" : "") +
               (style.italic ? "i" : "") + std::to_string(static_cast<int>(style.horizontal)) + ':' +
               std::to_string(wrapWidth) + ':' + std::to_string(color.r) + ',' + std::to_string(color.g) +
               ',' + std::to_string(color.b);
        if (const auto* hit = texts.Find(key)) return hit;
        // A returning launch's first frame finds its texts kept from the last one, with no font opened.
        if (const auto kept = TextCache::FindPicture(key)) return TextPicture(key, *kept);
        TTF_Font* font = internal::FontFor(style);
        if (!font) return nullptr;
        TTF_SetFontWrappedAlign(font, style.horizontal == HorizontalAlign::Left ? TTF_WRAPPED_ALIGN_LEFT
                                      : style.horizontal == HorizontalAlign::Right
                                          ? TTF_WRAPPED_ALIGN_RIGHT
                                          : TTF_WRAPPED_ALIGN_CENTER);
        const std::string line(text);
        SDL_Surface* set =
            TTF_RenderUTF8_Blended_Wrapped(font, line.c_str(), SDL_Color{color.r, color.g, color.b, 255},
                                           static_cast<Uint32>(std::max(wrapWidth, 0)));
        // SDL_ttf sets blended text in the textures' format already; the cache keeps only that one.
        SDL_Surface* s = set && set->format->format != SDL_PIXELFORMAT_ARGB8888
                             ? SDL_ConvertSurfaceFormat(set, SDL_PIXELFORMAT_ARGB8888, 0)
                             : std::exchange(set, nullptr);
        SDL_FreeSurface(set);
        if (!s) return nullptr;
        const TextCache::Picture picture = Inked(s);
        TextCache::KeepPicture(key, picture);
        const internal::CachedTexture* made = TextPicture(key, picture);
        SDL_FreeSurface(s);
        return made;
    }

    // A wrapped text's picture is as wide as its box, mostly clear: only the part with ink is kept, with a
    // clear pixel around it where there is room, so a stretched picture filters its edge as the whole did.
    // Drawing the clear pixels changed nothing.
    static TextCache::Picture Inked(const SDL_Surface* s) {
        int left = s->w, right = -1, top = s->h, bottom = -1;
        for (int y = 0; y < s->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch);
            for (int x = 0; x < s->w; ++x)
                if (row[x] >> 24) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        }
        if (right < 0) left = right = top = bottom = 0;  // no ink: one clear pixel
        left = std::max(left - 1, 0);
        top = std::max(top - 1, 0);
        right = std::min(right + 1, s->w - 1);
        bottom = std::min(bottom + 1, s->h - 1);
        const auto* origin = static_cast<const std::uint8_t*>(s->pixels) +
                             static_cast<std::size_t>(top) * s->pitch + static_cast<std::size_t>(left) * 4;
        return {right - left + 1, bottom - top + 1, s->pitch, origin, left, top, s->w, s->h};
    }

    const internal::CachedTexture* TextPicture(const std::string& key, const TextCache::Picture& picture) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           picture.width, picture.height);
        if (!t) return nullptr;
        SDL_UpdateTexture(t, nullptr, picture.argb, picture.pitch);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return &texts.Insert(key, {t, picture.width, picture.height, false, false, picture.left, picture.top,
                                   picture.wholeWidth, picture.wholeHeight});
    }
};

RenderTarget::RenderTarget(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here rather than in the header because unique_ptr can delete an Impl only where the type
// is complete.
RenderTarget::~RenderTarget() = default;

std::unique_ptr<RenderTarget> RenderTarget::CreateSoftware(int width, int height) {
    assert(width > 0 && height > 0);
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    // Covers both failures: without a surface the renderer was never made and is still null.
    // Returning destroys the Impl, which frees a surface that was made.
    if (!impl->renderer) {
        LogWarning(std::string("RENDER: cannot make an off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    impl->software = true;
    return std::unique_ptr<RenderTarget>(new RenderTarget(std::move(impl)));
}

std::unique_ptr<RenderTarget> RenderTarget::OpenWindow(const std::string& title, int width, int height,
                                                       std::string& error) {
    // SDL counts these starts, so each successful one needs its own quit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = SDL_GetError();
        // Without a window the Impl destructor does not quit the subsystem, so it is done by hand
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 90, 160);
    impl->renderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A machine without a usable GPU renderer still gets a window, drawn in software.
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        // The message is copied before the return, because destroying the Impl then closes the
        // window and quits the video subsystem.
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(impl->renderer, &info);
    // Asks the renderer itself instead of noting which attempt succeeded, as this flag chooses the
    // tinting path.
    impl->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    LogDetail(std::string("RENDER: drawing with the ") + info.name + " renderer");
    return std::unique_ptr<RenderTarget>(new RenderTarget(std::move(impl)));
}

int RenderTarget::Width() const {
    int w = 0, h = 0;
    // On a high-DPI window this can exceed the size in points, for instance 1080 pixels for 540
    // points.
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return w;
}

int RenderTarget::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    return h;
}

bool RenderTarget::IsSoftware() const {
    return impl_->software;
}

Vec2 RenderTarget::WindowSize() const {
    int w = Width(), h = Height();
    // A surface has no window to ask, so the pixel size set above stands.
    if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float RenderTarget::PixelScale() const {
    // The divisor is the width held by Screen, not by this window, because the coordinates to be
    // mapped come from Screen. It is at least 1, as Screen clamps it. A target 1080 pixels wide
    // with a Screen width of 540 gives 2.
    return static_cast<float>(Width()) / Screen::WindowSize().x;
}

void RenderTarget::SetClip(const ScreenRect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(impl_->renderer, nullptr);
        return;
    }
    // SDL clips to whole pixels, so position and size are each rounded to the nearest one.
    const SDL_Rect r{static_cast<int>(std::lround(rect->x)), static_cast<int>(std::lround(rect->y)),
                     static_cast<int>(std::lround(rect->width)), static_cast<int>(std::lround(rect->height))};
    SDL_RenderSetClipRect(impl_->renderer, &r);
}

void RenderTarget::Clear(Color color) {
    const Rgba8 c = Rgba8::From(color);
    // The alpha of the colour is ignored; the background is always opaque.
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, 255);
    SDL_RenderClear(impl_->renderer);
}

void RenderTarget::FillRect(const ScreenRect& rect, Color color) {
    const Rgba8 c = Rgba8::From(color);
    if (c.a == 0) return;
    // An opaque fill is a plain copy; blending it anyway costs SDL's software renderer most of a frame.
    SDL_SetRenderDrawBlendMode(impl_->renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(impl_->renderer, c.r, c.g, c.b, c.a);
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(impl_->renderer, &r);
}

void RenderTarget::DrawSprite(const SpriteAsset& sprite, const SpriteDraw& d) {
    const float w = std::fabs(d.size.x), h = std::fabs(d.size.y);
    const Rgba8 tint = Rgba8::From(d.tint);
    if (w < 0.01f || h < 0.01f || tint.a == 0) return;
    const float reach = 0.5f * (w + h);  // at least half the diagonal: covers every rotation
    if (d.center.x + reach < 0 || d.center.y + reach < 0 ||
        d.center.x - reach > static_cast<float>(Width()) || d.center.y - reach > static_cast<float>(Height()))
        return;
    const internal::CachedTexture* cached = impl_->SpriteTexture(sprite, tint);
    if (!cached) return;
    SDL_Texture* texture = cached->texture;
    // An opaque picture at full strength is a plain copy; blending it anyway costs SDL's software renderer
    // dearly for a picture as large as the view (the sky).
    SDL_SetTextureBlendMode(texture,
                            cached->opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (!impl_->software) SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);

    const int pw = sprite.width, ph = sprite.height;
    const bool whole = d.uvMin == Vec2{0, 0} && d.uvMax == Vec2{1, 1};
    const SDL_Rect src{static_cast<int>(std::lround(d.uvMin.x * pw)),
                       static_cast<int>(std::lround(d.uvMin.y * ph)),
                       static_cast<int>(std::lround((d.uvMax.x - d.uvMin.x) * pw)),
                       static_cast<int>(std::lround((d.uvMax.y - d.uvMin.y) * ph))};
    if (!whole && (src.w <= 0 || src.h <= 0)) return;
    const SDL_FRect dst{d.center.x - w * 0.5f, d.center.y - h * 0.5f, w, h};
    const int flip = (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
    if (d.angle == 0 && flip == 0) {
        if (whole && impl_->DrawRowsStretched(sprite, *cached, tint, dst)) return;
        SDL_RenderCopyF(impl_->renderer, texture, whole ? nullptr : &src, &dst);
        return;
    }
    SDL_RenderCopyExF(impl_->renderer, texture, whole ? nullptr : &src, &dst, d.angle, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

void RenderTarget::DrawTriangles(const SpriteAsset* texture, const std::vector<Vertex>& vertices,
                                 const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    const internal::CachedTexture* cached =
        texture ? impl_->SpriteTexture(*texture, {255, 255, 255, 255}) : nullptr;
    SDL_Texture* t = cached ? cached->texture : nullptr;
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    } else {
        // Plain triangles take the renderer's own blend mode, which an opaque fill leaves off: the ball's
        // fading trail was drawn solid.
        SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    }
    auto& out = impl_->vertices;
    out.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Rgba8 c = Rgba8::From(vertices[i].color);
        out[i] = SDL_Vertex{{vertices[i].position.x, vertices[i].position.y},
                            {c.r, c.g, c.b, c.a},
                            {vertices[i].uv.x, vertices[i].uv.y}};
    }
    SDL_RenderGeometry(impl_->renderer, t, out.data(), static_cast<int>(out.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void RenderTarget::DrawText(std::string_view text, const TextStyle& style, Color color, const ScreenRect& box,
                            float scale) {
    const Rgba8 c = Rgba8::From(color);
    if (text.empty() || c.a == 0) return;
    TextStyle set = style;
    float stretch = scale;
    if (impl_->software) {
        set.pixelSize *= scale;
        stretch = 1;
    }
    // The width the picture wraps at, at its own size; a stretched box's width is rounded, or the division's
    // noise would ask for a new picture each frame.
    const float width = box.width / stretch;
    const int wrap = set.wrap ? std::max(1, static_cast<int>(stretch == 1 ? width : std::round(width))) : 0;
    const auto* t = impl_->TextTexture(text, set, c, wrap);
    if (!t) return;
    if (!impl_->software) SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    const float w = static_cast<float>(t->wholeWidth) * stretch,
                h = static_cast<float>(t->wholeHeight) * stretch;
    float x = box.x + (box.width - w) * 0.5f, y = box.y + (box.height - h) * 0.5f;
    if (style.horizontal == HorizontalAlign::Left) x = box.x;
    if (style.horizontal == HorizontalAlign::Right) x = box.x + box.width - w;
    if (style.vertical == VerticalAlign::Top) y = box.y;
    if (style.vertical == VerticalAlign::Bottom) y = box.y + box.height - h;
    const SDL_FRect dst{std::round(x) + static_cast<float>(t->left) * stretch,
                        std::round(y) + static_cast<float>(t->top) * stretch,
                        static_cast<float>(t->width) * stretch, static_cast<float>(t->height) * stretch};
    SDL_RenderCopyF(impl_->renderer, t->texture, nullptr, &dst);
}

Bitmap RenderTarget::ReadPixels() {
    Bitmap out(Width(), Height());
    // RGBA32 means the bytes r, g, b, a in memory order on any machine. On failure the bitmap is
    // still returned, after a warning.
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), out.Width() * 4) !=
        0)
        LogWarning(std::string("RENDER: cannot read the picture back: ") + SDL_GetError());
    return out;
}

void RenderTarget::Present() {
    // After this SDL no longer guarantees the old contents, so each frame has to be drawn in full.
    if (impl_->window) SDL_RenderPresent(impl_->renderer);
}

void RenderTarget::SetFullscreen(bool fullscreen) {
    SDL_Window* window = impl_->window;
    if (!window || fullscreen == IsFullscreen()) return;
    if (fullscreen) {
        SDL_GetWindowPosition(window, &impl_->windowed.x, &impl_->windowed.y);
        SDL_GetWindowSize(window, &impl_->windowed.w, &impl_->windowed.h);
        // Without a window manager nobody gives the window the screen's size, while SDL reports that size
        // all the same: the window takes it itself first, so the size SDL reports is the real one either way.
        SDL_Rect screen;
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &screen) == 0) {
            SDL_SetWindowPosition(window, screen.x, screen.y);
            SDL_SetWindowSize(window, screen.w, screen.h);
        }
    }
    if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        LogWarning(std::string("RENDER: cannot switch fullscreen: ") + SDL_GetError());
    // Back in a window (or never out of it): where it was, at its size, which not every window manager
    // restores.
    if (!IsFullscreen()) {
        SDL_SetWindowSize(window, impl_->windowed.w, impl_->windowed.h);
        SDL_SetWindowPosition(window, impl_->windowed.x, impl_->windowed.y);
    }
}

bool RenderTarget::IsFullscreen() const {
    // The desktop fullscreen flag that SetFullscreen uses includes this bit, so the test
    // recognises it.
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void RenderTarget::SetTitle(const std::string& title) {
    if (impl_->window) SDL_SetWindowTitle(impl_->window, title.c_str());
}

}  // namespace platform
