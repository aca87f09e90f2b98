#pragma once
// The privacy-policy link: opens the page "/home/privacy-policy/" of the game's web site in the
// system's browser. Editor-bound: OpenPrivacyPolicy.

#include "engine/object/Component.h"

namespace game {

class PrivacyPolicy : public engine::Component {
public:
    static constexpr const char* kPath = "/home/privacy-policy/";
    void OpenPrivacyPolicy();
    static void Reflect(engine::Reflector<PrivacyPolicy>& r);
};

}  // namespace game
