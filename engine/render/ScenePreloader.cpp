#include "engine/render/ScenePreloader.h"

#include "engine/content/AssetRoots.h"
#include "engine/content/Json.h"
#include "engine/persist/Files.h"
#include "engine/render/PostStack.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderSystem.h"

#include <chrono>
#include <map>

namespace engine {
namespace {

// Components that draw with a shader of their own, whatever their fields say.
const std::map<std::string, std::string, std::less<>> kShaderOfType = {
    {"SpriteGlow", "Sprites/Glow"},
    {"SpriteMask", "Sprites/Mask"},
};

// Data assets and templates a scene refers to are read this many links deep.
constexpr int kAssetDepth = 2;

struct Gathered {
    std::set<std::string> strings;
    std::set<std::string> assets;  // asset paths met
};

void Walk(const Value& v, Gathered& out, std::vector<std::string>& assets) {
    switch (v.kind()) {
        case Value::Kind::String: out.strings.insert(v.AsString()); break;
        case Value::Kind::Path:
            if (v.AsPath().asset && out.assets.insert(v.AsPath().path).second) assets.push_back(v.AsPath().path);
            break;
        case Value::Kind::List:
            for (auto& e : v.AsList()) Walk(e, out, assets);
            break;
        case Value::Kind::Map:
            for (auto& [k, e] : v.AsMap()) Walk(e, out, assets);
            break;
        default: break;
    }
}

}  // namespace

ScenePreloader::ScenePreloader(RenderSystem& rs) : rs_(rs) {
    if (RenderDevice* d = rs_.device())
        for (auto& path : d->Textures().Paths()) cached_.insert(path);
}

void ScenePreloader::Prepare(const SceneDesc& scene) {
    scene_ = scene.name;
    Gathered g;
    std::vector<std::string> assets;
    std::vector<const ObjectDesc*> stack;
    for (auto& r : scene.roots) stack.push_back(&r);
    while (!stack.empty()) {
        const ObjectDesc* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components) {
            if (auto it = kShaderOfType.find(c.type); it != kShaderOfType.end()) shaders_.insert(it->second);
            for (auto& f : c.fields) Walk(f.value, g, assets);
        }
        for (auto& ch : o->children) stack.push_back(&ch);
    }
    // What the scene's templates and data assets name, the click ripple's picture say.
    for (int depth = 0; depth < kAssetDepth && !assets.empty(); ++depth) {
        std::vector<std::string> next;
        for (auto& a : assets) {
            const std::string file = AssetRoots::Resolve(a + ".json");
            if (file.empty()) continue;
            auto text = Files::ReadText(file);
            Value v;
            std::string error;
            if (text.text && ParseJson(*text.text, v, error)) Walk(v, g, next);
        }
        assets = std::move(next);
    }
    for (auto& s : g.strings) {
        if (s.empty() || s.size() > 256) continue;
        const std::string file = AssetRoots::Resolve(s.ends_with(".png") ? s : s + ".png");
        if (file.empty()) {
            shaders_.insert(s);  // maybe a shader or a post effect: the main thread knows them
            continue;
        }
        if (named_.insert(file).second && !cached_.count(file)) files_.push_back(file);
    }
}

void ScenePreloader::Background(const std::atomic<bool>& cancel) {
    for (const std::string& file : files_) {
        {
            // No further ahead of the uploads than the budget: the pictures wait as textures, not twice.
            std::unique_lock lock(mutex_);
            while (!cancel && !decoded_.empty() && decodedBytes_ >= kDecodeAheadBytes)
                changed_.wait_for(lock, std::chrono::milliseconds(20));
        }
        if (cancel) return;
        Image img;
        if (!Image::LoadPng(file, img)) img = Image();  // the texture cache logs it when the sprite asks
        const ImageCoverage coverage = CoverageOf(img);
        {
            std::lock_guard lock(mutex_);
            decodedBytes_ += static_cast<std::size_t>(img.Width()) * img.Height() * 4;
            decoded_.push_back({file, std::move(img), coverage});
        }
        changed_.notify_all();
    }
}

bool ScenePreloader::UploadNext(bool wait, std::size_t* bytes) {
    if (uploaded_ >= files_.size()) return false;
    Decoded next;
    {
        std::unique_lock lock(mutex_);
        if (decoded_.empty() && !wait) return false;
        changed_.wait(lock, [this] { return !decoded_.empty(); });
        next = std::move(decoded_.front());
        decoded_.pop_front();
        decodedBytes_ -= static_cast<std::size_t>(next.image.Width()) * next.image.Height() * 4;
    }
    changed_.notify_all();
    ++uploaded_;
    RenderDevice* d = rs_.device();
    const auto& [file, img, coverage] = next;
    if (d && !img.Empty() && !d->Textures().Contains(file)) d->Textures().Adopt(file, Texture::FromImage(img, coverage));
    if (bytes) *bytes += static_cast<std::size_t>(img.Width()) * img.Height() * 4 + 1;
    return true;
}

bool ScenePreloader::WarmNext() {
    RenderDevice* d = rs_.device();
    if (!d) return false;
    if (!warmListMade_) {
        warmListMade_ = true;
        PostStack* post = rs_.post();
        for (auto& name : shaders_) {
            std::string shader = name;
            if (const PostEffectDef* def = post ? post->FindEffect(name) : nullptr) shader = def->shader;
            if (!shader.empty() && d->Shaders().Knows(shader) && !d->Shaders().Compiled(shader)) toWarm_.push_back(shader);
        }
    }
    if (toWarm_.empty()) return false;
    rs_.WarmShader(toWarm_.back());
    toWarm_.pop_back();
    return true;
}

void ScenePreloader::Step(bool deterministic) {
    if (!keepGiven_) {
        // Known from now on (the scene is parsed): a world covered meanwhile keeps these.
        keepGiven_ = true;
        rs_.KeepPicturesOf(scene_, named_);
    }
    // The running scene's pictures go once it is covered; until then the new ones wait decoded
    // (a bounded amount), so that both are not held at once.
    if (rs_.worldCover() == WorldCover::Coming) {
        WarmNext();
        return;
    }
    std::size_t bytes = 0;
    while (bytes < kUploadBytesPerStep && UploadNext(deterministic, &bytes)) {
    }
    WarmNext();
}

void ScenePreloader::Finish() {
    while (UploadNext(true)) {
    }
    while (WarmNext()) {
    }
    rs_.KeepPicturesOf(scene_, std::move(named_));
}

}  // namespace engine
