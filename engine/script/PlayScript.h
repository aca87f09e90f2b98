#pragma once
// The play-script runner: plays a script of player actions on the engine, headless, one fixed
// 1/60 s frame at a time, and reports whether every expectation held (format: one command a
// line, '#' starts a comment; see the README's play-script table). Beyond that table:
// expect-log and expect-no-log look at the lines after the line the previous expect-log matched.
//   set NAME:Component.field VALUE   write a reflected field (test set-up, never a player action)
//   wait-scene NAME [S]      play on until NAME is the active scene (fails after S s, default 60)
//   load-scene NAME          load a scene now (a script that must prepare files before the boot)
//   write-data FILE "TEXT"   write a file of the data folder (a saved settings file, say)
//   include FILE             play the lines of FILE (relative to this script's folder) here
//   expect-no-log "TEXT" all no line of the whole run contains TEXT
//   expect-no-warnings ["TEXT" ...]  no warning or error in the whole run but those containing a TEXT
//   monkey COUNT SEED [KEY ...]  COUNT random clicks, right clicks, drags, wheel steps and presses
//                            of the KEYs, up to a second apart; the same SEED plays the same
//   mark NAME                remember the game time now under NAME
//   expect-elapsed NAME S    at least S s of (scaled) game time have passed since mark NAME
//
// Commands are a table of named handlers, one each. The runner fills it with the commands above;
// whoever owns a runner adds more with AddCommand, one handler per command, for example
//   runner.AddCommand("expect-carried", "NAME", [](ScriptCall& call) {
//       if (!call.Need(1)) return false;
//       ...                      // call.args[1] is NAME; call.runner steps frames, finds objects
//       return call.Fail("nothing carried");   // or true when the line held
//   });
// The executable adds the game's commands through game::AddScriptCommands (game/RegisterGame.h).
// Input lines (key, click-at, drag ...) that no handler names go to Hooks::inputCommand. Commands
// that need input, drawing or object location come from the modules that provide them, through
// Hooks, so the runner itself knows nothing of windows or the game.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class PlayScriptRunner;

/// What a command's handler gets: the line's words (args[0] is the command's name), its text, the
/// runner, and the error to set when the line does not hold.
struct ScriptCall {
    PlayScriptRunner& runner;
    const std::vector<std::string>& args;
    const std::string& text;
    std::string& error;

    /// Sets the error and returns false, for `return call.Fail("...")`.
    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
    /// True when the line has at least `n` arguments after the command; otherwise the error names its usage.
    bool Need(std::size_t n);
    /// Argument `i` as a number, `fallback` when it is absent or not a finite number.
    float Number(std::size_t i, float fallback) const;
    /// Argument `i` as seconds (0 to kMaxScriptSeconds), `fallback` when absent; false with the
    /// error set when it is there but negative, not finite or longer (it would pass at once or hang).
    bool Seconds(std::size_t i, float fallback, float& out);
};

/// A command's handler: true when the line held, false with `call.error` set.
using ScriptCommand = std::function<bool(ScriptCall& call)>;

struct PlayScriptHooks {
    /// Handles an input line (key, click-at, drag, ...); returns false if the line is not an
    /// input command. On success sets `frames`, the frames the action takes to play out.
    std::function<bool(const std::string& line, int& frames, std::string& error)> inputCommand;
    /// Queues a left (button 0) or right (1) click at a screen point in pixels; returns its frames.
    std::function<int(float x, float y, int button)> clickAtPixel;
    /// The screen point over the centre of an object's collider, false with `error` if missing or off screen.
    std::function<bool(GameObject& go, float& x, float& y, std::string& error)> locateObject;
    /// Writes a PNG of the current frame.
    std::function<bool(const std::string& file, std::string& error)> screenshot;
};

class PlayScriptRunner {
public:
    PlayScriptRunner(Engine& engine, PlayScriptHooks hooks);
    // The command table's handlers hold the runner.
    PlayScriptRunner(const PlayScriptRunner&) = delete;
    PlayScriptRunner& operator=(const PlayScriptRunner&) = delete;

