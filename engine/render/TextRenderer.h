#pragma once
// Text through SDL_ttf: a string is rendered once into a white texture (tint it with the
// sprite colour) and cached by its content, font, size, wrap width and alignment. Layout
// places the texture inside a rectangle by horizontal and vertical alignment, wrapping at
// the rectangle's width when asked. Units of the rectangle are pixels (canvas units).

#include "engine/math/Vec.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

/// DejaVu Sans, shipped with the content (assets/fonts) so text looks alike on every machine.
inline constexpr const char* kDefaultFont = "fonts/DejaVuSans.ttf";
inline constexpr const char* kDefaultBoldFont = "fonts/DejaVuSans-Bold.ttf";

struct TextStyle {
    std::string font = kDefaultFont;  ///< a content path
    int size = 24;                 ///< pixels
    Color color{};                 ///< applied as the sprite colour, not baked into the texture
    TextAlignH alignH = TextAlignH::Left;
    TextAlignV alignV = TextAlignV::Top;
    bool wrap = true;              ///< wrap at the rectangle's width
};

struct TextQuad {
    std::shared_ptr<Texture> texture;  ///< null for an empty string or a missing font
    Rect rect{};                       ///< where the texture goes, same units as the layout rect
    Color color{};
};

/// A draw item showing the quad, one rect unit = one world unit (pivot at its lower-left).
SpriteDrawItem TextItem(const TextQuad& quad, const Mat4& parent = Mat4{});

class TextRenderer {
public:
    TextRenderer();
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// The texture of `text` (white glyphs); wrapWidth <= 0 keeps one line per '\n'.
    std::shared_ptr<Texture> Render(const std::string& text, const TextStyle& style, int wrapWidth = 0);
    /// The texture placed in `rect` by the style's alignment.
    TextQuad Layout(const std::string& text, const TextStyle& style, Rect rect);
    /// Size in pixels of one line of text (no wrapping).
    Vec2 Measure(const std::string& text, const TextStyle& style);
    std::size_t CachedCount() const { return cache_.size(); }
    void ClearCache() { cache_.clear(); }

private:
    void* Font(const std::string& path, int size);
    using Key = std::tuple<std::string, std::string, int, int, int>;
    std::map<Key, std::shared_ptr<Texture>> cache_;
    std::map<std::pair<std::string, int>, void*> fonts_;
    bool ready_ = false;
};

}  // namespace engine
