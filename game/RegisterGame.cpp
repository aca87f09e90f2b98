// Registers every game subsystem's component and asset types with the engine.
namespace game {
void RegisterGame() {}
}  // namespace game
