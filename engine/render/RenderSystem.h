#pragma once
// The per-frame drawing of the scene. In Stage::Render it gathers draw items from the enabled
// renderers of active objects (kept in registries by their components, no world walk), draws
// the enabled cameras in depth order into their named targets or the frame, leaving out those
// whose picture nothing reads (FrameDemand: the world a resting dissolve does not show, a
// camera a later one paints over), runs the main camera's image effects (IImageEffect
// components on its object) and the post stack, calls the overlay passes (interface canvases,
// debug overlay) and swaps. When the screen would only get a plain copy of one target that
// nothing else reads (a resting dissolve, no effect, no capture) and the screen is a target
// itself (headless at another size than the window's), that target's cameras draw straight onto
// the screen instead. Without a device
// (--no-render) cameras still convert points at the screen size the app gives, and nothing draws.
// The system dies with its engine; installing it also hooks physics (sort keys, pointer to
// world) and animation ("color", "color.a", "sprite", "material.<name>" on SpriteRenderer).

#include "engine/render/Compositor.h"
#include "engine/render/FrameDemand.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteBatcher.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Engine;
class GameObject;
class Material;
class RenderDevice;
class SpriteRenderer;
class Texture;
class TextRenderer;

/// A component on the main camera's object that rewrites the camera's picture. It must
/// always write `destination` (a copy when it has nothing to do).
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    virtual void OnRenderImage(RenderTarget& source, RenderTarget& destination) = 0;
};

/// What an overlay over the whole screen (a loading screen's black) does to the world beneath
/// it: see RenderSystem::worldCover.
enum class WorldCover { Shown, Coming, Covered };

class RenderSystem {
public:
    struct Stats {
        int cameras = 0;       ///< cameras drawn last frame
        bool straightToScreen = false;  ///< the shown picture was drawn onto the screen, not copied there
        int sprites = 0;       ///< items in the draw list
        int drawCalls = 0;
        double quadPixels = 0;    ///< pixels the drawn cameras' sprite quads cover (/ screen: overdraw)
        double filledPixels = 0;  ///< of those, the pixels filled once clear margins are left out
    };

    RenderSystem(Engine& engine, RenderDevice* device);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    /// The running engine's system, or null.
    static RenderSystem* Current();

    RenderDevice* device() const { return device_; }
    Engine& engine() const { return engine_; }
    /// Screen size in pixels: the device's drawable, else what the app set here, else the
    /// input system's screen size, else 1280 x 720.
    int screenWidth() const;
    int screenHeight() const;
    void SetScreenSize(int width, int height);

    /// The named render target, made (or resized) to the given size; 0 sizes follow the screen.
    std::shared_ptr<RenderTarget> Target(const std::string& name, int width = 0, int height = 0);
    /// The named target if some camera or caller made it, else null.
    std::shared_ptr<RenderTarget> FindTarget(const std::string& name) const;

    /// A picture by content path, or by render-target name; null without a device.
    std::shared_ptr<Texture> LoadTexture(const std::string& pathOrTarget);
    /// A fresh material of that shader (shader null without a device or when unknown).
    std::shared_ptr<Material> MakeMaterial(const std::string& shader);
    /// Draws `source` over `destination` (null = screen) through `material`; no-op without a device.
    void Blit(const Texture* source, RenderTarget* destination, const Material* material = nullptr);
    void Blit(RenderTarget& source, RenderTarget& destination, const Material* material = nullptr);
    /// A screen-sized scratch target (slot 0..3); null without a device.
    RenderTarget* Temporary(int slot);
    /// Compiles the shader and draws with it once into a small target of its own, the way the
    /// frame will (sprite or full-screen pass), so that the driver has built its code before a
    /// frame needs it.
    void WarmShader(const std::string& name);
    /// The pictures `scene`, about to activate, names: once it is active and the scene before it
    /// freed (the next frame), every other texture that nothing holds any more leaves the cache.
    void KeepPicturesOf(const std::string& scene, std::set<std::string> files);
    /// Called as a scene has become active (engine use).
    void OnSceneActive(const std::string& scene);
    /// Shown (default): the world is drawn. Coming: an opaque overlay is on its way over the
    /// whole screen, so a background load holds its uploads until it is there (the running
    /// scene's pictures and the next one's are not both held). Covered: it is there: the world's
    /// cameras, image effects and post stack are not drawn (the screen is black beneath the
    /// overlay passes) and, as it becomes covered, every picture only the world's renderers hold
    /// is let go, but those the scene being loaded names; they come back as they are drawn again.
    /// Coming while covered stays covered.
    void worldCover(WorldCover cover);
    WorldCover worldCover() const { return cover_; }

