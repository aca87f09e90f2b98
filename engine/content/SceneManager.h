#pragma once
// Scene loading. An asynchronous load reads and parses its scene file on a loader thread and
// reports `progress`, which stops at 0.9 until `allowSceneActivation` is set; activation then
// builds the scene on the main thread and replaces the active one (survivors stay). Modules add
// their own work to every background load (SceneLoadWork: pictures decoded on the loader thread,
// uploaded a few a frame while the load waits). Loads are
// queued: a second load requested while one is pending activates after it, in request order.
// A load that fails (missing file, bad content) ends with `isDone`, `failed()` and one error
// line; the current scene keeps running. Synchronous loads happen at the end of the frame;
// a second one requested in the same frame is ignored with a log line.

#include "engine/content/ObjectDesc.h"

#include <atomic>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

/// A module's share of a background load, made as the load starts. On the loader thread it
/// looks the parsed scene over before the parse is handed on (keep it short), then works on
/// beside the frames (the drawing module decodes the scene's pictures there); on the main thread
/// it takes a bounded slice each frame while the parsed scene waits to activate (uploading what
/// the loader has decoded), and finishes what is left just before activation, so that the
/// scene's first frame finds everything ready.
class SceneLoadWork {
public:
    virtual ~SceneLoadWork() = default;
    /// Loader thread, before the parsed scene is handed to the main thread.
    virtual void Prepare(const SceneDesc& scene) = 0;
    /// Loader thread, after that, while the main thread runs frames; returns soon once `cancel`
    /// is set.
    virtual void Background(const std::atomic<bool>& cancel) = 0;
    /// Main thread, once a frame while the scene waits for activation: a bounded slice.
    /// `deterministic`: the same slice whatever the loader's pace (headless runs), waiting for
    /// it if need be; otherwise only what is ready.
    virtual void Step(bool deterministic) = 0;
    /// Main thread, just before the scene activates: whatever is left (waiting for the loader).
    virtual void Finish() = 0;
};

class AsyncOperation {
public:
    float progress() const { return progress_; }
    bool isDone() const { return isDone_; }
    bool allowSceneActivation = true;
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool isDone_ = false;
    std::string error_;
    std::future<std::pair<std::shared_ptr<SceneDesc>, std::string>> parse_;  // ready once parsed
    std::future<void> loader_;  // the loader thread's whole task, the load works' included
    std::shared_ptr<SceneDesc> desc_;
    bool parsed_ = false;
    std::vector<std::shared_ptr<SceneLoadWork>> works_;
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
};

class SceneManager {
public:
    explicit SceneManager(World& world);
    ~SceneManager();

    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// Loads at the end of this frame.
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    /// Loads at once (start-up, tests); false with one logged error line on failure.
    bool LoadSceneNow(const std::string& name);

    std::string activeSceneName() const;
    /// The build list (assets/scenes/build.json: {"scenes": [...]}).
    int sceneCountInBuildSettings() const { return static_cast<int>(buildList_.size()); }
    /// Scenes the build list names as planned but not built yet (its "planned" list): content
    /// may name them, and the content check says so instead of calling them unknown.
    bool IsPlanned(const std::string& name) const;
    std::string GetScenePathByBuildIndex(int index) const;
    int BuildIndexOf(const std::string& name) const;
    void ReloadBuildList();

    /// Background loads run at low priority when set (the loader thread lowers its own priority).
    void backgroundLoadingPriorityLow(bool low) { lowPriority_ = low; }
    /// Headless runs wait for the loader thread at the frame's end so every run is the same.
    void deterministic(bool on) { deterministic_ = on; }

    /// Called once at the end of every frame: advances loads and activates scenes.
    void Update();
    bool loading() const { return !queue_.empty(); }

    /// Adds (or replaces) a kind of work every background load gets; `make` runs on the main
    /// thread when a load starts and may return null (nothing to do for this load).
    void AddLoadWork(const std::string& name, std::function<std::unique_ptr<SceneLoadWork>()> make);
    void RemoveLoadWork(const std::string& name);

    /// Runs after a scene became active (its objects' created/enabled steps have run).
    std::vector<std::function<void(const std::string&)>> sceneLoaded;

private:
    bool Activate(const SceneDesc& desc, std::string& error);
    World& world_;
    std::deque<std::shared_ptr<AsyncOperation>> queue_;
    std::string pendingSync_;
    bool hasPendingSync_ = false;
    std::vector<std::string> buildList_;
    std::vector<std::string> planned_;
    bool lowPriority_ = false;
    bool deterministic_ = false;
    std::vector<std::pair<std::string, std::function<std::unique_ptr<SceneLoadWork>()>>> workMakers_;
};

}  // namespace engine
