// The game's own banks: each loads with the generated samples, and the layers that a
// parameter cross-fades are equally long, or the two worlds' music would drift apart.
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundBank.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

const fs::path kBanks = fs::path(ZERI_ASSET_DIR) / "audio" / "banks";
const fs::path kGenerated = fs::path(ZERI_GENERATED_DIR) / "audio";

std::vector<std::string> BankNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(kBanks)) {
        std::string file = entry.path().filename().string();
        // The suffix ".bank.json" is 10 characters long, so "Disk.bank.json" yields "Disk", the
        // form that LoadBank takes.
        if (file.ends_with(".bank.json")) names.push_back(file.substr(0, file.size() - 10));
    }
    // Directory iteration has no defined order; sorting makes the load order and the failure
    // traces the same on each machine.
    std::sort(names.begin(), names.end());
    return names;
}

/// Frames of a WAV sample, -1 when unreadable.
long Frames(const fs::path& path) {
    SDL_AudioSpec format;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.string().c_str(), &format, &buf, &len)) return -1;
    // Only the byte length is needed below, so the samples can be released at once.
    SDL_FreeWAV(buf);
    // Bytes divided by the size of one frame: 44100 bytes of 16-bit mono are 44100 / (2 * 1) =
    // 22050 frames.
    return static_cast<long>(len / (SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels));
}

fs::path SamplePath(const std::string& rel) {
    fs::path authored = fs::path(ZERI_ASSET_DIR) / "audio" / "samples" / rel;
    // An authored sample wins over a generated one of the same relative path. The fallback is
    // returned without a check, so a sample missing from both places shows up as -1 from Frames.
    return fs::exists(authored) ? authored : kGenerated / rel;
}

TEST(GameBanks, AllLoadTogether) {
    if (!fs::exists(kGenerated)) GTEST_SKIP() << "sounds not generated (build the `sounds` target)";
    // The last argument 0 keeps a driver already chosen in the environment. This has to come
    // before the AudioSystem, since SDL reads the variable when it initializes audio.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioSystem audio;
    std::vector<std::string> names = BankNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(audio.LoadBank(name));
    }
    // The banks all stay loaded in the one system, so these lookups also show that loading a later
    // bank does not hide the events of an earlier one.
    for (const char* path : {"event:/Music/Level1", "event:/Music/Level2", "event:/Level1/TvStatic", "event:/Level2/ThunderRain"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(audio.GetEvent(path).GetParameter("WorldSwitch").IsValid());
    }
    EXPECT_TRUE(audio.GetEvent("event:/Level1/TvStatic").GetParameter("ToOff").IsValid());
    EXPECT_TRUE(audio.GetEvent("event:/Music/Level2").GetParameter("ToMain").IsValid());
}

TEST(GameBanks, CrossFadedLayersShareTheirLength) {
    if (!fs::exists(kGenerated)) GTEST_SKIP() << "sounds not generated (build the `sounds` target)";
    for (const std::string& name : BankNames()) {
        std::ifstream in(kBanks / (name + ".bank.json"));
        std::stringstream text;
        text << in.rdbuf();
        SoundBankDef bank;
        std::string error;
        ASSERT_TRUE(ParseSoundBank(text.str(), bank, error)) << name << ": " << error;
        for (const AudioEventDef& ev : bank.events) {
            // Maps a parameter to the length of the first layer seen with it. It starts empty for
            // each event, so lengths are compared within one event only.
            std::map<std::string, long> framesByParameter;
            for (const AudioLayerDef& layer : ev.layers) {
                // A layer without a gain curve is not cross-faded, so its length is free.
                if (layer.gain.empty()) continue;
                SCOPED_TRACE(ev.path + " " + layer.sample);
                long f = Frames(SamplePath(layer.sample));
                ASSERT_GT(f, 0);
                // A second emplace for the same key leaves the stored value alone. The first layer
                // is thus compared with itself, and each later one with the first: 44100 frames
                // followed by 44000 fails. Layers are grouped by their first gain curve only.
                auto [it, first] = framesByParameter.emplace(layer.gain[0].parameter, f);
                EXPECT_EQ(f, it->second);
            }
        }
    }
}

}  // namespace
}  // namespace engine
