#include "game/presentation/WhereToGoHint.h"

#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/reflect/Reflector.h"
#include "engine/runtime/Engine.h"
#include "game/world/INextStep.h"
#include "game/world/SceneSelectionManager.h"

#include <cmath>

namespace game {

void WhereToGoHint::OnFrame() {
    auto* ssm = SceneSelectionManager::instance.Get();
    if (!ssm) return;
    if (ssm->answeredClicks() != seenClicks_) {
        seenClicks_ = ssm->answeredClicks();
        idle_ = 0;
    }
    // Scripted moves and the pause are the game's time, not the player's.
    if (!ssm->PlayerInteractionAllowed()) return;
    idle_ += engine::Time::deltaTime();
    if (idle_ < idleSeconds) return;
    idle_ = 0;
    // The first of the level's puzzles that waits for the player says what.
    engine::GameObject* target = nullptr;
    for (INextStep* step : gameObject().world().FindObjectsOfType<INextStep>())
        if ((target = step->NextNeededObject())) break;
    if (!target || !target->activeInHierarchy()) return;
    // A thing of the other world would glow where no camera looks.
    const int mask = ssm->catSceneActive ? ssm->catSceneLayerMask : ssm->crowSceneActive ? ssm->crowSceneLayerMask : 0;
    if (!(mask & (1 << target->layer()))) return;
    engine::Log::Info("Where to go: {0}", target->name());
    Glow(*target);
}

void WhereToGoHint::Glow(engine::GameObject& target) {
    // A level's own glow on the object is the level's to drive.
    if (!target.GetComponent<engine::SpriteRenderer>() || target.GetComponent<engine::SpriteGlowComponent>()) return;
    auto* glow = target.AddComponent<engine::SpriteGlowComponent>();
    glow->glowColor(glowColor);
    glow->outlineWidth = 6;
    glow->glowBrightness = 0;
    ++hintsShown_;
    StartRoutine(FadeAndRemove(glow));
}

engine::Routine WhereToGoHint::FadeAndRemove(engine::Ref<engine::SpriteGlowComponent> glow) {
    // Up and down once, on a sine: soft at both ends.
    for (float t = 0; t < glowSeconds; t += engine::Time::deltaTime()) {
        auto* g = glow.Get();
        if (!g) co_return;
        g->glowBrightness = 1.5f * std::sin(3.14159265f * t / glowSeconds);
        co_await engine::NextFrame{};
    }
    if (auto* g = glow.Get()) g->gameObject().world().Destroy(g);
}

void WhereToGoHint::Reflect(engine::Reflector<WhereToGoHint>& r) {
    r.Field("idleSeconds", &WhereToGoHint::idleSeconds)
        .Field("glowSeconds", &WhereToGoHint::glowSeconds)
        .Field("glowColor", &WhereToGoHint::glowColor)
        .ReadOnly("idle", &WhereToGoHint::idle)
        .ReadOnly("hintsShown", &WhereToGoHint::hintsShown);
}

}  // namespace game
