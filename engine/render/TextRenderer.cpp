/*
 * Draws strings into white textures with SDL_ttf and places them as quads for the sprite batcher.
 * Layout asks Render for the picture, and Render goes to the font only when its cache has no
 * match. Colour is left out of both texture and cache key, so recolouring a text reuses its
 * picture. Opened fonts are kept until the destructor.
 */
#include "engine/render/TextRenderer.h"

#include "engine/content/AssetRoots.h"
#include "engine/log/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>
#include <vector>

namespace engine {

namespace {
constexpr std::size_t kCacheLimit = 512;
}

SpriteDrawItem TextItem(const TextQuad& quad, const Mat4& parent) {
    SpriteDrawItem item;
    // The item does not own the texture; the quad or another owner must hold it until drawing is
    // done.
    item.texture = quad.texture.get();
    item.world = parent * Mat4::TRS({quad.rect.x, quad.rect.y, 0}, Quat::Identity(), {1, 1, 1});
    item.size = {quad.rect.width, quad.rect.height};
    // The rect's x and y are its lower-left corner, so the pivot moves there from the default
    // centre.
    item.pivot = {0, 0};
    item.color = quad.color;
    return item;
}

TextRenderer::TextRenderer() {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::Error("text: cannot start SDL_ttf: {0}", TTF_GetError());
}

TextRenderer::~TextRenderer() {
    cache_.clear();
    // Fonts must be closed before TTF_Quit; failed ones are stored as null and skipped.
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(static_cast<TTF_Font*>(f));
    if (ready_) TTF_Quit();
}

void* TextRenderer::Font(const std::string& path, int size) {
    auto key = std::make_pair(path, size);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string file = AssetRoots::Resolve(path);
    TTF_Font* f = ready_ && !file.empty() ? TTF_OpenFont(file.c_str(), size) : nullptr;
    if (!f) Log::Error("text: cannot open font {0}: {1}", path, file.empty() ? "not found in the content folders" : TTF_GetError());
    // Failures are stored too, so a missing font is logged once per path and size, not every
    // frame.
    fonts_[key] = f;
    return f;
}

std::shared_ptr<Texture> TextRenderer::Render(const std::string& text, const TextStyle& style, int wrapWidth) {
    if (text.empty()) return nullptr;
    const int size = std::max(1, style.size);
    // Values are clamped before keying, so wrap widths -5 and 0 share one entry.
    Key key{text, style.font, size, std::max(0, wrapWidth), static_cast<int>(style.alignH)};
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    auto* font = static_cast<TTF_Font*>(Font(style.font, size));
    if (!font) return nullptr;

    // Alignment is state on the font, which texts of the same path and size share, so it is set
    // before each render.
    TTF_SetFontWrappedAlign(font, style.alignH == TextAlignH::Center ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.alignH == TextAlignH::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                      : TTF_WRAPPED_ALIGN_LEFT);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                     static_cast<std::uint32_t>(std::max(0, wrapWidth)));
    if (!s) {
        Log::Error("text: cannot render \"{0}\": {1}", text, TTF_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    // Textures are bottom row first.
    std::vector<std::uint8_t> px(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Surface rows may be padded: the source advances by pitch, the packed copy by this width.
    const std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&px[(rgba->h - 1 - y) * row], static_cast<std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch, row);
    auto tex = Texture::Create(rgba->w, rgba->h, px.data());
    SDL_FreeSurface(rgba);
    // A full cache is emptied whole; quads still holding a texture keep it alive.
    if (cache_.size() >= kCacheLimit) cache_.clear();
    cache_[key] = tex;
    return tex;
}

// Measures a single unwrapped line, so wrapped or multi-line text can come out a different size in
// Render.
Vec2 TextRenderer::Measure(const std::string& text, const TextStyle& style) {
    auto* font = static_cast<TTF_Font*>(Font(style.font, std::max(1, style.size)));
    int w = 0, h = 0;
    if (font && !text.empty()) TTF_SizeUTF8(font, text.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

TextQuad TextRenderer::Layout(const std::string& text, const TextStyle& style, Rect rect) {
    TextQuad q;
    q.color = style.color;
    q.texture = Render(text, style, style.wrap ? static_cast<int>(rect.width) : 0);
    // Check for a null texture before making an item, as the batcher draws null as white.
    if (!q.texture) return q;
    const float w = static_cast<float>(q.texture->Width()), h = static_cast<float>(q.texture->Height());
    float x = rect.x, y = rect.y;
    // Oversized text is not clipped: 140 wide in a rect of 100 starts at rect.x - 20.
    if (style.alignH == TextAlignH::Center) x = rect.x + (rect.width - w) * 0.5f;
    else if (style.alignH == TextAlignH::Right) x = rect.x + rect.width - w;
    // Rects are y up: "top" hugs the rect's upper edge.
    if (style.alignV == TextAlignV::Top) y = rect.y + rect.height - h;
    else if (style.alignV == TextAlignV::Middle) y = rect.y + (rect.height - h) * 0.5f;
    q.rect = {x, y, w, h};
    return q;
}

}  // namespace engine
