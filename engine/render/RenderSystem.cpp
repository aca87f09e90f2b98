/*
 * Draws the world each frame and puts the result on the screen. Frame steps the cameras'
 * projection blends, then RenderFrame gathers sprites, masks, particles and text into one shared
 * list, plans which cameras contribute to what is shown, draws those in depth order, and lets the
 * compositor run image effects and post passes before the overlays go on top. Picture memory
 * follows scene changes: a loader's set of files to keep is held until that scene is active, and
 * the cache is emptied of the rest at the next frame. Without a device, drawing calls do nothing,
 * while size queries and installation still work.
 */
#include "engine/render/RenderSystem.h"

#include "engine/anim/SceneAnimBinder.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDemand.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleComponent.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ScenePreloader.h"
#include "engine/render/SpriteAsset.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/render/detail/LiveSet.h"
#include "engine/runtime/Engine.h"

#include <epoxy/gl.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>

namespace engine {
namespace {

// Not an owner. The newest constructed system takes this slot, and Current() also checks that its
// engine is the running one.
RenderSystem* gCurrent = nullptr;

}  // namespace

// With a null device neither batcher_ nor compositor_ exists, so code that reaches them must first
// test the device or the compositor. DrawCamera and PlanCameras leave that test to their callers.
RenderSystem::RenderSystem(Engine& engine, RenderDevice* device) : engine_(engine), device_(device) {
    gCurrent = this;
    if (device_) {
        batcher_ = std::make_unique<SpriteBatcher>(*device_);
        compositor_ = std::make_unique<Compositor>(*device_);
        for (auto& def : ProjectPostEffects())
            if (!def.shader.empty()) compositor_->Post().RegisterEffect(def);
    }
}

RenderSystem::~RenderSystem() {
    // The load work added by InstallRenderSystem holds a raw pointer to this system, so it has to
    // be removed while the system still exists.
    engine_.scenes().RemoveLoadWork("render.pictures");
    // A system built later may have taken the slot already; clearing it regardless would hide that
    // one.
    if (gCurrent == this) gCurrent = nullptr;
    text_.reset();  // its textures go before the device's context
}

RenderSystem* RenderSystem::Current() {
    return gCurrent && Engine::TryGet() == &gCurrent->engine_ ? gCurrent : nullptr;
}

// The device's size wins, then one given to SetScreenSize, then the input system's, then the
// stored default. screenHeight() must follow the same order, or the two sides could come from
// different sources.
int RenderSystem::screenWidth() const {
    if (device_) return device_->ScreenWidth();
    if (!sizeGiven_)
        if (InputSystem* in = InputSystem::Current()) return in->screenWidth();
    return width_;
}

int RenderSystem::screenHeight() const {
    if (device_) return device_->ScreenHeight();
    if (!sizeGiven_)
        if (InputSystem* in = InputSystem::Current()) return in->screenHeight();
    return height_;
}

// Ignored unless both sides are positive. Once accepted, the input system's size is no longer
// consulted; with a device the given size has no effect on screenWidth() and screenHeight().
void RenderSystem::SetScreenSize(int width, int height) {
    if (width > 0 && height > 0) width_ = width, height_ = height, sizeGiven_ = true;
}

// A side of zero or less takes the screen's: on a 1280x720 screen, (0, 256) gives 1280x256. A
// known name returns the same object resized in place, so earlier holders see the new size; asking
// again with zeros therefore resizes it to the screen.
std::shared_ptr<RenderTarget> RenderSystem::Target(const std::string& name, int width, int height) {
    const int w = width > 0 ? width : screenWidth(), h = height > 0 ? height : screenHeight();
    auto& t = targets_[name];
    if (!t) t = std::make_shared<RenderTarget>(w, h);
    else t->Resize(w, h);
    return t;
}

std::shared_ptr<RenderTarget> RenderSystem::FindTarget(const std::string& name) const {
    auto it = targets_.find(name);
    return it == targets_.end() ? nullptr : it->second;
}

// A render target's name takes precedence over a sprite asset of the same name, so content can
// show a camera's picture wherever it names a texture.
std::shared_ptr<Texture> RenderSystem::LoadTexture(const std::string& pathOrTarget) {
    if (!device_ || pathOrTarget.empty()) return nullptr;
    if (auto t = FindTarget(pathOrTarget)) return t->ColorTexture();
    const SpriteAsset& a = FindSpriteAsset(pathOrTarget);
    return a.found() ? device_->Textures().Get(a.file) : nullptr;
}

std::shared_ptr<Material> RenderSystem::MakeMaterial(const std::string& shader) {
    return std::make_shared<Material>(device_ ? device_->Shaders().Find(shader) : nullptr);
}

void RenderSystem::Blit(const Texture* source, RenderTarget* destination, const Material* material) {
    if (compositor_) compositor_->Blit().Blit(source, destination, material);
}

void RenderSystem::Blit(RenderTarget& source, RenderTarget& destination, const Material* material) {
    if (compositor_) compositor_->Blit().Blit(source, &destination, material);
}

// Slots 0 and 1 also carry the pictures between chained image effects (see RunImageEffects), so an
// effect in such a chain that draws into one of them may overwrite its own source.
RenderTarget* RenderSystem::Temporary(int slot) { return compositor_ ? &compositor_->Temporary(slot) : nullptr; }

// Replaces a set still waiting from an earlier load. Until the scene becomes active, the set also
// tells worldCover which pictures to spare.
void RenderSystem::KeepPicturesOf(const std::string& scene, std::set<std::string> files) {
    pendingKeep_.emplace(scene, std::move(files));
}

// Only hands the set on; the eviction itself waits for the start of the next RenderFrame.
void RenderSystem::OnSceneActive(const std::string& scene) {
    // Only for the scene those pictures were gathered for (not a failed load's, nor a later one's).
    if (pendingKeep_ && pendingKeep_->first == scene) keepPictures_ = std::move(pendingKeep_->second);
    // Dropped even when the names differ, so a set gathered for a load that failed is never
    // applied to a later scene.
    pendingKeep_.reset();
}

void RenderSystem::worldCover(WorldCover cover) {
    // A second load's black on its way over one already there changes nothing.
    if (cover == cover_ || (cover == WorldCover::Coming && cover_ == WorldCover::Covered)) return;
    // Stored before the device test, so the state is right in runs without rendering too.
    cover_ = cover;
    if (cover != WorldCover::Covered || !device_) return;
    // Nothing of the world shows until it is uncovered: its renderers let go of their pictures
    // (they take them again from the cache, or the file, when next drawn).
    for (SpriteRenderer* r : engine_.world().FindObjectsOfType<SpriteRenderer>(true)) r->ReleaseTexture();
    for (SpriteMask* m : engine_.world().FindObjectsOfType<SpriteMask>(true)) m->ReleaseTexture();
    for (ParticleEmitter* p : engine_.world().FindObjectsOfType<ParticleEmitter>(true)) p->ReleaseTexture();
    // A named empty set lets the conditional below yield a reference; with a temporary there, the
    // pending set would be copied.
    static const std::set<std::string> kNone;
    // Has to come after the release loops, because pictures the renderers still held would not be
    // unused. Pictures the incoming scene needs are spared if its set has already arrived.
    const std::size_t freed = device_->Textures().EvictUnused(pendingKeep_ ? pendingKeep_->second : kNone);
    if (freed) Log::Debug(Channel::Render, "pictures of the covered world let go: {0} bytes", freed);
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Draws once with the shader into a 4x4 target, so that work a GL driver puts off until the first
// draw happens now and not in a visible frame. An unknown shader is skipped.
void RenderSystem::WarmShader(const std::string& name) {
    if (!device_) return;
    auto shader = device_->Shaders().Find(name);
    if (!shader) return;
    if (!warmTarget_) warmTarget_ = std::make_shared<RenderTarget>(4, 4);
    Material material(shader);
    // A shader with this uniform is drawn as a sprite through the batcher, with a camera of its
    // own; one without it is run as a full-surface blit. A negative location means the shader
    // lacks the uniform.
    if (shader->Uniform("uViewProj") >= 0) {
        Camera2D cam;
        cam.targetTexture = warmTarget_;
        DrawList list;
        SpriteDrawItem item;
        // The item holds a plain pointer to the local material, which works because the list is
        // rendered and gone before the function returns.
        item.material = &material;
        list.Add(item);
        batcher_->Render(cam, list);
    } else {
        compositor_->Blit().Blit(&device_->White(), warmTarget_.get(), &material);
    }
}

// A known name swaps the function but keeps its place in the order; a new name goes last and so
// draws over the earlier ones. An empty function keeps its place and is skipped when drawing.
void RenderSystem::AddOverlayPass(const std::string& name, std::function<void()> pass) {
    for (auto& [n, fn] : overlays_)
        if (n == name) return void(fn = std::move(pass));
    overlays_.emplace_back(name, std::move(pass));
}

// Same naming rule as overlay passes. DrawCamera calls each source for the camera it is about to
// draw, and what the source adds is seen by that camera alone.
void RenderSystem::AddCameraItemSource(const std::string& name, CameraItemSource source) {
    for (auto& [n, fn] : cameraItems_)
        if (n == name) return void(fn = std::move(source));
    cameraItems_.emplace_back(name, std::move(source));
}

// Not to be called from inside a source: DrawCamera is iterating over this container at that
// moment.
void RenderSystem::RemoveCameraItemSource(const std::string& name) {
    std::erase_if(cameraItems_, [&](auto& o) { return o.first == name; });
}

// Not to be called from inside an overlay pass, since RenderFrame is then walking overlays_.
void RenderSystem::RemoveOverlayPass(const std::string& name) {
    std::erase_if(overlays_, [&](auto& o) { return o.first == name; });
}

// ---- Drawing ----

void RenderSystem::Collect() {
    list_.Clear();
    staging_.clear();
    // Farther sprites first, so that among equal sorting keys the nearer one draws on top,
    // as the physics tie-break expects.
    for (SpriteRenderer* r : detail::LiveSet<SpriteRenderer>())
        if (!r->sprite().empty()) staging_.emplace_back(r->transform().position().z, r);
    // Descending z, with ties left in gathering order: depths 5, 0, 5 become 5, 5, 0, so the
    // sprite at 0 is added last. An unstable sort could let sprites at equal depth swap places
    // between frames.
    std::stable_sort(staging_.begin(), staging_.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (auto& [z, r] : staging_) {
        SpriteDrawItem item = r->MakeItem();
        // An active glow receives the sprite's item and adds to the list itself, so the item must
        // not be added here as well.
        if (auto* g = r->glow(); g && g->isActiveAndEnabled()) g->AppendWith(list_, item);
        else list_.Add(item);
    }
    for (SpriteMask* m : detail::LiveSet<SpriteMask>())
        if (!m->sprite().empty()) list_.AddMask(m->MakeItem());
    // Particles and then world text follow the sprites in the list, whatever their depth; the z
    // sort above covers sprites only.
    for (ParticleEmitter* p : detail::LiveSet<ParticleEmitter>()) p->AppendTo(list_);
    if (!detail::LiveSet<WorldText>().empty()) {
        // Made on first need, so a run without world text never creates one.
        if (!text_) text_ = std::make_unique<TextRenderer>();
        for (WorldText* t : detail::LiveSet<WorldText>()) t->AppendTo(list_, *text_);
    }
    // Counts the shared items only: masks are kept apart, and what camera item sources add later
    // is not included.
    stats_.sprites = static_cast<int>(list_.Items().size());
}

void RenderSystem::SyncVolumes() {
    if (!compositor_) return;
    for (PostProcessVolume* v : detail::LiveSet<PostProcessVolume>()) {
        // Assigned anew at each sync, so giving a component another profile takes effect in the
        // next drawn frame.
        v->volume()->profile = v->profile().core();
        // Comparing through locked weak pointers means a new volume that happens to reuse a dead
        // one's address is not mistaken for one already added.
        const bool added = std::any_of(addedVolumes_.begin(), addedVolumes_.end(),
                                       [&](auto& w) { return w.lock() == v->volume(); });
        if (!added) {
            compositor_->Post().AddVolume(v->volume());
            addedVolumes_.push_back(v->volume());
        }
        // Texture parameters named in content follow their targets (made or resized since).
        for (auto& [key, name] : v->profile().textureNames)
            if (EffectSettings* s = v->profile().TryGetSettings(key.first)) s->SetTexture(key.second, LoadTexture(name));
    }
    // Holding only weak references keeps this list from prolonging a volume's life; entries whose
    // volume has died are dropped so it does not grow.
    std::erase_if(addedVolumes_, [](auto& w) { return w.expired(); });
}

// Asks that this target be drawn even if nothing on screen reads it. The request lasts until the
// next frame that plans its cameras, so a steady reader has to repeat it; repeats before then are
// merged.
void RenderSystem::ReadAfterFrame(const std::string& target) {
    if (std::find(readAfterFrame_.begin(), readAfterFrame_.end(), target) == readAfterFrame_.end())
        readAfterFrame_.push_back(target);
}

// Draws the shared list through one camera. The destination is the screen if toScreen is set,
// otherwise the camera's own target, otherwise the compositor's frame target; a camera without a
// target is skipped when intoFrame is false. Needs Collect to have run and a device to exist.
void RenderSystem::DrawCamera(Camera& camera, bool intoFrame, bool toScreen) {
    Camera2D* cam = &camera.Sync();
    if (!cam->targetTexture && !intoFrame) return;
    // Marks where the shared items end. With 40 shared items and a source adding 3, this camera
    // draws 43 and the Truncate below returns the list to 40 for the next one.
    const std::size_t shared = list_.Items().size();
    if (!cameraItems_.empty()) {
        for (auto& [name, source] : cameraItems_)
            if (source) source(*cam, list_);
        cam = &camera.Sync();  // a source may have placed the camera again
    }
    // A null target makes the batcher draw to the screen.
    if (toScreen) cam->targetTexture = nullptr;
    else if (!cam->targetTexture) cam->targetTexture = compositor_->FrameTarget();
    batcher_->Render(*cam, list_);
    list_.Truncate(shared);
    // Figures add up over the cameras, since LastStats covers a single Render call. RenderFrame
    // resets the totals; RenderCamera adds to those already there.
    stats_.drawCalls += batcher_->LastStats().drawCalls;
    stats_.quadPixels += batcher_->LastStats().quadPixels;
    stats_.filledPixels += batcher_->LastStats().filledPixels;
    ++stats_.cameras;
    // The redirection holds for this draw only. Left in place, it would make the camera appear to
    // own the frame target or to have lost its own.
    cam->targetTexture = camera.Target();
}

void RenderSystem::RunImageEffects(RenderTarget& source, RenderTarget& destination) {
    if (effects_.size() == 1) return effects_[0]->OnRenderImage(source, destination);
    // A chain: each effect reads what the one before wrote, through two scratch targets.
    RenderTarget* from = &source;
    // Three effects run source to slot 0, slot 0 to slot 1, slot 1 to destination. Alternating two
    // slots is enough because each step reads one and writes the other. The order is that of the
    // components on the main camera's object.
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        RenderTarget* to = i + 1 == effects_.size() ? &destination : &compositor_->Temporary(int(i % 2));
        effects_[i]->OnRenderImage(*from, *to);
        from = to;
    }
}

// Describes each camera by what it draws into, whether it hides what was there, and which targets
// it reads, then lets FrameDemand work out which ones matter. The result is indexed like cams, and
// list_ must already be collected.
FrameDemand RenderSystem::PlanCameras(const std::vector<Camera*>& cams, const PostPlan& plan) {
    if (drawUnseen) return {std::vector<bool>(cams.size(), true), true};
    const Texture* frame = compositor_->FrameTarget()->ColorTexture().get();
    // Only pictures that come from a render target can make a camera necessary; ordinary textures
    // are filtered out by isTarget.
    std::vector<const Texture*> targets{frame};
    for (auto& [name, t] : targets_) targets.push_back(t->ColorTexture().get());
    auto isTarget = [&](const Texture* t) { return t && std::find(targets.begin(), targets.end(), t) != targets.end(); };

    std::vector<const Texture*> readAtEnd;
    const Texture* copied = nullptr;
    if (!effects_.empty()) readAtEnd = targets;  // an image effect may read (or draw) any target
    else {
        // Start with what the post passes sample, then add the picture they begin from, which is
        // the frame target unless the plan names another.
        readAtEnd = plan.samples();
        const Texture* shown = plan.input() ? plan.input() : frame;
        // With no pass the screen gets the picture by a plain copy, which drawing it there saves;
        // but only onto a screen that is itself a target: the window's buffer rounds interpolated
        // texture coordinates a hair differently (a step in a few pixels of a shrunk sprite or of
        // the sketch's noise), so there the picture keeps being made in its target and copied.
        if (drawShownToScreen && device_->ScreenIsTarget() && plan.passes().empty() && shown->Width() == screenWidth() &&
            shown->Height() == screenHeight())
            copied = shown;
        else readAtEnd.push_back(shown);
    }
    // A requested name with no target yet is passed over.
    for (const std::string& name : readAfterFrame_)
        if (auto t = FindTarget(name)) readAtEnd.push_back(t->ColorTexture().get());

    std::vector<FrameDemand::Camera> uses;
    uses.reserve(cams.size());
    for (Camera* c : cams) {
        Camera2D& cam = c->Sync();
        FrameDemand::Camera use;
        use.target = cam.targetTexture ? cam.targetTexture->ColorTexture().get() : frame;
        const Rect pr = cam.pixelRect();
        const Vec2 ts = cam.targetTexture ? Vec2{float(cam.targetTexture->Width()), float(cam.targetTexture->Height())}
                                          : Vec2{float(screenWidth()), float(screenHeight())};
        // A camera covers its target only if it clears to a solid colour over the whole surface,
        // making earlier drawing there invisible. Edges are rounded to pixels: on a 1280x720
        // target a rect at x 0.3 with width 1279.8 becomes 0 and 1280 and still counts. Any other
        // clear mode lets earlier pixels through.
        use.coversTarget = cam.enabled && cam.clearFlags == CameraClear::SolidColor && int(pr.x + 0.5f) == 0 &&
                           int(pr.y + 0.5f) == 0 && int(pr.width + 0.5f) == int(ts.x) && int(pr.height + 0.5f) == int(ts.y);
        auto sample = [&](const Texture* t) {
            if (isTarget(t) && std::find(use.samples.begin(), use.samples.end(), t) == use.samples.end()) use.samples.push_back(t);
        };
        for (const SpriteDrawItem& item : list_.Items()) {
            // An item on a layer this camera does not see creates no demand. Position is not
            // considered, so an item outside the view still counts, which at worst draws a target
            // needlessly.
            if (!(item.layerBit & cam.cullingMask)) continue;
            sample(item.texture);
            if (item.material)
                for (auto& p : item.material->Properties())
                    if (p.texture) sample(p.texture.get());
        }
        for (const SpriteMaskItem& m : list_.Masks())
            if (m.layerBit & cam.cullingMask) sample(m.texture);
        uses.push_back(std::move(use));
    }
    return FrameDemand::Plan(uses, frame, readAtEnd, copied);
}

// Leaves the finished picture in the back buffer and does not swap, so the caller decides whether
// to present or capture it.
void RenderSystem::RenderFrame() {
    stats_ = {};
    if (!device_) return;
    if (keepPictures_) {
        // A scene changed since the last frame, and the one before is freed: its pictures go.
        const std::size_t freed = device_->Textures().EvictUnused(*keepPictures_);
        keepPictures_.reset();
        if (freed) Log::Debug(Channel::Render, "pictures of the previous scene let go: {0} bytes", freed);
#ifdef __GLIBC__
        // The loader's decoding and the pictures let go leave free pages in the allocator's
        // arenas; give them back rather than keep them counted until the next load.
        malloc_trim(0);
#endif
    }
    // Leaves before Collect, so the renderers are not asked for items and do not take back the
    // pictures worldCover made them release.
    if (cover_ == WorldCover::Covered) {
        // The overlay hides the whole world: only the overlay passes draw, over black.
        RenderTarget::BindScreen(screenWidth(), screenHeight());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        for (auto& [name, pass] : overlays_)
            if (pass) pass();
        // Frames this light are handed to the software driver faster than it draws them, and
        // it makes a new frame's worth of buffers for each one waiting: wait for it instead.
        glFinish();
        backBufferDrawn_ = true;
        return;
    }
    Collect();
    std::vector<Camera*> cams = Camera::allCameras();
    // Lower depth draws first, so higher ones land on top, and equal depths keep their order. The
    // order must stay fixed from here on, because demand.draw is indexed by it.
    std::stable_sort(cams.begin(), cams.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    // The cameras make their named targets first: a volume may read one (the other world's picture).
    for (Camera* c : cams) c->Sync();
    SyncVolumes();
    // Rebuilt each frame, as these are plain pointers to components that may be gone by the next
    // one. Only living, enabled effects on the main camera's object take part.
    effects_.clear();
    if (Camera* mainCam = Camera::main())
        for (auto& comp : mainCam->gameObject().components())
            if (auto* fx = dynamic_cast<IImageEffect*>(comp.get()); fx && comp->alive() && comp->isActiveAndEnabled())
                effects_.push_back(fx);

    // Only what the screen shows is drawn: the post stack's plan says which pictures it reads.
    const PostPlan plan = compositor_->Post().Plan();
    const FrameDemand demand = PlanCameras(cams, plan);
    // PlanCameras has consumed the requests.
    readAfterFrame_.clear();
    const Texture* frame = compositor_->FrameTarget()->ColorTexture().get();
    // When set, this names the picture that is drawn directly on the screen instead of into its
    // texture and then copied.
    const Texture* toScreen = demand.toScreen;
    stats_.straightToScreen = toScreen != nullptr;
    if (demand.clearFrame) {
        // So that a scene without a screen camera shows black, not last frame's picture.
        if (toScreen == frame) RenderTarget::BindScreen(screenWidth(), screenHeight());
        else compositor_->FrameTarget()->Bind();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    for (std::size_t i = 0; i < cams.size(); ++i) {
        if (!demand.draw[i]) continue;
        const auto target = cams[i]->Target();
        // A camera without a target counts as drawing the frame picture. If toScreen is some named
        // target's texture, only the cameras drawing into that target go to the screen and the
        // others keep their own destinations.
        DrawCamera(*cams[i], true, toScreen && (target ? target->ColorTexture().get() : frame) == toScreen);
    }

    // Cleared explicitly, so an effect set in an earlier frame does not stay on after its
    // component is disabled. Otherwise the callback reads effects_ when the compositor runs it.
    if (effects_.empty()) compositor_->ClearImageEffect();
    else compositor_->SetImageEffect([this](RenderTarget& s, RenderTarget& d) { RunImageEffects(s, d); });
    // Nothing is lost by skipping this: a picture is offered for direct drawing only when there
    // are no image effects and no post passes.
    if (!toScreen) compositor_->Present(plan);
    // The cameras or Present may have left another target bound, and overlays must land on the
    // screen.
    RenderTarget::BindScreen(screenWidth(), screenHeight());
    for (auto& [name, pass] : overlays_)
        if (pass) pass();
    backBufferDrawn_ = true;
}

// Draws one camera outside the normal frame. It rebuilds the shared list, so calling it from a
// camera item source would replace the list being drawn.
void RenderSystem::RenderCamera(Camera& camera) {
    if (!device_) return;
    Collect();
    DrawCamera(camera, true);
}

void RenderSystem::Frame() {
    const float dt = engine_.clock().deltaTime();
    // Blends advance even when nothing is drawn, so a camera's projection follows the same course
    // in runs without rendering.
    for (Camera* c : Camera::allCameras())
        if (c->projectionBlender().Running()) c->projectionBlender().Step(dt, c->Sync());
    if (!device_ || !drawFrames) return;
    RenderFrame();
    if (presentEachFrame) {
        device_->Swap();
        // After a swap the back buffer's contents are undefined in OpenGL, so a later capture has
        // to draw again.
        backBufferDrawn_ = false;
    }
}

bool RenderSystem::CaptureFrame(const std::string& pngPath, std::string& error) {
    if (!device_) return error = "no render device (running without rendering)", false;
    // Reuses the picture if it has not been swapped away; otherwise the current state is drawn
    // again without advancing the clock.
    if (!backBufferDrawn_) RenderFrame();
    if (!device_->CaptureFrame(pngPath)) return error = "cannot write " + pngPath, false;
    return true;
}

// ---- Installation ----

namespace {

// Gives physics the depth, layer and order that drawing uses, so its tie-breaks can agree with
// what is seen on top. An object without a sprite supplies only its z.
SortKey2D SortKeyOf(GameObject& go) {
    SortKey2D k;
    k.z = go.transform().position().z;
    if (auto* r = go.GetComponent<SpriteRenderer>()) {
        k.sortingLayerRank = r->sortingLayerRank();
        k.orderInLayer = r->sortingOrder();
    }
    return k;
}

// "color.a" and friends: one channel of the colour.
float* Channel(Color& c, char ch) {
    // The pointer leads into the colour passed in and lives no longer than it does. Null for any
    // other letter doubles as the validity test when a property is bound.
    switch (ch) {
    case 'r': return &c.r;
    case 'g': return &c.g;
    case 'b': return &c.b;
    case 'a': return &c.a;
    default: return nullptr;
    }
}

// Each factory inspects the object, the property path and the value type, and returns null to
// refuse a binding it cannot serve.
void RegisterAnimProperties() {
    RegisterAnimProperty("color", [](GameObject& go, std::string_view p, AnimValueType type) -> std::unique_ptr<PropertySink> {
        auto* r = go.GetComponent<SpriteRenderer>();
        if (!r) return nullptr;
        if (p == "color") {
            if (type != AnimValueType::Color) return nullptr;
            return MakeRefSink<Color>(r, [](SpriteRenderer& s, const Color& c) { s.color(c); });
        }
        // Seven characters is "color." plus one letter: "color.a" drives alpha, while "color.x" is
        // refused by the Channel test below.
        if (p.size() != 7 || type != AnimValueType::Float) return nullptr;
        const char ch = p.back();
        // Used only to check the letter at binding time, which lets the setter below dereference
        // Channel's result unchecked.
        Color probe;
        if (!Channel(probe, ch)) return nullptr;
        return MakeRefSink<float>(r, [ch](SpriteRenderer& s, const float& f) {
            // Reads the current colour first so the other channels keep their values, letting
            // separate curves drive red and alpha of one sprite.
            Color c = s.color();
            *Channel(c, ch) = f;
            s.color(c);
        });
    });
    RegisterAnimProperty("sprite", [](GameObject& go, std::string_view p, AnimValueType type) -> std::unique_ptr<PropertySink> {
        auto* r = go.GetComponent<SpriteRenderer>();
        if (!r || p != "sprite") return nullptr;
        // The value's own type decides: a number is a frame index, with fractions cut off (2.9
        // gives frame 2), and text is a frame name. The Ref lets the sink outlive the sprite, in
        // which case values are ignored.
        return std::make_unique<FunctionSink>([ref = Ref<SpriteRenderer>(r)](const AnimValue& v) {
            SpriteRenderer* s = ref.Get();
            if (!s) return;
            if (auto* i = std::get_if<int>(&v)) s->SetFrame(*i);
            else if (auto* f = std::get_if<float>(&v)) s->SetFrame(static_cast<int>(*f));
            else if (auto* n = std::get_if<std::string_view>(&v)) s->SetFrame(std::string(*n));
        });
    });
    RegisterAnimProperty("material.", [](GameObject& go, std::string_view p, AnimValueType type) -> std::unique_ptr<PropertySink> {
        auto* r = go.GetComponent<SpriteRenderer>();
        if (!r) return nullptr;
        // Skips the nine characters of "material.", so "material.uFade" sets "uFade". Copied into
        // a string because the setter outlives the view it came from.
        std::string name(p.substr(9));
        if (type == AnimValueType::Float)
            return MakeRefSink<float>(r, [name](SpriteRenderer& s, const float& f) { s.material()->SetFloat(name, f); });
        if (type == AnimValueType::Color)
            return MakeRefSink<Color>(r, [name](SpriteRenderer& s, const Color& c) { s.material()->SetColor(name, c); });
        return nullptr;
    });
}

}  // namespace

// A second call for the same engine returns the existing system and ignores the device passed. The
// render stage's callback holds the owning pointer, so the returned reference is good for as long
// as the engine keeps that callback.
RenderSystem& InstallRenderSystem(Engine& engine, RenderDevice* device) {
    if (RenderSystem* rs = gCurrent; rs && &rs->engine() == &engine) return *rs;
    auto system = std::make_shared<RenderSystem>(engine, device);
    engine.AddSystem(Stage::Render, "render", [system] { system->Frame(); });
    if (device) {
        engine.scenes().AddLoadWork("render.pictures", [rs = system.get()] { return std::make_unique<ScenePreloader>(*rs); });
        // The destructor does not remove this callback, so it holds a weak pointer: it neither
        // keeps the system alive nor touches it once gone.
        engine.scenes().sceneLoaded.push_back([weak = std::weak_ptr<RenderSystem>(system)](const std::string& scene) {
            if (auto rs = weak.lock()) rs->OnSceneActive(scene);
        });
    }
    Physics2D::SetSortKeyProvider(SortKeyOf);
    Physics2D::SetScreenToWorld([](Vec2 screen) -> std::optional<Vec2> {
        // Looked up on each call, so the conversion follows a change of main camera; with none
        // there is no world point to give.
        Camera* cam = Camera::main();
        if (!cam) return std::nullopt;
        Vec3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
        return Vec2{w.x, w.y};
    });
    RegisterAnimProperties();
    return *system;
}

namespace {
// A box collider with no size of its own covers its object's sprite.
bool SpriteBox(const GameObject& object, Vec2& size, Vec2& centre) {
    auto* sprite = object.GetComponent<SpriteRenderer>();
    if (!sprite || sprite->sprite().empty()) return false;
    const SpriteAsset& asset = FindSpriteAsset(sprite->sprite());
    if (!asset.found()) return false;
    size = sprite->size();
    // The offset from the pivot to the middle of the sprite, mirrored with it. A 2x4 sprite with
    // its pivot at (0.5, 0) gives (0, 2), or (0, -2) when flipped vertically.
    centre = {(0.5f - asset.pivot.x) * size.x * (sprite->flipX() ? -1.f : 1.f),
              (0.5f - asset.pivot.y) * size.y * (sprite->flipY() ? -1.f : 1.f)};
    return true;
}
}  // namespace

// Registered names can differ from the C++ ones, as with ParticleEmitter under "ParticleSystem",
// so renaming a class must leave its string alone or lookups by name will fail.
void RegisterRenderTypes() {
    BoxCollider2D::SetDefaultBoxSource(&SpriteBox);
    auto& r = TypeRegistry::Get();
    r.Enum<SpriteMaskInteraction>("SpriteMaskInteraction",
                                  {{"None", 0}, {"VisibleInsideMask", 1}, {"VisibleOutsideMask", 2}});
    // "Nothing" and "Depth" are two names for one value, so both select the same clear mode.
    r.Enum<CameraClear>("CameraClearFlags", {{"SolidColor", 0}, {"Nothing", 1}, {"Depth", 1}});
    r.Enum<ParticleStopAction>("ParticleSystemStopAction", {{"None", 0}, {"Destroy", 1}});
    r.Component<SpriteRenderer>("SpriteRenderer");
    r.Component<SpriteMask>("SpriteMask");
    r.Component<SpriteGlowComponent>("SpriteGlow");
    r.Component<Camera>("Camera");
    r.Component<PostProcessVolume>("PostProcessVolume");
    r.Component<ParticleEmitter>("ParticleSystem");
    r.Enum<TextAlignH>("TextAlignment", {{"Left", 0}, {"Center", 1}, {"Right", 2}});
    r.Component<WorldText>("WorldText");
}

bool CaptureFrame(const std::string& pngPath, std::string& error) {
    RenderSystem* rs = RenderSystem::Current();
    if (!rs) return error = "no render system is installed", false;
    return rs->CaptureFrame(pngPath, error);
}

// Finds the screen point at the object's middle, preferring an enabled collider to the sprite. x
// and y are written only on success; each failure explains itself in error.
bool LocateObjectOnScreen(GameObject& object, float& x, float& y, std::string& error) {
    Camera* cam = Camera::main();
    if (!cam) return error = "no main camera", false;
    std::optional<Vec3> centre;
    if (auto* col = object.GetComponent<Collider2D>(); col && col->isActiveAndEnabled()) {
        Bounds b = col->bounds();
        // A collider with no extent in either direction gives no usable middle, so the sprite is
        // tried instead.
        if (b.Size().x > 0 || b.Size().y > 0) centre = b.Center();
    }
    if (!centre)
        if (auto* r = object.GetComponent<SpriteRenderer>(); r && !r->sprite().empty()) centre = r->bounds().Center();
    if (!centre) return error = "'" + object.name() + "' has neither a collider nor a sprite to click", false;
    Vec3 s = cam->WorldToScreenPoint(*centre);
    const Vec2 screen = cam->Sync().TargetSize();
    const float w = screen.x, h = screen.y;
    // The far edges are outside: on a target 1280 wide, x of 1279.5 passes and 1280 fails.
    if (s.x < 0 || s.y < 0 || s.x >= w || s.y >= h)
        return error = "'" + object.name() + "' is off screen (at " + std::to_string(int(s.x)) + ", " + std::to_string(int(s.y)) + ")", false;
    x = s.x;
    y = s.y;
    return true;
}

}  // namespace engine
