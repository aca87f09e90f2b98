/*
 * Fills the sketch book with one cloned page per playable level, then keeps the caption in step
 * with the open page. OnCreated takes the level list, picks each page's art and hands the views to
 * the book; OnFrame uses the book's current index to look up the title in that same list, so pages
 * and levels_ must keep one order.
 */
#include "game/ui/LevelBookPages.h"

#include "engine/content/AssetRoots.h"
#include "engine/content/SceneBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "game/core/GameStartManager.h"
#include "game/presentation/SpriteView.h"

#include <cctype>

namespace game {

std::string LevelBookPages::PageArtFor(const std::string& sceneName) const {
    std::string folder;
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    for (char c : sceneName) folder += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // For "Level3" this tries art/menus/book_Level3, then art/level3/intro_sketch; the generic
    // page is returned without checking that it exists.
    for (const std::string& art : {pageArtPrefix + sceneName, "art/" + folder + "/" + levelSketchName})
        if (!engine::AssetRoots::Resolve(art + ".png").empty()) return art;
    return genericPageArt;
}

// Walks back over the trailing digits and puts a space before them. Names with no trailing digits,
// only digits, or a space already there come back unchanged.
std::string LevelBookPages::LevelTitle(const std::string& sceneName) {
    std::size_t digits = sceneName.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(sceneName[digits - 1]))) --digits;
    if (digits == 0 || digits == sceneName.size() || sceneName[digits - 1] == ' ') return sceneName;
    return sceneName.substr(0, digits) + " " + sceneName.substr(digits);
}

void LevelBookPages::OnCreated() {
    if (!zeriSketch) zeriSketch = GetComponent<ZeriSketch>();
    auto* gsm = GameStartManager::Instance.Get();
    LevelLoader* loader = gsm ? gsm->GetLevelLoader() : nullptr;
    // The loader's list wins; the authored table serves only when there is no loader.
    if (loader) levels_ = loader->GetPlayableLevels();
    else if (auto* table = scenes.Get()) levels_ = table->playableLevels;

    auto* book = zeriSketch.Get();
    auto* prototype = pagePrototype.Get();
    if (!book || !prototype) {
        engine::Log::Error("{0}: needs zeriSketch and pagePrototype to make the book's pages", DebugPath());
        return;
    }
    prototype->SetActive(false);
    // Drops any authored sprites, so the book holds just the pages made here.
    book->sprites.clear();
    for (const std::string& level : levels_) {
        engine::GameObject* page = engine::SceneBuilder::Clone(gameObject().world(), *prototype, prototype->parent());
        if (!page) continue;
        page->SetActive(false);
        page->name("Page_" + level);
        if (auto* sprite = page->GetComponent<engine::SpriteRenderer>())
            sprite->sprite(PageArtFor(level));
        auto* view = page->GetComponent<SpriteView>();
        if (!view) {
            engine::Log::Error("{0}: pagePrototype has no SpriteView; the book has no pages", DebugPath());
            return;
        }
        book->sprites.emplace_back(view);
    }
}

void LevelBookPages::OnFrame() {
    auto* book = zeriSketch.Get();
    auto* text = caption.Get();
    // Writes the caption only when the index changes. captioned_ starts at -1, so a book opening
    // on page 0 is captioned on the first frame.
    if (!book || !text || book->currentSpriteIndex == captioned_) return;
    captioned_ = book->currentSpriteIndex;
    // An index outside the list clears the caption.
    text->text = captioned_ >= 0 && captioned_ < static_cast<int>(levels_.size()) ? LevelTitle(levels_[captioned_]) : "";
}

void LevelBookPages::Reflect(engine::Reflector<LevelBookPages>& r) {
    r.Field("zeriSketch", &LevelBookPages::zeriSketch)
        .Field("pagePrototype", &LevelBookPages::pagePrototype)
        .Field("scenes", &LevelBookPages::scenes)
        .Field("pageArtPrefix", &LevelBookPages::pageArtPrefix)
        .Field("levelSketchName", &LevelBookPages::levelSketchName)
        .Field("genericPageArt", &LevelBookPages::genericPageArt)
        .Field("caption", &LevelBookPages::caption);
}

}  // namespace game
