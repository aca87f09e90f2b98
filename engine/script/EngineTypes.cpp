/*
 * Makes the engine modules' types known by calling each module's own registration in turn; the
 * animation properties have a separate call because they are derived from component types, the
 * game's included, that must be registered by then.
 */
#include "engine/script/EngineTypes.h"

#include "engine/anim/AnimatorComponent.h"
#include "engine/anim/ReflectedAnimProperties.h"
#include "engine/audio/Audio.h"
#include "engine/camera/CameraComponents.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RegisterUiTypes.h"

namespace engine {

void RegisterEngineTypes() {
    RegisterInputTypes();
    RegisterPhysicsTypes();
    RegisterAnimTypes();
    RegisterTweenTypes();
    RegisterAudioTypes();
    RegisterRenderTypes();
    RegisterCameraTypes();
    ui::RegisterUiTypes();
}

void RegisterLateAnimProperties() { RegisterReflectedAnimProperties(); }

}  // namespace engine
