/*
 * Plays a script of text commands against an engine and reports a pass or the first failure. Text
 * is split into words and flattened, includes and all, into lines; Run hands each to Execute,
 * which picks a registered command or passes the line to the input hook. The built-in commands
 * advance the game through StepFrame in fixed steps of kFrame, so timing does not depend on the
 * machine's speed. Log commands share expectMark_ and waitMark_, which move past lines already
 * matched, so the order of commands matters.
 */
#include "engine/script/PlayScript.h"

#include "engine/content/Json.h"
#include "engine/input/InputScript.h"
#include "engine/log/Log.h"
#include "engine/object/Layers.h"
#include "engine/persist/DataFolder.h"
#include "engine/persist/Files.h"
#include "engine/persist/PrefStore.h"
#include "engine/reflect/Reflection.h"
#include "engine/runtime/Engine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace engine {
namespace {

// Succeeds only when the whole word is a number: "1.5" passes, while "1.5s", "+1" and an empty
// word fail. from_chars ignores the locale. It does accept "inf" and "nan", so callers that need a
// finite value must test for that, and out may have changed even on failure.
bool ParseFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Follows a dotted key one Get at a time: "audio.music" asks root for "audio" and the result for
// "music". A missing step ends the walk with null. The pointer comes from within root, so root
// must outlive its use.
const Value* Dig(const Value& root, const std::string& dotted) {
    const Value* cur = &root;
    std::size_t start = 0;
    while (cur && start <= dotted.size()) {
        auto dot = dotted.find('.', start);
        std::string key = dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        cur = cur->Get(key);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return cur;
}

// A wanted value ">N", ">=N", "<N" or "<=N" compares a number (a moving thing's progress, a
// position's coordinate); anything else matches as written or as the same number.
bool Matches(const std::string& have, const std::string& want) {
    // The two-character operators come first because ">=5" also starts with ">"; tried the other
    // way round, "=5" would not parse and the comparison would be lost.
    for (std::string_view op : {">=", "<=", ">", "<"}) {
        if (!want.starts_with(op)) continue;
        double bound = 0, got = 0;
        const char* b = want.data() + op.size();
        auto [pb, eb] = std::from_chars(b, want.data() + want.size(), bound);
        auto [pg, eg] = std::from_chars(have.data(), have.data() + have.size(), got);
        if (eb != std::errc() || pb != want.data() + want.size() || eg != std::errc()) break;
        if (op == ">=") return got >= bound;
        if (op == "<=") return got <= bound;
        return op == ">" ? got > bound : got < bound;
    }
    return Value(have).LooselyEquals(want) || have == want;
}

}  // namespace

// Splits a line at white space. A # starts a comment only where a word would begin, so "@Door#1"
// stays one word. Quotes count only at the start of a word and may hold spaces; a pair with
// nothing inside gives an empty word, and text right after a closing quote begins a new one.
// Returns false only for an unclosed quote, when words may hold the part already read.
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size() || line[i] == '#') break;
        std::string w;
        if (line[i] == '"') {
            // \" and \\ inside quotes stand for " and \ (JSON text in write-data).
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    w += line[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w += c;
                }
            }
            if (!closed) return false;
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
        }
        words.push_back(std::move(w));
    }
    return true;
}

PlayScriptRunner::PlayScriptRunner(Engine& engine, PlayScriptHooks hooks) : engine_(engine), hooks_(std::move(hooks)) {
    AddBuiltInCommands();
}

bool PlayScriptRunner::LoadFile(const std::string& path, std::string& error) {
    auto text = Files::ReadText(path);
    if (!text.text) return error = path + ": " + text.error, false;
    LoadText(*text.text, path);
    return true;
}

// name is both the label in the run's report and the path that relative includes are resolved
// against, so it should be a real path when the text has includes.
void PlayScriptRunner::LoadText(const std::string& text, std::string name) {
    name_ = std::move(name);
    lines_.clear();
    Append(text, name_, {});
}

