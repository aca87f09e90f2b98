#pragma once
// Turns SDL events into input actions on an InputState. Window coordinates (y down) become
// screen pixels with the origin at the lower left: y' = height − 1 − y. Fingers (normalised
// 0..1 by SDL) become pixels in [0, width − 1] × [0, height − 1] and get small ids, lowest
// free first. SDL's own touch/mouse doubles are ignored (the state emulates the mouse
// itself), as are key repeats; losing window focus releases everything held.

#include <cstdint>
#include <unordered_map>

union SDL_Event;

namespace engine {

class InputState;

class SdlInputTranslator {
public:
    /// Size of the window in the units of SDL's mouse events.
    SdlInputTranslator(int windowWidth, int windowHeight) : width_(windowWidth), height_(windowHeight) {}
    void SetWindowSize(int width, int height) { width_ = width; height_ = height; }
    int WindowWidth() const { return width_; }
    int WindowHeight() const { return height_; }

    /// Applies the event; returns whether it was an input event (window resizes count).
    bool Translate(const SDL_Event& event, InputState& state);

private:
    int FingerId(std::int64_t sdlFinger, bool create);

    int width_ = 1, height_ = 1;
    std::unordered_map<std::int64_t, int> fingers_;
};

}  // namespace engine
