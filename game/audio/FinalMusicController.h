#pragma once
// On the outro's music object (a root object with the music emitter): when it starts, the object
// survives scene loads, so the music goes on into the credits, which end it (CreditsMusicController).

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/Reflector.h"

namespace game {

class FinalMusicController : public engine::Component {
public:
    /// The surviving music object; null before the outro and once the credits destroyed it.
    static inline engine::Ref<engine::GameObject> FinalMusicObject;

    void OnStarted() override;

    static void Reflect(engine::Reflector<FinalMusicController>&) {}
};

}  // namespace game