// Adds the lines of text, expanding includes where they stand. A bad line does not stop loading:
// it is stored with its reason and makes Run fail on reaching it, after the lines before it have
// played. chain holds the canonical paths from the outermost file to this one. It is passed by
// value, so two includes side by side may name the same file, while a file that includes itself is
// caught.
void PlayScriptRunner::Append(const std::string& text, const std::string& file, std::vector<std::string> chain) {
    std::error_code ec;
    chain.push_back(std::filesystem::weakly_canonical(file, ec).string());
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        ++n;
        std::vector<std::string> words;
        if (!SplitScriptLine(raw, words)) {
            lines_.push_back({file, n, raw, {}, "unclosed quote"});
            continue;
        }
        if (words.empty()) continue;
        if (words[0] != "include") {
            lines_.push_back({file, n, raw, std::move(words), {}});
            continue;
        }
        // Shared opening steps: the included lines play here, each reported under its own file.
        if (words.size() != 2) {
            lines_.push_back({file, n, raw, {}, "include needs one file"});
            continue;
        }
        // Relative to the folder of the file that holds the include, not to the outermost script;
        // an absolute path replaces that folder.
        std::filesystem::path target = std::filesystem::path(file).parent_path() / words[1];
        std::string canonical = std::filesystem::weakly_canonical(target, ec).string();
        if (std::find(chain.begin(), chain.end(), canonical) != chain.end()) {
            // Played out, a cycle would repeat its lines until the depth limit.
            std::string cycle;
            for (auto it = std::find(chain.begin(), chain.end(), canonical); it != chain.end(); ++it)
                cycle += std::filesystem::path(*it).filename().string() + " -> ";
            lines_.push_back({file, n, raw, {}, "include cycle: " + cycle + target.filename().string()});
            continue;
        }
        // The outermost file already counts as 1, so an include is refused once the chain has 9
        // entries: 8 includes may be nested below the first file.
        if (chain.size() > 8) {
            lines_.push_back({file, n, raw, {}, "includes nested deeper than 8"});
            continue;
        }
        auto included = Files::ReadText(target.string());
        if (!included.text) {
            lines_.push_back({file, n, raw, {}, target.string() + ": " + included.error});
            continue;
        }
        Append(*included.text, target.string(), chain);
    }
}

void PlayScriptRunner::StepFrame() {
    engine_.Step(kFrame);
    if (!Log::ChannelEnabled(Channel::Script)) return;
    if (std::uint64_t seq = Log::LastSeq(); seq != timedSeq_) {
        timedSeq_ = seq;
        Log::Debug(Channel::Script, "time {0} s", engine_.clock().unscaledTime());
    }
}

void PlayScriptRunner::NoteInput(const std::string& what) const {
    Log::Debug(Channel::Script, "{0}, {1} s", what, engine_.clock().unscaledTime());
}

void PlayScriptRunner::StepFrames(int n) {
    for (int i = 0; i < n; ++i) StepFrame();
}

// Tests done before each frame and once more after the last, so a limit of 3 frames gives 4 tests
// and 3 steps. Something already true costs no game time, and a limit of 0 s is one test without
// stepping. The frame count is rounded up so that the wait is not cut short.
bool PlayScriptRunner::PlayUntil(const std::function<bool()>& done, float seconds) {
    int frames = static_cast<int>(std::ceil(seconds / kFrame));
    for (int i = 0; i <= frames; ++i) {
        if (done()) return true;
        if (i < frames) StepFrame();
    }
    return false;
}

bool PlayScriptRunner::FindLog(const std::string& text, std::uint64_t after, std::uint64_t* foundSeq) const {
    for (auto& e : Log::RecordSince(after))
        if (e.text.find(text) != std::string::npos) {
            if (foundSeq) *foundSeq = e.seq;
            return true;
        }
    return false;
}

