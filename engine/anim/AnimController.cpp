/*
 * Builds an animator controller from JSON, checking it strictly, and looks up its parts by name or
 * hash. ParseAnimController parses the text and a Loader walks it in order of dependence:
 * parameters, then clips, then layers, whose states name clips and whose transitions name
 * parameters. A content error is thrown as a LoadFailure that names the field and is caught in one
 * place, so the caller gets a complete controller or an error text, never a half-filled one.
 * Tracks that animate the same property of the same object share one binding, which also fixes
 * their value type.
 */
#include "engine/anim/AnimController.h"

#include "engine/content/AssetRoots.h"
#include "engine/content/Json.h"
#include "engine/log/Log.h"
#include "engine/persist/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>

namespace engine {

using nlohmann::json;

namespace {
// Where the text stops being JSON, said as every other content error says it.
std::string JsonErrorOf(std::string_view text) {
    // The main parse runs without exceptions and so leaves no position behind; the text is parsed
    // a second time just for the message. If this parser finds nothing wrong, the result is empty.
    Value ignored;
    std::string why;
    ParseJson(std::string(text), ignored, why);
    return why.empty() ? std::string() : " (" + why + ")";
}
}  // namespace

// 32-bit FNV-1a over the name's bytes. Reading them as unsigned char gives names outside ASCII the
// same hash whether or not plain char is signed. The result can be negative, so a negative hash is
// not a sign of failure.
int StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Returns the position in parameters, the same index that a condition stores, or -1 when the name
// is unknown.
int AnimController::FindParameter(std::string_view paramName) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == paramName) return static_cast<int>(i);
    return -1;
}

// The first match is the only one, because the loader refuses two parameters with equal hashes.
int AnimController::FindParameter(int hash) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// A layer out of range gives -1 just like an unknown name, so the caller cannot tell the two apart
// from the result.
int AnimController::FindState(int layer, std::string_view stateName) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// The loader keeps state hashes unique within a layer only; two layers may both have a state of
// the same name, so the layer is part of the question.
int AnimController::FindState(int layer, int hash) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return -1;
    const auto& states = layers[layer].states;
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the clips vector: it holds as long as the controller lives and no clip is
// added. An unknown name gives null.
const AnimClip* AnimController::FindClip(std::string_view clipName) const {
    for (const auto& c : clips)
        if (c.name == clipName) return &c;
    return nullptr;
}

void AnimController::WarnOnce(const std::string& key, const std::string& message) const {
    // The key alone decides whether a warning is new: a second message under the same key is
    // dropped even if its text differs.
    if (warned_.insert(key).second) Log::Warn("Animator '{0}': {1}", name, message);
}

