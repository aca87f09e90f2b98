/*
 * Keeps a named render target and its camera in step with the screen. OnFirstEnabled notes the
 * size the target had and then resizes it; OnFrame compares the noted size with the screen and
 * calls Resize on a difference, which rebuilds the target, hands it to the camera and notes the
 * new size.
 */
#include "game/camera/RTTCamera.h"

#include "engine/log/Log.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/runtime/Screen.h"

namespace game {

void RTTCamera::OnEnabled() { cameraComponent = GetComponent<engine::Camera>(); }

void RTTCamera::OnFirstEnabled() {
    cameraComponent = GetComponent<engine::Camera>();  // runs just before the first OnEnabled
    engine::RenderSystem* rs = engine::RenderSystem::Current();
    auto* cam = cameraComponent.Get();
    if (!rs || renderTexture.empty()) return;
    // The target as authored (or as the camera would first make it), before it follows the screen.
    std::shared_ptr<engine::RenderTarget> target = rs->FindTarget(renderTexture);
    if (!target) target = rs->Target(renderTexture, cam ? int(cam->targetSize.x) : 0, cam ? int(cam->targetSize.y) : 0);
    // Read before the resize below: a target found at 256x256 on a 1920x1080 screen leaves 256x256
    // noted, so the next OnFrame sees a difference and runs Resize, the one place that gives the
    // camera its texture.
    width = target->Width();
    heigth = target->Height();
    MatchAspect();
    target->Resize(engine::Screen::width(), engine::Screen::height());
    if (cam) cam->targetSize = {float(engine::Screen::width()), float(engine::Screen::height())};
}

void RTTCamera::OnFrame() {
    if (engine::Screen::width() != width || engine::Screen::height() != heigth) Resize();
    MatchAspect();
}

void RTTCamera::Resize() {
    const int w = engine::Screen::width(), h = engine::Screen::height();
    if (engine::RenderSystem* rs = engine::RenderSystem::Current(); rs && !renderTexture.empty()) {
        std::shared_ptr<engine::RenderTarget> target = rs->Target(renderTexture, w, h);
        target->Release();
        target->Resize(w, h);
    }
    if (auto* cam = cameraComponent.Get()) {
        // The camera keeps the size given here instead of following the screen on its own.
        cam->targetSize = {float(w), float(h)};
        cam->targetTexture(renderTexture);
    }
    // Noted even when there was no target or camera to update; otherwise OnFrame would call Resize
    // again every frame.
    width = w;
    heigth = h;
    engine::Log::Info("res change!");
}

void RTTCamera::MatchAspect() {
    // A height of 0 would divide by zero, so the aspect then stays as it was.
    if (auto* cam = cameraComponent.Get(); cam && engine::Screen::height() > 0)
        cam->aspect(float(engine::Screen::width()) / float(engine::Screen::height()));
}

void RTTCamera::Reflect(engine::Reflector<RTTCamera>& r) {
    r.Field("cameraComponent", &RTTCamera::cameraComponent)
        .Field("width", &RTTCamera::width)
        .Field("heigth", &RTTCamera::heigth)
        .Field("renderTexture", &RTTCamera::renderTexture)
        .Method("Resize", &RTTCamera::Resize);
}

}  // namespace game
