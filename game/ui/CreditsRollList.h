#pragma once
// Fills a scroll view's content with a credits roll read from its file when the screen opens:
// a title line per section, a line per name, and sizes the content to fit. A file that is
// missing or malformed leaves the list empty with one logged error naming the file; the rest
// of the screen works as ever. Setting rollFile again reads the new file.
// Authored: rollFile (a content path, "data/credits/Backers"), content, titleSize, nameSize,
// titleColor, nameColor.

#include "engine/object/Component.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace game {

class CreditsRollList : public engine::Component {
public:
    void OnFirstEnabled() override;

    const std::string& rollFile() const { return rollFile_; }
    /// Reads the roll at this content path (without ".json") and shows it.
    void rollFile(const std::string& path);
    /// Lines shown now.
    int lineCount() const { return lines_; }

    engine::Ref<engine::ui::RectTransform> content;
    int titleSize = 44;
    int nameSize = 32;
    engine::Color titleColor{1, 0.82f, 0.45f, 1};
    engine::Color nameColor{1, 0.97f, 0.9f, 1};

    static void Reflect(engine::Reflector<CreditsRollList>& r);

private:
    void Rebuild();
    void AddLine(const std::string& text, int size, engine::Color color, bool bold, float& y);
    std::string rollFile_;
    int lines_ = 0;
};

}  // namespace game
