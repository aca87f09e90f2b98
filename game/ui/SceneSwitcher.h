#pragma once
// The scene buttons, a development aid: one immediate-mode button of 150 x 50 pixels per scene of
// the build list, stacked upwards from the lower-left corner, labelled with the scene's file name;
// a click loads that scene directly (no loading screen).

#include "engine/object/Component.h"

#include <cstdint>
#include <string>

namespace game {

class SceneSwitcher : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    static constexpr float kButtonHeight = 50;
    static constexpr float kButtonWidth = 150;

    /// The file name of a scene path: after the last "/" and before the "." that follows it.
    static std::string Label(const std::string& scenePath);

private:
    std::uint64_t pass_ = 0;
};

}  // namespace game
