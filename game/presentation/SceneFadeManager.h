#pragma once
// The full-screen fade to black and back. FadeOut enables the fade canvas and tweens the image
// to opaque black; FadeIn tweens it to transparent black and then disables the canvas. Each
// callback runs once, after the colour has reached its end value, then the matching event.
// Authored: fadeCanvas, fadeImage.

#include "engine/event/EventList.h"
#include "engine/object/Component.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <functional>

namespace game {

class SceneFadeManager : public engine::Component {
public:
    void FadeOut(float duration, std::function<void()> callback = {});
    void FadeIn(float duration, std::function<void()> callback = {});

    engine::EventList<> FadeInCompleted;
    engine::EventList<> FadeOutCompleted;
    engine::Ref<engine::ui::Canvas> fadeCanvas;
    engine::Ref<engine::ui::Image> fadeImage;

    static void Reflect(engine::Reflector<SceneFadeManager>& r);

private:
    void Fade(engine::Color to, float duration, std::function<void()> done);
};

}  // namespace game
