/*
 * Turns a requested meter state into an animator trigger and passes the end of the disappear state
 * on as an event. OnCreated has to hash the trigger names before MoveToState uses them, since both
 * ids start at 0. OnEnabled finds the behaviour in the animator and hooks OnMagicMeterDisappeared
 * to its StateExited, which in turn raises MagicMeterDisappearStateCompleted.
 */
#include "game/presentation/MagicMeterStateController.h"

#include "engine/anim/AnimController.h"
#include "engine/log/Log.h"
#include "game/core/AuthoringError.h"

namespace game {

// Returns false for another name or for a value that is not a string, and leaves stateName
// unchanged in both cases.
bool MagicMeterDisappearBehaviour::SetField(std::string_view name, const engine::AnimFieldValue& value) {
    if (name != "stateName") return false;
    if (auto* s = std::get_if<std::string>(&value)) {
        stateName = *s;
        return true;
    }
    return false;
}

void MagicMeterStateController::OnCreated() {
    appearId_ = engine::StringToHash("appear");
    disappearId_ = engine::StringToHash("disappear");
}

void MagicMeterStateController::OnEnabled() {
    auto* anim = animator.Get();
    // Looked up again on each enable; without an animator the pointer becomes null and no
    // subscription is made.
    magicMeterDisappearStateBehaviour = anim ? anim->GetBehaviour<MagicMeterDisappearBehaviour>() : nullptr;
    // Subscribed once per behaviour, however often the loading screen is shown again.
    if (magicMeterDisappearStateBehaviour && subscribedTo_ != magicMeterDisappearStateBehaviour) {
        magicMeterDisappearStateBehaviour->StateExited.AddListener(this, &MagicMeterStateController::OnMagicMeterDisappeared);
        subscribedTo_ = magicMeterDisappearStateBehaviour;
    }
}

void MagicMeterStateController::MoveToState(States state) {
    auto* anim = animator.Get();
    switch (state) {
        case States::Appear:
            if (anim) anim->SetTrigger(appearId_);
            engine::Log::Info("MM state to state Appear");
            return;
        case States::Disappear:
            if (anim) anim->SetTrigger(disappearId_);
            engine::Log::Info("MM state to state Disappear");
            return;
    }
    // Reached only by a value outside the enum, such as 2 cast to States, because both cases
    // return.
    throw AuthoringError("Wrong state input.");
}

void MagicMeterStateController::OnMagicMeterDisappeared() {
    if (MagicMeterDisappearStateCompleted.listenerCount() > 0 || !MagicMeterDisappearStateCompleted.persistent.empty())
        MagicMeterDisappearStateCompleted.Invoke();
}

void MagicMeterStateController::Reflect(engine::Reflector<MagicMeterStateController>& r) {
    r.Field("animator", &MagicMeterStateController::animator)
        .Field("MagicMeterDisappearStateCompleted", &MagicMeterStateController::MagicMeterDisappearStateCompleted);
}

}  // namespace game