    /// Adds (or replaces) a source of items one camera draws among its sprites, sorted with them
    /// (the interface's camera canvases). Called for each camera as it draws.
    using CameraItemSource = std::function<void(const Camera2D& camera, DrawList& list)>;
    void AddCameraItemSource(const std::string& name, CameraItemSource source);
    void RemoveCameraItemSource(const std::string& name);

    /// Registers (or replaces) a pass drawn over the finished frame, in the order added.
    void AddOverlayPass(const std::string& name, std::function<void()> pass);
    void RemoveOverlayPass(const std::string& name);

    /// Whether the Render stage presents (swaps) each frame; default true.
    bool presentEachFrame = true;
    /// Draws every camera and clear, read or not, and every picture through its target (the
    /// frame to compare with, in tests and benchmarks).
    bool drawUnseen = false;
    /// False: the shown picture always goes through its target and a copy onto the screen (the
    /// cost to compare with, in benchmarks).
    bool drawShownToScreen = true;
    /// The named target will be read once this frame is drawn (a capture of it): its cameras
    /// draw into it, even when nothing on the screen shows it. For this frame only.
    void ReadAfterFrame(const std::string& target);
    /// False: the Render stage draws nothing (a benchmark getting somewhere in a level quickly).
    bool drawFrames = true;
    /// The sprites gathered for the last frame, before any camera added its own.
    const DrawList& drawList() const { return list_; }
    /// Draws the whole frame into the back buffer without presenting.
    void RenderFrame();
    /// Draws one camera now (gathers this moment's draw list first).
    void RenderCamera(Camera& camera);
    /// Writes the frame to a PNG, drawing it first when the back buffer holds none; false with
    /// `error` set when there is no device or the file cannot be written.
    bool CaptureFrame(const std::string& pngPath, std::string& error);

    const Stats& lastStats() const { return stats_; }
    Compositor* compositor() { return compositor_.get(); }
    PostStack* post() { return compositor_ ? &compositor_->Post() : nullptr; }

    /// The frame step of Stage::Render (engine use).
    void Frame();

private:
    void Collect();
    /// `toScreen`: onto the screen, whatever target the camera has.
    void DrawCamera(Camera& camera, bool intoFrame, bool toScreen = false);
    void SyncVolumes();
    FrameDemand PlanCameras(const std::vector<Camera*>& cams, const PostPlan& plan);
    void RunImageEffects(RenderTarget& source, RenderTarget& destination);

    Engine& engine_;
    RenderDevice* device_;
    int width_ = 1280, height_ = 720;
    bool sizeGiven_ = false;
    std::unique_ptr<SpriteBatcher> batcher_;
    std::unique_ptr<Compositor> compositor_;
    std::unique_ptr<TextRenderer> text_;
    std::shared_ptr<RenderTarget> warmTarget_;
    std::optional<std::pair<std::string, std::set<std::string>>> pendingKeep_;
    std::optional<std::set<std::string>> keepPictures_;
    WorldCover cover_ = WorldCover::Shown;
    std::map<std::string, std::shared_ptr<RenderTarget>> targets_;
    std::vector<std::pair<std::string, std::function<void()>>> overlays_;
    std::vector<std::pair<std::string, CameraItemSource>> cameraItems_;
    DrawList list_;
    std::vector<std::pair<float, SpriteRenderer*>> staging_;
    std::vector<IImageEffect*> effects_;
    std::vector<std::string> readAfterFrame_;
    std::vector<std::weak_ptr<PostVolume>> addedVolumes_;
    Stats stats_;
    bool backBufferDrawn_ = false;
};

/// Installs the render system on `engine` (once; later calls return the same one). `device`
/// may be null; it must outlive the engine.
RenderSystem& InstallRenderSystem(Engine& engine, RenderDevice* device);
/// Registers SpriteRenderer, SpriteMask, SpriteGlow, Camera, PostProcessVolume, ParticleSystem,
/// WorldText and their enumerations.
void RegisterRenderTypes();

/// The play script's screenshot: false with a reason when no render system or device is present.
bool CaptureFrame(const std::string& pngPath, std::string& error);
/// Screen pixels (origin lower-left) of the centre of the object's Collider2D bounds, else of
/// its sprite's bounds, through the main camera; false with `error` when there is no main
/// camera, nothing to locate on the object, or the point is off screen.
bool LocateObjectOnScreen(GameObject& object, float& x, float& y, std::string& error);

}  // namespace engine
