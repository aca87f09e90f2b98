#pragma once
// Author-made reactions without code. ReactionController: seven event lists for fixed moments
// (startEvent runs when first enabled; the Invoke* methods are editor-bound for animation events
// and buttons). ReactionControllerSet: event lists under state names (invokeEventInState).
// ReactTrigger: the engine's own mouse press on the object's collider, whatever the world and gate.

#include "engine/event/EventList.h"
#include "engine/object/Component.h"
#include "game/world/FSMEvents.h"

#include <map>
#include <string>
#include <vector>

namespace game {

class ReactionController : public engine::Component {
public:
    void OnFirstEnabled() override { startEvent.Invoke(); }
    void InvokeClickedEvent() { clickedEvent.Invoke(); }
    void InvokeRightClickedEvent() { rightClickedEvent.Invoke(); }
    void InvokeAnimationBeginPlayEvent() { animationBeginPlayEvent.Invoke(); }
    void InvokeAnimationEndPlayEvent() { animationEndPlayEvent.Invoke(); }
    void InvokeAnimationAtStartOfRangeEvent() { animationAtStartOfRangeEvent.Invoke(); }
    void InvokeAnimationAtEndOfRangeEvent() { animationAtEndOfRangeEvent.Invoke(); }

    engine::EventList<> startEvent;
    engine::EventList<> clickedEvent;
    engine::EventList<> rightClickedEvent;
    engine::EventList<> animationBeginPlayEvent;
    engine::EventList<> animationEndPlayEvent;
    engine::EventList<> animationAtStartOfRangeEvent;
    engine::EventList<> animationAtEndOfRangeEvent;

    static void Reflect(engine::Reflector<ReactionController>& r);
};

class ReactionControllerSet : public engine::Component {
public:
    struct EventContainer {
        enum class StateType { Global = 0, Local = 1 };
        std::string eventName;
        engine::EventList<> eventList;
        static void Reflect(engine::Reflector<EventContainer>& r);
    };
    struct MyStateMachineDictionary {
        FSMEvents::FSMEventsEnum availableStateNames = FSMEvents::FSMEventsEnum::NONE;
        std::string customStateName;
        EventContainer eventContainer;
        static void Reflect(engine::Reflector<MyStateMachineDictionary>& r);
    };

    /// Builds the state map from the authored entries (a second entry under one name is an authoring error).
    void OnCreated() override;
    /// Calls the entry's event list, or logs that the state does not exist.
    void invokeEventInState(std::string stateName);

    std::vector<SaveStateRules> saveStateRules;
    std::vector<SwitchScenesActions> switchScenesActions;
    std::vector<MyStateMachineDictionary> inspectorDictionary;
    std::map<std::string, EventContainer*> myStateEventDictionary;

    static void Reflect(engine::Reflector<ReactionControllerSet>& r);
};

class ReactTrigger : public engine::Component {
public:
    void OnColliderMouseDown() override;

    engine::EventList<> trigger;

    static void Reflect(engine::Reflector<ReactTrigger>& r);
};

}  // namespace game
