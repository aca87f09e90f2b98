/*
 * Loads scenes in two ways that meet in Activate: one pending synchronous name, and a queue of
 * asynchronous operations whose files are parsed on loader threads. Update drives both, the
 * synchronous load first, then the queue from its head. A promise hands the parsed scene across
 * threads, while the load works and the cancel flag are shared by the operation and its loader. A
 * failure is logged and ends that load without stopping the ones queued behind it.
 */
#include "engine/content/SceneManager.h"

#include "engine/content/AssetRoots.h"
#include "engine/content/Json.h"
#include "engine/content/SceneBuilder.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/persist/Files.h"

#include <algorithm>
#include <sys/resource.h>

#include <chrono>

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) { ReloadBuildList(); }

SceneManager::~SceneManager() {
    // Every queued load is cancelled before the first wait, so the loaders wind down side by side
    // rather than one after another.
    for (auto& op : queue_) *op->cancel_ = true;
    for (auto& op : queue_)
        if (op->loader_.valid()) op->loader_.wait();
}

void SceneManager::AddLoadWork(const std::string& name, std::function<std::unique_ptr<SceneLoadWork>()> make) {
    // A known name keeps its place in the list and only its maker changes, so the order in which
    // works are made and run stays the same.
    for (auto& [n, fn] : workMakers_)
        if (n == name) return void(fn = std::move(make));
    workMakers_.emplace_back(name, std::move(make));
}

void SceneManager::RemoveLoadWork(const std::string& name) {
    std::erase_if(workMakers_, [&](auto& w) { return w.first == name; });
}

void SceneManager::ReloadBuildList() {
    // Both lists are emptied before the file is looked for, so a missing or malformed build.json
    // leaves no scenes rather than the previous ones. A missing file is not logged.
    buildList_.clear();
    planned_.clear();
    std::string full = AssetRoots::Resolve("scenes/build.json");
    if (full.empty()) return;
    auto text = Files::ReadText(full);
    Value v;
    std::string err;
    if (!text.text || !ParseJson(*text.text, v, err)) {
        Log::Error("scenes/build.json: {0}", text.text ? err : text.error);
        return;
    }
    if (const Value* list = v.Get("scenes"))
        for (auto& s : list->AsList()) buildList_.push_back(s.AsString());
    if (const Value* list = v.Get("planned"))
        for (auto& s : list->AsList()) planned_.push_back(s.AsString());
}

bool SceneManager::IsPlanned(const std::string& name) const {
    return std::find(planned_.begin(), planned_.end(), name) != planned_.end();
}

std::string SceneManager::GetScenePathByBuildIndex(int index) const {
    if (index < 0 || index >= static_cast<int>(buildList_.size())) return {};
    return "scenes/" + buildList_[static_cast<std::size_t>(index)] + ".json";
}

int SceneManager::BuildIndexOf(const std::string& name) const {
    // The first match wins when a name is listed twice. A scene outside the list gives -1, which
    // Activate stores as its build index.
    for (std::size_t i = 0; i < buildList_.size(); ++i)
        if (buildList_[i] == name) return static_cast<int>(i);
    return -1;
}

std::string SceneManager::activeSceneName() const { return world_.activeScene().name(); }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName_ = name;
    // Read once as the load starts: a later change of priority affects only loads started after
    // it.
    bool low = lowPriority_;
    for (auto& [n, make] : workMakers_)
        if (auto w = make ? make() : nullptr) op->works_.push_back(std::move(w));
    auto parsed = std::make_shared<std::promise<std::pair<std::shared_ptr<SceneDesc>, std::string>>>();
    op->parse_ = parsed->get_future();
    // The loader gets its own copy of the list of works, since Update clears op->works_ on the
    // main thread; the shared pointers keep each work alive until both sides let go.
    op->loader_ = std::async(std::launch::async, [name, low, parsed, works = op->works_, cancel = op->cancel_]() {
        if (low) setpriority(PRIO_PROCESS, 0, 10);  // this thread only (Linux threads are tasks)
        auto desc = std::make_shared<SceneDesc>();
        std::string error;
        if (!LoadSceneDesc(name, *desc, error)) desc.reset();
        else
            for (auto& w : works) w->Prepare(*desc);
        // Set only after Prepare has run for each work, so Update cannot call Step or Finish on an
        // unprepared one. A null scene tells Update that the load failed, and Background is then
        // skipped.
        parsed->set_value({desc, error});
        if (desc)
            for (auto& w : works) w->Background(*cancel);
    });
    queue_.push_back(op);
    return op;
}

