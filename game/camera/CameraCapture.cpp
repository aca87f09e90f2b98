#include "game/camera/CameraCapture.h"

#include "engine/log/Log.h"
#include "engine/persist/DataFolder.h"
#include "engine/persist/Files.h"
#include "engine/reflect/Reflector.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTarget.h"
#include "game/world/DevelopmentKeys.h"

#include <fmt/format.h>

namespace game {

void CameraCapture::OnFirstEnabled() { camera = GetComponent<engine::Camera>(); }

// The picture is read once the frame has been drawn, so the first frame is captured too.
void CameraCapture::OnEnabled() { StartRoutine(CaptureAfterEachFrame()); }

void CameraCapture::OnFrame() {
    if (resetCaptureSequenceKey != engine::Key::None && DevelopmentKeys::GetKeyDown(resetCaptureSequenceKey))
        textureHashes.clear();
    // Read once the frame is drawn, the target must be drawn this frame even where the screen does not show it.
    if (enableCaptureSequence && !stopped_)
        if (auto* rs = engine::RenderSystem::Current(); rs && !TargetName().empty()) rs->ReadAfterFrame(TargetName());
}

engine::Routine CameraCapture::CaptureAfterEachFrame() {
    for (;;) {
        co_await engine::EndOfFrame{};
        if (enableCaptureSequence && !stopped_) CaptureFrame();
    }
}

std::string CameraCapture::TargetName() const {
    if (!renderTexture.empty()) return renderTexture;
    auto* cam = camera.Get();
    return cam ? cam->targetTexture() : std::string();
}

void CameraCapture::CaptureFrame() {
    engine::RenderSystem* rs = engine::RenderSystem::Current();
    const std::string name = TargetName();
    std::shared_ptr<engine::RenderTarget> target = rs && rs->device() && !name.empty() ? rs->FindTarget(name) : nullptr;
    if (!target) {
        // Said once: a capture without drawing, or of a target no camera makes, has nothing to write.
        stopped_ = true;
        engine::Log::Error("CameraCapture '{0}': no picture to capture (render target '{1}' {2})", gameObject().name(), name,
                           rs && rs->device() ? "is not drawn" : "needs drawing; this run does not draw");
        return;
    }
    (void)WritePicture(target->ReadPixels());
}

bool CameraCapture::WritePicture(const engine::Image& picture) {
    if (stopped_) return false;
    std::vector<std::uint8_t> png = picture.EncodePng();
    engine::Log::Info("Writing to {0}", engine::DataFolder::Path());
    const std::string file = engine::DataFolder::Join(fmt::format("output_{0}.png", frameCount));
    if (png.empty()) engine::Log::Error("CameraCapture '{0}': could not encode {1}", gameObject().name(), file);
    if (png.empty() || !engine::Files::WriteBytesAtomic(file, png)) {
        // The error is logged once; trying again every frame would only repeat it.
        stopped_ = true;
        engine::Log::Info("CameraCapture '{0}': capture stopped", gameObject().name());
        return false;
    }
    ++frameCount;
    return true;
}

void CameraCapture::Reflect(engine::Reflector<CameraCapture>& r) {
    r.Field("captureSequenceKey", &CameraCapture::captureSequenceKey)
        .Field("resetCaptureSequenceKey", &CameraCapture::resetCaptureSequenceKey)
        .Field("renderTexture", &CameraCapture::renderTexture)
        .Field("enableCaptureSequence", &CameraCapture::enableCaptureSequence)
        .Field("camera", &CameraCapture::camera)
        .Field("frameCount", &CameraCapture::frameCount);
}

}  // namespace game