    /// The settings file that `expect-setting` reads (a file name in the data folder).
    void settingsFile(std::string name) { settingsFile_ = std::move(name); }
    bool LoadFile(const std::string& path, std::string& error);
    void LoadText(const std::string& text, std::string name = "script");
    /// Plays the whole script. Returns 0 when every line held, 1 otherwise (the failing line is logged).
    int Run();

    /// Adds the command `name` (replacing one of that name); `usage` lists its arguments for errors.
    void AddCommand(const std::string& name, std::string usage, ScriptCommand command);
    bool HasCommand(const std::string& name) const { return commands_.count(name) > 0; }
    /// The arguments of command `name` as AddCommand was given them ("" when unknown).
    std::string Usage(const std::string& name) const;

    Engine& engine() { return engine_; }
    const PlayScriptHooks& hooks() const { return hooks_; }
    /// Plays `n` fixed frames.
    void StepFrames(int n);
    /// Plays frames until `done` holds (checked before each), for at most `seconds`; false if it never did.
    bool PlayUntil(const std::function<bool()>& done, float seconds);
    /// Seconds of one frame of a script.
    static constexpr float kFrame = 1.f / 60.f;

    /// Finds an object as play scripts name it: a name, a '/' path, "@Type" or "@Type#N".
    static GameObject* FindObject(Engine& engine, const std::string& name, std::string& error);
    /// Reads "NAME:Component.field" (or "@Type.field", "NAME:GameObject.active") as text.
    static std::optional<std::string> ReadField(Engine& engine, const std::string& path, std::string& error);

private:
    struct Line {
        std::string file;
        int number;
        std::string text;
        std::vector<std::string> args;
        std::string loadError;  ///< set when the line could not be read; it fails when reached
    };
    struct Command {
        std::string usage;
        ScriptCommand run;
    };
    /// `chain`: the files including this one, outermost first (an include of one of them is a cycle).
    void Append(const std::string& text, const std::string& file, std::vector<std::string> chain);
    bool Execute(const Line& line, std::string& error);
    void AddBuiltInCommands();
    bool FindLog(const std::string& text, std::uint64_t after, std::uint64_t* foundSeq = nullptr) const;
    /// One fixed frame; with the script channel on, the time of a frame that logged anything
    /// follows its lines, so that a replay by hand can time its input from them.
    void StepFrame();
    /// The script channel's line for an input line about to be played, with the time.
    void NoteInput(const std::string& what) const;

    // The built-in commands, one handler each.
    bool Wait(ScriptCall& call);
    bool WaitLog(ScriptCall& call);
    bool WaitUntil(ScriptCall& call);
    bool WaitScene(ScriptCall& call);
    bool ExpectLog(ScriptCall& call);
    bool ExpectNoLog(ScriptCall& call);
    bool ExpectNoWarnings(ScriptCall& call);
    bool Mark(ScriptCall& call);
    bool ExpectElapsed(ScriptCall& call);
    bool ExpectScene(ScriptCall& call);
    bool Expect(ScriptCall& call);
    bool ExpectSetting(ScriptCall& call);
    bool ExpectPref(ScriptCall& call);
    bool Set(ScriptCall& call);
    bool LoadScene(ScriptCall& call);
    bool WriteData(ScriptCall& call);
    bool ExpectDataFile(ScriptCall& call);
    bool Screenshot(ScriptCall& call);
    bool Click(ScriptCall& call);
    bool Monkey(ScriptCall& call);
    /// An input line through Hooks::inputCommand; false ("unknown command") when it is none.
    bool Input(ScriptCall& call);

    Engine& engine_;
    PlayScriptHooks hooks_;
    std::string name_;
    std::vector<Line> lines_;
    std::string settingsFile_ = "settings.json";
    std::uint64_t expectMark_ = 0;
    std::uint64_t timedSeq_ = 0;  ///< the newest log entry a "time" line followed
    std::uint64_t waitMark_ = 0;
    std::map<std::string, float> marks_;
    std::map<std::string, Command> commands_;
};

/// Splits a script line into words; "double quotes" keep spaces. False on an unclosed quote.
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words);

}  // namespace engine