namespace {

// Carries a finished message from deep inside the loader to ParseAnimController. It has no base
// class, so the handler for the JSON library's own exceptions does not catch it.
struct LoadFailure {
    std::string message;
};

// Strips every extension: "door.controller.json" -> "door".
std::string Stem(const std::string& file) {
    std::string base = std::filesystem::path(file).filename().string();
    auto dot = base.find('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

// Reads one file, whose name starts each of its messages. controller_ is the controller being
// filled and is not owned here; a clip file gets a Loader of its own that borrows the same
// controller. The options are held by reference and must outlive the loader.
class Loader {
public:
    Loader(std::string file, const AnimLoadOptions& options) : file_(std::move(file)), options_(options) {}

    // Builds messages such as "door.json: clips[0].tracks[1].type: missing". Because it never
    // returns, callers can use a value right after their check, and Arg or Interp can end in a
    // Fail without a return.
    [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
        throw LoadFailure{file_ + ": " + (where.empty() ? std::string() : where + ": ") + what};
    }

    // Refuses fields it does not know, so a misspelt optional field is reported instead of quietly
    // leaving its default in force.
    void Only(const json& o, const std::string& where, std::initializer_list<std::string_view> allowed) const {
        if (!o.is_object()) Fail(where, "must be an object");
        for (auto it = o.begin(); it != o.end(); ++it) {
            if (it.key().starts_with("//")) continue;  // a comment
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
                Fail(Join(where, it.key()), "unknown field");
        }
    }

    // Extends the path shown in messages: "clips[0]" and "name" give "clips[0].name", while at the
    // top level the key stands alone.
    static std::string Join(const std::string& where, std::string_view key) {
        return where.empty() ? std::string(key) : where + "." + std::string(key);
    }
    static std::string Index(const std::string& where, std::size_t i) { return where + "[" + std::to_string(i) + "]"; }

    // Null means absent. A field that is present with the JSON value null still gives a pointer,
    // and then fails the type check of most readers. On a value that is not an object, find
    // reports nothing, so the result is null as well.
    const json* Field(const json& o, std::string_view key) const {
        auto it = o.find(key);
        return it == o.end() ? nullptr : &*it;
    }

    // def is a pointer so that "no default" differs from "the default is empty": without one, a
    // missing field is an error.
    std::string String(const json& o, std::string_view key, const std::string& where, const std::string* def = nullptr) const {
        const json* v = Field(o, key);
        if (!v) {
            if (def) return *def;
            Fail(Join(where, key), "missing");
        }
        if (!v->is_string()) Fail(Join(where, key), "must be a string");
        return v->get<std::string>();
    }

    // Numbers beyond what the field holds are content errors, never casts (undefined past the range).
    float FloatOf(const json& v, const std::string& where) const {
        // Read as a double first: 1e39 fits a double but not a float, so it can be refused before
        // the cast.
        double d = v.get<double>();
        if (!std::isfinite(d) || std::abs(d) > std::numeric_limits<float>::max()) Fail(where, "number out of range");
        return static_cast<float>(d);
    }
    int IntOf(const json& v, const std::string& where) const {
        // The JSON library keeps non-negative whole numbers as unsigned. Those need their own
        // test, since 18446744073709551615 read as a signed 64-bit number would turn into -1 and
        // pass the range check.
        bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                                           : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                                 v.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) Fail(where, "whole number out of range");
        return static_cast<int>(v.get<std::int64_t>());
    }

    float Number(const json& o, std::string_view key, const std::string& where, float def) const {
        const json* v = Field(o, key);
        if (!v) return def;
        if (!v->is_number()) Fail(Join(where, key), "must be a number");
        return FloatOf(*v, Join(where, key));
    }

    bool Bool(const json& o, std::string_view key, const std::string& where, bool def) const {
        const json* v = Field(o, key);
        if (!v) return def;
        if (!v->is_boolean()) Fail(Join(where, key), "must be true or false");
        return v->get<bool>();
    }

    // An absent field and an empty array look the same to the caller, so those that need an
    // element test for empty themselves. The static array gives the returned reference something
    // lasting to point to when the field is absent.
    const json& Array(const json& o, std::string_view key, const std::string& where) const {
        static const json kEmpty = json::array();
        const json* v = Field(o, key);
        if (!v) return kEmpty;
        if (!v->is_array()) Fail(Join(where, key), "must be an array");
        return *v;
    }

    AnimEventArg Arg(const json& v, const std::string& where) const {
        if (v.is_null()) return std::monostate{};
        if (v.is_boolean()) return v.get<bool>();
        // Whole numbers must be tested first, because is_number accepts them too. So 2 becomes an
        // int and 2.0 a float.
        if (v.is_number_integer()) return IntOf(v, where);
        if (v.is_number()) return FloatOf(v, where);
        if (v.is_string()) return v.get<std::string>();
        Fail(where, "must be a number, a string, true or false");
    }

    // Sets controller_ before reading anything, as the other methods write through it. Moving
    // clips after layers, or parameters after layers, would make valid names look unknown.
    std::shared_ptr<AnimController> Controller(const json& root) {
        auto c = std::make_shared<AnimController>();
        controller_ = c.get();
        c->file = file_;
        Only(root, "", {"name", "parameters", "clips", "layers", "states", "defaultState", "anyState"});
        std::string stem = Stem(file_);
        c->name = String(root, "name", "", &stem);

        const json& params = Array(root, "parameters", "");
        for (std::size_t i = 0; i < params.size(); ++i) Parameter(params[i], Index("parameters", i));

        const json& clips = Array(root, "clips", "");
        for (std::size_t i = 0; i < clips.size(); ++i) ClipEntry(clips[i], Index("clips", i));

        if (Field(root, "layers")) {
            // The two forms exclude each other; accepting both would leave it open which states
            // belong to the controller.
            if (Field(root, "states") || Field(root, "defaultState") || Field(root, "anyState"))
                Fail("layers", "give either layers or top-level states, not both");
            const json& layers = Array(root, "layers", "");
            if (layers.empty()) Fail("layers", "needs at least one layer");
            for (std::size_t i = 0; i < layers.size(); ++i) {
                Only(layers[i], Index("layers", i), {"name", "states", "defaultState", "anyState"});
                Layer(layers[i], Index("layers", i), "Layer " + std::to_string(i));
            }
        } else {
            // In the short form the root object doubles as its only layer. A top-level name is
            // therefore read as the layer's name too, and "Base Layer" fills in only when there is
            // none.
            Layer(root, "", "Base Layer");
        }
        return c;
    }

private:
    // Reads one parameter and adds it to the controller. Every default is stored as a float,
    // whatever the type: true becomes 1 and false 0.
    void Parameter(const json& p, const std::string& where) {
        Only(p, where, {"name", "type", "default"});
        AnimParameter param;
        param.name = String(p, "name", where);
        std::string type = String(p, "type", where);
        if (type == "trigger") param.type = AnimParamType::Trigger;
        else if (type == "bool") param.type = AnimParamType::Bool;
        else if (type == "int") param.type = AnimParamType::Int;
        else if (type == "float") param.type = AnimParamType::Float;
        else Fail(Join(where, "type"), "'" + type + "' is not trigger, bool, int or float");
        if (const json* d = Field(p, "default")) {
            std::string w = Join(where, "default");
            switch (param.type) {
                // Fail does not return, so this case cannot run on into the next one.
                case AnimParamType::Trigger: Fail(w, "a trigger has no default");
                case AnimParamType::Bool:
                    if (!d->is_boolean()) Fail(w, "must be true or false");
                    param.defaultValue = d->get<bool>() ? 1.f : 0.f;
                    break;
                case AnimParamType::Int:
                    if (!d->is_number_integer()) Fail(w, "must be a whole number");
                    param.defaultValue = static_cast<float>(IntOf(*d, w));
                    break;
                case AnimParamType::Float:
                    if (!d->is_number()) Fail(w, "must be a number");
                    param.defaultValue = FloatOf(*d, w);
                    break;
            }
        }
        param.hash = StringToHash(param.name);
        for (const auto& other : controller_->parameters) {
            if (other.name == param.name) Fail(Join(where, "name"), "duplicate parameter '" + param.name + "'");
            // Lookups by hash stop at the first match, so a second parameter with the same hash
            // could never be reached that way.
            if (other.hash == param.hash)
                Fail(Join(where, "name"), "'" + param.name + "' has the same hash as '" + other.name + "'");
        }
        controller_->parameters.push_back(std::move(param));
    }

    // An entry either names a clip file or holds the clip inline. With a file, the clip's own
    // values come first and the entry's name, loop, length and path are applied on top, to this
    // controller's copy only.
    void ClipEntry(const json& e, const std::string& where) {
        AnimClip clip;
        // An entry that is not an object has no "file" field either, so it goes to Clip, whose
        // field check refuses it.
        if (const json* f = Field(e, "file")) {
            Only(e, where, {"file", "name", "path", "loop", "length"});
            if (!f->is_string()) Fail(Join(where, "file"), "must be a string");
            clip = ClipFromFile(f->get<std::string>(), Join(where, "file"));
            clip.name = String(e, "name", where, &clip.name);
            clip.loop = Bool(e, "loop", where, clip.loop);
            // A fade of the common kind over as long as this controller needs: keys and events stretch.
            if (Field(e, "length")) {
                float length = Number(e, "length", where, clip.length);
                if (length <= 0 || clip.length <= 0) Fail(Join(where, "length"), "must be more than 0, on a clip longer than 0");
                // A 2 s clip given a length of 0.5 has k = 0.25, so a key at 1 s moves to 0.25 s.
                // Scaling all times by one factor keeps their order.
                float k = length / clip.length;
                for (auto& t : clip.tracks)
                    for (auto& key : t.keys) key.time *= k;
                for (auto& ev : clip.events) ev.time *= k;
                clip.length = length;
            }
            // Retargets a reusable clip (a fade, a shake) onto a child of the animated object.
            std::string prefix = String(e, "path", where, &kEmptyString);
            // With the prefix "Door", a track on "" moves to "Door" and one on "Knob" to
            // "Door/Knob".
            if (!prefix.empty())
                for (auto& t : clip.tracks) t.path = t.path.empty() ? prefix : prefix + "/" + t.path;
        } else {
            clip = Clip(e, where, file_, std::string());
        }
        // States refer to clips by name, so names must be unique within the controller.
        for (const auto& other : controller_->clips)
            if (other.name == clip.name) Fail(Join(where, "name"), "duplicate clip name '" + clip.name + "'");
        // Binding compares object paths, so it has to wait until the prefix has been applied. This
        // is why Clip and ClipFromFile leave the tracks unbound.
        for (std::size_t t = 0; t < clip.tracks.size(); ++t) Bind(clip.tracks[t], Index(Join(where, "tracks"), t));
        controller_->clips.push_back(std::move(clip));
    }

    // Loads a clip from its own file and returns it unbound. A given animRoot replaces the usual
    // anim folders entirely instead of being searched along with them.
    AnimClip ClipFromFile(const std::string& rel, const std::string& where) {
        std::string why;
        if (!AssetRoots::IsContentPath(rel, &why)) Fail(where, "clip file '" + rel + "' " + why);
        auto folders = options_.animRoot.empty() ? AssetRoots::Under("anim") : std::vector<std::string>{options_.animRoot};
        std::string path = AssetRoots::ResolveIn(folders, rel);
        // A path that could not be resolved and a file that could not be read end in the same
        // message, placed at the controller's field.
        TextRead text = path.empty() ? TextRead{} : Files::ReadText(path);
        if (!text.text) Fail(where, "cannot read clip file '" + rel + "'");
        // The last two arguments turn exceptions off and let the file contain comments.
        json j = json::parse(*text.text, nullptr, false, true);
        // Thrown directly because the fault lies in the clip file, while Fail would put the
        // controller's file name in front.
        if (j.is_discarded()) throw LoadFailure{path + ": not valid JSON" + JsonErrorOf(*text.text)};
        // A separate loader makes errors inside the clip name the clip's file. It shares the
        // controller being filled.
        Loader inner(path, options_);
        inner.controller_ = controller_;
        return inner.Clip(j, "", path, Stem(path));
    }

    // An empty defaultName makes the name field mandatory, as for inline clips; a clip file passes
    // its file stem instead.
    AnimClip Clip(const json& c, const std::string& where, const std::string& file, const std::string& defaultName) {
        Only(c, where, {"name", "length", "loop", "tracks", "events"});
        AnimClip clip;
        clip.name = defaultName.empty() ? String(c, "name", where) : String(c, "name", where, &defaultName);
        clip.loop = Bool(c, "loop", where, false);
        // Collects the latest key or event time. With a last key at 1.5 s and an event at 2 s the
        // length defaults to 2, and a stated length of 1.8 is refused.
        float end = 0;
        const json& tracks = Array(c, "tracks", where);
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            clip.tracks.push_back(Track(tracks[i], Index(Join(where, "tracks"), i)));
            // Track refuses an empty key list and keys out of order, so the last key exists and
            // has the latest time.
            end = std::max(end, clip.tracks.back().keys.back().time);
        }
        const json& events = Array(c, "events", where);
        for (std::size_t i = 0; i < events.size(); ++i) {
            std::string w = Index(Join(where, "events"), i);
            Only(events[i], w, {"time", "method", "arg"});
            AnimEvent ev;
            ev.time = Number(events[i], "time", w, 0);
            if (ev.time < 0) Fail(Join(w, "time"), "must not be negative");
            ev.method = String(events[i], "method", w);
            if (const json* a = Field(events[i], "arg")) ev.arg = Arg(*a, Join(w, "arg"));
            end = std::max(end, ev.time);
            clip.events.push_back(std::move(ev));
        }
        // Events may be listed in any order, unlike keys. The stable sort keeps events with equal
        // times in the order of the file.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimEvent& a, const AnimEvent& b) { return a.time < b.time; });
        clip.length = Number(c, "length", where, end);
        if (clip.length < 0) Fail(Join(where, "length"), "must not be negative");
        if (clip.length < end) Fail(Join(where, "length"), "shorter than its last key or event");
        return clip;
    }

    // Reads one track with at least one key in time order, which is what AnimClip::Sample's binary
    // search depends on. The track is not yet bound to the controller.
    AnimTrack Track(const json& t, const std::string& where) {
        Only(t, where, {"path", "property", "type", "interp", "keys"});
        AnimTrack track;
        track.path = String(t, "path", where, &kEmptyString);
        track.property = String(t, "property", where);
        static const std::map<std::string, AnimValueType, std::less<>> kTypes = {
            {"float", AnimValueType::Float}, {"vec2", AnimValueType::Vec2},   {"vec3", AnimValueType::Vec3},
            {"color", AnimValueType::Color}, {"bool", AnimValueType::Bool},   {"int", AnimValueType::Int},
            {"sprite", AnimValueType::Sprite}};
        std::string type = String(t, "type", where);
        auto ty = kTypes.find(type);
        if (ty == kTypes.end()) Fail(Join(where, "type"), "'" + type + "' is not float, vec2, vec3, color, bool, int or sprite");
        track.type = ty->second;
        // The track's setting is the default for its keys; a key's third element overrides it for
        // the stretch that follows that key.
        AnimInterp interp = Interp(t, "interp", where, AnimInterp::Linear);
        const json& keys = Array(t, "keys", where);
        if (keys.empty()) Fail(Join(where, "keys"), "needs at least one key");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            std::string w = Index(Join(where, "keys"), i);
            const json& k = keys[i];
            if (!k.is_array() || k.size() < 2 || k.size() > 3 || !k[0].is_number())
                Fail(w, "must be [time, value] or [time, value, \"linear\"|\"step\"]");
            AnimKey key;
            key.time = FloatOf(k[0], w);
            key.interp = interp;
            if (k.size() == 3) {
                if (k[2] == "step") key.interp = AnimInterp::Step;
                else if (k[2] == "linear") key.interp = AnimInterp::Linear;
                else Fail(w, "interpolation must be \"linear\" or \"step\"");
            }
            if (key.time < 0) Fail(w, "time must not be negative");
            // Equal times are allowed and make a jump: with 0 and then 5 both at 1 s and another
            // key at 2 s, sampling at 1 s gives 5, since the search starts from the last key not
            // after t.
            if (!track.keys.empty() && key.time < track.keys.back().time) Fail(w, "keys must be in time order");
            KeyValue(track.type, k[1], key, w);
            track.keys.push_back(std::move(key));
        }
        return track;
    }