// Resolves the ways a script names an object. "@Type" takes the one object with a live component
// of that type, derived types included; several matches are an error unless "#N" picks one,
// counting from 0 in the world's visiting order. A name with a slash is a path, tried in the
// active scene and then in the persistent one. Anything else is a plain name. Returns null with
// error filled in when nothing fits.
GameObject* PlayScriptRunner::FindObject(Engine& engine, const std::string& name, std::string& error) {
    World& world = engine.world();
    if (name.starts_with("@")) {
        std::string type = name.substr(1);
        int nth = -1;
        if (auto hash = type.find('#'); hash != std::string::npos) {
            nth = std::atoi(type.c_str() + hash + 1);
            type = type.substr(0, hash);
        }
        const TypeInfo* t = TypeRegistry::Get().Find(type);
        if (!t) return error = "unknown type '" + type + "'", nullptr;
        std::vector<GameObject*> found;
        world.ForEachObject([&](GameObject& go) {
            for (auto& c : go.components())
                if (auto* ct = TypeRegistry::Get().TypeOf(c.get()); c->alive() && ct && ct->IsA(*t)) {
                    found.push_back(&go);
                    // One entry per object, however many matching components it has, so #N counts
                    // objects and not components.
                    break;
                }
        }, false);
        if (nth < 0) {
            if (found.size() == 1) return found.front();
            return error = found.empty() ? "no active object has a " + type
                                         : std::to_string(found.size()) + " active objects have a " + type + "; name one with #N",
                   nullptr;
        }
        if (nth < static_cast<int>(found.size())) return found[static_cast<std::size_t>(nth)];
        return error = "there is no " + type + " #" + std::to_string(nth), nullptr;
    }
    if (name.find('/') != std::string::npos) {
        if (auto* go = world.activeScene().Find(name)) return go;
        if (auto* go = world.persistentScene().Find(name)) return go;
        return error = "no object at '" + name + "'", nullptr;
    }
    if (auto* go = world.FindByName(name, false)) return go;
    if (auto* go = world.FindByName(name, true)) return go;
    return error = "no object named '" + name + "'", nullptr;
}

// Reads a value as text for the expectations. "@Type.field" names object and component at once;
// otherwise the last colon divides the object from "Component.field". The component name
// "GameObject" is answered from the object itself with a fixed set of fields, before any type
// lookup. When the result is empty, error says why.
std::optional<std::string> PlayScriptRunner::ReadField(Engine& engine, const std::string& path, std::string& error) {
    std::string objectName, rest;
    if (path.starts_with("@") && path.find(':') == std::string::npos) {
        auto dot = path.find('.');
        if (dot == std::string::npos) return error = "expects @Type.field", std::nullopt;
        objectName = path.substr(0, dot);
        // For "@Door#1.open" the object name is "@Door#1", the type is "Door" and rest becomes
        // "Door.open". Without a # the find gives npos, and npos - 1 is still long enough to take
        // everything after the @.
        std::string type = objectName.substr(1, objectName.find('#') - 1);
        rest = type + path.substr(dot);
    } else {
        auto colon = path.rfind(':');
        if (colon == std::string::npos) return error = "expects NAME:Component.field", std::nullopt;
        objectName = path.substr(0, colon);
        rest = path.substr(colon + 1);
    }
    auto dot = rest.find('.');
    if (dot == std::string::npos) return error = "expects Component.field after ':'", std::nullopt;
    std::string component = rest.substr(0, dot), field = rest.substr(dot + 1);
    GameObject* go = FindObject(engine, objectName, error);
    if (!go) return std::nullopt;
    if (component == "GameObject") {
        if (field == "active" || field == "activeInHierarchy") return go->activeInHierarchy() ? "true" : "false";
        if (field == "activeSelf") return go->activeSelf() ? "true" : "false";
        if (field == "layer") return std::to_string(go->layer());
        if (field == "layerName") return std::string(Layers::LayerToName(go->layer()));
        if (field == "tag") return go->tag();
        if (field == "name") return go->name();
        if (field == "position") return Value(go->transform().position()).ToString();
        if (field == "localScale") return Value(go->transform().localScale()).ToString();
        return error = "GameObject has no '" + field + "'", std::nullopt;
    }
    const TypeInfo* t = TypeRegistry::Get().Find(component);
    if (!t) return error = "unknown type '" + component + "'", std::nullopt;
    Component* target = nullptr;
    for (auto& c : go->components())
        if (auto* ct = TypeRegistry::Get().TypeOf(c.get()); c->alive() && ct && ct->IsA(*t)) {
            target = c.get();
            break;
        }
    if (!target) return error = "'" + go->name() + "' has no " + component, std::nullopt;
    // GetField is asked for the first part only, and Dig goes into the value it returns:
    // "offset.x" reads the field offset, then the key x.
    auto head = field.substr(0, field.find('.'));
    auto v = GetField(*target, head);
    // Every component can be switched on and off; content writes it as "enabled" too.
    if (!v && field == "enabled") return target->enabled() ? "true" : "false";
    if (!v) return error = component + " has no field '" + head + "'", std::nullopt;
    if (head.size() == field.size()) return v->ToString();
    const Value* sub = Dig(*v, field.substr(head.size() + 1));
    if (!sub) return error = "no '" + field + "' in " + component, std::nullopt;
    return sub->ToString();
}

