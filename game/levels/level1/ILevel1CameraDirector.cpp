/*
 * Looks the director up on demand and keeps it; while none is found, each call searches again.
 */
#include "game/levels/level1/ILevel1CameraDirector.h"

#include "game/levels/kit/Staging.h"

namespace game {

ILevel1CameraDirector* ILevel1CameraDirector::Find() {
    if (auto* d = found_.Get()) return d;
    found_ = Staging::Find<ILevel1CameraDirector>(true);
    return found_.Get();
}

}  // namespace game