    // An absent field and an empty text both give the default; other unknown words are errors.
    AnimInterp Interp(const json& o, std::string_view key, const std::string& where, AnimInterp def) const {
        std::string s = String(o, key, where, &kEmptyString);
        if (s.empty()) return def;
        if (s == "linear") return AnimInterp::Linear;
        if (s == "step") return AnimInterp::Step;
        Fail(Join(where, key), "must be \"linear\" or \"step\"");
    }

    // Checks that the value has the shape its type asks for and stores it in the key's four
    // floats, or in its text for a named sprite frame.
    void KeyValue(AnimValueType type, const json& v, AnimKey& key, const std::string& where) const {
        // Writes only the components that are given and leaves the others as they were. A vec3
        // written as [x, y] thus keeps z at 0.
        auto numbers = [&](std::size_t minN, std::size_t maxN, const char* what) {
            if (!v.is_array() || v.size() < minN || v.size() > maxN) Fail(where, std::string("value must be ") + what);
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (!v[i].is_number()) Fail(where, std::string("value must be ") + what);
                key.v[i] = FloatOf(v[i], where);
            }
        };
        switch (type) {
            case AnimValueType::Float:
                if (!v.is_number()) Fail(where, "value must be a number");
                key.v[0] = FloatOf(v, where);
                break;
            case AnimValueType::Vec2: numbers(2, 2, "[x, y]"); break;
            case AnimValueType::Vec3: numbers(2, 3, "[x, y] or [x, y, z]"); break;
            case AnimValueType::Color:
                // Set before the numbers are read, so [r, g, b] comes out opaque while a fourth
                // number replaces this one.
                key.v[3] = 1;
                numbers(3, 4, "[r, g, b] or [r, g, b, a]");
                break;
            case AnimValueType::Bool:
                if (!v.is_boolean()) Fail(where, "value must be true or false");
                key.v[0] = v.get<bool>() ? 1.f : 0.f;
                break;
            case AnimValueType::Int:
                if (!v.is_number_integer()) Fail(where, "value must be a whole number");
                key.v[0] = static_cast<float>(IntOf(v, where));
                break;
            case AnimValueType::Sprite:
                if (v.is_string()) key.text = v.get<std::string>();
                else if (v.is_number_integer()) key.v[0] = static_cast<float>(IntOf(v, where));
                else Fail(where, "value must be a frame name or a frame index");
                // Sampling takes an empty text to mean a frame given by index, so an empty name
                // would be read as frame 0.
                if (v.is_string() && key.text.empty()) Fail(where, "frame name must not be empty");
                break;
        }
    }

    // Gives the track the index of the binding for its path and property, adding one if none
    // exists. Clips that animate the same property thereby share an index, and with it one value
    // type.
    void Bind(AnimTrack& track, const std::string& where) {
        auto& bindings = controller_->bindings;
        for (std::size_t i = 0; i < bindings.size(); ++i) {
            if (bindings[i].path != track.path || bindings[i].property != track.property) continue;
            // A binding has a single type, so a later track cannot animate the same property as,
            // say, a vec2 where an earlier one used a vec3.
            if (bindings[i].type != track.type)
                Fail(where, "'" + track.path + "' '" + track.property + "' is animated with another value type by an earlier clip");
            track.binding = static_cast<int>(i);
            return;
        }
        track.binding = static_cast<int>(bindings.size());
        bindings.push_back({track.path, track.property, track.type});
    }

    // Reads a layer in two passes, names first and then the contents of each state, and adds it to
    // the controller only when it is complete.
    void Layer(const json& l, const std::string& where, const std::string& defaultName) {
        AnimLayer layer;
        layer.name = String(l, "name", where, &defaultName);
        const json& states = Array(l, "states", where);
        if (states.empty()) Fail(Join(where, "states"), "needs at least one state");
        // Names first: transitions may point forward.
        for (std::size_t i = 0; i < states.size(); ++i) {
            std::string w = Index(Join(where, "states"), i);
            if (!states[i].is_object()) Fail(w, "must be an object");
            AnimState s;
            s.name = String(states[i], "name", w);
            s.hash = StringToHash(s.name);
            for (const auto& other : layer.states) {
                if (other.name == s.name) Fail(Join(w, "name"), "duplicate state '" + s.name + "'");
                // Finding a state by hash stops at the first match, so a collision within the
                // layer would hide the second state.
                if (other.hash == s.hash) Fail(Join(w, "name"), "'" + s.name + "' has the same hash as '" + other.name + "'");
            }
            layer.states.push_back(std::move(s));
        }
        // Each call holds a reference into layer.states, so nothing may be added to that vector
        // during this pass.
        for (std::size_t i = 0; i < states.size(); ++i) State(states[i], Index(Join(where, "states"), i), layer, layer.states[i]);
        std::string first = layer.states.front().name;
        // Without a defaultState the first state listed is the one to start in.
        std::string def = String(l, "defaultState", where, &first);
        layer.defaultState = IndexOfState(layer, def);
        if (layer.defaultState < 0) Fail(Join(where, "defaultState"), "no state named '" + def + "'");
        const json& any = Array(l, "anyState", where);
        for (std::size_t i = 0; i < any.size(); ++i)
            layer.anyState.push_back(Transition(any[i], Index(Join(where, "anyState"), i), layer, true));
        controller_->layers.push_back(std::move(layer));
    }

    static int IndexOfState(const AnimLayer& layer, const std::string& name) {
        for (std::size_t i = 0; i < layer.states.size(); ++i)
            if (layer.states[i].name == name) return static_cast<int>(i);
        return -1;
    }

    // Fills in a state whose name and hash are already set. Its motion comes from a named clip or
    // from a pose, or it has neither, in which case s.clip is left at its initial value.
    void State(const json& j, const std::string& where, const AnimLayer& layer, AnimState& s) {
        Only(j, where, {"name", "clip", "pose", "speed", "loop", "behaviours", "transitions"});
        std::string clip = String(j, "clip", where, &kEmptyString);
        if (const json* pose = Field(j, "pose")) {
            if (!clip.empty()) Fail(Join(where, "pose"), "give a clip or a pose, not both");
            s.clip = PoseClip(*pose, s.name, Join(where, "pose"));
        } else if (!clip.empty()) {
            for (std::size_t i = 0; i < controller_->clips.size(); ++i)
                if (controller_->clips[i].name == clip) s.clip = static_cast<int>(i);
            if (s.clip < 0) Fail(Join(where, "clip"), "no clip named '" + clip + "'");
        }
        s.speed = Number(j, "speed", where, 1);
        // Zero is accepted; only negative speeds are refused.
        if (s.speed < 0) Fail(Join(where, "speed"), "must not be negative");
        // Unless stated here, looping follows the clip. A pose's clip loops, so a state with a
        // pose does too. The index is tested before it is used, as a state may have no clip.
        s.loop = Bool(j, "loop", where, s.clip >= 0 && controller_->clips[s.clip].loop);
        const json& behaviours = Array(j, "behaviours", where);
        for (std::size_t i = 0; i < behaviours.size(); ++i) Behaviour(behaviours[i], Index(Join(where, "behaviours"), i), s);
        const json& transitions = Array(j, "transitions", where);
        for (std::size_t i = 0; i < transitions.size(); ++i)
            s.transitions.push_back(Transition(transitions[i], Index(Join(where, "transitions"), i), layer, false));
    }

    // A state that holds one pose: a looping one-second clip named after the state, one key per
    // property of the animated object. A value's type is the one the property already has in this
    // controller, else read from the value: a text is a sprite frame, a number a float, [x, y] a
    // vec2, [x, y, z] a vec3, and a "color" property's list a colour.
    int PoseClip(const json& pose, const std::string& stateName, const std::string& where) {
        if (!pose.is_object() || pose.empty()) Fail(where, "must be {\"property\": value, ...}");
        // The pose becomes a clip under the state's name, so that name must still be free among
        // the clips, including those made by poses in earlier layers.
        for (const auto& other : controller_->clips)
            if (other.name == stateName) Fail(where, "a clip named '" + stateName + "' exists already; name the state or the clip otherwise");
        AnimClip clip;
        clip.name = stateName;
        clip.length = 1;
        clip.loop = true;
        for (auto it = pose.begin(); it != pose.end(); ++it) {
            if (it.key().starts_with("//")) continue;
            std::string w = Join(where, it.key());
            AnimTrack track;
            track.property = it.key();
            track.type = PoseType(it.key(), it.value(), w);
            AnimKey key;
            KeyValue(track.type, it.value(), key, w);
            track.keys.push_back(std::move(key));
            // Binding comes before the move, so that the stored track carries its index. It also
            // fixes the property's type for later poses.
            Bind(track, w);
            clip.tracks.push_back(std::move(track));
        }
        controller_->clips.push_back(std::move(clip));
        return static_cast<int>(controller_->clips.size()) - 1;
    }

    AnimValueType PoseType(const std::string& property, const json& v, const std::string& where) const {
        // A type already in use wins over the look of the value: if "position" was bound as a
        // vec3, a pose of [1, 2] is read as a vec3 with z = 0. Only bindings with an empty path
        // count, as a pose sets the animated object itself.
        for (const auto& b : controller_->bindings)
            if (b.path.empty() && b.property == property) return b.type;
        bool colour = property == "color" || property.ends_with(".color");
        if (v.is_string()) return AnimValueType::Sprite;
        if (v.is_boolean()) return AnimValueType::Bool;
        if (v.is_number()) return AnimValueType::Float;
        // Must come before the test by length, or a colour of three numbers would be taken for a
        // vec3.
        if (v.is_array() && colour) return AnimValueType::Color;
        if (v.is_array() && v.size() == 2) return AnimValueType::Vec2;
        if (v.is_array() && v.size() == 3) return AnimValueType::Vec3;
        Fail(where, "cannot tell the value's type; write a clip with a typed track");
    }

    // Checks a behaviour while loading by making a trial instance and setting each field on it.
    // The instance is then dropped; the state keeps the factory and the accepted fields.
    void Behaviour(const json& b, const std::string& where, AnimState& s) {
        if (!b.is_object()) Fail(where, "must be an object");
        AnimBehaviourSpec def;
        def.type = String(b, "type", where);
        // A registry given in the options replaces the global one; the two are not searched
        // together.
        const StateBehaviourRegistry& reg = options_.behaviours ? *options_.behaviours : StateBehaviourRegistry::Global();
        const StateBehaviourRegistry::Factory* f = reg.Find(def.type);
        if (!f) Fail(Join(where, "type"), "no state behaviour type named '" + def.type + "'");
        def.factory = *f;
        auto probe = StateBehaviourRegistry::Make(def.factory, def.type);
        if (!probe) Fail(Join(where, "type"), "the factory of '" + def.type + "' made nothing");
        for (auto it = b.begin(); it != b.end(); ++it) {
            if (it.key() == "type") continue;
            std::string w = Join(where, it.key());
            // The number's spelling decides its type: 2 arrives as an int and 2.0 as a float, and
            // the behaviour may refuse either.
            AnimFieldValue v = Arg(it.value(), w);
            if (!probe->SetField(it.key(), v)) Fail(w, "'" + def.type + "' has no such field of this type");
            def.fields.emplace_back(it.key(), std::move(v));
        }
        s.behaviours.push_back(std::move(def));
    }

    // The target is looked up among the states of the same layer, so a transition cannot lead into
    // another layer. The name pass in Layer has to be finished before this runs.
    AnimTransition Transition(const json& j, const std::string& where, const AnimLayer& layer, bool anyState) {
        // canTransitionToSelf is a field of anyState transitions only; on an ordinary transition
        // it is reported as unknown.
        if (anyState) Only(j, where, {"to", "when", "exitTime", "duration", "offset", "canTransitionToSelf"});
        else Only(j, where, {"to", "when", "exitTime", "duration", "offset"});
        AnimTransition t;
        std::string to = String(j, "to", where);
        t.to = IndexOfState(layer, to);
        if (t.to < 0) Fail(Join(where, "to"), "no state named '" + to + "'");
        const json& when = Array(j, "when", where);
        for (std::size_t i = 0; i < when.size(); ++i) t.conditions.push_back(Condition(when[i], Index(Join(where, "when"), i)));
        if (Field(j, "exitTime")) {
            // A separate flag is needed because 0 is a valid exit time and does not mean that none
            // was given.
            t.hasExitTime = true;
            t.exitTime = Number(j, "exitTime", where, 0);
            if (t.exitTime < 0) Fail(Join(where, "exitTime"), "must not be negative");
        }
        // Without either it would fire on every update.
        if (t.conditions.empty() && !t.hasExitTime) Fail(where, "needs conditions (\"when\") or an exit time");
        t.duration = Number(j, "duration", where, 0);
        if (t.duration < 0) Fail(Join(where, "duration"), "must not be negative");
        t.offset = Number(j, "offset", where, 0);
        if (t.offset < 0) Fail(Join(where, "offset"), "must not be negative");
        t.canTransitionToSelf = Bool(j, "canTransitionToSelf", where, false);
        return t;
    }

    // "Open", "!IsOpen", "State == 2", "Speed > 0.5": names may hold spaces, operators are spaced.
    AnimCondition Condition(const json& j, const std::string& where) const {
        if (!j.is_string()) Fail(where, "must be a string such as \"Open\", \"!IsOpen\" or \"State == 2\"");
        std::string text = j.get<std::string>();
        // Each token includes its spaces, so " > " cannot match inside " >= ". Text without them,
        // such as "Speed>1", has no operator here and is looked up whole as a parameter name.
        static const std::pair<const char*, AnimCompare> kOps[] = {
            {" >= ", AnimCompare::GreaterEqual}, {" <= ", AnimCompare::LessEqual}, {" == ", AnimCompare::Equal},
            {" != ", AnimCompare::NotEqual},     {" > ", AnimCompare::Greater},    {" < ", AnimCompare::Less}};
        AnimCondition c;
        std::string name = text;
        std::string rhs;
        bool hasOp = false;
        for (const auto& [tok, op] : kOps) {
            auto pos = text.find(tok);
            if (pos == std::string::npos) continue;
            // "State == 2" has its token at position 5: the name is "State" and the rest, from
            // position 9, is "2".
            name = text.substr(0, pos);
            rhs = text.substr(pos + std::string_view(tok).size());
            c.op = op;
            hasOp = true;
            break;
        }
        // The mark negates only when there is no operator. "!IsOpen" becomes the parameter
        // "IsOpen" with NotSet, which the checks below allow for a bool alone.
        bool negated = !hasOp && !name.empty() && name[0] == '!';
        if (negated) name.erase(0, 1);
        c.parameter = controller_->FindParameter(name);
        if (c.parameter < 0) Fail(where, "no parameter named '" + name + "'");
        AnimParamType type = controller_->parameters[c.parameter].type;
        if (!hasOp) {
            if (type == AnimParamType::Trigger && !negated) return c;
            if (type == AnimParamType::Bool) {
                c.op = negated ? AnimCompare::NotSet : AnimCompare::Set;
                return c;
            }
            if (type == AnimParamType::Trigger) Fail(where, "'" + name + "' is a trigger: it cannot be negated");
            Fail(where, "'" + name + "' needs a comparison such as \"" + name + " == 1\"");
        }
        if (type == AnimParamType::Trigger || type == AnimParamType::Bool)
            Fail(where, "'" + name + "' is a " + (type == AnimParamType::Bool ? "bool" : "trigger") +
                            ": write \"" + name + "\"" + (type == AnimParamType::Bool ? " or \"!" + name + "\"" : ""));
        char* end = nullptr;
        c.threshold = std::strtof(rhs.c_str(), &end);
        // The whole text must be consumed, so "2x" is refused instead of being read as 2.
        if (rhs.empty() || end != rhs.c_str() + rhs.size()) Fail(where, "'" + rhs + "' is not a number");
        if (type == AnimParamType::Int && c.threshold != static_cast<float>(static_cast<int>(c.threshold)))
            Fail(where, "'" + name + "' is an int: compare it with a whole number");
        // Exact equality is unreliable for computed floats, so only the ordering comparisons are
        // allowed.
        if (type == AnimParamType::Float && (c.op == AnimCompare::Equal || c.op == AnimCompare::NotEqual))
            Fail(where, "'" + name + "' is a float: compare it with >, <, >= or <=");
        return c;
    }

    static inline const std::string kEmptyString;
    std::string file_;
    const AnimLoadOptions& options_;
    AnimController* controller_ = nullptr;
};

}  // namespace

