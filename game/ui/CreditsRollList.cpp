/*
 * Builds the credits as child objects of content, stacked downwards by a running offset y. Both
 * the first enable and a later change of rollFile go through Rebuild, which clears the old lines,
 * loads the asset, adds a line per title and name, and finally sets the content's height from y.
 */
#include "game/ui/CreditsRollList.h"

#include "engine/content/AssetDatabase.h"
#include "engine/log/Log.h"
#include "engine/object/World.h"
#include "engine/reflect/Reflector.h"
#include "engine/ui/Text.h"
#include "game/ui/CreditsRoll.h"

namespace game {
namespace {
constexpr const char* kLineName = "Credit Line";
constexpr float kMargin = 40;       // above the first line and below the last, canvas units
constexpr float kSectionGap = 56;   // between one section's last name and the next title
}  // namespace

void CreditsRollList::OnFirstEnabled() { Rebuild(); }

// Before creation the path is only stored, and OnFirstEnabled reads it later.
void CreditsRollList::rollFile(const std::string& path) {
    rollFile_ = path;
    if (created()) Rebuild();
}

// Needs a live content, which Rebuild checks first. The line hangs from the parent's top edge at
// full width, and y moves on by 1.5 times the font size: with y at 40, a title of size 44 is 66
// high and leaves y at 106.
void CreditsRollList::AddLine(const std::string& text, int size, engine::Color color, bool bold, float& y) {
    auto* parent = content.Get();
    engine::GameObject* go = gameObject().world().CreateObject(kLineName, &parent->gameObject());
    go->layer(parent->gameObject().layer());
    const float height = size * 1.5f;
    auto* rt = go->AddComponent<engine::ui::RectTransform>();
    rt->SetAnchors({0, 1}, {1, 1});
    rt->pivot = {0.5f, 1};
    rt->anchoredPosition = {0, -y};
    rt->sizeDelta = {0, height};
    auto* t = go->AddComponent<engine::ui::Text>();
    t->text(text);
    t->fontSize = size;
    t->fontStyle = bold ? engine::ui::FontStyle::Bold : engine::ui::FontStyle::Normal;
    t->color = color;
    t->alignment = engine::ui::TextAnchor::MiddleCenter;
    t->raycastTarget = false;  // the drag belongs to the scroll view under it
    y += height;
    ++lines_;
}

void CreditsRollList::Rebuild() {
    auto* parent = content.Get();
    if (!parent) return;
    // Goes backwards so that removing a child cannot shift those still to be visited. Only
    // children with the line name go; other objects under content stay.
    for (std::size_t i = parent->gameObject().childCount(); i-- > 0;)
        if (auto* ch = parent->gameObject().GetChild(i); ch && ch->name() == kLineName) gameObject().world().Destroy(ch);
    lines_ = 0;
    float y = kMargin;
    std::string error;
    engine::DataAsset* asset = rollFile_.empty() ? nullptr : engine::AssetDatabase::Get().Load(rollFile_, error);
    auto* roll = dynamic_cast<CreditsRoll*>(asset);
    // An empty path and an asset of the wrong type get their own messages; otherwise the text from
    // Load stands.
    if (rollFile_.empty()) error = "no rollFile given";
    else if (asset && !roll) error = rollFile_ + ".json is a " + asset->typeName() + ", not a CreditsRoll";
    if (!roll) {
        engine::Log::Error("{0} '{1}': the list stays empty: {2}", "CreditsRollList", gameObject().name(), error);
    } else {
        for (std::size_t s = 0; s < roll->sections.size(); ++s) {
            if (s > 0) y += kSectionGap;
            const CreditsSection& section = roll->sections[s];
            if (!section.title.empty()) AddLine(section.title, titleSize, titleColor, true, y);
            for (const std::string& n : section.names) AddLine(n, nameSize, nameColor, false, y);
        }
    }
    // Runs after a failure too, shrinking the content to its two margins, 80 units.
    parent->sizeDelta.y = y + kMargin;
}

void CreditsRollList::Reflect(engine::Reflector<CreditsRollList>& r) {
    r.Property<std::string>("rollFile", &CreditsRollList::rollFile, &CreditsRollList::rollFile)
        .Field("content", &CreditsRollList::content)
        .Field("titleSize", &CreditsRollList::titleSize)
        .Field("nameSize", &CreditsRollList::nameSize)
        .Field("titleColor", &CreditsRollList::titleColor)
        .Field("nameColor", &CreditsRollList::nameColor)
        .ReadOnly("lineCount", &CreditsRollList::lineCount);
}

}  // namespace game
