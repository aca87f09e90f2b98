#pragma once
// The terms link: opens the page "/terms-and-conditions/" of the game's web site in the system's
// browser. Editor-bound: OpenTermsAndConditions.

#include "engine/object/Component.h"

namespace game {

class TermsAndConditions : public engine::Component {
public:
    static constexpr const char* kPath = "/terms-and-conditions/";
    void OpenTermsAndConditions();
    static void Reflect(engine::Reflector<TermsAndConditions>& r);
};

}  // namespace game
