/*
 * Answers the game's requests to the host: it checks an address before handing it to a browser
 * opener, and keeps a quit flag. OpenURL first tests the address, then takes a copy of the
 * replaceable opener and calls that, or SDL when none is installed. The opener is guarded by a
 * mutex and the flag is atomic, so both can be used from different threads.
 */
#include "engine/persist/System.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <atomic>
#include <cctype>
#include <mutex>

#ifndef ZERI_VERSION
// Fallback for a build that defines no version of its own.
#define ZERI_VERSION "0.0.0"
#endif

namespace engine {
namespace {

std::atomic<bool> gQuit{false};
std::mutex gOpenerMutex;
std::function<bool(const std::string&)> gOpener;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Web addresses only, with a host: other schemes (file:, custom handlers) would let data
// start arbitrary programs through the desktop's URL handlers.
bool IsWebAddress(std::string_view url) {
    std::size_t rest;
    if (StartsWithNoCase(url, "https://"))
        rest = 8;
    else if (StartsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    if (rest >= url.size() || url[rest] == '/') return false;
    // Read as unsigned, so bytes above 0x7f, such as those of UTF-8 text, pass this test instead
    // of counting as negative.
    for (unsigned char c : url)
        if (c <= ' ' || c == 0x7f) return false;
    return true;
}

bool OpenWithSdl(const std::string& url) {
#if SDL_VERSION_ATLEAST(2, 0, 14)
    // SDL hands the address to the desktop's opener directly; no shell parses it.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Could not open {0}: {1}", url, SDL_GetError());
        return false;
    }
    return true;
#else
    Log::Error("Could not open {0}: SDL is older than 2.0.14", url);
    return false;
#endif
}

}  // namespace

bool System::OpenURL(std::string_view url) {
    std::string copy(url);
    if (!IsWebAddress(url)) {
        Log::Warn("Refusing to open \"{0}\": not an http or https address", copy);
        return false;
    }
    std::function<bool(const std::string&)> opener;
    {
        // The lock covers only the copy. An opener that itself calls SetUrlOpener would deadlock
        // if it ran with the mutex held.
        std::lock_guard lock(gOpenerMutex);
        opener = gOpener;
    }
    return opener ? opener(copy) : OpenWithSdl(copy);
}

void System::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    std::lock_guard lock(gOpenerMutex);
    gOpener = std::move(opener);
}

std::string_view System::Version() { return ZERI_VERSION; }

void System::RequestQuit() { gQuit = true; }
bool System::QuitRequested() { return gQuit; }
void System::ClearQuitRequest() { gQuit = false; }

}  // namespace engine