// n counts the arguments after the command word, which is args[0], hence n + 1. Call it before
// indexing args. The message shows the usage given to AddCommand, or the bare count when there is
// none.
bool ScriptCall::Need(std::size_t n) {
    if (args.size() >= n + 1) return true;
    std::string usage = runner.Usage(args[0]);
    return Fail(args[0] + " needs " + (usage.empty() ? std::to_string(n) + " argument(s)" : usage));
}

// An unusable word gives the fallback without an error. v is set back explicitly because
// ParseFloat has already stored 12 when it rejects "12x".
float ScriptCall::Number(std::size_t i, float fallback) const {
    float v = fallback;
    if (args.size() > i && (!ParseFloat(args[i], v) || !std::isfinite(v))) v = fallback;
    return v;
}

// A missing argument gives the fallback and is no error; a present one must be a finite number
// from 0 to kMaxScriptSeconds, ends included. Wait and PlayUntil turn the time into an int number
// of frames, so NaN, infinity and negative times have to be turned away here. On failure out may
// hold the rejected value.
bool ScriptCall::Seconds(std::size_t i, float fallback, float& out) {
    out = fallback;
    if (args.size() <= i) return true;
    if (!ParseFloat(args[i], out) || !std::isfinite(out) || out < 0 || out > kMaxScriptSeconds)
        return Fail(args[0] + " needs seconds from 0 to " + Value(kMaxScriptSeconds).ToString() + ", not '" + args[i] + "'");
    return true;
}

// Adding a name again replaces the earlier command, so a built-in can be overridden after
// construction.
void PlayScriptRunner::AddCommand(const std::string& name, std::string usage, ScriptCommand command) {
    commands_[name] = Command{std::move(usage), std::move(command)};
}

std::string PlayScriptRunner::Usage(const std::string& name) const {
    auto it = commands_.find(name);
    return it == commands_.end() ? std::string() : it->second.usage;
}

void PlayScriptRunner::AddBuiltInCommands() {
    using Handler = bool (PlayScriptRunner::*)(ScriptCall&);
    const struct {
        const char* name;
        const char* usage;
        Handler handler;
    } builtIns[] = {
        {"wait", "S", &PlayScriptRunner::Wait},
        {"wait-log", "\"TEXT\" [S]", &PlayScriptRunner::WaitLog},
        {"wait-until", "FIELD VALUE [S]", &PlayScriptRunner::WaitUntil},
        {"wait-scene", "NAME [S]", &PlayScriptRunner::WaitScene},
        {"expect-log", "\"TEXT\"", &PlayScriptRunner::ExpectLog},
        {"expect-no-log", "\"TEXT\" [all]", &PlayScriptRunner::ExpectNoLog},
        {"expect-no-warnings", "[\"TEXT\" ...]", &PlayScriptRunner::ExpectNoWarnings},
        {"mark", "NAME", &PlayScriptRunner::Mark},
        {"expect-elapsed", "NAME S", &PlayScriptRunner::ExpectElapsed},
        {"expect-scene", "NAME", &PlayScriptRunner::ExpectScene},
        {"expect", "FIELD VALUE", &PlayScriptRunner::Expect},
        {"expect-setting", "KEY VALUE", &PlayScriptRunner::ExpectSetting},
        {"expect-pref", "KEY VALUE", &PlayScriptRunner::ExpectPref},
        {"set", "NAME:Component.field VALUE", &PlayScriptRunner::Set},
        {"load-scene", "NAME", &PlayScriptRunner::LoadScene},
        {"write-data", "FILE \"TEXT\"", &PlayScriptRunner::WriteData},
        {"expect-data-file", "FILE", &PlayScriptRunner::ExpectDataFile},
        {"screenshot", "FILE", &PlayScriptRunner::Screenshot},
        {"click", "NAME", &PlayScriptRunner::Click},
        {"rclick", "[NAME]", &PlayScriptRunner::Click},
        {"monkey", "COUNT SEED [KEY ...]", &PlayScriptRunner::Monkey},
    };
    // Each wrapper keeps this runner's address and its own copy of the handler pointer, as the
    // table is local. The runner must therefore not be copied or moved once its commands exist.
    for (const auto& c : builtIns)
        AddCommand(c.name, c.usage, [this, h = c.handler](ScriptCall& call) { return (this->*h)(call); });
}

