#pragma once
// The drawing module's share of a background scene load. On the loader thread, once the scene
// is parsed, it finds every picture the scene names (any string that is a PNG under the asset
// roots, in the scene and in the templates and data assets it refers to) and then decodes those
// not loaded yet, a bounded amount ahead of the main thread. While the load waits for
// activation the main thread uploads them, a few megabytes a frame, and compiles and draws once
// (into a small target) each shader the scene uses that nobody has used yet, so that the driver
// builds its code then. What is left is done just before the scene activates. So the scene's
// first frame neither decodes a picture nor builds a shader. Once the scene runs, pictures that
// only the previous scenes named are let go (RenderSystem). While a loading screen is on its way
// over the running scene (WorldCover::Coming) the uploads wait: once it covers the scene, that
// scene's pictures go first.

#include "engine/content/SceneManager.h"
#include "engine/render/Image.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class RenderSystem;

class ScenePreloader : public SceneLoadWork {
public:
    /// Bytes of pictures uploaded in one frame's slice (at least one picture a slice).
    static constexpr std::size_t kUploadBytesPerStep = 8u << 20;
    /// Bytes of decoded pictures the loader keeps waiting for upload at most (beyond one picture).
    static constexpr std::size_t kDecodeAheadBytes = 8u << 20;

    /// `rs` must outlive the work's main-thread calls (the render system removes its maker first).
    explicit ScenePreloader(RenderSystem& rs);

    void Prepare(const SceneDesc& scene) override;
    void Background(const std::atomic<bool>& cancel) override;
    void Step(bool deterministic) override;
    void Finish() override;

    /// What the loader found (tests): the picture files to decode (not loaded yet), every picture
    /// file the scene names, and names that may be shaders or post effects.
    const std::vector<std::string>& pictureFiles() const { return files_; }
    const std::set<std::string>& namedFiles() const { return named_; }
    const std::set<std::string>& shaderCandidates() const { return shaders_; }

private:
    // Takes the next decoded picture, waiting for the loader when `wait`; false when none (yet).
    bool UploadNext(bool wait, std::size_t* bytes = nullptr);
    bool WarmNext();

    RenderSystem& rs_;
    std::string scene_;
    std::set<std::string> cached_;  // files the texture cache held when the load began
    std::vector<std::string> files_;
    std::set<std::string> named_;
    std::set<std::string> shaders_;
    std::vector<std::string> toWarm_;
    bool warmListMade_ = false;
    bool keepGiven_ = false;

    // Decoded pictures on their way from the loader to the main thread.
    std::mutex mutex_;
    std::condition_variable changed_;
    struct Decoded {
        std::string file;
        Image image;
        ImageCoverage coverage;  // found on the loader thread too
    };
    std::deque<Decoded> decoded_;
    std::size_t decodedBytes_ = 0;
    std::size_t handedOver_ = 0;  // pictures the loader is done with, decoded or not
    std::size_t uploaded_ = 0;    // pictures the main thread is done with
};

}  // namespace engine
