#pragma once
// The window and its OpenGL 3.3 core context (SDL2), plus what hangs off the window: screen
// size, vsync, swap, frame capture, pointer visibility and image, window modes and the list
// of display modes. Also owns the shader library and texture cache every drawer shares.
// One device at a time; headless runs use SDL's "offscreen" driver with a hidden window. A
// hidden window's surface keeps the size it was made with, so after a resolution change to
// another size a hidden device draws its screen into a target of its own (which also stays
// readable after Swap).

#include "engine/math/Vec.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Window modes by their settings numbers.
enum class WindowMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

struct DisplayMode {
    int width = 0, height = 0;
    int refreshRate = 0;  ///< Hz, 0 when unknown
    bool operator==(const DisplayMode&) const = default;
};

struct RenderDeviceDef {
    std::string title = "Zeri";
    int width = 1280, height = 720;        ///< window size in pixels
    WindowMode mode = WindowMode::Windowed;
    bool hidden = false;                    ///< no visible window (headless runs, tests)
    bool vsync = true;
    bool resizable = true;
    std::string shaderFolder{};  ///< empty: "shaders" of the asset roots
};

class RenderDevice {
public:
    /// Null with `error` set ("cannot create a window: ...") when SDL, the window or GL 3.3 fails.
    static std::unique_ptr<RenderDevice> Create(const RenderDeviceDef& def, std::string* error);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// Drawable size in pixels (follows window resizes).
    int ScreenWidth() const;
    int ScreenHeight() const;
    /// Window size in window coordinates (points); differs from the pixel size on high-DPI
    /// screens, so pointer positions must be scaled by ScreenWidth() / WindowSize().x.
    Vec2 WindowSize() const;
    void SetVsync(bool on);
    bool Vsync() const { return vsync_; }
    /// Presents the frame (only flushes when the screen is the hidden device's own target).
    void Swap();
    /// True when the screen is a target of the device's own (a hidden device at another size than
    /// its window's), which rasterises exactly as every other target; a window's own buffer is
    /// drawn by the software driver upside down in memory, so a hair differently.
    bool ScreenIsTarget() const { return screen_ != nullptr; }
    /// "OpenGL 4.5 (Core Profile) Mesa ... | llvmpipe ..."
    std::string GlDescription() const;

    /// The screen as it is now (before Swap).
    Image ReadFrame() const;
    [[nodiscard]] bool CaptureFrame(const std::string& pngPath) const;

    void SetPointerVisible(bool visible);
    bool PointerVisible() const { return pointerVisible_; }
    /// A pointer picture from a PNG, hot spot in pixels from its top-left; false (logged) on failure.
    [[nodiscard]] bool SetPointerImage(const std::string& pngPath, Vec2 hotSpot);
    /// Back to the system arrow.
    void ResetPointerImage();
    /// The window manager's icon for the window, from a PNG. False (logged) when unreadable.
    bool SetWindowIcon(const std::string& pngPath);

    /// Applies a resolution and window mode; refreshRate 0 keeps the current one.
    [[nodiscard]] bool SetResolution(int width, int height, WindowMode mode, int refreshRate = 0);
    WindowMode Mode() const { return mode_; }
    /// Modes of the window's display, largest first, without repeats; a stock list when the
    /// driver reports fewer than two (the offscreen driver reports one).
    std::vector<DisplayMode> DisplayModes() const;
    /// The modes a display reports, largest first and each once; a display that reports fewer than
    /// two gets the usual 16:9 and 4:3 sizes up to the desktop's added, at the desktop's rate (60
    /// when unknown), but never a second entry for a size it reports itself.
    static std::vector<DisplayMode> ModeList(std::vector<DisplayMode> reported, DisplayMode desktop);
    DisplayMode DesktopMode() const;
    /// The largest drawable (and render target) the GL driver can make: the least of its
    /// texture, renderbuffer and viewport limits, in pixels.
    DisplayMode MaxTargetSize() const { return maxTarget_; }

    ShaderLibrary& Shaders() { return *shaders_; }
    TextureCache& Textures() { return textures_; }
    const Texture& White() { return *textures_.White(); }

    /// The SDL_Window*, for input and overlay code that needs it.
    void* NativeWindow() const { return window_; }
    void* NativeContext() const { return context_; }

private:
    RenderDevice() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
    void* cursor_ = nullptr;
    bool vsync_ = true;
    bool pointerVisible_ = true;
    WindowMode mode_ = WindowMode::Windowed;
    DisplayMode maxTarget_{};
    DisplayMode surface_{};                  // hidden devices: the size of the window's own surface
    std::unique_ptr<RenderTarget> screen_;   // hidden devices at another size: the screen
    std::unique_ptr<ShaderLibrary> shaders_;
    TextureCache textures_;
};

}  // namespace engine
