#pragma once
// Where the legal links lead: the game's web site, a setting of the build (ZERI_WEB_SITE), and
// the fixed path of each page. Nothing in content can change either address.

#include <string>

namespace game {

struct LegalLinks {
    /// The site's address, scheme and host ("https://www.zeri-game.example").
    static std::string WebSite();
    /// Opens WebSite() + path in the system's browser (headless runs log the address instead).
    static void Open(const char* who, const char* path);
};

}  // namespace game