// line must hold at least one word; Run sees to that by not passing on lines with a load error,
// the only ones stored without words. Registered commands come first, so one hides an input
// command of the same name.
bool PlayScriptRunner::Execute(const Line& line, std::string& error) {
    ScriptCall call{*this, line.args, line.text, error};
    auto it = commands_.find(line.args[0]);
    if (it != commands_.end()) return it->second.run(call);
    return Input(call);
}

// The hook gets the raw line, not the split words, and has three outcomes: true with a number of
// frames to play before the next command, false with an error that becomes the failure, or false
// without one, which means the hook does not know the command either.
bool PlayScriptRunner::Input(ScriptCall& call) {
    if (hooks_.inputCommand) {
        int frames = 0;
        if (hooks_.inputCommand(call.text, frames, call.error)) {
            NoteInput(call.text);
            StepFrames(frames);
            return true;
        }
        if (!call.error.empty()) return false;
    }
    return call.Fail("unknown command '" + call.args[0] + "'");
}

bool PlayScriptRunner::Wait(ScriptCall& call) {
    float s = 0;
    if (!call.Need(1) || !call.Seconds(1, 0, s)) return false;
    // Rounded to the nearest frame, so a time under half a frame steps none, and a small float
    // error in the division cannot add a frame as rounding up could.
    StepFrames(static_cast<int>(std::lround(s / kFrame)));
    return true;
}

bool PlayScriptRunner::WaitLog(ScriptCall& call) {
    if (!call.Need(1)) return false;
    const auto& a = call.args;
    float s = 0;
    if (!call.Seconds(2, 60, s)) return false;
    // Searches from the later mark, so a line already matched by wait-log or expect-log does not
    // end this wait, while one logged since then ends it at once. Only waitMark_ moves on success,
    // so a later expect-log may still match the same line or one before it.
    std::uint64_t from = std::max(expectMark_, waitMark_);
    std::uint64_t seq = 0;
    if (!PlayUntil([&] { return FindLog(a[1], from, &seq); }, s))
        return call.Fail("no line containing \"" + a[1] + "\" within " + Value(s).ToString() + " s");
    waitMark_ = seq;
    return true;
}

bool PlayScriptRunner::WaitUntil(ScriptCall& call) {
    if (!call.Need(2)) return false;
    const auto& a = call.args;
    float s = 0;
    if (!call.Seconds(3, 60, s)) return false;
    std::string last, err;
    bool ok = PlayUntil([&] {
        auto v = ReadField(engine_, a[1], err);
        // Keeps the last value that could be read, so a field that vanishes later is still
        // reported with it; err is shown only when there is no such text.
        if (v) last = *v;
        return v && Matches(*v, a[2]);
    }, s);
    if (!ok) return call.Fail(a[1] + " is " + (last.empty() ? err : last) + ", not " + a[2] + " after " + Value(s).ToString() + " s");
    return true;
}

bool PlayScriptRunner::WaitScene(ScriptCall& call) {
    if (!call.Need(1)) return false;
    const auto& a = call.args;
    float s = 0;
    if (!call.Seconds(2, 60, s)) return false;
    if (!PlayUntil([&] { return engine_.scenes().activeSceneName() == a[1]; }, s))
        return call.Fail("the active scene is still " + engine_.scenes().activeSceneName() + " after " + Value(s).ToString() + " s");
    return true;
}

bool PlayScriptRunner::ExpectLog(ScriptCall& call) {
    if (!call.Need(1)) return false;
    std::uint64_t seq = 0;
    if (!FindLog(call.args[1], expectMark_, &seq)) return call.Fail("no line containing \"" + call.args[1] + "\"");
    // The next expectation looks after this match: lines logged in one frame can be checked in order.
    expectMark_ = seq;
    return true;
}

