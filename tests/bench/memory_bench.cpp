// Peak memory of the game as a player runs it: the game's own executable, headless with drawing,
// played by level1_memory.play (from the boot through the main menu and the level book into
// Level 1 at 1920x1080, a world switch there and back). The counter is the process's peak
// resident size (the kernel's high-water mark, which counts the GL driver's copies of textures
// and targets under the software renderer, and its code). One fresh process a repetition.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the game on a play script; false when it could not start or a line of the script failed.
bool RunGame(const std::string& script, const std::string& dataDir, long& peakKb) {
    std::vector<std::string> args = {ZERI_GAME_EXE, "--headless", "--data-dir", dataDir, "--script", script,
                                     "--scene", "Empty"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        if (!s.starts_with("SDL_VIDEODRIVER=") && !s.starts_with("SDL_AUDIODRIVER=")) env.push_back(s);
    }
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The game's log would drown the table.
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    peakKb = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_PeakMemory_Level1From_Menu(benchmark::State& state) {
    const auto data = std::filesystem::temp_directory_path() / ("zeri-memory-bench-" + std::to_string(getpid()));
    long peakKb = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        if (!RunGame(ZERI_SOURCE_DIR "/tests/bench/level1_memory.play", data.string(), peakKb)) {
            state.SkipWithError("the game did not play level1_memory.play to its end");
            break;
        }
    }
    std::filesystem::remove_all(data);
    state.counters["peak_MB"] = static_cast<double>(peakKb) / 1024.0;
}
// Two repetitions: the figure hardly moves, and each one plays half a minute of game with drawing.
BENCHMARK(BM_PeakMemory_Level1From_Menu)->Iterations(1)->Repetitions(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
