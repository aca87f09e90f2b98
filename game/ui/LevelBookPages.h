#pragma once
// Makes the sketch book grow with the scene table: when created it clones pagePrototype once per
// playable level, in table order, and hands the pages to the book (ZeriSketch.sprites). Each page
// shows the first picture that exists of: pageArtPrefix + scene ("art/menus/book_Level3"), the
// level's own opening sketch ("art/level3/" + levelSketchName), genericPageArt. While the scene
// runs, caption names the open page's level.
// Authored: zeriSketch (this object's by default), pagePrototype (an inactive page), scenes (the
// table used without a boot), pageArtPrefix, levelSketchName, genericPageArt, caption.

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

    /// The page art of a level (see above).
    std::string PageArtFor(const std::string& sceneName) const;
    /// What the book writes under a page: "Level3" reads "Level 3".
    static std::string LevelTitle(const std::string& sceneName);

    engine::Ref<ZeriSketch> zeriSketch;
    engine::Ref<engine::GameObject> pagePrototype;
    engine::Ref<ZeriScene> scenes;
    std::string pageArtPrefix = "art/menus/book_";
    std::string levelSketchName = "intro_sketch";
    std::string genericPageArt = "art/menus/book_page_blank";
    engine::Ref<engine::WorldText> caption;

    static void Reflect(engine::Reflector<LevelBookPages>& r);

private:
    std::vector<std::string> levels_;
    int captioned_ = -1;
};

}  // namespace game
