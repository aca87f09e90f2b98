/*
 * Turns a bank's JSON text into a SoundBankDef and evaluates the gain curves it holds.
 * ParseSoundBank walks the root object and hands each event to ParseEvent, which reads parameters
 * before layers, because curves and conditions store indices into the event's parameter list.
 * Small readers supply defaults for absent fields and reject wrong types. A rejected value throws
 * ParseError with the place it was found, and ParseSoundBank turns that into a false return and an
 * error text.
 */
#include "engine/audio/SoundBank.h"

#include "engine/content/AssetRoots.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

// Kept apart from the JSON library's exceptions so ParseSoundBank can report these messages as
// written, without the "invalid JSON" prefix.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) { throw ParseError(where + ": " + what); }

// A number a float can hold; past its range the cast is undefined (1e39 became infinity).
float FloatOf(const json& n, const std::string& where, const std::string& what) {
    // Read as double first, so 1e39 is still finite here and can be compared with the float limit
    // of about 3.4e38 before narrowing.
    double d = n.get<double>();
    if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) Fail(where, what + " is out of range");
    return static_cast<float>(d);
}

// Only an absent key yields the fallback; a key present with null or a string fails instead of
// being defaulted.
float NumberOr(const json& j, const char* key, float fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) Fail(where, std::string("'") + key + "' must be a number");
    return FloatOf(*it, where, std::string("'") + key + "'");
}

bool BoolOr(const json& j, const char* key, bool fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) Fail(where, std::string("'") + key + "' must be true or false");
    return it->get<bool>();
}

std::string StringOr(const json& j, const char* key, const std::string& fallback, const std::string& where) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_string()) Fail(where, std::string("'") + key + "' must be a string");
    return it->get<std::string>();
}

void CheckSamplePath(const std::string& sample, const std::string& where) {
    std::string why;
    if (!AssetRoots::IsContentPath(sample, &why)) Fail(where, "'sample' '" + sample + "' " + why);
}

// Rejects misspelt fields, which the readers would otherwise treat as absent and silently default:
// "volumee" fails rather than leaving volume at 1. Callers make sure j is an object first, since
// key() throws on array iterators.
void CheckKeys(const json& j, std::initializer_list<const char*> known, const std::string& where) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        if (it.key().starts_with("//")) continue;  // a comment
        if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; })) {
            Fail(where, "unknown field '" + it.key() + "'");
        }
    }
}

// Needs ev.parameters to be filled already. Parameter names cannot be empty, so a missing
// "parameter" field, read as an empty string, fails here as unknown.
int ResolveParameter(const AudioEventDef& ev, const std::string& name, const std::string& where) {
    int index = ev.ParameterIndex(name);
    if (index < 0) Fail(where, "unknown parameter '" + name + "'");
    return index;
}

AudioCondition ParseCondition(const json& j, const AudioEventDef& ev, const std::string& where) {
    if (!j.is_object()) Fail(where, "must be an object");
    CheckKeys(j, {"parameter", "atLeast", "fade"}, where);
    AudioCondition c;
    c.parameter = StringOr(j, "parameter", "", where);
    c.parameterIndex = ResolveParameter(ev, c.parameter, where);
    c.atLeast = NumberOr(j, "atLeast", c.atLeast, where);
    c.fade = std::max(0.f, NumberOr(j, "fade", 0.f, where));
    return c;
}

AudioGainCurve ParseCurve(const json& j, const AudioEventDef& ev, const std::string& where) {
    if (!j.is_object()) Fail(where, "must be an object");
    CheckKeys(j, {"parameter", "points"}, where);
    AudioGainCurve c;
    c.parameter = StringOr(j, "parameter", "", where);
    c.parameterIndex = ResolveParameter(ev, c.parameter, where);
    auto pts = j.find("points");
    if (pts == j.end() || !pts->is_array() || pts->empty()) Fail(where, "'points' must be a non-empty list of [x, gain]");
    for (const json& p : *pts) {
        if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
            Fail(where, "each point must be [x, gain]");
        }
        c.points.push_back({FloatOf(p[0], where, "a point"), FloatOf(p[1], where, "a point")});
    }
    // Evaluate scans segments from left to right and needs ascending x. Equal neighbours pass,
    // which lets a curve jump: [0, 0], [1, 0], [1, 1], [2, 1] steps from 0 to 1 at x = 1.
    for (size_t i = 1; i < c.points.size(); ++i) {
        if (c.points[i].x < c.points[i - 1].x) Fail(where, "points must be sorted by x");
    }
    return c;
}

