/*
 * Turns JSON text into one fixed layout: comments are blanked out and the leading ones collected,
 * the rest is parsed while repeated keys are noted, the collected comment becomes the root's first
 * key, keys are sorted and the tree is written out. Format runs these steps in that order and
 * returns at the first error with ok still false. Normalise must run before Emit, which writes
 * keys in the order it finds them; ordered_json is what keeps that order.
 */
#include "tools/content-format/ContentFormat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <vector>

namespace content_format {
namespace {

using Json = nlohmann::ordered_json;

bool IsCommentKey(const std::string& k) { return k.starts_with("//"); }

// Sort key for an object's entries: comments 0, the first names 1 to 4, the last names 20 to 23,
// and 10 for everything else. Keys that tie keep their authored order only because Normalise sorts
// stably.
int Rank(const std::string& k) {
    if (IsCommentKey(k)) return 0;
    static const char* const first[] = {"name", "type", "template", "params"};
    for (int i = 0; i < 4; ++i)
        if (k == first[i]) return 1 + i;
    static const char* const last[] = {"components", "children", "object", "objects"};
    for (int i = 0; i < 4; ++i)
        if (k == last[i]) return 20 + i;
    return 10;
}

struct Stripped {
    std::string text;     // comments blanked out, line numbers kept
    std::string leading;  // the comments before the root's first key, joined
    std::string error;
};

int LineOf(const std::string& s, std::size_t pos) {
    return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// A comment that is one quoted string ("// \"The slot...\"") keeps only the words.
std::string CommentWords(std::string c) {
    auto trim = [](std::string& s) {
        s.erase(0, s.find_first_not_of(" \t*"));
        s.erase(s.find_last_not_of(" \t\r*") + 1);
    };
    trim(c);
    if (c.size() >= 2 && c.front() == '"' && c.back() == '"') {
        try {
            // Parsing decodes the escapes inside the quotes. Text such as "a" or "b", which starts
            // and ends with a quote but is not one string, throws and is kept as it stands.
            return Json::parse(c).get<std::string>();
        } catch (const Json::exception&) {
        }
    }
    return c;
}

Stripped StripComments(const std::string& in) {
    Stripped out;
    out.text = in;
    std::string significant;  // what came before, outside comments and blanks (only its start matters)
    bool inString = false;
    for (std::size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
            if (significant.size() < 2) significant += c;
            continue;
        }
        if (c == '/' && i + 1 < in.size() && (in[i + 1] == '/' || in[i + 1] == '*')) {
            bool line = in[i + 1] == '/';
            std::size_t end = line ? in.find('\n', i) : in.find("*/", i + 2);
            if (end == std::string::npos) {
                if (!line) return out.error = "line " + std::to_string(LineOf(in, i)) + ": unclosed /* comment", out;
                end = in.size();
            }
            std::size_t stop = line ? end : end + 2;
            // Only blanks, other comments or the opening brace may come before; once the first
            // key's quote is seen, significant holds two characters and a comment is refused.
            if (significant != "" && significant != "{") {
                out.error = "line " + std::to_string(LineOf(in, i)) +
                            ": a comment here would be lost; write it as a \"//\" key of its object";
                return out;
            }
            std::string words = CommentWords(in.substr(i + 2, end - (i + 2)));
            if (!words.empty()) out.leading += (out.leading.empty() ? "" : " ") + words;
            // Spaces replace the comment one for one and newlines stay, so a parse error still
            // gives the position in the input.
            for (std::size_t k = i; k < stop; ++k)
                if (out.text[k] != '\n') out.text[k] = ' ';
            i = stop - 1;
            continue;
        }
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && significant.size() < 2) significant += c;
    }
    return out;
}

void Normalise(Json& j) {
    if (j.is_array()) {
        for (auto& e : j) Normalise(e);
        return;
    }
    if (!j.is_object()) return;
    std::vector<std::pair<std::string, Json>> entries;
    for (auto it = j.begin(); it != j.end(); ++it) entries.emplace_back(it.key(), std::move(it.value()));
    // "// " and "//" are one comment key; the short one is written.
    bool hasPlain = std::any_of(entries.begin(), entries.end(), [](auto& e) { return e.first == "//"; });
    for (auto& [k, v] : entries) {
        // Just one key may become the plain one, or two entries would collide when the object is
        // rebuilt. A key with words after the slashes keeps its name and is merely ranked first.
        if (!hasPlain && IsCommentKey(k) && k.find_first_not_of(' ', 2) == std::string::npos) {
            k = "//";
            hasPlain = true;
        }
        Normalise(v);
    }
    std::stable_sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return Rank(a.first) < Rank(b.first); });
    Json sorted = Json::object();
    for (auto& [k, v] : entries) sorted[k] = std::move(v);
    j = std::move(sorted);
}