void SceneManager::LoadScene(const std::string& name) {
    if (hasPendingSync_) {
        Log::Info("Scene load of '{0}' ignored: '{1}' is already being loaded this frame.", name, pendingSync_);
        return;
    }
    hasPendingSync_ = true;
    pendingSync_ = name;
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
        Log::Error("No scene at build index {0}.", buildIndex);
        return;
    }
    LoadScene(buildList_[static_cast<std::size_t>(buildIndex)]);
}

bool SceneManager::Activate(const SceneDesc& desc, std::string& error) {
    world_.BeginBuild();
    auto scene = SceneBuilder::BuildScene(world_, desc, error);
    if (!scene) {
        // A failed build must still be closed, here with no roots, or the build opened above would
        // stay open.
        world_.EndBuild({});
        return false;
    }
    scene->buildIndex(BuildIndexOf(desc.name));
    Scene& active = world_.ActivateDetachedScene(std::move(scene));
    // The roots are read from the active scene because `scene` has been moved from. EndBuild has
    // to come before the sceneLoaded callbacks, which expect the objects' created and enabled
    // steps to have run.
    std::vector<GameObject*> roots;
    for (std::size_t i = 0; i < active.rootCount(); ++i) roots.push_back(active.GetRoot(i));
    world_.EndBuild(roots);
    for (auto& fn : sceneLoaded) fn(desc.name);
    return true;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    SceneDesc desc;
    std::string error;
    if (!LoadSceneDesc(name, desc, error) || !Activate(desc, error)) {
        Log::Error("Scene '{0}' failed to load: {1}", name, error);
        return false;
    }
    return true;
}

void SceneManager::Update() {
    if (hasPendingSync_) {
        // Cleared before loading, so a LoadScene call made by a callback during the load is kept
        // for the next Update instead of being ignored.
        hasPendingSync_ = false;
        LoadSceneNow(pendingSync_);
    }
    // Only the head of the queue may activate; later loads wait their turn.
    while (!queue_.empty()) {
        auto op = queue_.front();
        if (!op->parsed_) {
            // In deterministic mode the readiness test is skipped and get() below blocks until the
            // parse arrives, so the loader's speed does not decide which Update takes the scene.
            bool ready = deterministic_ ||
                         op->parse_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            if (!ready) break;
            auto [desc, error] = op->parse_.get();
            op->parsed_ = true;
            op->desc_ = desc;
            if (!desc) {
                op->error_ = error;
                op->progress_ = 1;
                op->isDone_ = true;
                Log::Error("Scene '{0}' failed to load: {1}", op->sceneName_, error);
                queue_.pop_front();
                continue;
            }
            op->progress_ = 0.9f;
        }
        // A held load stays at the head and ends the loop, so its works get one slice per Update
        // and the loads behind it wait. With activation allowed, a parsed load goes straight on,
        // and two ready loads can both activate in one Update.
        if (!op->allowSceneActivation) {
            for (auto& w : op->works_) w->Step(deterministic_);
            break;
        }
        for (auto& w : op->works_) w->Finish();
        op->works_.clear();
        std::string error;
        if (!Activate(*op->desc_, error)) {
            op->error_ = error;
            Log::Error("Scene '{0}' failed to load: {1}", op->sceneName_, error);
        }
        op->desc_.reset();
        op->progress_ = 1;
        op->isDone_ = true;
        // A load requested from a callback during Activate was appended at the back, so the head
        // is still op. A failed activation is popped as well, which lets the next load proceed.
        queue_.pop_front();
    }
}

}  // namespace engine
