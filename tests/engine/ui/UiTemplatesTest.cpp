// The widget templates of assets/ui load, wire their own references and work with the pointer.
#include "engine/content/AssetRoots.h"
#include "engine/content/Json.h"
#include "engine/content/ObjectDesc.h"
#include "engine/content/SceneBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

// Builds widgets from the template files under the source tree's assets directory and checks that
// their internal references work once loaded. Each test starts with a canvas made from its own
// template, and the widgets are then instantiated beneath it. Asset roots, the template cache and
// the type registry outlive a test, so the fixture sets them up before the first load and restores
// or clears them afterwards.
class UiTemplatesTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Saved before anything here can fail, because TearDown also runs after a failed assertion
        // in SetUp and puts this list back.
        roots_ = AssetRoots::Get();
        AssetRoots::Set({std::string(ZERI_SOURCE_DIR) + "/assets"});
        TypeRegistry::Get().Clear();
        RegisterUiTypes();
        std::string error;
        canvas = Make(R"({"name": "Menu", "template": "ui/Canvas"})", nullptr, error);
        ASSERT_TRUE(canvas) << error;
    }
    void TearDown() override {
        UiFixture::TearDown();
        ClearTemplateCache();
        TypeRegistry::Get().Clear();
        AssetRoots::Set(roots_);
    }
    // The JSON only names an object and its template. Gives null and fills error on failure; a
    // null parent makes a root, as for the canvas.
    GameObject* Make(const std::string& json, GameObject* parent, std::string& error) {
        Value v;
        ObjectDesc desc;
        if (!ParseJson(json, v, error) || !ParseObjectDesc(v, desc, "test.json", "", error)) return nullptr;
        return SceneBuilder::Instantiate(engine->world(), desc, parent, error);
    }
    GameObject* canvas = nullptr;
    std::vector<std::string> roots_;
};

TEST_F(UiTemplatesTest, EveryTemplateLoads) {
    for (const char* name : {"Panel", "Text", "Button", "Slider", "Dropdown", "ScrollView", "Bar"}) {
        SCOPED_TRACE(name);
        std::string error;
        // The pieces join into, for example, {"name": "W", "template": "ui/Panel"}. EXPECT rather
        // than ASSERT lets the remaining templates be tried after one fails.
        EXPECT_TRUE(Make(std::string(R"({"name": "W", "template": "ui/)") + name + "\"}", canvas, error)) << error;
    }
}

// The slider is pressed before the other widgets exist, so nothing else under the canvas can cover
// it.
TEST_F(UiTemplatesTest, WidgetsWireThemselves) {
    std::string error;
    // The screen is 1280x720; the canvas is laid out at 1920x1080, so everything scales by 2/3.
    GameObject* s = Make(R"({"name": "Music", "template": "ui/Slider"})", canvas, error);
    ASSERT_TRUE(s) << error;
    auto* slider = s->GetComponent<Slider>();
    ASSERT_TRUE(slider->fillRect && slider->handleRect);
    // The 480-wide track is centred: 480 * 2/3 = 320 screen pixels from 480 to 800.
    Press({480 + 320 * 0.75f, 360});
    Release({480 + 320 * 0.75f, 360});
    EXPECT_NEAR(slider->value(), 0.75f, 1e-3f);
    Step();
    // Measured in screen pixels, not layout units: three quarters of 480 is 360 units, and 360 *
    // 2/3 = 240.
    EXPECT_NEAR(slider->fillRect->CanvasRect().width, 240, 0.5f);

    GameObject* d = Make(R"({"name": "Modes", "template": "ui/Dropdown"})", canvas, error);
    ASSERT_TRUE(d) << error;
    auto* dd = d->GetComponent<Dropdown>();
    ASSERT_TRUE(dd->captionText);
    dd->AddOptions({"Windowed", "Fullscreen Window"});
    // No option is selected by hand: the caption takes the first one as soon as the options are
    // added.
    EXPECT_EQ(dd->captionText->text(), "Windowed");

    GameObject* v = Make(R"({"name": "Credits", "template": "ui/ScrollView"})", canvas, error);
    ASSERT_TRUE(v) << error;
    auto* scroll = v->GetComponent<ScrollRect>();
    ASSERT_TRUE(scroll->content && scroll->verticalScrollbar);
    Step();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    // The handle's size is the visible share of the content: 700 of 2000 units, or 0.35.
    EXPECT_NEAR(scroll->verticalScrollbar->size(), 700.f / 2000.f, 1e-4f);
    // Position 1 is the top and 0 the bottom; setting the bar moves the content at once, with no
    // frame in between.
    scroll->verticalScrollbar->value(0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f);
}

}  // namespace
}  // namespace engine::ui::test