bool PlayScriptRunner::ExpectNoLog(ScriptCall& call) {
    if (!call.Need(1)) return false;
    const auto& a = call.args;
    // "all": the whole run's log, not only what followed the previous match.
    bool whole = a.size() > 2 && a[2] == "all";
    // The mark does not move, so several of these in a row cover the same stretch of log. After an
    // expect-log that matched entry 40 the search starts behind 40; with "all" it starts from 0.
    if (FindLog(a[1], whole ? 0 : expectMark_)) return call.Fail("a line containing \"" + a[1] + "\" was logged");
    return true;
}

bool PlayScriptRunner::ExpectNoWarnings(ScriptCall& call) {
    const auto& a = call.args;
    // The whole run: no warning or error line but those containing one of the texts given.
    for (auto& e : Log::RecordSince(0)) {
        if (e.level != LogLevel::Warning && e.level != LogLevel::Error) continue;
        bool allowed = false;
        // Starts at 1 to skip the command word. With no texts given the loop does not run, and the
        // first warning or error fails the script.
        for (std::size_t i = 1; i < a.size() && !allowed; ++i) allowed = e.text.find(a[i]) != std::string::npos;
        if (!allowed) return call.Fail("logged: " + e.text);
    }
    return true;
}

bool PlayScriptRunner::Mark(ScriptCall& call) {
    if (!call.Need(1)) return false;
    // Marking a name again restarts it. expect-elapsed subtracts this from the same clock's
    // time(), so both must keep using the same reading.
    marks_[call.args[1]] = engine_.clock().time();
    return true;
}

bool PlayScriptRunner::ExpectElapsed(ScriptCall& call) {
    float least = 0;
    if (!call.Need(2)) return false;
    const auto& a = call.args;
    if (!call.Seconds(2, 0, least)) return false;
    auto mark = marks_.find(a[1]);
    if (mark == marks_.end()) return call.Fail("no mark named '" + a[1] + "'");
    float elapsed = engine_.clock().time() - mark->second;
    // One frame of slack: waits end on frame boundaries.
    if (elapsed + kFrame * 0.5f < least)
        return call.Fail(Value(elapsed).ToString() + " s of game time since '" + a[1] + "', less than " + a[2]);
    return true;
}

bool PlayScriptRunner::ExpectScene(ScriptCall& call) {
    if (!call.Need(1)) return false;
    std::string active = engine_.scenes().activeSceneName();
    if (active != call.args[1]) return call.Fail("the active scene is " + active);
    return true;
}

bool PlayScriptRunner::Expect(ScriptCall& call) {
    if (!call.Need(2)) return false;
    const auto& a = call.args;
    auto v = ReadField(engine_, a[1], call.error);
    if (!v) return false;
    if (!Matches(*v, a[2])) return call.Fail(a[1] + " is " + *v);
    return true;
}

bool PlayScriptRunner::ExpectSetting(ScriptCall& call) {
    if (!call.Need(2)) return false;
    const auto& a = call.args;
    // Reads the file from disk on each call instead of asking the game, so a changed setting is
    // seen only once it has been saved.
    std::string path = DataFolder::Join(settingsFile_);
    auto text = Files::ReadText(path);
    if (!text.text) return call.Fail(path + ": " + text.error);
    Value v;
    std::string err;
    if (!ParseJson(*text.text, v, err)) return call.Fail(path + ": " + err);
    const Value* got = Dig(v, a[1]);
    if (!got) return call.Fail("no key " + a[1] + " in " + path);
    if (!Matches(got->ToString(), a[2])) return call.Fail(a[1] + " is " + got->ToString());
    return true;
}

bool PlayScriptRunner::ExpectPref(ScriptCall& call) {
    if (!call.Need(2)) return false;
    const auto& a = call.args;
    auto& prefs = PrefStore::Shared();
    if (!prefs.HasKey(a[1])) return call.Fail("no preference " + a[1]);
    // The kind of a stored value is found by trial: text first, then a float with NAN standing for
    // "not a float", then an int. Matches therefore gets text in each case.
    std::string have = prefs.GetString(a[1], "");
    if (have.empty()) {
        float f = prefs.GetFloat(a[1], NAN);
        have = std::isnan(f) ? std::to_string(prefs.GetInt(a[1], 0)) : Value(f).ToString();
    }
    if (!Matches(have, a[2])) return call.Fail(a[1] + " is " + have);
    return true;
}

