/*
 * Maps type names to factories that make state behaviours. Create is Find followed by Make, and a
 * caller holding a copied factory can call Make directly, without the registry.
 */
#include "engine/anim/StateBehaviour.h"

namespace engine {

StateBehaviourRegistry& StateBehaviourRegistry::Global() {
    static StateBehaviourRegistry registry;
    return registry;
}

void StateBehaviourRegistry::Register(std::string typeName, Factory factory) {
    factories_[std::move(typeName)] = std::move(factory);
}

bool StateBehaviourRegistry::Has(std::string_view typeName) const {
    return factories_.find(std::string(typeName)) != factories_.end();
}

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::Create(std::string_view typeName) const {
    const Factory* f = Find(typeName);
    return f ? Make(*f, std::string(typeName)) : nullptr;
}

const StateBehaviourRegistry::Factory* StateBehaviourRegistry::Find(std::string_view typeName) const {
    auto it = factories_.find(std::string(typeName));
    // A name registered with an empty factory counts as absent here, though Has reports it.
    return it == factories_.end() || !it->second ? nullptr : &it->second;
}

std::unique_ptr<StateBehaviour> StateBehaviourRegistry::Make(const Factory& factory, const std::string& typeName) {
    // An empty factory, or one that returns null, yields null, and only a real instance is stamped
    // with the name.
    auto b = factory ? factory() : nullptr;
    if (b) b->typeName_ = typeName;
    return b;
}

}  // namespace engine