// Counts nested containers, itself included: a scalar is 0, [] and [1, 2] are 1, {"size": [1, 2]}
// is 2.
int Depth(const Json& j) {
    if (!j.is_structured()) return 0;
    int d = 0;
    for (auto& e : j) d = std::max(d, Depth(e));
    return d + 1;
}

std::string Scalar(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::strict); }

std::string OneLine(const Json& j) {
    if (!j.is_structured() || j.empty()) return Scalar(j);
    std::string s(1, j.is_object() ? '{' : '[');
    bool first = true;
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (!first) s += ", ";
        first = false;
        if (j.is_object()) s += Scalar(Json(it.key())) + ": ";
        s += OneLine(*it);
    }
    return s + (j.is_object() ? '}' : ']');
}

// Writes j at its place on a line: used is the width already taken by padding and key, tail is 1
// when a comma follows, and indent is where the closing bracket goes. Widths are bytes, so a
// letter of two UTF-8 bytes counts twice. A lone scalar is never broken and may run past the
// width.
std::string Emit(const Json& j, int indent, std::size_t used, std::size_t tail) {
    if (!j.is_structured() || j.empty()) return Scalar(j);
    std::string one = OneLine(j);
    if (Depth(j) <= kMaxDepth && used + one.size() + tail <= static_cast<std::size_t>(kLineWidth)) return one;
    std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    std::string out;
    std::size_t n = j.size(), i = 0;
    if (j.is_object()) {
        out = "{\n";
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool last = ++i == n;
            std::string key = pad + Scalar(Json(it.key())) + ": ";
            out += key + Emit(it.value(), indent + 2, key.size(), last ? 0 : 1) + (last ? "\n" : ",\n");
        }
        return out + std::string(static_cast<std::size_t>(indent), ' ') + "}";
    }
    out = "[\n";
    bool flat = std::none_of(j.begin(), j.end(), [](const Json& e) { return e.is_structured() && !e.empty(); });
    if (flat) {
        // Numbers, names and the like fill their lines.
        std::string line = pad;
        for (auto& e : j) {
            std::string s = Scalar(e) + (++i == n ? "" : ",");
            // The first condition lets an entry wider than the line stand alone, without an empty
            // line before it.
            if (line.size() > pad.size() && line.size() + 1 + s.size() > static_cast<std::size_t>(kLineWidth)) {
                out += line + "\n";
                line = pad;
            }
            line += (line.size() > pad.size() ? " " : "") + s;
        }
        out += line + "\n";
    } else {
        for (auto& e : j) {
            bool last = ++i == n;
            out += pad + Emit(e, indent + 2, pad.size(), last ? 0 : 1) + (last ? "\n" : ",\n");
        }
    }
    return out + std::string(static_cast<std::size_t>(indent), ' ') + "]";
}

}  // namespace

Result Format(const std::string& text) {
    Result r;
    Stripped s = StripComments(text);
    if (!s.error.empty()) return r.error = s.error, r;
    Json j;
    std::vector<std::set<std::string>> keys;
    std::string repeated;
    // The parser would keep a single entry for a repeated key without an error, so keys are noted
    // as they are read, one set for each open object; the same key in two different objects is
    // fine.
    Json::parser_callback_t noteKeys = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) keys.emplace_back();
        else if (event == Json::parse_event_t::object_end) keys.pop_back();
        else if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second &&
                 repeated.empty())
            repeated = parsed.get<std::string>();
        return true;
    };
    try {
        j = Json::parse(s.text, noteKeys);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // Cuts the bracketed exception name the library puts in front.
        if (auto p = what.find("parse error"); p != std::string::npos) what = what.substr(p);
        return r.error = what, r;
    }
    if (!repeated.empty()) return r.error = "key '" + repeated + "' appears twice in one object (one would be lost)", r;
    if (!s.leading.empty()) {
        if (!j.is_object()) return r.error = "a leading comment needs an object to keep it in", r;
        if (j.contains("//")) return r.error = "a leading comment and a \"//\" key: keep one", r;
        // A new object is built because the comment has to come first; assigning it to j would
        // append it.
        Json with = Json::object();
        with["//"] = s.leading;
        for (auto it = j.begin(); it != j.end(); ++it) with[it.key()] = std::move(it.value());
        j = std::move(with);
    }
    Normalise(j);
    r.text = Emit(j, 0, 0, 0) + "\n";
    // The written text must read back as the same value.
    if (Json::parse(r.text) != j) return r.text.clear(), r.error = "internal: the written form reads differently", r;
    r.ok = true;
    return r;
}

}  // namespace content_format
