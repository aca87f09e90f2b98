/*
 * Tests Format through its Result alone: small inputs are compared with their whole written text,
 * refused ones with the start of their error, and long ones by the width and shape of their lines.
 * The expected texts fix the key ranks, the line width and the depth limit together, so a change
 * to any of these changes them too. Where ok is asserted first, a refusal shows its message and
 * not a puzzling text difference. The last test runs over the real content files and needs the
 * source tree on disk.
 */
#include "tools/content-format/ContentFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace content_format {
namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Counted as containers, the root, its list, Door, the components, the collider and the size nest
// 6 deep, over kMaxDepth (4), so the root and the list break. Door alone nests exactly 4 deep and
// stays on one line.
TEST(ContentFormat, ShortValuesStayOnOneLineAndLongOnesBreakOneEntryALine) {
    auto r = Format(R"({"objects": [{"name": "Door", "position": [1,
        2, 0], "components": [{"type": "BoxCollider2D", "size": [1, 2]}]}]})");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.text,
              "{\n"
              "  \"objects\": [\n"
              "    {\"name\": \"Door\", \"position\": [1, 2, 0], \"components\": [{\"type\": \"BoxCollider2D\", \"size\": [1, 2]}]}\n"
              "  ]\n"
              "}\n")
        << "the whole fits in the width, but nests six deep";
}

// In the order written, the input keys rank 21, 10, 20, 3, 10, 1 and 0. layer and tag tie at 10
// and keep their authored order.
TEST(ContentFormat, KeyOrderIsCommentNameTypeTemplateThenAuthoredWithChildrenLast) {
    auto r = Format(R"({"children": [], "layer": "CAT", "components": [], "template": "t/Prop",
                        "tag": "x", "name": "Door", "// ": "why"})");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.text, R"({"//": "why", "name": "Door", "template": "t/Prop", "layer": "CAT", "tag": "x", "components": [], "children": []})"
                      "\n");
}

TEST(ContentFormat, BreaksWhatDoesNotFitAndFillsLinesWithScalars) {
    std::string names;
    for (int i = 0; i < 30; ++i) names += std::string(i ? ", " : "") + "\"Level" + std::to_string(i) + "\"";
    auto r = Format(R"({"name": "Banks", "banks": [)" + names + R"(], "nested": {"a": {"b": {"c": {"d": [1]}}}}})");
    ASSERT_TRUE(r.ok) << r.error;
    std::istringstream lines(r.text);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        ++count;
        EXPECT_LE(static_cast<int>(line.size()), kLineWidth) << line;
        EXPECT_EQ(line.find('\t'), std::string::npos);
    }
    EXPECT_GT(count, 4);
    EXPECT_NE(r.text.find("\n    \"Level0\", \"Level1\", "), std::string::npos) << r.text;
    // The whole nested value would fit the width but is 5 containers deep; the value of a is 4
    // deep, the most allowed on one line.
    EXPECT_NE(r.text.find("\"nested\": {\n    \"a\": {\"b\": {\"c\": {\"d\": [1]}}}\n  }"), std::string::npos) << r.text;
}

TEST(ContentFormat, KeepsTheValueNumbersAndTextExactly) {
    // Whole numbers and numbers with a point stay apart (an animation event's argument type rides on it).
    auto r = Format(R"({"a": 1, "b": 1.0, "c": 0.1, "d": -0.05, "e": "Zeri — ü \"q\"", "f": null, "g": [true, false]})");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.text, R"({"a": 1, "b": 1.0, "c": 0.1, "d": -0.05, "e": "Zeri — ü \"q\"", "f": null, "g": [true, false]})"
                      "\n");
}

TEST(ContentFormat, LeadingCommentsBecomeTheRootsCommentKeyAndOthersAreRefused) {
    struct Case {
        const char* text;
        const char* expect;  // the written text, or the start of the error
        bool ok;
    } cases[] = {
        {"// The door.\n// Opens once.\n{\"name\": \"Door\"}", "{\"//\": \"The door. Opens once.\", \"name\": \"Door\"}\n", true},
        {"{\n  // \"The slot, quoted.\"\n  \"name\": \"Slot\"}", "{\"//\": \"The slot, quoted.\", \"name\": \"Slot\"}\n", true},
        {"/* block */ {\"a\": \"http://x\"}", "{\"//\": \"block\", \"a\": \"http://x\"}\n", true},
        {"{\"name\": \"Door\", // lost\n \"x\": 1}", "line 1: a comment here would be lost", false},
        {"// c\n{\"//\": \"kept\"}", "a leading comment and a", false},
        {"{\"a\": 1, \"a\": 2}", "key 'a' appears twice", false},
        {"{\"a\": 1,}", "parse error", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto r = Format(c.text);
        ASSERT_EQ(r.ok, c.ok) << r.error;
        // expect is the whole text for a success but just a prefix for a refusal, as a parser
        // message goes on with details that are not pinned here.
        if (c.ok) EXPECT_EQ(r.text, c.expect);
        else EXPECT_TRUE(r.error.starts_with(c.expect)) << r.error;
    }
}

TEST(ContentFormat, WrittenFormIsAFixedPoint) {
    // Every file of assets/ is in the form (the content.format test checks that); formatting it
    // again changes nothing, and a hand re-indented copy is told apart.
    int seen = 0;
    for (auto& e : std::filesystem::recursive_directory_iterator(std::string(ZERI_SOURCE_DIR) + "/assets")) {
        if (e.path().extension() != ".json") continue;
        ++seen;
        SCOPED_TRACE(e.path().string());
        std::string text = ReadFile(e.path());
        auto once = Format(text);
        ASSERT_TRUE(once.ok) << once.error;
        auto twice = Format(once.text);
        ASSERT_TRUE(twice.ok) << twice.error;
        EXPECT_EQ(twice.text, once.text);
        std::string reindented;
        std::istringstream lines(once.text);
        // Blanks between tokens mean nothing in JSON, so four more spaces a line must vanish
        // again.
        for (std::string line; std::getline(lines, line);) reindented += "    " + line + "\n";
        auto mended = Format(reindented);
        EXPECT_NE(mended.text, reindented);
        EXPECT_EQ(mended.text, once.text);
    }
    // Without a lower bound the test would pass on an empty folder, having compared nothing.
    EXPECT_GT(seen, 40);
}

}  // namespace
}  // namespace content_format
