// What reaches the sound device, read back from SDL's disk driver: the mixer thread writes
// every mixed buffer to a file, so the test waits for the file to grow (a bounded wait for
// the other thread, not a measure of speed) and inspects the samples.
#include "engine/audio/AudioSystem.h"

#include "tests/engine/audio/AudioTestFiles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr std::uintmax_t kBufferBytes = 1024 * 2 * 2;  // frames x channels x 16 bits

std::uintmax_t FileSize(const std::filesystem::path& p) {
    std::error_code ec;
    auto size = std::filesystem::file_size(p, ec);
    return ec ? 0 : size;
}

bool WaitForSize(const std::filesystem::path& p, std::uintmax_t bytes) {
    for (int i = 0; i < 1000 && FileSize(p) < bytes; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return FileSize(p) >= bytes;
}

/// Largest absolute sample value in [from, to) of the raw S16 stereo file.
int PeakBetween(const std::filesystem::path& p, std::uintmax_t from, std::uintmax_t to) {
    std::ifstream in(p, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from & ~std::uintmax_t{1}));
    std::vector<std::int16_t> s((to - from) / 2);
    in.read(reinterpret_cast<char*>(s.data()), static_cast<std::streamsize>(s.size() * 2));
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

class EnvOverride {
public:
    EnvOverride(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ~EnvOverride() {
        if (old_.empty()) {
            unsetenv(name_);
        } else {
            setenv(name_, old_.c_str(), 1);
        }
    }

private:
    const char* name_;
    std::string old_;
};

TEST(AudioDiskOutput, MusicIsAudibleUntilStoppedThenSilent) {
    test::AudioScratch files;
    files.Sample("music.wav", 1.f, 330.f);
    files.Bank("Disk", R"({"events": [{"path": "event:/Music", "bus": "Music", "loop": true, "sample": "music.wav"}]})");
    std::filesystem::path out = files.Root() / "out.raw";
    EnvOverride driver("SDL_AUDIODRIVER", "disk");
    EnvOverride file("SDL_DISKAUDIOFILE", out.string());

    AudioSystemDef def;
    def.bankDirs = {files.Banks()};
    def.sampleDirs = {files.Samples()};
    AudioSystem audio(def);
    ASSERT_TRUE(audio.DeviceOpen());
    ASSERT_TRUE(audio.LoadBank("Disk"));
    ASSERT_TRUE(audio.GetBus("Bus:/Music").SetVolume(0.5f));

    AudioEventInstance music = audio.GetEvent("event:/Music").CreateInstance();
    std::uintmax_t started = FileSize(out);
    music.Start();
    audio.Update(1.f / 60.f);
    // Skip the buffers that may have been mixed before the start (and, below, before the stop).
    ASSERT_TRUE(WaitForSize(out, started + 16 * kBufferBytes));
    std::uintmax_t playedTo = FileSize(out);
    int playingPeak = PeakBetween(out, started + 2 * kBufferBytes, playedTo);
    // 12000 in the sample, halved by the bus.
    EXPECT_GT(playingPeak, 4000);
    EXPECT_LT(playingPeak, 8000);

    music.Stop(false);
    std::uintmax_t stopped = FileSize(out);
    ASSERT_TRUE(WaitForSize(out, stopped + 16 * kBufferBytes));
    EXPECT_EQ(PeakBetween(out, stopped + 4 * kBufferBytes, FileSize(out)), 0);
}

}  // namespace
}  // namespace engine
