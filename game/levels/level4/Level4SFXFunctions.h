#pragma once
// Level 4's sound holder: one emitter per sound and one operation, named after the sound, that
// plays it (Pickup() plays pickup); code reaches it through Instance, animation events by name.
// Authored: boxClose, boxOpen, clickTap, darknessVanish, fitKnob, hitBoard, openWindow, pickup, put.

#include "game/audio/SFXFunctions.h"

namespace game {

class Level4SFXFunctions : public SFXFunctions<Level4SFXFunctions> {
public:
    void BoxClose() { Play(boxClose); }
    void BoxOpen() { Play(boxOpen); }
    void ClickTap() { Play(clickTap); }
    void DarknessVanish() { Play(darknessVanish); }
    void FitKnob() { Play(fitKnob); }
    void HitBoard() { Play(hitBoard); }
    void OpenWindow() { Play(openWindow); }
    void Pickup() { Play(pickup); }
    void Put() { Play(put); }

    /// Plays one sound of the scene's holder; nothing when the scene has none.
    static void PlayOne(void (Level4SFXFunctions::*sound)()) {
        if (auto* sfx = Instance.Get()) (sfx->*sound)();
    }

    engine::Ref<engine::AudioEmitter> boxClose;
    engine::Ref<engine::AudioEmitter> boxOpen;
    engine::Ref<engine::AudioEmitter> clickTap;
    engine::Ref<engine::AudioEmitter> darknessVanish;
    engine::Ref<engine::AudioEmitter> fitKnob;
    engine::Ref<engine::AudioEmitter> hitBoard;
    engine::Ref<engine::AudioEmitter> openWindow;
    engine::Ref<engine::AudioEmitter> pickup;
    engine::Ref<engine::AudioEmitter> put;

    static void Reflect(engine::Reflector<Level4SFXFunctions>& r);
};

}  // namespace game
