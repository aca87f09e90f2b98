#pragma once
// Base of a scene's sound holder (menus, levels): a static Instance set when created, emitter
// fields (editor-set) and one parameterless play method per emitter for code and animation events.
// A level declares its holder as
//   class Level3SFXFunctions : public SFXFunctions<Level3SFXFunctions> {
//   public:
//       void PlayDoorOpen() { Play(DoorOpen); }
//       engine::Ref<engine::AudioEmitter> DoorOpen;
//       static void Reflect(engine::Reflector<Level3SFXFunctions>& r) { Sound(r, "DoorOpen", &Level3SFXFunctions::DoorOpen, &Level3SFXFunctions::PlayDoorOpen); }
//   };
// and registers it with r.Component<Level3SFXFunctions>("Level3SFXFunctions"). A holder that
// overrides OnCreated calls SFXFunctions::OnCreated() first.

#include "engine/audio/AudioEmitter.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

#include <string>

namespace game {

template <class T>
class SFXFunctions : public engine::Component {
public:
    static inline engine::Ref<T> Instance;

    void OnCreated() override { Instance = static_cast<T*>(this); }

    /// Plays the emitter; an unset or destroyed one is skipped.
    static void Play(const engine::Ref<engine::AudioEmitter>& emitter) {
        if (auto* e = emitter.Get()) e->Play();
    }
    static void Stop(const engine::Ref<engine::AudioEmitter>& emitter) {
        if (auto* e = emitter.Get()) e->Stop();
    }

protected:
    using EmitterField = engine::Ref<engine::AudioEmitter> T::*;

    /// Reflects the emitter field `name` and its play method "Play" + name.
    static void Sound(engine::Reflector<T>& r, const std::string& name, EmitterField field, void (T::*play)()) {
        Sound(r, name, field, "Play" + name, play);
    }
    /// The same with a play method named otherwise (`Pickup` for the field `pickup`).
    static void Sound(engine::Reflector<T>& r, const std::string& name, EmitterField field, const std::string& method,
                      void (T::*play)()) {
        r.Field(name, field).Method(method, play);
    }
};

}  // namespace game
