/*
 * Checks that System::OpenURL passes web addresses to the installed opener and refuses everything
 * else, and that the quit request can be raised and cleared. The fixture installs an opener that
 * records the address and reports success, so no browser starts and the result depends on the
 * filter alone.
 */
#include "engine/persist/System.h"

#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

class SystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::ClearRecord();
        System::SetUrlOpener([this](const std::string& url) {
            opened_.push_back(url);
            return true;
        });
    }
    // The opener captures this fixture, so it must be gone before the fixture is.
    void TearDown() override { System::SetUrlOpener({}); }
    std::vector<std::string> opened_;
};

TEST_F(SystemTest, OpensOnlyWebAddresses) {
    struct Case {
        std::string url;
        bool accepted;
    };
    // The last entry gives its length, since a plain literal would end at the embedded zero and
    // read as a valid address.
    const Case cases[] = {
        {"https://zeri.example/home/privacy-policy/", true},
        {"http://zeri.example/terms-and-conditions/?a=1#b", true},
        {"HTTPS://ZERI.EXAMPLE", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"ftp://zeri.example", false},
        {"javascript:alert(1)", false},
        {"mailto:a@zeri.example", false},
        {"https://", false},
        {"https:///path", false},
        {" https://zeri.example", false},
        {"https://zeri.example/a b", false},
        {"https://zeri.example/\n--new-window", false},
        {std::string("https://zeri.example/\0x", 24), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        opened_.clear();
        const auto seq = Log::LastSeq();
        EXPECT_EQ(System::OpenURL(c.url), c.accepted);
        EXPECT_EQ(opened_.size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(Log::RecordSince(seq).size(), c.accepted ? 0u : 1u);
    }
}

TEST_F(SystemTest, VersionAndQuitFlag) {
    EXPECT_EQ(System::Version(), ZERI_VERSION);
    EXPECT_FALSE(System::Version().empty());
    EXPECT_FALSE(System::QuitRequested());
    System::RequestQuit();
    EXPECT_TRUE(System::QuitRequested());
    // The flag outlives this test; left set, it would break the first check on a repeated run.
    System::ClearQuitRequest();
}

}  // namespace
}  // namespace engine
