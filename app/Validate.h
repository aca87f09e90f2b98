#pragma once
// `zeri --validate`: loads every scene, template and data asset and reports every problem.

namespace engine {
class Engine;
}

namespace app {
/// Returns 0 when all content loads, 1 otherwise; each problem is one logged error line.
int ValidateContent(engine::Engine& engine);
}  // namespace app
