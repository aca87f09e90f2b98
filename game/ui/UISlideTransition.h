#pragma once
// The menu camera's slide (to the settings panel and back): forward builds the slide from the
// effect asset and plays it, keeping it; backward plays the kept slide back with easeBackward
// (nothing before a forward slide). Authored: effect, mainCamera.
// Editor-bound: TransitionForward, TransitionBackward.

#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Camera.h"
#include "game/ui/UITransitionEffect.h"

namespace game {

class UISlideTransition : public engine::Component {
public:
    void TransitionForward();
    void TransitionBackward();

    engine::Ref<UITransitionEffect> effect;
    engine::Ref<engine::Camera> mainCamera;

    static void Reflect(engine::Reflector<UISlideTransition>& r);
};

}  // namespace game
