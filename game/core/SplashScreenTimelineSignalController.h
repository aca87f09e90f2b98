#pragma once
// Reports the end of the boot splash: its animation's last event calls SplashScreenIsComplete
// (editor-bound), which logs and calls every registered callback.

#include "engine/event/EventList.h"
#include "engine/object/Component.h"

namespace game {

class SplashScreenTimelineSignalController : public engine::Component {
public:
    void SplashScreenIsComplete();

    engine::EventList<> onSplashScreenComplete;

    static void Reflect(engine::Reflector<SplashScreenTimelineSignalController>& r);
};

}  // namespace game
