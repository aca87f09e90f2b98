/*
 * Gives the running test a private directory tree under the system temp path and fills it on
 * request with sine-wave WAV files and bank JSON. An AudioScratch has to be constructed inside a
 * running test, because its folder name is built from the current test's info. The test then
 * writes its samples and banks and passes Samples() and Banks() to the audio system as search
 * directories. Destroying the object deletes the whole tree, so it should outlive whatever still
 * reads from it.
 */
#pragma once
// Scratch folders with tiny WAV samples and bank files written by the tests themselves, so
// that the audio tests depend neither on the generated sounds nor on the game's banks.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace engine::test {

inline void WriteSineWav(const std::filesystem::path& path, float seconds, float hz = 440.f, int rate = 22050) {
    std::filesystem::create_directories(path.parent_path());
    auto frames = static_cast<std::uint32_t>(seconds * static_cast<float>(rate));
    std::vector<std::int16_t> pcm(frames);
    for (std::uint32_t i = 0; i < frames; ++i) {
        // The peak of 12000 is a value other tests count on: the disk output test expects about
        // 6000 after a bus at volume 0.5.
        pcm[i] = static_cast<std::int16_t>(12000.0 * std::sin(2.0 * 3.14159265358979 * hz * i / rate));
    }
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::uint32_t bytes = frames * 2;
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes, so it is 36 header bytes plus the data. One
    // second at 22050 Hz is 44100 data bytes and a size of 44136.
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char*>(pcm.data()), bytes);
}

/// A fresh folder per test, removed afterwards; banks in banks/, samples in samples/.
class AudioScratch {
public:
    AudioScratch() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("zeri_audio_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
        // Process ids get reused, so a folder left by an earlier run that was killed could carry
        // the same name.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "banks");
        std::filesystem::create_directories(root_ / "samples");
    }
    ~AudioScratch() { std::filesystem::remove_all(root_); }

    std::string Banks() const { return (root_ / "banks").string(); }
    std::string Samples() const { return (root_ / "samples").string(); }
    std::filesystem::path Root() const { return root_; }

    void Bank(const std::string& name, const std::string& json) const {
        std::ofstream(root_ / "banks" / (name + ".bank.json")) << json;
    }
    void Sample(const std::string& name, float seconds, float hz = 440.f) const { WriteSineWav(root_ / "samples" / name, seconds, hz); }

private:
    std::filesystem::path root_;
};

}  // namespace engine::test
