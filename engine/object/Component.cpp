/*
 * Passes a component's switch and its routine requests on to the World of its object, using the
 * component's id as the key that ties routines to it.
 */
#include "engine/object/Component.h"

#include "engine/log/Log.h"
#include "engine/object/World.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::enabled(bool on) {
    if (!alive()) return;
    gameObject_->world().SetEnabled(*this, on);
}

bool Component::isActiveAndEnabled() const {
    return alive() && enabled_ && gameObject_->activeInHierarchy();
}

RoutineId Component::StartRoutine(Routine routine) {
    // After destruction id() is 0, so a routine started then could not be tied to its owner.
    if (!alive() || !gameObject_->activeInHierarchy()) {
        Log::Warn("Routine not started: the object '{0}' is inactive.", gameObject_ ? gameObject_->Path() : std::string());
        return 0;
    }
    return gameObject_->world().routines().Start(id(), std::move(routine));
}

void Component::StopRoutine(RoutineId rid) {
    if (gameObject_) gameObject_->world().routines().Stop(rid);
}

void Component::StopAllRoutines() {
    if (gameObject_) gameObject_->world().routines().StopAll(id());
}

std::string Component::DebugPath() const {
    std::string path = gameObject_ ? gameObject_->Path() : std::string("?");
    // A Door component on Root/Child in the scene Cave gives "Cave/Root/Child:Door".
    if (gameObject_ && gameObject_->scene()) path = gameObject_->scene()->name() + "/" + path;
    return path + ":" + typeName();
}

}  // namespace engine
