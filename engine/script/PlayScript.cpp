#include "engine/script/PlayScript.h"

#include "engine/content/Json.h"
#include "engine/log/Log.h"
#include "engine/persist/DataFolder.h"
#include "engine/persist/Files.h"
#include "engine/persist/PrefStore.h"
#include "engine/reflect/Reflection.h"
#include "engine/runtime/Engine.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace engine {
namespace {

bool ParseFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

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

bool Matches(const std::string& have, const std::string& want) { return Value(have).LooselyEquals(want) || have == want; }

}  // namespace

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

PlayScriptRunner::PlayScriptRunner(Engine& engine, PlayScriptHooks hooks) : engine_(engine), hooks_(std::move(hooks)) {}

bool PlayScriptRunner::LoadFile(const std::string& path, std::string& error) {
    auto text = Files::ReadText(path);
    if (!text.text) return error = path + ": " + text.error, false;
    LoadText(*text.text, path);
    return true;
}

void PlayScriptRunner::LoadText(const std::string& text, std::string name) {
    name_ = std::move(name);
    lines_.clear();
    Append(text, name_, 0);
}

void PlayScriptRunner::Append(const std::string& text, const std::string& file, int depth) {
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
        if (depth >= 8) {
            lines_.push_back({file, n, raw, {}, "includes nested deeper than 8"});
            continue;
        }
        std::filesystem::path target = std::filesystem::path(file).parent_path() / words[1];
        auto included = Files::ReadText(target.string());
        if (!included.text) {
            lines_.push_back({file, n, raw, {}, target.string() + ": " + included.error});
            continue;
        }
        Append(*included.text, target.string(), depth + 1);
    }
}

void PlayScriptRunner::StepFrames(int n) {
    for (int i = 0; i < n; ++i) engine_.Step(kFrame);
}