// Returns either a controller or an error text, and logs the error itself. The text may contain
// comments. options is needed only during the call as far as the loader is concerned.
AnimLoadResult ParseAnimController(std::string_view text, const std::string& fileName, const AnimLoadOptions& options) {
    AnimLoadResult result;
    json root = json::parse(text, nullptr, false, true);
    if (root.is_discarded()) {
        result.error = fileName + ": not valid JSON" + JsonErrorOf(text);
    } else {
        // Loading errors of both kinds end here as text. The controller is assigned only after
        // Controller returns, so a failure partway leaves it null.
        try {
            result.controller = Loader(fileName, options).Controller(root);
        } catch (const LoadFailure& f) {
            result.error = f.message;
        } catch (const json::exception& e) {
            // Out-of-range numbers and the like.
            result.error = fileName + ": " + e.what();
        }
    }
    if (!result.controller) Log::Error("{0}", result.error);
    return result;
}

// Reads the file whole and hands it on. The path serves as the file name, so it appears in the
// messages and supplies the default controller name.
AnimLoadResult LoadAnimController(const std::string& path, const AnimLoadOptions& options) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        AnimLoadResult result;
        result.error = path + ": cannot read the file";
        // Logged here because ParseAnimController, which logs the other errors, is not reached.
        Log::Error("{0}", result.error);
        return result;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return ParseAnimController(ss.str(), path, options);
}

}  // namespace engine
