/*
 * Turns JSON text into Value trees and back. Reading streams the parser's events into
 * ValueBuilder, which keeps the open containers on its own stack and hands each finished value to
 * the one around it. Strict reading gives up at the first error. Salvage rewrites the text with
 * Mend, runs the same builder, and on failure closes what is still open to keep the part already
 * read. Writing goes the other way, through a library tree that is then dumped.
 */
#include "engine/content/Json.h"

#include "engine/object/Object.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// "line 3, column 7" of a byte offset, counted as an editor shows it (1-based).
std::string Where(const std::string& text, std::size_t offset) {
    int line = 1, column = 1;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') line++, column = 1;
        else column++;
    }
    return fmt::format("line {0}, column {1}", line, column);
}

// Where the nesting first goes past `maxDepth` (the parser does not say where it is).
std::size_t TooDeepAt(const std::string& text, int maxDepth) {
    // Returns the offset of the first bracket that exceeds the limit: "[[[" with a limit of 2
    // gives 2. Text that never goes too deep gives its own size.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            // Brackets inside strings are not nesting, so the scan jumps to the closing quote. A
            // backslash skips the next byte, so an escaped quote does not end the string early.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return text.size();
}

// Builds a Value straight from the parser's events, with an explicit stack: no recursion, so
// the depth limit is the only bound and a deep file costs no stack.
class ValueBuilder : public nlohmann::json_sax<Json> {
public:
    // The text is held by reference for error positions, so it must outlive the builder.
    ValueBuilder(const std::string& text, int maxDepth) : text_(text), maxDepth_(maxDepth) {}

    // Put's result goes back to the parser, where true means carry on.
    bool null() override { return Put(Value()); }
    bool boolean(bool b) override { return Put(Value(b)); }
    bool number_integer(number_integer_t i) override { return Put(Value(static_cast<std::int64_t>(i))); }
    // The parser sends non-negative integers here and negative ones to number_integer. Both end as
    // Int while they fit: 9223372036854775807 stays an Int, one more becomes a double.
    bool number_unsigned(number_unsigned_t u) override {
        // Beyond int64 the number keeps its magnitude as a double; integer fields refuse it.
        if (u > static_cast<number_unsigned_t>(std::numeric_limits<std::int64_t>::max()))
            return Put(Value(static_cast<double>(u)));
        return Put(Value(static_cast<std::int64_t>(u)));
    }
    bool number_float(number_float_t d, const string_t&) override { return Put(Value(static_cast<double>(d))); }
    bool string(string_t& s) override { return Put(Value(std::move(s))); }
    // JSON text has no binary values; the handler exists because the interface demands it.
    bool binary(binary_t&) override { return Put(Value()); }
    bool start_object(std::size_t) override { return Open(Value(Value::Map{})); }
    // The key waits in the map's own frame. A container opened as its value sits in a frame above,
    // so the key is still there when that container closes.
    bool key(string_t& k) override {
        stack_.back().key = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Value(Value::List{})); }
    bool end_array() override { return Close(); }
    // Returning false stops the parse. Containers open at that moment stay on the stack, which is
    // what CloseAll works from.
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& ex) override {
        std::string what = ex.what();
        // The library's own prefix ("[json.exception.parse_error.101] parse error at line 1,
        // column 2: ") is replaced by one position form for every kind of error.
        if (auto colon = what.find(": "); what.starts_with("[json.exception.parse_error") && colon != std::string::npos)
            what = what.substr(colon + 2);
        else if (auto bracket = what.find("] "); bracket != std::string::npos)
            what = what.substr(bracket + 2);
        // A number out of range is pointed at from its start, a syntax error at where it broke.
        std::size_t at = position > 0 ? position - 1 : 0;
        // The position counts bytes read, so it lies just past the token. In "[1e999]" it is 6,
        // and minus the 5 bytes of the number it gives offset 1, which is column 2.
        if (ex.id == 406 && token.size() <= position) at = position - token.size();
        if (error_.empty()) error_ = Where(text_, at) + ": " + what;
        return false;
    }

    const std::string& error() const { return error_; }
    // A flag of its own, because null is a valid root and cannot stand for "nothing read".
    bool HasRoot() const { return haveRoot_; }
    // Moves the root out, so it is taken once.
    Value TakeRoot() { return std::move(root_); }
    /// Closes every container still open (a text cut short), keeping what they hold.
    void CloseAll() {
        while (!stack_.empty()) Close(/*complete=*/false);
    }
    // An error already noted stays, since it says where in the text the trouble is.
    void Fail(std::string why) {
        if (error_.empty()) error_ = std::move(why);
    }

