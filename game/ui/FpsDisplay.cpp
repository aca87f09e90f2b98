/*
 * Measures the frame rate in an endless routine that notes the frame count and real clock, waits,
 * and divides the differences. OnCreated must find the Text first; without one the routine runs on
 * and writes nothing.
 */
#include "game/ui/FpsDisplay.h"

#include "engine/reflect/Reflector.h"
#include "engine/runtime/Engine.h"

#include <fmt/format.h>

#include <cmath>

namespace game {

void FpsDisplay::OnCreated() { text = GetComponent<engine::ui::Text>(); }

// Each enable starts the count again: a routine ends with its object's deactivation.
void FpsDisplay::OnEnabled() { StartRoutine(Measure()); }

std::string FpsDisplay::Format(float framesPerSecond) { return fmt::format("{0} FPS", std::lround(framesPerSecond)); }

engine::Routine FpsDisplay::Measure() {
    for (;;) {
        const std::int64_t frames = engine::Time::frameCount();
        const float start = engine::Time::realtimeSinceStartup();
        co_await engine::Seconds{updateFrequency};
        const float real = engine::Time::realtimeSinceStartup() - start;
        // Dividing by real time keeps the rate true when game time is scaled: 120 frames in 2 real
        // seconds give 60. The check on real avoids dividing by zero.
        if (auto* t = text.Get(); t && real > 0) t->text(Format(static_cast<float>(engine::Time::frameCount() - frames) / real));
    }
}

void FpsDisplay::Reflect(engine::Reflector<FpsDisplay>& r) {
    r.Field("updateFrequency", &FpsDisplay::updateFrequency).Field("text", &FpsDisplay::text);
}

}  // namespace game
