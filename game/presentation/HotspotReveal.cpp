/*
 * Each frame either takes the outlines off or brings them in line with a newly computed list of
 * reachable objects. The list is found by casting at sample points of each candidate collider.
 * shown_ carries over between frames and pairs each listed object with the glow added for it, so
 * that only glows made here are ever destroyed.
 */
#include "game/presentation/HotspotReveal.h"

#include "engine/input/Input.h"
#include "engine/object/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "game/world/DevelopmentKeys.h"
#include "game/world/IMouseClickActions.h"
#include "game/world/SceneSelectionManager.h"
#include "game/world/SceneSwitchPostEffect.h"

#include <algorithm>

namespace game {

bool HotspotReveal::Allowed() const {
    auto* ssm = SceneSelectionManager::instance.Get();
    // Without a selection manager the answer is no. A missing switch effect, tested next, does not
    // block.
    if (!ssm || !ssm->PlayerInteractionAllowed() || engine::Time::timeScale() == 0) return false;
    if (auto* sw = SceneSwitchPostEffect::Instance.Get(); sw && sw->_transitionIsActive) return false;
    return true;
}

void HotspotReveal::OnFrame() {
    // Tab is read like the development keys: a text field or an open list keeps it.
    const bool held = (engine::Input::GetKey(revealKey) && DevelopmentKeys::Allowed()) || engine::Input::GetMouseButton(2);
    if (!held || !Allowed()) {
        Hide();
        return;
    }
    // Computed again on every frame of the hold, so the outlines follow objects that move, vanish
    // or become covered.
    Show(AnsweringObjects());
}

std::vector<engine::GameObject*> HotspotReveal::AnsweringObjects() const {
    std::vector<engine::GameObject*> out;
    auto* ssm = SceneSelectionManager::instance.Get();
    engine::Camera* cam = engine::Camera::main();
    if (!ssm || !cam) return out;
    // The cat world is tested first; with neither world active the mask is 0 and the list stays
    // empty.
    const int mask = ssm->catSceneActive ? ssm->catSceneLayerMask : ssm->crowSceneActive ? ssm->crowSceneLayerMask : 0;
    if (mask == 0) return out;
    const float w = static_cast<float>(engine::Input::screenWidth()), h = static_cast<float>(engine::Input::screenHeight());
    for (engine::Collider2D* c : gameObject().world().FindObjectsOfType<engine::Collider2D>()) {
        engine::GameObject& go = c->gameObject();
        // Layers are bits of the mask: an object on layer 9 passes only if bit 512 is set. These
        // cheaper tests come before the casts.
        if (!c->enabled() || !(mask & (1 << go.layer())) || !go.GetComponent<IMouseClickActions>()) continue;
        // An object with several colliders is listed once. If one collider yields no reachable
        // point, the next still gets its try.
        if (std::find(out.begin(), out.end(), &go) != out.end()) continue;
        // The centre and four points around it: a thing partly covered still shows by the part
        // a click can reach.
        const engine::Bounds b = c->bounds();
        // With centre (10, 5) and extents (2, 1), e is (1, 0.5), so the outer samples are (9,
        // 4.5), (11, 4.5), (9, 5.5) and (11, 5.5).
        const engine::Vec3 m = b.Center(), e = b.Extents() * 0.5f;
        const engine::Vec3 samples[] = {m, {m.x - e.x, m.y - e.y, m.z}, {m.x + e.x, m.y - e.y, m.z},
                                        {m.x - e.x, m.y + e.y, m.z}, {m.x + e.x, m.y + e.y, m.z}};
        for (const engine::Vec3& p : samples) {
            const engine::Vec3 s = cam->WorldToScreenPoint(p);
            if (s.x < 0 || s.y < 0 || s.x > w || s.y > h) continue;
            // The hit must be this very object; when something else takes the click at that point,
            // the next sample is tried. One success is enough.
            if (engine::RaycastHit2D hit = ssm->ClickTargetAt({s.x, s.y}); hit && hit.gameObject() == &go) {
                out.push_back(&go);
                break;
            }
        }
    }
    return out;
}

void HotspotReveal::Show(const std::vector<engine::GameObject*>& objects) {
    revealing_ = true;
    // Off whatever no longer answers (a piece just taken), then on whatever newly does.
    std::erase_if(shown_, [&](Shown& s) {
        engine::GameObject* go = s.object.Get();
        if (go && std::find(objects.begin(), objects.end(), go) != objects.end()) return false;
        // The handle is null for an object that had its own glow, so that glow survives.
        if (auto* g = s.glow.Get()) g->gameObject().world().Destroy(g);
        return true;
    });
    for (engine::GameObject* go : objects) {
        // Already listed objects are passed over, otherwise each frame of the hold would append
        // them again.
        if (std::any_of(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.object.Get() == go; })) continue;
        // The entry is kept even without a glow, so an object with no sprite renderer still counts
        // as shown and appears in revealedNames.
        Shown s{go, {}};
        // A level's own glow (a door that calls the player) is left as the level set it.
        if (go->GetComponent<engine::SpriteRenderer>() && !go->GetComponent<engine::SpriteGlowComponent>()) {
            auto* glow = go->AddComponent<engine::SpriteGlowComponent>();
            glow->glowColor(glowColor);
            glow->glowBrightness = glowBrightness;
            glow->outlineWidth = outlineWidth;
            glow->drawOutside = true;
            s.glow = glow;
        }
        shown_.push_back(std::move(s));
    }
}

// Also runs on every frame without a hold and on disabling; with an empty list it only clears the
// flag.
void HotspotReveal::Hide() {
    revealing_ = false;
    for (Shown& s : shown_)
        if (auto* g = s.glow.Get()) g->gameObject().world().Destroy(g);
    shown_.clear();
}

std::string HotspotReveal::revealedNames() const {
    std::string names;
    // Follows the order of shown_, where an object that starts to answer during a hold is appended
    // at the end. Destroyed objects are left out.
    for (const Shown& s : shown_)
        if (auto* go = s.object.Get()) names += (names.empty() ? "" : ",") + go->name();
    return names;
}

void HotspotReveal::Reflect(engine::Reflector<HotspotReveal>& r) {
    r.Field("revealKey", &HotspotReveal::revealKey)
        .Field("glowColor", &HotspotReveal::glowColor)
        .Field("glowBrightness", &HotspotReveal::glowBrightness)
        .Field("outlineWidth", &HotspotReveal::outlineWidth)
        .ReadOnly("revealing", &HotspotReveal::revealing)
        .ReadOnly("revealedNames", &HotspotReveal::revealedNames);
}

}  // namespace game
