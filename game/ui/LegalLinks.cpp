#include "game/ui/LegalLinks.h"

#include "engine/log/Log.h"
#include "engine/persist/System.h"

#ifndef ZERI_WEB_SITE
#define ZERI_WEB_SITE "https://www.zeri-game.example"
#endif

namespace game {

std::string LegalLinks::WebSite() {
    std::string site = ZERI_WEB_SITE;
    while (!site.empty() && site.back() == '/') site.pop_back();
    return site;
}

void LegalLinks::Open(const char* who, const char* path) {
    // Whether a browser came up is not known here; a refused address or a failed hand-over has
    // been logged by the opener.
    if (!engine::System::OpenURL(WebSite() + path)) engine::Log::Info("{0}: the page did not open", who);
}

}  // namespace game