bool PlayScriptRunner::PlayUntil(const std::function<bool()>& done, float seconds) {
    int frames = static_cast<int>(std::ceil(seconds / kFrame));
    for (int i = 0; i <= frames; ++i) {
        if (done()) return true;
        if (i < frames) engine_.Step(kFrame);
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

std::optional<std::string> PlayScriptRunner::ReadField(Engine& engine, const std::string& path, std::string& error) {
    std::string objectName, rest;
    if (path.starts_with("@") && path.find(':') == std::string::npos) {
        auto dot = path.find('.');
        if (dot == std::string::npos) return error = "expects @Type.field", std::nullopt;
        objectName = path.substr(0, dot);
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

bool PlayScriptRunner::Execute(const Line& line, std::string& error) {
    const auto& a = line.args;
    const std::string& cmd = a[0];
    auto need = [&](std::size_t n) {
        if (a.size() >= n + 1) return true;
        error = cmd + " needs " + std::to_string(n) + " argument(s)";
        return false;
    };
    auto seconds = [&](std::size_t i, float def) {
        float s = def;
        if (a.size() > i && !ParseFloat(a[i], s)) s = def;
        return s;
    };

    if (cmd == "wait") {
        float s = 0;
        if (!need(1) || !ParseFloat(a[1], s)) return error.empty() ? (error = "wait needs seconds", false) : false;
        StepFrames(static_cast<int>(std::lround(s / kFrame)));
        return true;
    }
    if (cmd == "wait-log") {
        if (!need(1)) return false;
        float s = seconds(2, 60);
        std::uint64_t from = std::max(expectMark_, waitMark_);
        std::uint64_t seq = 0;
        if (!PlayUntil([&] { return FindLog(a[1], from, &seq); }, s))
            return error = "no line containing \"" + a[1] + "\" within " + Value(s).ToString() + " s", false;
        waitMark_ = seq;
        return true;
    }
    if (cmd == "wait-until") {
        if (!need(2)) return false;
        float s = seconds(3, 60);
        std::string last, err;
        bool ok = PlayUntil([&] {
            auto v = ReadField(engine_, a[1], err);
            if (v) last = *v;
            return v && Matches(*v, a[2]);
        }, s);
        if (!ok) return error = a[1] + " is " + (last.empty() ? err : last) + ", not " + a[2] + " after " + Value(s).ToString() + " s", false;
        return true;
    }
    if (cmd == "expect-log" || cmd == "expect-no-log") {
        if (!need(1)) return false;
        std::uint64_t seq = 0;
        // "all": the whole run's log, not only what followed the previous match.
        bool whole = cmd == "expect-no-log" && a.size() > 2 && a[2] == "all";
        bool found = FindLog(a[1], whole ? 0 : expectMark_, &seq);
        if (cmd == "expect-log") {
            // The next expectation looks after this match: lines logged in one frame can be checked in order.
            if (!found) return error = "no line containing \"" + a[1] + "\"", false;
            expectMark_ = seq;
        } else if (found) {
            return error = "a line containing \"" + a[1] + "\" was logged", false;
        }
        return true;
    }
    if (cmd == "expect-no-warnings") {
        // The whole run: no warning or error line but those containing one of the texts given.
        for (auto& e : Log::RecordSince(0)) {
            if (e.level != LogLevel::Warning && e.level != LogLevel::Error) continue;
            bool allowed = false;
            for (std::size_t i = 1; i < a.size() && !allowed; ++i) allowed = e.text.find(a[i]) != std::string::npos;
            if (!allowed) return error = "logged: " + e.text, false;
        }
        return true;
    }
    if (cmd == "mark") {
        if (!need(1)) return false;
        marks_[a[1]] = engine_.clock().time();
        return true;
    }
    if (cmd == "expect-elapsed") {
        float least = 0;
        if (!need(2) || !ParseFloat(a[2], least)) return error.empty() ? (error = "expect-elapsed needs seconds", false) : false;
        auto mark = marks_.find(a[1]);
        if (mark == marks_.end()) return error = "no mark named '" + a[1] + "'", false;
        float elapsed = engine_.clock().time() - mark->second;
        // One frame of slack: waits end on frame boundaries.
        if (elapsed + kFrame * 0.5f < least)
            return error = Value(elapsed).ToString() + " s of game time since '" + a[1] + "', less than " + a[2], false;
        return true;
    }
    if (cmd == "expect-scene") {
        if (!need(1)) return false;
        std::string active = engine_.scenes().activeSceneName();
        if (active != a[1]) return error = "the active scene is " + active, false;
        return true;
    }
    if (cmd == "expect") {
        if (!need(2)) return false;
        auto v = ReadField(engine_, a[1], error);
        if (!v) return false;
        if (!Matches(*v, a[2])) return error = a[1] + " is " + *v, false;
        return true;
    }
    if (cmd == "expect-setting") {
        if (!need(2)) return false;
        std::string path = DataFolder::Join(settingsFile_);
        auto text = Files::ReadText(path);
        if (!text.text) return error = path + ": " + text.error, false;
        Value v;
        std::string err;
        if (!ParseJson(*text.text, v, err)) return error = path + ": " + err, false;
        const Value* got = Dig(v, a[1]);
        if (!got) return error = "no key " + a[1] + " in " + path, false;
        if (!Matches(got->ToString(), a[2])) return error = a[1] + " is " + got->ToString(), false;
        return true;
    }
    if (cmd == "expect-pref") {
        if (!need(2)) return false;
        auto& prefs = PrefStore::Shared();
        if (!prefs.HasKey(a[1])) return error = "no preference " + a[1], false;
        std::string have = prefs.GetString(a[1], "");
        if (have.empty()) {
            float f = prefs.GetFloat(a[1], NAN);
            have = std::isnan(f) ? std::to_string(prefs.GetInt(a[1], 0)) : Value(f).ToString();
        }
        if (!Matches(have, a[2])) return error = a[1] + " is " + have, false;
        return true;
    }
    if (cmd == "set") {
        if (!need(2)) return false;
        auto colon = a[1].rfind(':');
        if (colon == std::string::npos) return error = "set needs NAME:Component.field", false;
        std::string rest = a[1].substr(colon + 1);
        auto dot = rest.find('.');
        if (dot == std::string::npos) return error = "set needs NAME:Component.field", false;
        GameObject* go = FindObject(engine_, a[1].substr(0, colon), error);
        if (!go) return false;
        const TypeInfo* t = TypeRegistry::Get().Find(rest.substr(0, dot));
        Component* target = nullptr;
        if (t)
            for (auto& c : go->components())
                if (auto* ct = TypeRegistry::Get().TypeOf(c.get()); c->alive() && ct && ct->IsA(*t)) { target = c.get(); break; }
        if (!target) return error = "'" + go->name() + "' has no " + rest.substr(0, dot), false;
        Value v;
        float f = 0;
        if (a[2] == "true" || a[2] == "false") v = Value(a[2] == "true");
        else if (ParseFloat(a[2], f)) v = std::floor(f) == f ? Value(static_cast<int>(f)) : Value(f);
        else v = Value(a[2]);
        return SetField(*target, rest.substr(dot + 1), v, error);
    }
    if (cmd == "wait-scene") {
        if (!need(1)) return false;
        float s = seconds(2, 60);
        if (!PlayUntil([&] { return engine_.scenes().activeSceneName() == a[1]; }, s))
            return error = "the active scene is still " + engine_.scenes().activeSceneName() + " after " + Value(s).ToString() + " s", false;
        return true;
    }
    if (cmd == "load-scene") {
        if (!need(1)) return false;
        engine_.scenes().LoadScene(a[1]);
        StepFrames(1);
        if (engine_.scenes().activeSceneName() != a[1]) return error = "scene " + a[1] + " did not load", false;
        return true;
    }
    if (cmd == "write-data") {
        if (!need(2)) return false;
        // A plain file name in the data folder: scripts prepare saved files, never paths elsewhere.
        if (a[1].empty() || a[1].find('/') != std::string::npos || a[1].find("..") != std::string::npos)
            return error = "write-data takes a file name in the data folder", false;
        if (!Files::WriteTextAtomic(DataFolder::Join(a[1]), a[2])) return error = "could not write " + a[1], false;
        return true;
    }
    if (cmd == "screenshot") {
        if (!need(1)) return false;
        if (!hooks_.screenshot) return error = "screenshots need drawing (run without --no-render)", false;
        return hooks_.screenshot(a[1], error);
    }
    if (cmd == "click" || cmd == "rclick") {
        if (a.size() >= 2) {
            GameObject* go = FindObject(engine_, a[1], error);
            if (!go) return false;
            if (!go->activeInHierarchy()) return error = "'" + a[1] + "' is inactive", false;
            if (!hooks_.locateObject || !hooks_.clickAtPixel) return error = "clicks need the input and camera modules", false;
            float x = 0, y = 0;
            if (!hooks_.locateObject(*go, x, y, error)) return false;
            // Where a player's pointer would go (pixels from the lower left), to replay by hand.
            Log::Debug(Channel::Script, "{0} {1} at ({2}, {3}), {4} s", cmd, a[1], x, y, engine_.clock().time());
            StepFrames(hooks_.clickAtPixel(x, y, cmd == "click" ? 0 : 1));
            return true;
        }
    }
    if (cmd == "monkey") return Monkey(a, error);
    if (hooks_.inputCommand) {
        int frames = 0;
        if (hooks_.inputCommand(line.text, frames, error)) {
            StepFrames(frames);
            return true;
        }
        if (!error.empty()) return false;
    }
    return error = "unknown command '" + cmd + "'", false;
}

bool PlayScriptRunner::Monkey(const std::vector<std::string>& a, std::string& error) {
    int count = 0;
    unsigned seed = 0;
    if (a.size() < 3 || std::from_chars(a[1].data(), a[1].data() + a[1].size(), count).ec != std::errc{} || count < 0 ||
        std::from_chars(a[2].data(), a[2].data() + a[2].size(), seed).ec != std::errc{})
        return error = "monkey needs COUNT SEED [KEY ...]", false;
    if (!hooks_.inputCommand) return error = "monkey needs the input module", false;
    std::vector<std::string> keys(a.begin() + 3, a.end());
    // Our own scaling of the generator's words: the same seed plays the same game everywhere.
    std::mt19937 rng(seed);
    auto unit = [&] { return static_cast<double>(rng()) / 4294967296.0; };
    auto at = [&] { return Value(static_cast<float>(std::round(unit() * 1000) / 1000)).ToString(); };
    for (int i = 0; i < count; ++i) {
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
        StepFrames(1 + static_cast<int>(unit() * 60));  // up to a second before the next
    }
    return true;
}

int PlayScriptRunner::Run() {
    Log::Info("Play script {0}: {1} commands", name_, lines_.size());
    for (auto& line : lines_) {
        std::string error = line.loadError;
        if (error.empty() && Execute(line, error)) continue;
        Log::Error("FAIL {0}:{1}: {2}: {3}", line.file, line.number, line.text, error);
        return 1;
    }
    Log::Info("PASS {0} ({1} s of game time)", name_, Value(engine_.clock().time()).ToString());
    return 0;
}

}  // namespace engine
