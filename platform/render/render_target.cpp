#include "platform/render/render_target.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cassert>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/core/log.h"
#include "platform/render/font_library.h"
#include "platform/render/text_cache.h"
#include "platform/render/texture_cache.h"

namespace platform {

struct RenderTarget::Impl {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool software = false;
    Uint32 surfaceFormat = SDL_PIXELFORMAT_ARGB8888;  // the pixels a software target draws into
    SDL_Rect windowed{};  // where the window stood and how large it was before it went fullscreen
    // Sprite textures keyed by asset id and baked tint; text textures by everything that shapes them.
    internal::TextureCache<std::uint64_t> sprites{2048};
    internal::TextureCache<std::string> texts{512};
    // Pictures of one colour a row stretched to a height (see DrawRowsStretched), keyed by StripKey.
    internal::TextureCache<std::uint64_t> strips{16};
    std::vector<SDL_Vertex> vertices;

    ~Impl() {
        sprites.Clear();
        texts.Clear();
        strips.Clear();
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
        const Baked baked = Bake(sprite.Pixels(), tint);
        SDL_Texture* t =
            MakeTexture(sprite, SDL_PIXELFORMAT_ARGB8888, baked.argb.data(), sprite.width, sprite.height);
        if (!t) return nullptr;
        const internal::CachedTexture& made =
            sprites.Insert(key, {t, sprite.width, sprite.height, baked.opaque, baked.rowsOfOneColour});
        // The card keeps the picture, untinted, for good: the pixels are not needed again. Software drawing
        // bakes each new tint from them.
        if (!software) sprite.ReleasePixels();
        return &made;
    }

