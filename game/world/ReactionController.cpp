/*
 * Runs authored event lists when a named moment or state comes up. ReactionController exposes its
 * lists and Invoke methods through reflection, while ReactionControllerSet first turns its
 * authored vector into a lookup by name and then answers invokeEventInState from it. OnCreated has
 * to run before a state is invoked, because the map is empty until then. ReactTrigger needs no
 * lookup and fires its single list straight from the collider press.
 */
#include "game/world/ReactionController.h"

#include "engine/log/Log.h"
#include "game/core/AuthoringError.h"

namespace game {

void ReactionController::Reflect(engine::Reflector<ReactionController>& r) {
    r.Field("startEvent", &ReactionController::startEvent)
        .Field("clickedEvent", &ReactionController::clickedEvent)
        .Field("rightClickedEvent", &ReactionController::rightClickedEvent)
        .Field("animationBeginPlayEvent", &ReactionController::animationBeginPlayEvent)
        .Field("animationEndPlayEvent", &ReactionController::animationEndPlayEvent)
        .Field("animationAtStartOfRangeEvent", &ReactionController::animationAtStartOfRangeEvent)
        .Field("animationAtEndOfRangeEvent", &ReactionController::animationAtEndOfRangeEvent)
        .Method("InvokeClickedEvent", &ReactionController::InvokeClickedEvent)
        .Method("InvokeRightClickedEvent", &ReactionController::InvokeRightClickedEvent)
        .Method("InvokeAnimationBeginPlayEvent", &ReactionController::InvokeAnimationBeginPlayEvent)
        .Method("InvokeAnimationEndPlayEvent", &ReactionController::InvokeAnimationEndPlayEvent)
        .Method("InvokeAnimationAtStartOfRangeEvent", &ReactionController::InvokeAnimationAtStartOfRangeEvent)
        .Method("InvokeAnimationAtEndOfRangeEvent", &ReactionController::InvokeAnimationAtEndOfRangeEvent);
}

// The map stores pointers into inspectorDictionary, so adding or removing entries there afterwards
// can leave them dangling. Running this again clears the map and rebuilds it from the current
// entries.
void ReactionControllerSet::OnCreated() {
    myStateEventDictionary.clear();
    const auto& names = FSMEvents::FSMEventsEnumToStr();
    for (auto& entry : inspectorDictionary) {
        // A listed state wins: customStateName counts only when availableStateNames is NONE and is
        // ignored otherwise. Two NONE entries both typed "door" get the same key, so the second
        // emplace inserts nothing, reports false and ends in the error below.
        std::string key = entry.availableStateNames != FSMEvents::FSMEventsEnum::NONE
                              ? names.at(entry.availableStateNames)
                              : entry.customStateName;
        if (!myStateEventDictionary.emplace(key, &entry.eventContainer).second)
            throw AuthoringError("ReactionControllerSet: two entries for the state '" + key + "'");
    }
}

void ReactionControllerSet::invokeEventInState(std::string stateName) {
    // The match is exact, including case. An unknown name is not treated as an error: it is logged
    // and no list runs.
    auto it = myStateEventDictionary.find(stateName);
    if (it == myStateEventDictionary.end()) {
        engine::Log::Info("State {0} does not exists! Did you add it?", stateName);
        return;
    }
    it->second->eventList.Invoke();
}

// eventName takes no part in the lookup; the key comes from the enclosing MyStateMachineDictionary
// entry.
void ReactionControllerSet::EventContainer::Reflect(engine::Reflector<EventContainer>& r) {
    r.Field("eventName", &EventContainer::eventName).Field("eventList", &EventContainer::eventList);
}

void ReactionControllerSet::MyStateMachineDictionary::Reflect(engine::Reflector<MyStateMachineDictionary>& r) {
    r.Field("availableStateNames", &MyStateMachineDictionary::availableStateNames)
        .Field("customStateName", &MyStateMachineDictionary::customStateName)
        .Field("eventContainer", &MyStateMachineDictionary::eventContainer);
}

void ReactionControllerSet::Reflect(engine::Reflector<ReactionControllerSet>& r) {
    r.Field("saveStateRules", &ReactionControllerSet::saveStateRules)
        .Field("switchScenesActions", &ReactionControllerSet::switchScenesActions)
        .Field("inspectorDictionary", &ReactionControllerSet::inspectorDictionary)
        .Method("invokeEventInState", &ReactionControllerSet::invokeEventInState);
}

void ReactTrigger::OnColliderMouseDown() {
    engine::Log::Info("bell clicked");
    trigger.Invoke();
}

void ReactTrigger::Reflect(engine::Reflector<ReactTrigger>& r) { r.Field("trigger", &ReactTrigger::trigger); }

}  // namespace game
