#pragma once
// The engine's tweens: one TweenManager per engine, advanced in the Tween stage with scaled
// time (a time scale of 0 holds every tween). Tweens bound to an object through Target() die
// silently with it. AuthoredTween lets scene content declare a tween by id ("fadecamera").

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/reflect/Value.h"
#include "engine/tween/TweenAccess.h"
#include "engine/tween/TweenManager.h"

#include <string>

namespace engine {

class Engine;

class Tweens {
public:
    /// The running engine's manager (made on first use, dying with its engine).
    static TweenManager& Manager();
    /// Identity and liveness of an object for tweens: key = the object, alive = its handle.
    static TweenTarget Target(const Object& o);
    static Tween Move(GameObject& go, Vec3 to, float seconds);
    static Tween MoveX(GameObject& go, float x, float seconds);
    static Tween MoveY(GameObject& go, float y, float seconds);
    static Tween LocalMove(GameObject& go, Vec3 to, float seconds);
    static Tween Scale(GameObject& go, Vec3 to, float seconds);
    static Tween Rotate(GameObject& go, Vec3 eulerTo, float seconds);
    static Tween PunchScale(GameObject& go, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    /// A float through getter and setter, bound to `owner`'s life.
    static Tween Float(const Object& owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
    /// Kills every tween bound to the object (not completing them).
    static int Kill(const Object& o, bool complete = false) { return Manager().KillTarget(&o, complete); }
    static bool IsTweening(const Object& o) { return Manager().HasTweens(&o, true); }
};

/// Installs the tween stage on `engine` (idempotent). Called by the app; Manager() does it too.
void InstallTweenSystem(Engine& engine);

/// A tween declared in content: moves `property` of `target` (this object when empty) to
/// `endValue` over `duration`, with `ease` by name, `delay`, `loops`, `loopType`, `id`,
/// `autoPlay`, `autoKill`, `relative`, `from`. Properties: "position", "localPosition",
/// "localScale", "rotation" (Euler degrees), or any reflected number, vector or colour field of a
/// component as "Type.field" ("CanvasGroup.alpha", "SpriteRenderer.color").
class AuthoredTween : public Component {
public:
    void OnFirstEnabled() override;
    void OnDestroyed() override;
    /// Builds (once) and returns the tween; play it through its id or the handle.
    Tween GetTween();

    std::string id;
    Ref<GameObject> target;
    std::string property = "localScale";
    Value endValue;
    float duration = 1;
    float delay = 0;
    std::string ease = "Default";
    int loops = 1;
    std::string loopType = "Restart";
    bool autoPlay = false;
    bool autoKill = false;
    bool relative = false;
    bool from = false;

    static void Reflect(Reflector<AuthoredTween>& r);

private:
    Tween tween_;
};

void RegisterTweenTypes();

}  // namespace engine
