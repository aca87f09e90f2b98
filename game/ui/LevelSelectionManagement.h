#pragma once
// The level grid kept from development: button i is made interactable where activeButtons[i]
// holds, and image i shows SolvedLevelsSprite[i] once the preference "Level<i+1>Solved" exists
// (its authored picture otherwise). Keys 1, 2 and 3 mark levels 1 to 3 solved, D deletes every
// preference ("DeleteAll"). Opening the grid sets the time scale to 1 and shows the pointer.
// Authored: ImageComponentOfLevels, SolvedLevelsSprite, LevelsButton, activeButtons (by level - 1).
// Editor-bound: LoadLevelNumber(n), the grid buttons' load of the n-th playable level.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace game {

class LevelSelectionManagement : public engine::Component {
public:
    void OnFirstEnabled() override;
    void OnFrame() override;

    /// Brings the buttons and pictures in line with the preference store.
    void Refresh();
    /// Loads the n-th playable level of the scene table (1 is the first).
    void LoadLevelNumber(int levelNumber);
    /// "Level" + n + "Solved".
    static std::string SolvedKey(int levelNumber);

    std::vector<engine::Ref<engine::ui::Image>> ImageComponentOfLevels;
    std::vector<std::string> SolvedLevelsSprite;
    std::vector<engine::Ref<engine::ui::Button>> LevelsButton;
    std::vector<bool> activeButtons;

    static void Reflect(engine::Reflector<LevelSelectionManagement>& r);

private:
    std::vector<std::string> unsolvedSprites_;  // each image's authored picture
};

}  // namespace game
