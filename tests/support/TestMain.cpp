#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests draw offscreen and play into a dummy device unless told otherwise.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the in-memory record; the console stays quiet unless asked.
    engine::Log::SetConsoleEnabled(std::getenv("ZERI_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
