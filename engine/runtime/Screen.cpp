/*
 * Answers questions about the screen and pointer from one static state and the optional callbacks
 * of a backend. A resolution request is tested by CanShow, moved to ClosestMode if it does not
 * fit, offered to the backend and stored only if that accepts. Each callback is tested before it
 * is called, so a partly filled backend works.
 */
#include "engine/runtime/Screen.h"

#include "engine/content/AssetRoots.h"
#include "engine/log/Log.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {
struct ScreenState {
    ScreenBackend backend;
    Resolution current{1280, 720, 60};
    FullScreenMode mode = FullScreenMode::Windowed;
    bool pointerVisible = true;
    std::string pointerImage;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
}  // namespace

void Screen::SetBackend(ScreenBackend backend) { S().backend = std::move(backend); }
void Screen::ClearBackend() { S().backend = {}; }
void Screen::Reset() { S() = ScreenState{}; }

int Screen::width() {
    if (S().backend.size) return static_cast<int>(S().backend.size().x);
    return S().current.width;
}

int Screen::height() {
    if (S().backend.size) return static_cast<int>(S().backend.size().y);
    return S().current.height;
}

namespace {
// The largest size a window may take here: the display's largest mode, within the driver's limit.
Resolution ScreenBounds() {
    // Both sides start at 1 and driver limits below 1 are ignored, because ClosestMode clamps from
    // 1 up to these bounds and std::clamp needs low <= high.
    Resolution most{1, 1, 0};
    for (const Resolution& r : Screen::resolutions()) most.width = std::max(most.width, r.width), most.height = std::max(most.height, r.height);
    if (S().backend.maxDrawableSize) {
        Vec2 gl = S().backend.maxDrawableSize();
        if (gl.x >= 1) most.width = std::min(most.width, static_cast<int>(gl.x));
        if (gl.y >= 1) most.height = std::min(most.height, static_cast<int>(gl.y));
    }
    return most;
}
}  // namespace

bool Screen::CanShow(int w, int h) {
    Resolution most = ScreenBounds();
    return w > 0 && h > 0 && w <= most.width && h <= most.height;
}

Resolution Screen::ClosestMode(int w, int h) {
    Resolution most = ScreenBounds();
    // With the default modes, 3000x700 is first cut to 1920x700; 1920x1080 is then 380 away,
    // 1600x900 is 520 and 1280x720 is 660, so 1920x1080 wins.
    long long cw = std::clamp<long long>(w, 1, most.width), ch = std::clamp<long long>(h, 1, most.height);
    // The answer when no listed mode fits, cut to the bounds. Below, -1 means nothing measured
    // yet, and the strict < keeps the first of two equally near modes.
    Resolution best = {std::min(1280, most.width), std::min(720, most.height), 0};
    long long bestDistance = -1;
    for (const Resolution& r : resolutions()) {
        if (!CanShow(r.width, r.height)) continue;
        long long d = std::llabs(r.width - cw) + std::llabs(r.height - ch);
        if (bestDistance < 0 || d < bestDistance) best = r, bestDistance = d;
    }
    return best;
}

void Screen::SetResolution(int w, int h, FullScreenMode mode, int refreshRate) {
    if (!CanShow(w, h)) {
        // A size beyond the driver's limit aborts inside it when the frame's target is made.
        Resolution r = ClosestMode(w, h);
        Log::Warn("Screen resolution {0}x{1} cannot be shown here; using {2}x{3} instead.", w, h, r.width, r.height);
        w = r.width, h = r.height;
        // The mode's rate replaces the requested one unless the mode has none: 144 asked with a 60
        // mode becomes 60, but with a rate of 0 it stays 144.
        if (refreshRate <= 0 || r.refreshRate > 0) refreshRate = r.refreshRate;
    }
    auto& s = S();
    // A backend that refuses leaves the recorded resolution and mode as they were.
    if (s.backend.setResolution && !s.backend.setResolution(w, h, mode, refreshRate)) return;
    s.current = {w, h, refreshRate};
    s.mode = mode;
}

Resolution Screen::currentResolution() { return S().current; }
FullScreenMode Screen::fullScreenMode() { return S().mode; }

void Screen::fullScreenMode(FullScreenMode mode) {
    auto& s = S();
    SetResolution(s.current.width, s.current.height, mode, s.current.refreshRate);
}

std::vector<Resolution> Screen::resolutions() {
    if (S().backend.resolutions) return S().backend.resolutions();
    return {{1920, 1080, 60}, {1600, 900, 60}, {1280, 720, 60}};
}

std::string Screen::ModeName(FullScreenMode mode) {
    switch (mode) {
        case FullScreenMode::ExclusiveFullScreen: return "ExclusiveFullScreen";
        case FullScreenMode::FullScreenWindow: return "FullScreenWindow";
        case FullScreenMode::MaximizedWindow: return "MaximizedWindow";
        case FullScreenMode::Windowed: return "Windowed";
    }
    return "Windowed";
}

bool Cursor::visible() { return S().pointerVisible; }

void Cursor::visible(bool on) {
    S().pointerVisible = on;
    if (S().backend.setPointerVisible) S().backend.setPointerVisible(on);
}

void Cursor::SetCursor(const std::string& artPath, Vec2 hotSpot) {
    // Recorded first, so image() reports the request even when no file is found.
    S().pointerImage = artPath;
    if (!S().backend.setPointerImage) return;
    std::string png = AssetRoots::Resolve(artPath + ".png");
    if (png.empty()) {
        Log::Warn("No pointer image '{0}'.", artPath);
        return;
    }
    S().backend.setPointerImage(png, hotSpot);
}

const std::string& Cursor::image() { return S().pointerImage; }

}  // namespace engine
