#pragma once
// The scene table: names of the main menu, the playable levels in order, level selection,
// credits, backers and the outro, and the next-scene question. Authored fields: all six.

#include "engine/object/DataAsset.h"
#include "engine/reflect/Reflector.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace game {

class ZeriScene : public engine::DataAsset {
public:
    /// credit -> mainMenu; the last level -> outro; any other name -> the level after it
    /// (a name not in the list, or empty, gives the first level).
    std::string GetNextSceneName(const std::string& sceneName) const;
    /// Position of the first entry equal to the name, or -1.
    int GetSceneIndex(const std::string& sceneName) const;
    std::optional<std::string> GetFirstPlayableLevel() const;
    std::optional<std::string> GetLastPlayableLevel() const;
    bool IsLastPlayableLevel(const std::string& sceneName) const;
    const std::string& GetOutroScene() const { return outro; }
    /// Content check: every name must be a scene (or one the build list plans); errors logged.
    void CheckSceneNames(engine::Engine& engine) const;

    std::string mainMenu;
    std::vector<std::string> playableLevels;
    std::string levelSelect;
    std::string credit;
    std::string backers;
    std::string outro;

    static void Reflect(engine::Reflector<ZeriScene>& r);
};

}  // namespace game
