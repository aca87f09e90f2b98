#pragma once
// The older world-switch driver: a pixelate blend of the main camera's BlendCameraPixelate
// (fadeAmount 1 cat world, 0 crow world). Its one kept tween "tran" plays forward for cat to
// crow and backwards for crow to cat; while it runs no world is clickable. Space also switches,
// and a press during a run reverses it. Authored: transitionSpeed.

#include "engine/object/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class BlendCameraPixelate;

class SceneSwitch : public engine::Component {
public:
    void OnFirstEnabled() override;
    void OnFrame() override;
    void triggerTransition();
    void triggerTransitionMusicCatToCrow();
    void triggerTransitionMusicCrowToCat();

    engine::Tween transitionTween;
    engine::Ref<BlendCameraPixelate> blendCameraPixelate;
    float transitionSpeed = 0.5f;

    static void Reflect(engine::Reflector<SceneSwitch>& r);
};

}  // namespace game