// Builds one event from its JSON object. Messages name it by list index until the path is known,
// then by path. The order of reading matters: loop comes before replay and layers, which take
// defaults from it, and parameters come before layers, whose curves and conditions look names up
// in them.
AudioEventDef ParseEvent(const json& j, size_t index) {
    std::string where = "events[" + std::to_string(index) + "]";
    if (!j.is_object()) Fail(where, "must be an object");
    CheckKeys(j, {"path", "bus", "volume", "loop", "replay", "stopFade", "parameters", "layers", "sample"}, where);
    AudioEventDef ev;
    ev.path = StringOr(j, "path", "", where);
    if (ev.path.empty()) Fail(where, "'path' is required");
    where = "event '" + ev.path + "'";
    ev.bus = NormalizeBusPath(StringOr(j, "bus", "", where));
    ev.volume = NumberOr(j, "volume", 1.f, where);
    ev.loop = BoolOr(j, "loop", false, where);
    ev.stopFade = std::max(0.f, NumberOr(j, "stopFade", 0.f, where));
    // The default follows the loop flag; an explicit "replay" below overrides it, and an absent or
    // empty one leaves it.
    ev.replay = ev.loop ? AudioReplay::Keep : AudioReplay::Restart;
    std::string replay = StringOr(j, "replay", "", where);
    if (replay == "restart") {
        ev.replay = AudioReplay::Restart;
    } else if (replay == "keep") {
        ev.replay = AudioReplay::Keep;
    } else if (replay == "overlap") {
        ev.replay = AudioReplay::Overlap;
    } else if (!replay.empty()) {
        Fail(where, "'replay' must be restart, keep or overlap, not '" + replay + "'");
    }

    if (auto ps = j.find("parameters"); ps != j.end()) {
        if (!ps->is_array()) Fail(where, "'parameters' must be a list");
        for (const json& pj : *ps) {
            std::string pwhere = where + " parameter";
            if (!pj.is_object()) Fail(pwhere, "must be an object");
            CheckKeys(pj, {"name", "min", "max", "default", "seekSpeed"}, pwhere);
            AudioParameterDef p;
            p.name = StringOr(pj, "name", "", pwhere);
            if (p.name.empty()) Fail(pwhere, "'name' is required");
            pwhere = where + " parameter '" + p.name + "'";
            // p is not in the list yet, so a hit means an earlier entry with the same name.
            // Lookups return the first match, so a second entry could not be reached by name.
            if (ev.ParameterIndex(p.name) >= 0) Fail(pwhere, "defined twice");
            p.minimum = NumberOr(pj, "min", 0.f, pwhere);
            p.maximum = NumberOr(pj, "max", 1.f, pwhere);
            // Defaults take part in this test: a "min" of 2 with no "max" leaves the maximum at 1
            // and fails. It must precede the clamp below, which is undefined when the upper bound
            // is lower.
            if (p.maximum < p.minimum) Fail(pwhere, "'max' is below 'min'");
            p.defaultValue = std::clamp(NumberOr(pj, "default", p.minimum, pwhere), p.minimum, p.maximum);
            p.seekSpeed = NumberOr(pj, "seekSpeed", 0.f, pwhere);
            if (p.seekSpeed < 0.f) Fail(pwhere, "'seekSpeed' must not be negative");
            ev.parameters.push_back(std::move(p));
        }
    }

    auto layers = j.find("layers");
    auto sample = j.find("sample");
    // The two tests are equal when both fields are present or both are absent, so exactly one must
    // be given.
    if ((layers == j.end()) == (sample == j.end())) Fail(where, "give either 'sample' or 'layers'");
    if (sample != j.end()) {
        if (!sample->is_string() || sample->get<std::string>().empty()) Fail(where, "'sample' must be a file name");
        AudioLayerDef layer;
        layer.sample = sample->get<std::string>();
        CheckSamplePath(layer.sample, where);
        layer.loop = ev.loop;
        ev.layers.push_back(std::move(layer));
        return ev;
    }
    if (!layers->is_array() || layers->empty()) Fail(where, "'layers' must be a non-empty list");
    for (size_t i = 0; i < layers->size(); ++i) {
        const json& lj = (*layers)[i];
        std::string lwhere = where + " layers[" + std::to_string(i) + "]";
        if (!lj.is_object()) Fail(lwhere, "must be an object");
        CheckKeys(lj, {"sample", "volume", "loop", "gain", "startWhen", "stopWhen"}, lwhere);
        AudioLayerDef l;
        l.sample = StringOr(lj, "sample", "", lwhere);
        if (l.sample.empty()) Fail(lwhere, "'sample' is required");
        CheckSamplePath(l.sample, lwhere);
        l.volume = NumberOr(lj, "volume", 1.f, lwhere);
        l.loop = BoolOr(lj, "loop", ev.loop, lwhere);
        // A single curve may be written without a list around it. An empty list adds no curves;
        // null is neither form and fails.
        if (auto g = lj.find("gain"); g != lj.end()) {
            if (g->is_object()) {
                l.gain.push_back(ParseCurve(*g, ev, lwhere + " gain"));
            } else if (g->is_array()) {
                for (const json& c : *g) l.gain.push_back(ParseCurve(c, ev, lwhere + " gain"));
            } else {
                Fail(lwhere, "'gain' must be a curve or a list of curves");
            }
        }
        // An absent condition keeps parameterIndex at -1, which IsSet reports as unset.
        if (auto s = lj.find("startWhen"); s != lj.end()) l.startWhen = ParseCondition(*s, ev, lwhere + " startWhen");
        if (auto s = lj.find("stopWhen"); s != lj.end()) l.stopWhen = ParseCondition(*s, ev, lwhere + " stopWhen");
        ev.layers.push_back(std::move(l));
    }
    return ev;
}

}  // namespace

