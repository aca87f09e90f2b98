#pragma once
// The frame-capture tool: while enableCaptureSequence is on it writes the picture of its
// render target as "output_N.png" into the data folder once a frame (N from 0, replacing any
// file of that name). A folder that cannot be written gets one error and ends the capture for
// the component's life; the game goes on. The reset key clears the (otherwise unused) hash set.
// Authored: captureSequenceKey, resetCaptureSequenceKey, renderTexture (a render target's name;
// empty: the camera's own target), enableCaptureSequence.

#include "engine/input/Key.h"
#include "engine/object/Component.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>

namespace game {

class CameraCapture : public engine::Component {
public:
    void OnFirstEnabled() override;
    void OnEnabled() override;
    void OnFrame() override;

    engine::Key captureSequenceKey = engine::Key::None;
    engine::Key resetCaptureSequenceKey = engine::Key::None;
    std::string renderTexture;
    /// Capture one file every frame while true.
    bool enableCaptureSequence = false;
    engine::Ref<engine::Camera> camera;
    std::set<std::array<std::uint64_t, 2>> textureHashes;
    /// Number of the next file, from 0.
    int frameCount = 0;

    /// Writes `picture` as the next file; what every captured frame goes through. False (logged
    /// once, capture stopped) when it cannot be written.
    bool WritePicture(const engine::Image& picture);

    static void Reflect(engine::Reflector<CameraCapture>& r);

private:
    engine::Routine CaptureAfterEachFrame();
    void CaptureFrame();
    std::string TargetName() const;
    bool stopped_ = false;
};

}  // namespace game
