/*
 * Exposes the asset's frame rate and sprite list to the reflection system by name.
 */
#include "game/presentation/SpriteAnimationFrames.h"

namespace game {

void SpriteAnimationFrames::Reflect(engine::Reflector<SpriteAnimationFrames>& r) {
    r.Field("animationSpeed", &SpriteAnimationFrames::animationSpeed).Field("sprites", &SpriteAnimationFrames::sprites);
}

}  // namespace game
