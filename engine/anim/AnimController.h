#pragma once
// An animation controller: parameters, layers of states with transitions, and the clips in
// their authored order (the game asks for "the first clip"). Content, loaded from JSON
// (format: assets/anim/README.md) and shared read-only by every animator that plays it.
// Load errors name the file and the field; nothing is half-loaded.

#include "engine/anim/AnimClip.h"
#include "engine/anim/StateBehaviour.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

/// The id an animator also accepts instead of a parameter or state name (32-bit FNV-1a).
int StringToHash(std::string_view name);

enum class AnimParamType : std::uint8_t { Trigger, Bool, Int, Float };

struct AnimParameter {
    std::string name;
    int hash = 0;
    AnimParamType type = AnimParamType::Trigger;
    float defaultValue = 0;  ///< bool: 0/1, int: whole number, float: as is; triggers start unset
};

enum class AnimCompare : std::uint8_t { Set, NotSet, Equal, NotEqual, Greater, Less, GreaterEqual, LessEqual };

struct AnimCondition {
    int parameter = -1;  ///< index into AnimController::parameters
    AnimCompare op = AnimCompare::Set;
    float threshold = 0;
};

struct AnimTransition {
    int to = -1;  ///< state index in the same layer
    std::vector<AnimCondition> conditions;  ///< all must hold
    bool hasExitTime = false;
    float exitTime = 0;   ///< normalised time of the source state from which it may fire
    float duration = 0;   ///< seconds of cross-fade; 0 = a cut
    float offset = 0;     ///< normalised time the destination starts at
    bool canTransitionToSelf = false;  ///< any-state transitions only: may re-enter the current state
};

struct AnimBehaviourSpec {
    std::string type;
    std::vector<std::pair<std::string, AnimFieldValue>> fields;
    StateBehaviourRegistry::Factory factory;
};

struct AnimState {
    std::string name;
    int hash = 0;
    int clip = -1;  ///< index into AnimController::clips; -1 = no clip
    float speed = 1;
    bool loop = false;
    std::vector<AnimTransition> transitions;  ///< tried in authored order
    std::vector<AnimBehaviourSpec> behaviours;
};

struct AnimLayer {
    std::string name;
    int defaultState = 0;
    std::vector<AnimState> states;
    std::vector<AnimTransition> anyState;  ///< tried before the current state's own transitions
};

/// One animated (path, property) of the controller; every track addressing it shares the index.
struct AnimBinding {
    std::string path;
    std::string property;
    AnimValueType type = AnimValueType::Float;
};

class AnimController {
public:
    std::string name;  ///< for log lines; defaults to the file name without extensions
    std::string file;
    std::vector<AnimParameter> parameters;
    std::vector<AnimLayer> layers;  ///< at least one
    std::vector<AnimClip> clips;    ///< authored order
    std::vector<AnimBinding> bindings;

    /// Index of a parameter or -1.
    int FindParameter(std::string_view paramName) const;
    int FindParameter(int hash) const;
    /// Index of a state in a layer or -1.
    int FindState(int layer, std::string_view stateName) const;
    int FindState(int layer, int hash) const;
    /// Clip by name (names are unique), or null.
    const AnimClip* FindClip(std::string_view clipName) const;

    /// Logs "Animator '<name>': <message>" as a warning the first time key is seen.
    void WarnOnce(const std::string& key, const std::string& message) const;

private:
    mutable std::set<std::string> warned_;
};

struct AnimLoadOptions {
    /// Folder that clip "file" references are relative to; empty = the assets' anim folder.
    std::string animRoot{};
    /// Where behaviour types are looked up; null = StateBehaviourRegistry::Global().
    const StateBehaviourRegistry* behaviours = nullptr;
};

struct AnimLoadResult {
    std::shared_ptr<const AnimController> controller;
    std::string error;  ///< "<file>: <field path>: <what>" when controller is null
    explicit operator bool() const { return controller != nullptr; }
};

/// Reads and checks a controller file. Failures are also logged as errors.
AnimLoadResult LoadAnimController(const std::string& path, const AnimLoadOptions& options = {});
/// The same from text; fileName is used for the default name and in errors.
AnimLoadResult ParseAnimController(std::string_view json, const std::string& fileName,
                                   const AnimLoadOptions& options = {});

}  // namespace engine
