#pragma once
// Text placed in the scene: a string drawn through the shared text renderer, anchored at its
// object's position by its alignment, at `pixelsPerUnit` font pixels a world unit, sorted
// with the sprites by sorting layer and order. Nothing draws without a device.
// Content: {"type": "WorldText", "text": "version: 0.1", "fontSize": 32, "color": "#ffffff",
//   "alignment": "Center", "sortingLayerName": "UI"}.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteBatcher.h"
#include "engine/render/TextRenderer.h"

#include <memory>
#include <string>

namespace engine {

class WorldText : public Component {
public:
    WorldText();
    ~WorldText() override;

    std::string text;
    int fontSize = 32;              ///< pixels
    Color color{};
    TextAlignH alignment = TextAlignH::Center;  ///< which end of the line sits on the object
    float pixelsPerUnit = 100.f;
    std::string font = kDefaultFont;
    const std::string& sortingLayerName() const { return layerName_; }
    void sortingLayerName(const std::string& n);
    int sortingOrder = 0;

    /// Adds this frame's text (engine use); nothing for an empty string.
    void AppendTo(DrawList& list, TextRenderer& renderer);

    void OnEnabled() override;
    void OnDisabled() override;
    static void Reflect(Reflector<WorldText>& r);

private:
    std::string layerName_ = "Default";
    int layerRank_ = 0;
    std::shared_ptr<Texture> texture_;  // keeps this frame's picture alive until drawn
};

}  // namespace engine
