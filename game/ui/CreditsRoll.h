#pragma once
// The names of a credits screen as a data asset (data/credits/*.json), read when the screen
// opens, so the list can be replaced without a build: sections, each a title (a role, or
// "Backers") with its names in order.
// Content: {"type": "CreditsRoll", "sections": [{"title": "Game design", "names": ["..."]}]}.

#include "engine/object/DataAsset.h"
#include "engine/reflect/Reflector.h"

#include <string>
#include <vector>

namespace game {

struct CreditsSection {
    std::string title;
    std::vector<std::string> names;
    static void Reflect(engine::Reflector<CreditsSection>& r);
};

class CreditsRoll : public engine::DataAsset {
public:
    std::vector<CreditsSection> sections;
    static void Reflect(engine::Reflector<CreditsRoll>& r);
};

}  // namespace game
