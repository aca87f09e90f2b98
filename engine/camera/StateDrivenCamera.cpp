#include "engine/camera/StateDrivenCamera.h"

#include "engine/log/Log.h"

#include <algorithm>

namespace engine {
namespace {

// A blend within this of its time has arrived: frame times given as floats must not leave
// a last sliver of a frame.
constexpr double kArrivalSlack = 1e-4;

}  // namespace

void StateDrivenCamera::AddChild(std::string stateName, CameraLookup lookup) {
    children_.push_back({std::move(stateName), std::move(lookup)});
}

void StateDrivenCamera::AddChild(std::string stateName, std::weak_ptr<const VirtualCamera> camera) {
    // The lookup is only called during Update, which copies what it needs at once.
    AddChild(std::move(stateName), [camera]() -> const VirtualCamera* { return camera.lock().get(); });
}

void StateDrivenCamera::ClearChildren() {
    children_.clear();
    live_ = -1;
    blending_ = false;
}

const VirtualCamera* StateDrivenCamera::Resolve(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    const ChildEntry& c = children_[static_cast<std::size_t>(index)];
    return c.lookup ? c.lookup() : nullptr;
}

const VirtualCamera* StateDrivenCamera::Child(int index) const { return Resolve(index); }
const VirtualCamera* StateDrivenCamera::LiveChild() const { return Resolve(live_); }

int StateDrivenCamera::ChildForState(std::string_view state) const {
    for (int i = 0; i < ChildCount(); ++i) {
        if (children_[static_cast<std::size_t>(i)].state != state) continue;
        if (const VirtualCamera* c = Resolve(i); c && c->enabled) return i;
    }
    return -1;
}

float StateDrivenCamera::BlendProgress() const {
    if (!blending_) return 1.f;
    return static_cast<float>(std::min(1.0, elapsed_ / static_cast<double>(blend_.time)));
}

CameraPose StateDrivenCamera::Blended(const CameraPose& target) const {
    if (!blending_) return target;
    return Lerp(blendStart_, target, blend_.Weight(BlendProgress()));
}

void StateDrivenCamera::Update(std::string_view currentStateName, float dt) {
    if (blending_) {
        elapsed_ += dt;
        if (elapsed_ + kArrivalSlack >= blend_.time) blending_ = false;
    }

    int next = ChildForState(currentStateName);
    if (next >= 0 && next != live_) {
        const VirtualCamera* from = LiveChild();
        const VirtualCamera* to = Resolve(next);
        const BlendDefinition* custom = customBlends.Find(from ? std::string_view(from->name) : std::string_view{},
                                                          to->name);
        const BlendDefinition& def = custom ? *custom : defaultBlend;
        if (live_ < 0 || def.IsCut()) {
            blending_ = false;
        } else {
            // Start from what the rig shows now, with the cameras as they are now: a blend
            // still running is frozen where it is, and a camera moved just before counts.
            blendStart_ = from ? Blended(from->Pose()) : output_;
            blend_ = def;
            elapsed_ = 0;
            blending_ = true;
        }
        Log::Debug(Channel::Camera, "rig: live {0} -> {1} ({2} {3} s)", from ? from->name : "-", to->name,
                   BlendStyleName(def.style), def.time);
        live_ = next;
    }

    if (const VirtualCamera* live = LiveChild()) output_ = Blended(live->Pose());
}

}  // namespace engine