// Holds the end gains outside the points and interpolates between them: with [0, 1] and [2, 0], x
// = 0.5 gives 1 + (0 - 1) * 0.5 / 2 = 0.75. Without points the result is 1, which changes nothing
// when multiplied in.
float AudioGainCurve::Evaluate(float x) const {
    if (points.empty()) return 1.f;
    if (x <= points.front().x) return points.front().y;
    if (x >= points.back().x) return points.back().y;
    for (size_t i = 1; i < points.size(); ++i) {
        const AudioCurvePoint& a = points[i - 1];
        const AudioCurvePoint& b = points[i];
        // The first segment whose right end reaches x wins, so at a jump such as [1, 0], [1, 1]
        // inside a curve, x = 1 still gives 0 and values just above it start from 1.
        if (x <= b.x) {
            float span = b.x - a.x;
            return span <= 0.f ? b.y : a.y + (b.y - a.y) * (x - a.x) / span;
        }
    }
    // Reached when x is NaN, which fails every comparison above.
    return points.back().y;
}

int AudioEventDef::ParameterIndex(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Strips the prefix if present, then trailing slashes, and puts the prefix back, so "SFX", "SFX/"
// and "Bus:/SFX" become one key. Matching is case-sensitive.
std::string NormalizeBusPath(std::string_view nameOrPath) {
    constexpr std::string_view kPrefix = "Bus:/";
    std::string_view name = nameOrPath.starts_with(kPrefix) ? nameOrPath.substr(kPrefix.size()) : nameOrPath;
    while (name.ends_with('/')) name.remove_suffix(1);
    return std::string(kPrefix) + std::string(name);
}

// Does not write out.name. Text that is not valid JSON leaves out as it was, while a failure
// inside an event leaves the buses and the events read before it.
bool ParseSoundBank(std::string_view text, SoundBankDef& out, std::string& error) {
    try {
        json root = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
        if (!root.is_object()) Fail("bank", "the file must hold one object");
        CheckKeys(root, {"buses", "events"}, "bank");
        out.buses.clear();
        out.events.clear();
        if (auto b = root.find("buses"); b != root.end()) {
            if (!b->is_array()) Fail("bank", "'buses' must be a list of names");
            for (const json& name : *b) {
                if (!name.is_string()) Fail("bank", "'buses' must be a list of names");
                out.buses.push_back(NormalizeBusPath(name.get<std::string>()));
            }
        }
        auto evs = root.find("events");
        if (evs == root.end() || !evs->is_array()) Fail("bank", "'events' must be a list");
        std::set<std::string> seen;
        for (size_t i = 0; i < evs->size(); ++i) {
            AudioEventDef ev = ParseEvent((*evs)[i], i);
            if (!seen.insert(ev.path).second) Fail("event '" + ev.path + "'", "defined twice");
            out.events.push_back(std::move(ev));
        }
        return true;
    } catch (const json::exception& e) {
        error = std::string("invalid JSON: ") + e.what();
    } catch (const ParseError& e) {
        error = e.what();
    } catch (const std::exception& e) {
        error = e.what();
    }
    return false;
}

}  // namespace engine
