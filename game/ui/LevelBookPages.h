#pragma once
// Makes the sketch book grow with the scene table: when created it clones pagePrototype once per
// playable level, in table order, gives each clone the drawing pageArtPrefix + scene name
// ("art/menus/book_Level3") when that art exists and genericPageArt otherwise, and hands the pages
// to the book (ZeriSketch.sprites). While the scene runs, caption names the open page's level.
// Authored: zeriSketch (this object's by default), pagePrototype (an inactive page), scenes (the
// table used without a boot), pageArtPrefix, genericPageArt, caption.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/WorldText.h"
#include "game/core/ZeriScene.h"
#include "game/ui/ZeriSketch.h"

#include <string>
#include <vector>

namespace game {

class LevelBookPages : public engine::Component {
public:
    void OnCreated() override;
    void OnFrame() override;

    /// The page art of a level: prefix + scene when that picture exists, the generic page otherwise.
    static std::string PageArtFor(const std::string& prefix, const std::string& sceneName, const std::string& generic);
    /// What the book writes under a page: "Level3" reads "Level 3".
    static std::string LevelTitle(const std::string& sceneName);

    engine::Ref<ZeriSketch> zeriSketch;
    engine::Ref<engine::GameObject> pagePrototype;
    engine::Ref<ZeriScene> scenes;
    std::string pageArtPrefix = "art/menus/book_";
    std::string genericPageArt = "art/menus/book_page_blank";
    engine::Ref<engine::WorldText> caption;

    static void Reflect(engine::Reflector<LevelBookPages>& r);

private:
    std::vector<std::string> levels_;
    int captioned_ = -1;
};

}  // namespace game
