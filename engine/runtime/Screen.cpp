#include "engine/runtime/Screen.h"

#include "engine/content/AssetRoots.h"
#include "engine/log/Log.h"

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

void Screen::SetResolution(int w, int h, FullScreenMode mode, int refreshRate) {
    if (w <= 0 || h <= 0) {
        Log::Warn("Screen resolution {0}x{1} refused.", w, h);
        return;
    }
    auto& s = S();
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
