#pragma once
// The content check (`zeri --validate` and the content contract test): loads every scene,
// template, data asset, animation controller and sound bank under the asset roots (with every
// sample), reads the shader table and its files, looks up every sprite a built scene names,
// and reports every problem, one error line each, naming the file, the object path and the
// field. Every warning or error logged while it runs counts: a check that printed a problem
// never passes. A content folder that does not exist is a problem too.

#include <functional>
#include <string>

namespace engine {
class Engine;
class GameObject;

/// Returns the number of problems found (0 when all content loads).
int CheckContent(Engine& engine);

/// A check of the game's own (the scene table's names, say), run after everything has loaded;
/// it reports by logging errors. Added once per name (a second add replaces the first).
void AddContentCheck(const std::string& name, std::function<void(Engine&)> check);
/// A check of each object of every scene the check builds (a component naming a bank, say);
/// `file` is the scene's file. Added once per name.
void AddObjectCheck(const std::string& name, std::function<void(const GameObject&, const std::string& file)> check);
/// Logs an error unless `bank` names a sound bank file ("audio/banks/<bank>.bank.json").
void CheckBankName(const std::string& bank, const std::string& where);
/// Logs an error unless `scene` names a scene file (or one the build list plans); `where` says
/// who names it ("data/ZeriScene.json: credit").
void CheckSceneName(Engine& engine, const std::string& scene, const std::string& where);

}  // namespace engine
