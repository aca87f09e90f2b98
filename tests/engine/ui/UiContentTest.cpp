// Interface widgets authored as content: registered names, enumerations by name, authored
// event lists, and values read at load that notify nobody.
#include "engine/content/Json.h"
#include "engine/content/ObjectDesc.h"
#include "engine/content/SceneBuilder.h"
#include "engine/reflect/Reflection.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui::test {
namespace {

// Loads a small menu from a JSON string and checks what the widgets hold, what they report and
// which mistakes stop a load. The fixture fills the type registry first, since the loader finds
// each component by its registered name, then turns text into a value, an object description and
// live objects. Menu sits on the root and records the calls that the authored event lists make, so
// a test can tell a silent load from a later change. The registry is shared by the whole process,
// so it is emptied around each test.
struct Menu : Component {
    int played = 0;
    // Keeps each value in order of arrival, so an empty list proves that no call came and a single
    // entry proves there was just one.
    std::vector<float> volumes;
    void Play() { ++played; }
    void SetVolume(float v) { volumes.push_back(v); }
    // These strings are what the "method" entries of the authored events refer to; renaming one
    // here breaks the JSON below.
    static void Reflect(Reflector<Menu>& r) { r.Method("Play", &Menu::Play).Method("SetVolume", &Menu::SetVolume); }
};

// Both event targets use the ref ".", written on child objects yet reaching the Menu component,
// which only the root has: the ref starts from the root of the document, not from the object
// holding the event.
const char* kMenu = R"({
  "name": "MenuCanvas",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 3,
     "scaleWithScreenSize": true, "referenceResolution": [1280, 720]},
    {"type": "Menu"}
  ],
  "children": [
    {"name": "Play", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 60]},
      {"type": "Image", "color": "#3366ccff"},
      {"type": "Button", "onClick": [{"target": {"ref": "."}, "component": "Menu", "method": "Play"}]}
    ], "children": [
      {"name": "Label", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
        {"type": "Text", "text": "Play", "fontSize": 28, "alignment": "MiddleCenter", "fontStyle": "Bold"}
      ]}
    ]},
    {"name": "Music", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [400, 20]},
      {"type": "Image", "imageType": "Filled", "fillAmount": 0.3},
      {"type": "Slider", "value": 0.4,
       "onValueChanged": [{"target": {"ref": "."}, "component": "Menu", "method": "SetVolume"}]}
    ]},
    {"name": "Modes", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 100]},
      {"type": "Dropdown", "options": ["Exclusive Fullscreen", "Windowed"], "value": 1}
    ]}
  ]
})";

class UiContentTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        TypeRegistry::Get().Clear();
        RegisterUiTypes();
        TypeRegistry::Get().Component<Menu>("Menu");
    }
    // The engine goes first, so its objects are destroyed while their types are still registered.
    void TearDown() override {
        UiFixture::TearDown();
        TypeRegistry::Get().Clear();
    }
    // Returns null with the reason in error when either parsing step fails; the second step runs
    // only if the first succeeded. The null parent makes the result a root object.
    GameObject* Load(const char* json, std::string& error) {
        Value v;
        ObjectDesc desc;
        if (!ParseJson(json, v, error) || !ParseObjectDesc(v, desc, "menu.json", "", error)) return nullptr;
        return SceneBuilder::Instantiate(engine->world(), desc, nullptr, error);
    }
};

TEST_F(UiContentTest, AuthoredMenuLoadsQuietlyAndAnswersThePointer) {
    std::string error;
    GameObject* root = Load(kMenu, error);
    ASSERT_TRUE(root) << error;
    auto* menu = root->GetComponent<Menu>();
    auto* slider = root->FindChild("Music")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);
    EXPECT_TRUE(menu->volumes.empty());  // read from content: nobody is told
    EXPECT_EQ(root->FindChild("Modes")->GetComponent<Dropdown>()->value(), 1);
    EXPECT_EQ(root->FindChild("Play/Label")->GetComponent<Text>()->alignment, TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(root->FindChild("Music")->GetComponent<Image>()->fillAmount(), 0.3f);

    // The screen is 1280x720 and so is the reference: the button sits in the middle.
    Click({640, 360});
    EXPECT_EQ(menu->played, 1);
    // A play script setting the value goes through the property and notifies.
    ASSERT_TRUE(SetField(*slider, "value", Value(0.9), error)) << error;
    // Exactly one entry: the 0.4 read at load added none, and the double 0.9 narrows to the same
    // float as 0.9f, so exact comparison holds.
    EXPECT_EQ(menu->volumes, (std::vector<float>{0.9f}));
    EXPECT_EQ(GetField(*slider, "value")->AsFloat(), 0.9f);
}

TEST_F(UiContentTest, UnknownNamesAreLoadErrors) {
    struct Case { const char* json; const char* says; };
    const Case cases[] = {
        {R"({"name": "C", "components": [{"type": "Canvas", "renderMode": "WorldSpace"}]})", "WorldSpace"},
        {R"({"name": "C", "components": [{"type": "Text", "alignment": "Middle"}]})", "Middle"},
        {R"({"name": "C", "components": [{"type": "Image", "fill": 1}]})", "fill"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Fresh for each case, so a message left by an earlier one cannot satisfy the search
        // below.
        std::string error;
        EXPECT_FALSE(Load(c.json, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine::ui::test
