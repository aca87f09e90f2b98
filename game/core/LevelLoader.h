#pragma once
// Sits beside GameStartManager on the persistent boot object: holds the scene table and loads the
// next scene of it when a level raises the end-of-level event. Authored: endOfLevelEvent, scenes.

#include "engine/object/Component.h"
#include "game/core/ZeriScene.h"
#include "game/world/EndOfLevelEvent.h"

#include <string>
#include <vector>

namespace game {

class LevelLoader : public engine::Component {
public:
    /// Registers the end-of-level handler, once for the whole run.
    void OnFirstEnabled() override;

    ZeriScene* GetZeriScene() const { return scenes.Get(); }
    /// The scene after the last solved level (the first level for a new player, the outro after the last).
    std::string GetLevelToLoad() const;
    int GetLevelIndex() const;
    std::string GetLevelSelectScene() const;
    std::string GetMainMenuScene() const;
    std::string GetCreditScene() const;
    std::string GetBackerScene() const;
    const std::vector<std::string>& GetPlayableLevels() const;

    engine::Ref<EndOfLevelEvent> endOfLevelEvent;
    engine::Ref<ZeriScene> scenes;

    static void Reflect(engine::Reflector<LevelLoader>& r);

private:
    void OnLevelEnded();
};

}  // namespace game
