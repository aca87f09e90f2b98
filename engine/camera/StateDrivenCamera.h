#pragma once
// The rig camera that follows an animation state machine: each child virtual camera is
// bound to a state name, and the child of the current state is live. When the live child
// changes, the output blends from what the rig showed at that moment (mid-blend too) to the
// new child, over the custom blend for (old child, new child) or the default blend. Children
// are read afresh at every update, so code may move them right before a change.
// Authored: the children in order with their states, customBlends, defaultBlend.

#include "engine/camera/CameraBlend.h"
#include "engine/camera/VirtualCamera.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Reads one child camera; returns null once the camera is gone (its object destroyed).
/// Called at every update, so it may refresh the camera from its scene object first.
using CameraLookup = std::function<const VirtualCamera*()>;

class StateDrivenCamera {
public:
    /// Adds a child after the others, live while the state is `stateName`.
    void AddChild(std::string stateName, CameraLookup lookup);
    /// A child owned elsewhere; it drops out of the rig when its owner lets it go.
    void AddChild(std::string stateName, std::weak_ptr<const VirtualCamera> camera);
    /// Forgets every child and the live one; the next live child is cut to.
    void ClearChildren();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Child in child order; null for a gone one.
    const VirtualCamera* Child(int index) const;

    /// Advances the running blend by dt seconds, makes the child bound to the state live (the
    /// first enabled one in child order; the live child stays when none is bound) and
    /// computes the output. The first live child is cut to, not blended.
    void Update(std::string_view currentStateName, float dt);
    /// The blended pose for the output camera to copy.
    const CameraPose& Output() const { return output_; }
    /// Null before the first update, and once the live child is gone.
    const VirtualCamera* LiveChild() const;
    int LiveChildIndex() const { return live_; }
    bool IsBlending() const { return blending_; }
    /// Fraction of the running blend's time gone, 0..1; 1 when not blending.
    float BlendProgress() const;

    CustomBlends customBlends;
    BlendDefinition defaultBlend;  ///< EaseInOut over 2 s

private:
    struct ChildEntry {
        std::string state;
        CameraLookup lookup;
    };
    const VirtualCamera* Resolve(int index) const;
    int ChildForState(std::string_view state) const;
    CameraPose Blended(const CameraPose& target) const;

    std::vector<ChildEntry> children_;
    int live_ = -1;
    bool blending_ = false;
    double elapsed_ = 0;   // seconds into the blend; double so 90 frames of 1/60 s make 1.5 s
    BlendDefinition blend_;
    CameraPose blendStart_{};
    CameraPose output_{};
};

}  // namespace engine