bool PlayScriptRunner::Set(ScriptCall& call) {
    if (!call.Need(2)) return false;
    const auto& a = call.args;
    // set has only the colon form, so the short "@Door.open" that expect takes is refused here and
    // must be written "@Door:Door.open". The last colon divides, so an object name may hold colons
    // itself.
    auto colon = a[1].rfind(':');
    if (colon == std::string::npos) return call.Fail("set needs NAME:Component.field");
    std::string rest = a[1].substr(colon + 1);
    auto dot = rest.find('.');
    if (dot == std::string::npos) return call.Fail("set needs NAME:Component.field");
    GameObject* go = FindObject(engine_, a[1].substr(0, colon), call.error);
    if (!go) return false;
    const TypeInfo* t = TypeRegistry::Get().Find(rest.substr(0, dot));
    Component* target = nullptr;
    if (t)
        for (auto& c : go->components())
            if (auto* ct = TypeRegistry::Get().TypeOf(c.get()); c->alive() && ct && ct->IsA(*t)) { target = c.get(); break; }
    if (!target) return call.Fail("'" + go->name() + "' has no " + rest.substr(0, dot));
    Value v;
    float f = 0;
    // The look of the word decides the type: "true" becomes a bool, "3" and "3.0" an int, "3.5" a
    // float, and other text a string. SetField then decides whether the field takes it.
    if (a[2] == "true" || a[2] == "false") v = Value(a[2] == "true");
    else if (ParseFloat(a[2], f)) v = std::floor(f) == f ? Value(static_cast<int>(f)) : Value(f);
    else v = Value(a[2]);
    return SetField(*target, rest.substr(dot + 1), v, call.error);
}

bool PlayScriptRunner::LoadScene(ScriptCall& call) {
    if (!call.Need(1)) return false;
    // What a script expects after loading a scene is that scene's: a line the scene before it
    // logged (its own sketch clicked, say) must neither pass an expect-log nor fail an expect-no-log.
    expectMark_ = waitMark_ = Log::LastSeq();
    engine_.scenes().LoadScene(call.args[1]);
    // One frame is given because Engine::Step updates the scene manager near its end; a scene that
    // is not active by then counts as failed.
    StepFrames(1);
    if (engine_.scenes().activeSceneName() != call.args[1]) return call.Fail("scene " + call.args[1] + " did not load");
    return true;
}

bool PlayScriptRunner::WriteData(ScriptCall& call) {
    if (!call.Need(2)) return false;
    const auto& a = call.args;
    // A plain file name in the data folder: scripts prepare saved files, never paths elsewhere.
    if (a[1].empty() || a[1].find('/') != std::string::npos || a[1].find("..") != std::string::npos)
        return call.Fail("write-data takes a file name in the data folder");
    if (!Files::WriteTextAtomic(DataFolder::Join(a[1]), a[2])) return call.Fail("could not write " + a[1]);
    return true;
}

bool PlayScriptRunner::ExpectDataFile(ScriptCall& call) {
    if (!call.Need(1)) return false;
    const auto& a = call.args;
    if (a[1].empty() || a[1].find('/') != std::string::npos || a[1].find("..") != std::string::npos)
        return call.Fail("expect-data-file takes a file name in the data folder");
    if (!Files::Exists(DataFolder::Join(a[1]))) return call.Fail("no file " + a[1] + " in the data folder");
    return true;
}

bool PlayScriptRunner::Screenshot(ScriptCall& call) {
    if (!call.Need(1)) return false;
    if (!hooks_.screenshot) return call.Fail("screenshots need drawing (run without --no-render)");
    return hooks_.screenshot(call.args[1], call.error);
}

