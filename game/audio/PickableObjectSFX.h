#pragma once
// The pick-up and drop sounds of a carried item, as a data asset. The levels use scene holders
// instead (a data asset cannot name a scene's emitters); GenericPickableObjectSFX is filled by code.

#include "engine/object/DataAsset.h"

namespace game {

class PickableObjectSFX : public engine::DataAsset {
public:
    virtual void PlayPickupAudio() = 0;
    virtual void PlayDropAudio() = 0;
};

}  // namespace game
