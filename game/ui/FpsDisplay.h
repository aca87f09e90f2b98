#pragma once
// The frame-rate display, a development aid: every updateFrequency seconds of game time its text
// shows the frames drawn over the real seconds passed, as "60 FPS". While the game is paused the
// wait does not end, so the last value stays. Authored: updateFrequency (1 s); the Text on the
// same object is the one written.

#include "engine/object/Component.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

class FpsDisplay : public engine::Component {
public:
    void OnCreated() override;
    void OnEnabled() override;

    /// "{0:0.} FPS": the rate rounded to a whole number.
    static std::string Format(float framesPerSecond);

    float updateFrequency = 1;
    engine::Ref<engine::ui::Text> text;

    static void Reflect(engine::Reflector<FpsDisplay>& r);

private:
    engine::Routine Measure();
};

}  // namespace game
