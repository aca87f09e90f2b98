#pragma once
// Animation tracks on any reflected field of a component: property "Type.field", with ".r/.g/.b/.a"
// for one channel of a colour and ".x/.y/.z" for one axis of a vector ("Image.color.a",
// "CanvasGroup.alpha", "Image.fillAmount"). Written through the registry, so it suits the
// interface and small effects; transforms and sprites have faster binders of their own.

namespace engine {

/// Registers a binder for every component type in the registry ("<Type>."). Call after all types
/// are registered and before scenes load.
void RegisterReflectedAnimProperties();

}  // namespace engine