private:
    // One open container and, for a map, the key whose value has not come yet.
    struct Frame {
        Value value;
        std::string key;
        bool hasKey = false;
    };

    // With no container open the value is the root; otherwise it joins the innermost one, under
    // the waiting key if that is a map. Repeated keys are not looked for here.
    bool Put(Value v) {
        if (stack_.empty()) {
            root_ = std::move(v);
            haveRoot_ = true;
            return true;
        }
        Frame& top = stack_.back();
        if (top.value.kind() == Value::Kind::List) top.value.AsList().push_back(std::move(v));
        else top.value.AsMap().emplace_back(std::move(top.key), std::move(v));
        return true;
    }
    bool Open(Value container) {
        // The test comes before the push, so exactly maxDepth_ containers may be open: with a
        // limit of 128 the 128th opens with 127 on the stack, and the 129th is refused.
        if (static_cast<int>(stack_.size()) >= maxDepth_) {
            error_ = Where(text_, TooDeepAt(text_, maxDepth_)) + fmt::format(": nested deeper than {0} levels", maxDepth_);
            return false;
        }
        stack_.push_back({std::move(container), {}});
        return true;
    }
    // The frame is popped before Put runs, so the finished container lands in its parent, or
    // becomes the root if it was outermost.
    bool Close(bool complete = true) {
        Value v = std::move(stack_.back().value);
        stack_.pop_back();
        // A map with the single entry "ref" or "asset" and a string value becomes a ValuePath;
        // with a second key it stays a map. A map cut short is not converted, since more keys may
        // have followed.
        if (complete && v.kind() == Value::Kind::Map && v.AsMap().size() == 1) {
            auto& [k, inner] = v.AsMap().front();
            if (inner.kind() == Value::Kind::String && (k == "ref" || k == "asset"))
                v = Value(ValuePath{inner.AsString(), k == "asset"});
        }
        return Put(std::move(v));
    }

    const std::string& text_;
    int maxDepth_;
    std::vector<Frame> stack_;
    Value root_;
    bool haveRoot_ = false;
    std::string error_;
};

bool Parse(const std::string& text, ValueBuilder& builder, bool ignoreComments) {
    try {
        // The fourth argument makes the parser refuse text after the first value. By then the root
        // is already stored, so a salvage can still return it.
        return Json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, ignoreComments);
    } catch (const std::exception& e) {
        // The parser reports through the builder; anything thrown past it is still a bad file.
        builder.Fail(e.what());
        return false;
    }
}

// The damaged file made parsable where it can be: NaN and Infinity become null, numbers
// beyond double range null, a comma before a closing bracket goes. Strings are left alone.
std::string Mend(const std::string& text) {
    // One pass over the text, token by token. Each branch must move i forward or the loop would
    // not end.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '"') {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
            // An escape at the very end can carry j past the text, and a string with no closing
            // quote runs to the end; the clamp covers both.
            j = std::min(j + 1, text.size());
            out.append(text, i, j - i);
            i = j;
        } else if (c == '/' && i + 1 < text.size() && (text[i + 1] == '/' || text[i + 1] == '*')) {
            // A line comment ends before its newline, a block comment after its closing mark, and
            // an unclosed one takes the rest. The block search starts two bytes in, so the opening
            // star cannot also close it.
            std::size_t end = text[i + 1] == '/' ? text.find('\n', i) : text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + (text[i + 1] == '/' ? 0 : 2);
            // A space stands in for the comment, so tokens on either side of it do not run
            // together.
            out.push_back(' ');
        } else if (c == ',') {
            // Looks past whitespace to what follows: in "[1, 2, ]" the first comma is kept and the
            // second becomes a space.
            std::size_t j = i + 1;
            while (j < text.size() && std::isspace(static_cast<unsigned char>(text[j]))) ++j;
            if (j < text.size() && (text[j] == '}' || text[j] == ']')) out.push_back(' ');
            else out.push_back(c);
            ++i;
        } else if (c == '-' || c == '+' || std::isalnum(static_cast<unsigned char>(c)) || c == '.') {
            // Signs and dots belong to the word, so "1e+5" and "-Infinity" are each judged whole.
            std::size_t j = i;
            while (j < text.size() && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '.' ||
                                       text[j] == '-' || text[j] == '+'))
                ++j;
            std::string word = text.substr(i, j - i);
            std::string bare = word[0] == '-' || word[0] == '+' ? word.substr(1) : word;
            for (auto& ch : bare) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            bool nonFinite = bare == "nan" || bare == "inf" || bare == "infinity";
            bool overflow = false;
            // Words such as true and null skip the number test and are copied as they are. "1e999"
            // reads as infinity and becomes null, while "1e-999" reads as a finite value and
            // stays.
            if (!nonFinite && !bare.empty() && (std::isdigit(static_cast<unsigned char>(bare[0])) || bare[0] == '.')) {
                char* end = nullptr;
                double d = std::strtod(word.c_str(), &end);
                overflow = !std::isfinite(d);
            }
            out += nonFinite || overflow ? std::string("null") : word;
            i = j;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

