#pragma once
// The content check (`zeri --validate` and the content contract test): loads every scene,
// template, data asset and animation controller under the asset roots and reports every problem,
// one error line each, naming the file, the object path and the field.

namespace engine {
class Engine;

/// Returns the number of problems found (0 when all content loads).
int CheckContent(Engine& engine);
}  // namespace engine
