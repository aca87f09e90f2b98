#pragma once
// For trying events by ear: when it starts it makes an instance of audioStateEventField that
// follows its object; the key A logs "play audio!", starts that instance and plays both emitters.
// Authored: audioStateEventField (an event path), eventEmitter, eventEmitter2.

#include "engine/audio/AudioEmitter.h"
#include "engine/audio/AudioEvent.h"
#include "engine/object/Component.h"
#include "engine/reflect/Reflector.h"

#include <string>

namespace game {

class TestAudio : public engine::Component {
public:
    void OnStarted() override;
    void OnFrame() override;

    std::string audioStateEventField;
    engine::Ref<engine::AudioEmitter> eventEmitter;
    engine::Ref<engine::AudioEmitter> eventEmitter2;

    static void Reflect(engine::Reflector<TestAudio>& r);

private:
    engine::AudioEventInstance instance_;
};

}  // namespace game