// Calls itself for nested lists and maps, so stack use grows with depth. Values from ParseJson are
// at most kMaxJsonDepth deep.
Json ToJson(const Value& v) {
    using K = Value::Kind;
    switch (v.kind()) {
        case K::Null: return nullptr;
        case K::Bool: return v.AsBool();
        case K::Int: return v.AsInt();
        case K::Float: {
            double d = v.AsFloat();
            if (!std::isfinite(d)) return nullptr;
            // Stored floats print in their shortest form (0.8, not 0.800000011920929).
            float f = static_cast<float>(d);
            // The float form is used only when it loses nothing. The double 0.1 differs from the
            // float 0.1, so it is written in full as a double.
            if (std::isfinite(f) && static_cast<double>(f) == d) return Json::parse(fmt::format("{}", f));
            return d;
        }
        case K::String: return v.AsString();
        // Vectors and colors become plain arrays, which ParseJson reads back as lists.
        case K::Vec2: return Json::array({v.AsVec2().x, v.AsVec2().y});
        case K::Vec3: return Json::array({v.AsVec3().x, v.AsVec3().y, v.AsVec3().z});
        case K::Color: return Json::array({v.AsColor().r, v.AsColor().g, v.AsColor().b, v.AsColor().a});
        case K::Object: return v.AsObject() ? Json(v.AsObject()->name()) : Json(nullptr);
        case K::List: {
            Json a = Json::array();
            for (auto& e : v.AsList()) a.push_back(ToJson(e));
            return a;
        }
        case K::Map: {
            Json o = Json::object();
            // Assigning by key means a repeated key keeps its first place and takes its last
            // value.
            for (auto& [k, e] : v.AsMap()) o[k] = ToJson(e);
            return o;
        }
        // The reverse of what ValueBuilder does on closing a one-entry map, so references survive
        // a round trip.
        case K::Path: return Json{{v.AsPath().asset ? "asset" : "ref", v.AsPath().path}};
    }
    return nullptr;
}

}  // namespace

bool ParseJson(const std::string& text, Value& out, std::string& error) {
    ValueBuilder builder(text, kMaxJsonDepth);
    if (!Parse(text, builder, /*ignoreComments=*/false)) {
        // On failure `out` is left untouched. The fixed text covers a refusal that left no
        // message.
        error = builder.error().empty() ? "not JSON" : builder.error();
        return false;
    }
    out = builder.TakeRoot();
    return true;
}

bool SalvageJson(const std::string& text, Value& out) {
    std::string mended = Mend(text);
    ValueBuilder builder(mended, kMaxJsonDepth);
    if (Parse(mended, builder, /*ignoreComments=*/true)) {
        out = builder.TakeRoot();
        return true;
    }
    // From {"a": 1, "b": [2, the open list closes first and goes under "b", then the map closes,
    // giving a = 1 and b = [2]. A key whose value never came is dropped.
    builder.CloseAll();
    // Text with no value at all, such as an empty file, ends here.
    if (!builder.HasRoot()) return false;
    out = builder.TakeRoot();
    return true;
}

std::string WriteJson(const Value& v, int indent) {
    return ToJson(v).dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
