/*
 * Checks both ways of reading JSON text into a Value, and writing it back. ParseJson is strict and
 * reports the place of the first error, while SalvageJson keeps what it can from damaged text.
 * WriteJson has to give text that the strict reader accepts.
 */
#include "engine/content/Json.h"
#include "engine/content/JsonFields.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine::test {
namespace {

TEST(Json, ErrorsNameTheirPlaceAndNeverThrow) {
    struct Case { const char* name; std::string text; std::string error; };
    // Columns count from 1 and point at the offending character. Each "{\"c\": " is 6 characters,
    // so 128 levels fill 768 columns and the refused brace stands at 769. For plain arrays it is
    // the 129th bracket.
    const Case cases[] = {
        {"syntax", "{\n  \"a\": 1,\n  \"b\": }", "line 3, column 8: syntax error"},
        {"beyond double", "{\"a\": 1e400}", "line 1, column 7: number overflow parsing '1e400'"},
        {"below double", "[-1e400]", "line 1, column 2: number overflow parsing '-1e400'"},
        {"NaN", "[NaN]", "line 1, column 2: syntax error"},
        {"deep arrays", std::string(100000, '['), "line 1, column 129: nested deeper than 128 levels"},
        {"deep objects", [] { std::string s; for (int i = 0; i < 5000; ++i) s += "{\"c\": "; return s; }(),
         "line 1, column 769: nested deeper than 128 levels"},
        {"invalid UTF-8", "[\"\xff\"]", "line 1, column 3: syntax error"},
        {"empty", "", "line 1, column 1: syntax error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value v;
        std::string error;
        EXPECT_FALSE(ParseJson(c.text, v, error));
        // Only the beginning is compared, so any detail after it may change freely.
        EXPECT_TRUE(error.starts_with(c.error)) << error;
    }
}

TEST(Json, NumbersKeepTheirMagnitudeAndTheDepthLimitIsInclusive) {
    Value v;
    std::string error;
    // The first number is 2^64 - 1, which would become -1 if squeezed into an int64. The last is
    // too small for a double and becomes 0, while one too large is an error.
    ASSERT_TRUE(ParseJson("[18446744073709551615, 9223372036854775807, 1e-400]", v, error)) << error;
    EXPECT_EQ(v.AsList()[0].kind(), Value::Kind::Float);  // beyond int64: a double, not a wrapped negative
    EXPECT_GT(v.AsList()[0].AsFloat(), 1.8e19);
    EXPECT_EQ(v.AsList()[1].AsInt(), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(v.AsList()[2].AsFloat(), 0.0);
    std::string deepest = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
    EXPECT_TRUE(ParseJson(deepest, v, error)) << error;
    // A map whose only key is "asset" turns into a path value; with a second key beside it, "ref"
    // stays an ordinary entry.
    ASSERT_TRUE(ParseJson(R"({"ref": "Room/Door", "list": [{"asset": "data/x"}]})", v, error));
    EXPECT_EQ(v.Get("ref")->kind(), Value::Kind::String);  // a map with more keys is no reference
    EXPECT_EQ(v.Get("list")->AsList()[0].AsPath(), (ValuePath{"data/x", true}));
}

TEST(Json, SalvageKeepsWhatADamagedFileStillSays) {
    struct Case { const char* name; std::string text; std::string salvaged; };
    // Numbers that cannot be held become null so that their keys survive. At a cut, an unfinished
    // string or key is dropped with its entry, but what was complete before it stays, as "c" does
    // inside "b".
    const Case cases[] = {
        {"comments", "{\"a\": 1, // one\n /* two */ \"b\": \"//not a comment\"}", "{a: 1, b: //not a comment}"},
        {"trailing commas", "{\"a\": [1, 2,], \"b\": 3,}", "{a: [1, 2], b: 3}"},
        {"non-finite", "{\"a\": NaN, \"b\": -Infinity, \"c\": 1e400, \"d\": 2}", "{a: null, b: null, c: null, d: 2}"},
        {"cut in a value", "{\"a\": \"x\", \"b\": {\"c\": 1, \"d\": \"unfinish", "{a: x, b: {c: 1}}"},
        {"cut in a key", "{\"a\": [1, 2], \"b", "{a: [1, 2]}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value v;
        ASSERT_TRUE(SalvageJson(c.text, v));
        EXPECT_EQ(v.ToString(), c.salvaged);
    }
    Value v;
    // Too deep: what lies above the limit is kept, as for a cut.
    ASSERT_TRUE(SalvageJson("{\"a\": 1, \"b\": " + std::string(1000, '[') + "}", v));
    EXPECT_EQ(v.Get("a")->AsInt(), 1);
    EXPECT_EQ(v.Get("b")->kind(), Value::Kind::List);
    // Text with no value to recover is a failure, not an empty result.
    EXPECT_FALSE(SalvageJson("garbage", v));
    EXPECT_FALSE(SalvageJson("", v));
}

TEST(Json, WritesNothingAFileCannotHoldAgain) {
    Value v(Value::Map{{"inf", std::numeric_limits<double>::infinity()}, {"nan", std::numeric_limits<double>::quiet_NaN()},
                       {"text", std::string("bad \xff byte")}});
    std::string text = WriteJson(v, -1);
    Value back;
    std::string error;
    EXPECT_TRUE(ParseJson(text, back, error)) << text << ": " << error;
    // JSON has no way to write infinity or NaN, so both come back as null.
    EXPECT_TRUE(back.Get("inf")->IsNull());
    EXPECT_TRUE(back.Get("nan")->IsNull());
}

}  // namespace
}  // namespace engine::test
