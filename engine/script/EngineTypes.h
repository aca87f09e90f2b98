#pragma once
// Registers the component and asset types of every engine module (drawing, interface, input,
// physics, animation, tweens, audio) and their animatable reflected fields. The executable and
// the content tests call it before any content loads.

namespace engine {
void RegisterEngineTypes();
/// After the game's own types: animation tracks for every registered component's fields.
void RegisterLateAnimProperties();
}  // namespace engine
