#include "engine/anim/AnimControllerCache.h"
#include "engine/script/ContentCheck.h"
#include "engine/script/EngineTypes.h"
#include "tests/game/support/GameFixture.h"

namespace game::test {
namespace {

// Every scene, template, data asset and animation controller the game ships loads with every
// name known: types, fields, methods, references, states, triggers and behaviours.
class ContentContract : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::RegisterEngineTypes();
        engine::RegisterLateAnimProperties();
        engine::AssetRoots::Set({ZERI_ASSET_DIR, ZERI_GENERATED_DIR});
    }
};

TEST_F(ContentContract, EveryTypeIsRegisteredAfterItsBase) {
    // A base registered late leaves its derived types without the inherited fields in content.
    for (auto& e : engine::Log::Record()) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
}

TEST_F(ContentContract, EveryShippedFileLoads) {
    EXPECT_EQ(engine::CheckContent(*engine), 0) << [] {
        std::string s;
        for (auto& e : engine::Log::Record())
            if (e.level == engine::LogLevel::Error) s += e.text + "\n";
        return s;
    }();
    EXPECT_TRUE(Logged("Content check:"));
}

}  // namespace
}  // namespace game::test
