#include "engine/log/Log.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read the in-memory record; the console stays quiet unless asked.
    engine::Log::SetConsoleEnabled(std::getenv("ZERI_TEST_LOG") != nullptr);
    return RUN_ALL_TESTS();
}