    // An opaque picture of one colour a row, stretched to `height` rows as SDL's linear filter stretches it,
    // at its own width and in the target's own format: a copy between two formats goes through a temporary
    // as large as the copy.
    const internal::CachedTexture* Strip(const SpriteAsset& sprite, Rgba8 tint, int height) {
        const std::uint64_t key = StripKey(sprite.id, tint, height);
        if (const auto* hit = strips.Find(key)) return hit;
        Baked baked = Bake(sprite.Pixels(), tint);
        SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(
            baked.argb.data(), sprite.width, sprite.height, 32, sprite.width * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* to =
            SDL_CreateRGBSurfaceWithFormat(0, sprite.width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* t = nullptr;
        if (from && to && SDL_SoftStretchLinear(from, nullptr, to, nullptr) == 0)
            t = MakeTexture(sprite, surfaceFormat, static_cast<const std::uint32_t*>(to->pixels),
                            sprite.width, height);
        SDL_FreeSurface(from);
        SDL_FreeSurface(to);
        if (!t) return nullptr;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        return &strips.Insert(key, {t, sprite.width, height, true, true});
    }

    // Sprite ids count the sprites registered, far fewer than 2^24; heights stay below 2^16.
    static std::uint64_t StripKey(std::uint32_t id, Rgba8 tint, int height) {
        return (std::uint64_t{id} << 40) | (static_cast<std::uint64_t>(height) << 24) |
               (std::uint64_t{tint.r} << 16) | (std::uint64_t{tint.g} << 8) | std::uint64_t{tint.b};
    }

    struct Baked {
        std::vector<std::uint32_t> argb;
        bool opaque = false;
        bool rowsOfOneColour = false;
    };

    // The picture in the textures' byte order with the tint's colour multiplied in.
    static Baked Bake(const Bitmap& b, Rgba8 tint) {
        Baked out;
        out.argb.resize(static_cast<std::size_t>(b.Width()) * static_cast<std::size_t>(b.Height()));
        const Rgba8* src = b.Data();
        // Every alpha ANDed: 255 when the picture is opaque. Most pictures go untinted: a plain reordering of
        // the bytes, which the compiler turns into vector code, without a division per channel.
        std::uint8_t alphas = 255;
        if (tint == Rgba8{255, 255, 255, 255}) {
            for (std::size_t i = 0; i < out.argb.size(); ++i) {
                alphas &= src[i].a;
                out.argb[i] = (std::uint32_t{src[i].a} << 24) | (std::uint32_t{src[i].r} << 16) |
                              (std::uint32_t{src[i].g} << 8) | src[i].b;
            }
        } else {
            for (std::size_t i = 0; i < out.argb.size(); ++i) {
                alphas &= src[i].a;
                const std::uint32_t r = src[i].r * tint.r / 255u, g = src[i].g * tint.g / 255u,
                                    bl = src[i].b * tint.b / 255u;
                out.argb[i] = (std::uint32_t{src[i].a} << 24) | (r << 16) | (g << 8) | bl;
            }
        }
        out.opaque = alphas == 255;
        // Gradients from top to bottom: each pixel like the first of its row. Most pictures fail in a few.
        const auto width = static_cast<std::size_t>(b.Width());
        out.rowsOfOneColour = true;
        for (std::size_t i = 0; i < out.argb.size() && out.rowsOfOneColour; ++i)
            out.rowsOfOneColour = out.argb[i] == out.argb[i - i % width];
        return out;
    }

    // A texture of 32-bit pixels in the given format, blended and filtered.
    SDL_Texture* MakeTexture(const SpriteAsset& sprite, Uint32 format, const std::uint32_t* pixels, int width,
                             int height) {
        SDL_Texture* t = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!t) {
            LogWarning("RENDER: cannot make a texture for sprite \"" + sprite.name + "\": " + SDL_GetError());
            return nullptr;
        }
        SDL_UpdateTexture(t, nullptr, pixels, width * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        return t;
    }

    // SDL's software renderer stretches a picture that reaches past the target's edge into a temporary as
    // large as the whole picture, every frame: 2.4 MB for the sky, which is larger than the view by a margin.
    // An opaque picture of one colour a row looks the same at every column, so it is stretched to its height
    // once, and only the part in sight is drawn, widened, with the very pixels the temporary gave: the filter
    // mixes rows the same way, and mixing equal colours across leaves them as they are. True when drawn so.
    bool DrawRowsStretched(const SpriteAsset& sprite, const internal::CachedTexture& whole, Rgba8 tint,
                           const SDL_FRect& to) {
        const bool sameBytes =
            surfaceFormat == SDL_PIXELFORMAT_ARGB8888 || surfaceFormat == SDL_PIXELFORMAT_RGB888;
        if (!software || !sameBytes || !whole.rowsOfOneColour || !whole.opaque || tint.a != 255 ||
            whole.width < 2 || whole.height < 2)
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
        const internal::CachedTexture* strip = Strip(sprite, tint, at.h);
        if (!strip) return false;
        const SDL_Rect rows{0, shown.y - at.y, strip->width, shown.h};
        SDL_RenderCopy(renderer, strip->texture, &rows, &shown);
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
        const TextCache::Picture picture{s->w, s->h, s->pitch, s->pixels};
        TextCache::KeepPicture(key, picture);
        const internal::CachedTexture* made = TextPicture(key, picture);
        SDL_FreeSurface(s);
        return made;
    }

    const internal::CachedTexture* TextPicture(const std::string& key, const TextCache::Picture& picture) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                           picture.width, picture.height);
        if (!t) return nullptr;
        SDL_UpdateTexture(t, nullptr, picture.argb, picture.pitch);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return &texts.Insert(key, {t, picture.width, picture.height});
    }
};

RenderTarget::RenderTarget(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

RenderTarget::~RenderTarget() = default;

std::unique_ptr<RenderTarget> RenderTarget::CreateSoftware(int width, int height) {
    assert(width > 0 && height > 0);
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (impl->surface) impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) {
        LogWarning(std::string("RENDER: cannot make an off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    impl->software = true;
    return std::unique_ptr<RenderTarget>(new RenderTarget(std::move(impl)));
}

std::unique_ptr<RenderTarget> RenderTarget::OpenWindow(const std::string& title, int width, int height,
                                                       std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                    height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(impl->window, 90, 160);
    impl->renderer =
        SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl->renderer) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(impl->renderer, &info);
    impl->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (impl->software)
        if (const SDL_Surface* drawn = SDL_GetWindowSurface(impl->window))
            impl->surfaceFormat = drawn->format->format;
    LogDetail(std::string("RENDER: drawing with the ") + info.name + " renderer");
    return std::unique_ptr<RenderTarget>(new RenderTarget(std::move(impl)));
}

int RenderTarget::Width() const {
    int w = 0, h = 0;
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
    if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

float RenderTarget::PixelScale() const {
    return static_cast<float>(Width()) / Screen::WindowSize().x;
}

void RenderTarget::SetClip(const ScreenRect* rect) {
    if (!rect) {
        SDL_RenderSetClipRect(impl_->renderer, nullptr);
        return;
    }
    const SDL_Rect r{static_cast<int>(std::lround(rect->x)), static_cast<int>(std::lround(rect->y)),
                     static_cast<int>(std::lround(rect->width)), static_cast<int>(std::lround(rect->height))};
    SDL_RenderSetClipRect(impl_->renderer, &r);
}

void RenderTarget::Clear(Color color) {
    const Rgba8 c = Rgba8::From(color);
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
    const float w = static_cast<float>(t->width) * stretch, h = static_cast<float>(t->height) * stretch;
    float x = box.x + (box.width - w) * 0.5f, y = box.y + (box.height - h) * 0.5f;
    if (style.horizontal == HorizontalAlign::Left) x = box.x;
    if (style.horizontal == HorizontalAlign::Right) x = box.x + box.width - w;
    if (style.vertical == VerticalAlign::Top) y = box.y;
    if (style.vertical == VerticalAlign::Bottom) y = box.y + box.height - h;
    const SDL_FRect dst{std::round(x), std::round(y), w, h};
    SDL_RenderCopyF(impl_->renderer, t->texture, nullptr, &dst);
}

Bitmap RenderTarget::ReadPixels() {
    Bitmap out(Width(), Height());
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), out.Width() * 4) !=
        0)
        LogWarning(std::string("RENDER: cannot read the picture back: ") + SDL_GetError());
    return out;
}

void RenderTarget::Present() {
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
    return impl_->window && (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void RenderTarget::SetTitle(const std::string& title) {
    if (impl_->window) SDL_SetWindowTitle(impl_->window, title.c_str());
}

}  // namespace platform
