#pragma once
namespace game {
/// Types of presentation and effects: fades, bars, prompt, glow and the magic meter.
void RegisterPresentation();
}  // namespace game
