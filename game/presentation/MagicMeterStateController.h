#pragma once
// Drives the loading screen's magic meter: MoveToState switches its animation to "appear" or
// "disappear"; MagicMeterDisappearStateCompleted is raised each time the disappear state is left
// (heard through the MagicMeterDisappearBehaviour attached to that state in the controller).
// Authored: animator.

#include "engine/anim/AnimatorComponent.h"
#include "engine/anim/StateBehaviour.h"
#include "engine/event/EventList.h"
#include "engine/object/Component.h"

#include <string>

namespace game {

/// Attached to the meter's disappear state; raises StateExited each time the state is left.
class MagicMeterDisappearBehaviour : public engine::StateBehaviour {
public:
    void OnStateExit(engine::Animator&, const engine::AnimStateInfo&) override { StateExited.Invoke(); }
    bool SetField(std::string_view name, const engine::AnimFieldValue& value) override;

    std::string stateName;
    engine::EventList<> StateExited;
};

class MagicMeterStateController : public engine::Component {
public:
    enum class States { Appear = 0, Disappear = 1 };

    void OnCreated() override;
    void OnEnabled() override;
    /// Appear / Disappear set the matching trigger and log; any other value is an authoring error.
    void MoveToState(States state);
    void OnMagicMeterDisappeared();

    engine::Ref<engine::AnimatorComponent> animator;
    MagicMeterDisappearBehaviour* magicMeterDisappearStateBehaviour = nullptr;
    engine::EventList<> MagicMeterDisappearStateCompleted;

    static void Reflect(engine::Reflector<MagicMeterStateController>& r);

private:
    int appearId_ = 0, disappearId_ = 0;
    MagicMeterDisappearBehaviour* subscribedTo_ = nullptr;
};

}  // namespace game
