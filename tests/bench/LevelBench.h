#pragma once
// The whole game, headless with drawing, for the level benchmarks: one game a program (the GL
// device is one a process), any level entered as a player reaches it in full view (its intro
// played through the real input path by the play-script lines of its e2e part, then a few
// seconds for the camera to settle), and the bare-GL twin of a level frame: the visible sprites
// of the world shown, taken from the engine's own draw list, drawn once straight to the screen
// as a plain OpenGL program would (halfway through the dissolve: both worlds into two targets,
// then the dissolve pass onto the screen; with a glow the frame shows, a bloom volume's, the
// picture into a target and the glow's passes after it, with the same shaders).

#include "engine/math/Vec.h"
#include "engine/render/SpriteBatcher.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace app {
class AppModules;
}

namespace engine {
class Camera;
class EffectSettings;
class Engine;
class RenderSystem;
}  // namespace engine

namespace bench {

/// The levels a benchmark can enter, by number (1, 2, 3, 4, 5, 7, 8).
const std::vector<int>& BenchLevels();

class LevelGame {
public:
    /// The one game of the program; never destroyed (at exit the engine would outlive the
    /// registries its components leave).
    static LevelGame& Get();

    void Step(int frames = 1);
    /// Game time without pictures, to get somewhere quickly.
    void FastForward(float seconds);
    void ClickAt(float vx, float vy);
    void Resolution(int width, int height);
    /// Level `number` after its intro, the room in full view; stays there until another is
    /// entered (or `Leave` is called). Exits the program when the level cannot be reached.
    void EnterLevel(int number);
    /// The level entered is left behind (by a load the caller makes).
    void Leave() { level_ = 0; }
    int level() const { return level_; }
    /// The world dissolve's settings of the level ("DissolveOriginal"), null when it has none.
    engine::EffectSettings* Dissolve();

    engine::Engine& engine() { return *engine_; }
    engine::RenderSystem& render() { return *render_; }

private:
    LevelGame();
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::AppModules> modules_;
    engine::RenderSystem* render_ = nullptr;
    int level_ = 0;
};

/// Level `level` entered, the screen at `width` x `height`, the dissolve at `slicePercent`
/// (0: the cat world at rest, 100: the crow world, 50: halfway) and a few frames drawn;
/// false (the state skipped with the reason) when the level has no dissolve.
bool PrepareFrame(benchmark::State& state, int level, int width, int height, int slicePercent);

/// glFinish: a timed frame holds the driver's work.
void FinishFrame();

/// What one world camera of the frame showed, kept once: its quads in drawing order and their textures.
struct BareWorld {
    engine::Mat4 viewProj;
    engine::Color background;
    std::vector<engine::SpriteDrawItem> items;
    std::vector<unsigned> textures;
};

/// The bare-GL frame of the level as it stands: the worlds the dissolve shows, drawn as a plain
/// OpenGL program would. Made after PrepareFrame; draws at the screen's size.
class BareLevelFrame {
public:
    BareLevelFrame(LevelGame& game, int width, int height, float slice);
    ~BareLevelFrame();
    /// False when the level has no main or crow camera.
    bool Valid() const { return valid_; }
    void Draw();
    std::size_t Sprites() const { return worlds_.empty() ? 0 : worlds_[0].items.size(); }
    /// Prints each sprite: its picture's size, the share of the screen its quad covers, the box of
    /// its shown texels, whether it is opaque (ZERI_BENCH_SPRITES=1).
    void Describe() const;

private:
    struct Gl;
    void DrawWorld(const BareWorld& world, bool intoTarget, int which);
    std::vector<BareWorld> worlds_;
    std::unique_ptr<Gl> gl_;
    int width_, height_;
    bool valid_ = false;
    bool bloom_ = false;
    float bloomIntensity_ = 0, bloomThreshold_ = 1;
    engine::Color bloomColor_;
};

}  // namespace bench
