#pragma once
// Installs the game's layers and registers every game subsystem's component and asset types
// with the engine's registry; gives a play-script runner the game's own commands.

namespace engine {
class PlayScriptRunner;
}

namespace game {
void RegisterGame();
/// Adds the game's play-script commands to `runner` (a subsystem or level adds its own here,
/// one Add<Subsystem>ScriptCommands(runner) call each, as RegisterGame does for types).
void AddScriptCommands(engine::PlayScriptRunner& runner);
}  // namespace game
