#pragma once
// What the game asks of the host system: opening a web page in the browser, the version
// string and a quit request that the main loop polls. The URL opener can be replaced, so
// headless runs and tests record addresses instead of starting a browser.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class System {
public:
    /// Opens url in the system browser. Only http:// and https:// addresses without spaces or
    /// control characters are accepted; anything else is refused and logged. True when handed on.
    [[nodiscard]] static bool OpenURL(std::string_view url);
    /// Replaces the browser launch (empty function: back to the browser). Gets only accepted URLs.
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);

    /// The application's version string ("0.1.0").
    static std::string_view Version();

    /// Asks the main loop to end after the current frame.
    static void RequestQuit();
    static bool QuitRequested();
    /// Clears the request (tests, or a host that runs several sessions).
    static void ClearQuitRequest();
};

}  // namespace engine
