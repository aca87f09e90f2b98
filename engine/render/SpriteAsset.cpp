/*
 * Looks up a picture by content path, reads its size from the PNG header and its pivot from an
 * optional JSON file, and caches the result, failures included. The cache is shared by all callers
 * and guarded by one mutex.
 */
#include "engine/render/SpriteAsset.h"

#include "engine/content/AssetRoots.h"
#include "engine/log/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <map>
#include <mutex>

namespace engine {
namespace {

std::mutex gMutex;
// Map nodes stay put as the map grows, so returned references hold until ClearSpriteAssets.
std::map<std::string, SpriteAsset> gAssets;

// Width and height from the IHDR chunk, which a valid PNG must carry first.
bool PngSize(const std::string& file, int& w, int& h) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24];
    if (!in.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (b[i] != kSig[i]) return false;
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
    // PNG stores integers with the high byte first: bytes 0, 0, 1, 0 give 256.
    auto be = [&](int at) { return int(std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3]); };
    w = be(16);
    h = be(20);
    return w > 0 && h > 0;
}

std::string Stem(const std::string& path) {
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0) return path.substr(0, path.size() - 4);
    return path;
}

SpriteAsset Load(const std::string& path) {
    SpriteAsset a;
    a.path = Stem(path);
    a.file = AssetRoots::Resolve(a.path + ".png");
    if (a.file.empty() || !PngSize(a.file, a.width, a.height)) {
        Log::Warn("sprite '{0}': no readable {0}.png under the asset roots", a.path);
        // An emptied file name makes found() false even when the file exists but its header is
        // unreadable.
        a.file.clear();
        return a;
    }
    std::string sidecar = a.file.substr(0, a.file.size() - 4) + ".json";
    std::ifstream js(sidecar);
    // The JSON next to the PNG wins; the asset roots are searched only when that one cannot be
    // opened.
    if (!js) sidecar = AssetRoots::Resolve(a.path + ".json"), js.open(sidecar);
    if (js) {
        auto j = nlohmann::json::parse(js, nullptr, false);
        if (j.is_object() && j.contains("pivot") && j["pivot"].is_array() && j["pivot"].size() == 2 &&
            j["pivot"][0].is_number() && j["pivot"][1].is_number()) {
            const float px = j["pivot"][0].get<float>(), py = j["pivot"][1].get<float>();
            // Pixels count down from the top while the pivot counts up, hence the 1 minus: [50,
            // 25] in a 200 by 100 picture gives (0.25, 0.75).
            a.pivot = {px / float(a.width), 1.f - py / float(a.height)};
        } else {
            Log::Warn("sprite '{0}': sidecar {1} has no \"pivot\": [x, y]", a.path, sidecar);
        }
    }
    return a;
}

}  // namespace

const SpriteAsset& FindSpriteAsset(const std::string& path) {
    // Held through Load, so two threads asking for the same path cannot both read it.
    std::lock_guard lock(gMutex);
    auto it = gAssets.find(path);
    if (it == gAssets.end()) it = gAssets.emplace(path, Load(path)).first;
    return it->second;
}

void ClearSpriteAssets() {
    std::lock_guard lock(gMutex);
    gAssets.clear();
}

}  // namespace engine
