#pragma once
// The screen and the pointer as game code sees them: resolution, window mode, the display's
// modes, pointer visibility and image. The drawing module installs a backend when there is a
// window; without one (headless without drawing) the values are kept and reported as set.

#include "engine/math/Vec.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Window modes by their settings numbers.
enum class FullScreenMode { ExclusiveFullScreen = 0, FullScreenWindow = 1, MaximizedWindow = 2, Windowed = 3 };

struct Resolution {
    int width = 0, height = 0;
    int refreshRate = 0;
    bool operator==(const Resolution&) const = default;
};

struct ScreenBackend {
    std::function<bool(int w, int h, FullScreenMode mode, int refresh)> setResolution;
    std::function<Vec2()> size;  ///< drawable pixels
    std::function<std::vector<Resolution>()> resolutions;
    std::function<Vec2()> maxDrawableSize;  ///< the largest target the GL driver can make (pixels)
    std::function<void(bool)> setPointerVisible;
    std::function<bool(const std::string& png, Vec2 hotSpot)> setPointerImage;
};

class Screen {
public:
    static void SetBackend(ScreenBackend backend);
    static void ClearBackend();
    /// Back to the start: no backend, 1280x720 windowed, the pointer shown with no image
    /// (each test starts from here, whatever the one before it set).
    static void Reset();

    static int width();
    static int height();
    /// Applies a resolution. One the screen cannot show (see CanShow) becomes the closest mode of
    /// the display, logged, so no drawing target is ever asked for beyond the driver's limits.
    static void SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);
    /// Whether the window can take this size: positive, no larger than the display's largest mode
    /// and than the biggest target the GL driver can make.
    static bool CanShow(int width, int height);
    /// The display's mode nearest to width x height (the request first brought within the
    /// display's bounds, then the mode with the least difference in pixels).
    static Resolution ClosestMode(int width, int height);
    static Resolution currentResolution();
    static FullScreenMode fullScreenMode();
    static void fullScreenMode(FullScreenMode mode);
    /// The display's full-screen modes, largest first.
    static std::vector<Resolution> resolutions();
    /// "ExclusiveFullScreen", "FullScreenWindow", "MaximizedWindow", "Windowed".
    static std::string ModeName(FullScreenMode mode);
};

class Cursor {
public:
    static bool visible();
    static void visible(bool on);
    /// A pointer image from an art path ("art/common/cursor"), hot spot in pixels from its top-left.
    static void SetCursor(const std::string& artPath, Vec2 hotSpot);
    static const std::string& image();
};

}  // namespace engine