bool PlayScriptRunner::Click(ScriptCall& call) {
    const auto& a = call.args;
    const std::string& cmd = a[0];
    // Without a name the input module plays it: a right click where the pointer is.
    if (a.size() < 2) return Input(call);
    GameObject* go = FindObject(engine_, a[1], call.error);
    if (!go) return false;
    if (!go->activeInHierarchy()) return call.Fail("'" + a[1] + "' is inactive");
    if (!hooks_.locateObject || !hooks_.clickAtPixel) return call.Fail("clicks need the input and camera modules");
    float x = 0, y = 0;
    if (!hooks_.locateObject(*go, x, y, call.error)) return false;
    // Where a player's pointer would go (pixels from the lower left), to replay by hand.
    NoteInput(Log::Format("{0} {1} at ({2}, {3})", cmd, a[1], x, y));
    // The hook returns the number of frames to play before the next command may look at the
    // result; it is passed 0 for click and 1 for rclick.
    StepFrames(hooks_.clickAtPixel(x, y, cmd == "click" ? 0 : 1));
    return true;
}

bool PlayScriptRunner::Monkey(ScriptCall& call) {
    const auto& a = call.args;
    std::string& error = call.error;
    int count = 0;
    unsigned seed = 0;
    if (a.size() < 3 || std::from_chars(a[1].data(), a[1].data() + a[1].size(), count).ec != std::errc{} || count < 0 ||
        std::from_chars(a[2].data(), a[2].data() + a[2].size(), seed).ec != std::errc{})
        return error = "monkey needs COUNT SEED [KEY ...]", false;
    if (!hooks_.inputCommand) return error = "monkey needs the input module", false;
    std::vector<std::string> keys(a.begin() + 3, a.end());
    // Our own scaling of the generator's words: the same seed plays the same game everywhere.
    std::mt19937 rng(seed);
    // The generator gives 32-bit words, so dividing by 2^32 yields 0 up to but not including 1. at
    // rounds to thousandths, which can give exactly 1 (0.9996 does), and writes the number as text
    // for the input command.
    auto unit = [&] { return static_cast<double>(rng()) / 4294967296.0; };
    auto at = [&] { return Value(static_cast<float>(std::round(unit() * 1000) / 1000)).ToString(); };
    for (int i = 0; i < count; ++i) {
        // Of 100 rolls about 60 are clicks, 15 right clicks, 10 drags, 5 wheel turns and 10 keys;
        // with no keys given those last 10 become clicks too. The actions draw different numbers
        // of values from rng, so changing one branch changes everything that follows it for a
        // given seed.
        const double roll = unit();
        std::string action;
        if (roll < 0.6) action = "click-at " + at() + " " + at();
        else if (roll < 0.75) action = "rclick-at " + at() + " " + at();
        else if (roll < 0.85) action = "drag " + at() + " " + at() + " " + at() + " " + at() + " 0.3";
        else if (roll < 0.9) action = std::string("wheel 0 ") + (unit() < 0.5 ? "1" : "-1");
        else if (!keys.empty()) action = "key " + keys[static_cast<std::size_t>(unit() * keys.size()) % keys.size()];
        else action = "click-at " + at() + " " + at();
        Log::Debug(Channel::Script, "monkey {0}: {1}", i + 1, action);
        int frames = 0;
        std::string err;
        if (!hooks_.inputCommand(action, frames, err)) return error = "monkey " + std::to_string(i + 1) + ": " + action + ": " + err, false;
        StepFrames(frames);
        // The cast cuts the product to 0..59, so 1 to 60 frames pass.
        StepFrames(1 + static_cast<int>(unit() * 60));  // up to a second before the next
    }
    return true;
}

// Stops at the first failing line and returns 1, or 0 when all have passed. The loop holds
// references into lines_, so no command may load another script into this runner while it plays.
int PlayScriptRunner::Run() {
    Log::Info("Play script {0}: {1} commands", name_, lines_.size());
    for (auto& line : lines_) {
        // A copy, since a command writes its own message here; a line that already has a load
        // error is not executed.
        std::string error = line.loadError;
        if (error.empty() && Execute(line, error)) continue;
        Log::Error("FAIL {0}:{1}: {2}: {3}", line.file, line.number, line.text, error);
        return 1;
    }
    Log::Info("PASS {0} ({1} s of game time)", name_, Value(engine_.clock().time()).ToString());
    return 0;
}

}  // namespace engine
