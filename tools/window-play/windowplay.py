#!/usr/bin/env python3
"""Plays a play script in a real window with the real pointer, timed by the game's own log.

The script is first played headless with the script channel on: that log says where each click,
drag and key of the script went (pixels at 1280x720) and when, and when each of the game's own
lines was logged. Then the game is started in a window on a virtual display, from the boot, with
the same settings file; each input is played with xdotool once the window's log has shown the
game line the input followed headless, plus the time between the two. So a window that runs a
little slower or faster than the headless frames never drifts by more than one step.

The game's own lines of both runs (scene loads, puzzles, triggers, saves: not timings, frames
or the platform) must be the same lines in the same order; the first difference fails the run,
named. Usage: windowplay.py SCRIPT --display :91 --out DIR [--zeri build/release/app/zeri]
"""

from __future__ import annotations

import argparse
import datetime
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import time
from dataclasses import dataclass, field

WIDTH, HEIGHT = 1280, 720
# A click's or a key's own frames, and a little more: what is logged within them is its answer.
ANSWER_SECONDS = 0.1
# How long a window input may go unanswered before it is played again, and how often.
RETRY_SECONDS, RETRIES = 1.5, 12
# How much earlier than expected a window's moment to time by may come and still be the one.
SYNC_SLACK = 2.0

# Lines that differ between a headless and a window run by nature: the platform, the runner,
# timings and counts of frames, load progress, paths of the data folder.
_NOT_THE_GAMES = [
    re.compile(p)
    for p in (
        r"^Play script ",
        r"^PASS ",
        r"^FAIL ",
        r"^Scene load progress: 0",  # the load's steps; its end ("...: 1") is the scene appearing
        r"^progress: ",
        r"^Input recorded",
        r"\bms\b",
        r"\bfps\b",
        r"\bframes?\b",
        r"[Tt]ook \d",
        r"\bin [\d.]+ ?s\b",
        r"^GL |^OpenGL|^Renderer|^Display|^Window|^Video|^Audio device|^SDL|^Screen",
        r"^Headless",
        r"^Zeri \d|^Zeri version",
        r"^Data folder|^Content from|^Log file",
        r"^Resolution|^Window mode|^Applying resolution|^Set resolution",
        r"^Texture|^Atlas|^Preload",
        r"Loaded .* (textures|sprites|pictures)",
        r"^Mixer|^Opened audio",
    )
]
_STAMP = re.compile(r"^(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}) (.*)$")
# A debug channel's line; "[warn] " and "[error] " are the game's own.
_DEBUG = re.compile(r"^\[(?!warn\]|error\])([a-z]+)\] (.*)$")
_TIME = re.compile(r"^time ([-\d.e+]+) s$")
_NAMED = re.compile(r"^(click|rclick) (\S+) at \(([-\d.e+]+), ([-\d.e+]+)\), ([-\d.e+]+) s$")
_INPUT = re.compile(r"^(.*), ([-\d.e+]+) s$")
_INPUT_COMMANDS = {"click", "rclick", "click-at", "rclick-at", "drag", "key", "key-down", "key-up", "wheel", "pointer",
                   "pinch", "focus-lost", "mouse-down", "mouse-up", "touch-down", "touch-move", "touch-up"}
# Moments the game tells the script channel of, to time input by (never compared: in a slow
# window they may fall before or after a line of the game's that they follow headless): the
# player's hands given back, and a thing on a path (a carousel's piece) starting a pass.
_SYNC = re.compile(r"^(player interaction allowed|(\S+) starts along its path), ([-\d.e+]+) s$")


def sync_key(body: str) -> tuple[str, float] | None:
    """The sync moment a script-channel line tells of ("gate", or "path:NAME") and its time."""
    m = _SYNC.match(body)
    if not m:
        return None
    return (f"path:{m.group(2)}" if m.group(2) else "gate"), float(m.group(3))


def game_line(line: str) -> str | None:
    """The line as both runs must log it, or None for a line of the platform, the runner or timing."""
    if _DEBUG.match(line):
        return None
    text = line.strip()
    if not text:
        return None
    if not text.startswith("["):
        for p in _NOT_THE_GAMES:
            if p.search(text):
                return None
    # Data folder paths differ between the runs: only the file name is the game's.
    text = re.sub(r"(/[^\s'\"]*)+/([^/\s'\"]+)", r"\2", text)
    return text


@dataclass
class Action:
    """One input of the script: the xdotool moves it takes, when, and the game line it followed."""

    kind: str                   # click, rclick, click-at, drag, key, ...
    words: list[str]
    time: float                 # seconds since the start, headless
    anchor: int                 # index of the game line it followed (-1: none)
    pixel: tuple[float, float] | None = None  # named clicks: pixels from the lower left
    text: str = ""
    answer: int = 0             # game lines the input made at once, headless (a click's "object click")
    sync: tuple[str, int] | None = None  # the sync moment (key, its k-th) it is timed by, if any


@dataclass
class Timeline:
    lines: list[str] = field(default_factory=list)    # the game's own lines, in order
    times: list[float] = field(default_factory=list)  # when each was logged
    actions: list[Action] = field(default_factory=list)
    answered: list[bool] = field(default_factory=list)  # each line: an input's answer, or the game's own doing
    syncs: dict[str, list[float]] = field(default_factory=dict)  # each sync moment's times


def timeline(log: str) -> Timeline:
    """Reads a headless run's standard error logged with `--log-channels script`."""
    tl = Timeline()
    pending = 0  # game lines not yet followed by their frame's time line
    for raw in log.splitlines():
        m = _DEBUG.match(raw)
        if m and m.group(1) == "script":
            body = m.group(2)
            if t := _TIME.match(body):
                when = float(t.group(1))
                for i in range(len(tl.times) - pending, len(tl.times)):
                    tl.times[i] = when
                pending = 0
                continue
            if sync := sync_key(body):
                tl.syncs.setdefault(sync[0], []).append(sync[1])
                continue
            anchor = len(tl.lines) - 1
            if n := _NAMED.match(body):
                tl.actions.append(Action(n.group(1), [n.group(1), n.group(2)], float(n.group(5)), anchor,
                                         (float(n.group(3)), float(n.group(4))), body))
            elif i := _INPUT.match(body):
                words = i.group(1).split()
                if words and words[0] in _INPUT_COMMANDS:
                    tl.actions.append(Action(words[0], words, float(i.group(2)), anchor, None, body))
            continue
        text = game_line(raw)
        if text is None:
            continue
        tl.lines.append(text)
        # Logged before the script's first frame or in the frame still running: timed by the next time line.
        tl.times.append(tl.times[-1] if tl.times else 0.0)
        pending += 1
    # An input's answer: the lines it logged within the few frames a click or a key takes.
    for n, a in enumerate(tl.actions):
        last = tl.actions[n + 1].anchor if n + 1 < len(tl.actions) else len(tl.lines) - 1
        a.answer = sum(1 for j in range(a.anchor + 1, last + 1) if tl.times[j] <= a.time + ANSWER_SECONDS)
    tl.answered = [False] * len(tl.lines)
    for a in tl.actions:
        for j in range(a.anchor + 1, a.anchor + 1 + a.answer):
            tl.answered[j] = True
    # A click on a thing on a path is timed by its pass; any other input by the hands' return
    # when that came after everything else it could be timed by.
    prev_time = None
    loads = [t for line, t in zip(tl.lines, tl.times) if line.startswith("Starting to load scene")]
    for a in tl.actions:
        scene = max([t for t in loads if t <= a.time], default=0.0)

        def last(key: str) -> tuple[str, int] | None:
            times = [t for t in tl.syncs.get(key, []) if t <= a.time]
            # Only this scene's: another level may have had a thing of that name on a path.
            return (key, len(times) - 1) if times and times[-1] >= scene else None
        own = last(f"path:{a.words[1].rsplit('/', 1)[-1]}") if a.pixel is not None else None
        gate = last("gate")
        since = max(tl.times[a.anchor] if a.anchor >= 0 else 0.0, prev_time if prev_time is not None else 0.0)
        if own:
            a.sync = own
        elif gate and tl.syncs["gate"][gate[1]] > since:
            a.sync = gate
        prev_time = a.time
    return tl


def first_difference(want: list[str], have: list[str]) -> str | None:
    """None when `have` starts with every line of `want`; otherwise the first difference, named."""
    for i, w in enumerate(want):
        if i >= len(have):
            return f"line {i + 1} of the game's lines, \"{w}\", was never logged in the window"
        if have[i] != w:
            return f"line {i + 1} of the game's lines: headless \"{w}\", window \"{have[i]}\""
    return None


def to_window(x: float, y: float) -> tuple[int, int]:
    """A pixel from the lower left (the script's) as the X server's, from the upper left."""
    return round(x), round(HEIGHT - y)


def viewport(x: str, y: str) -> tuple[int, int]:
    return to_window(float(x) * WIDTH, float(y) * HEIGHT)


_KEYS = {"space": "space", "escape": "Escape", "tab": "Tab", "return": "Return", "enter": "Return"}


def xdotool_words(a: Action) -> list[str]:
    """The xdotool command line of one input (a press held about two frames, as a hand would)."""
    hold = ["sleep", "0.035"]
    if a.kind in ("click", "rclick") and a.pixel is not None:
        x, y = to_window(*a.pixel)
        b = "1" if a.kind == "click" else "3"
        return ["mousemove", str(x), str(y), "mousedown", b, *hold, "mouseup", b]
    w = a.words
    if a.kind in ("click-at", "rclick-at"):
        x, y = viewport(w[1], w[2])
        b = "1" if a.kind == "click-at" else "3"
        held = ["sleep", w[3]] if len(w) > 3 else hold
        return ["mousemove", str(x), str(y), "mousedown", b, *held, "mouseup", b]
    if a.kind == "rclick" and len(w) == 1:
        return ["mousedown", "3", *hold, "mouseup", "3"]
    if a.kind == "pointer":
        x, y = viewport(w[1], w[2])
        return ["mousemove", str(x), str(y)]
    if a.kind == "drag":
        (x1, y1), (x2, y2), s = viewport(w[1], w[2]), viewport(w[3], w[4]), float(w[5])
        steps = max(1, round(s * 20))  # xdotool's own time per move would draw a finer drag out
        out = ["mousemove", str(x1), str(y1), "mousedown", "1"]
        for k in range(1, steps + 1):
            out += ["sleep", f"{s / steps:.4f}", "mousemove", str(round(x1 + (x2 - x1) * k / steps)),
                    str(round(y1 + (y2 - y1) * k / steps))]
        return out + ["sleep", "0.017", "mouseup", "1"]
    if a.kind in ("key", "key-down", "key-up"):
        name = _KEYS.get(w[1].lower(), w[1])
        if a.kind == "key":
            return ["keydown", name, *hold, "keyup", name]
        return ["keydown" if a.kind == "key-down" else "keyup", name]
    if a.kind == "wheel":
        dy = float(w[2])
        return ["click", "4" if dy > 0 else "5"] if dy else []
    raise ValueError(f"no way to play \"{a.text}\" with a pointer and a keyboard")


def settings_json(solved: str) -> str:
    return json.dumps({"lastSolvedLevelName": solved, "musicEnabled": True, "sfxEnabled": True,
                       "musicVolumeLevel": 0.5, "sfxVolumeLevel": 0.5,
                       "resolution": {"width": WIDTH, "height": HEIGHT, "refreshRate": 60, "fullScreenMode": 3}})


def script_header(path: str) -> dict[str, str]:
    """The script's "# window-play: KEY VALUE" lines (solved LevelN: the player's progress at the start)."""
    out = {}
    with open(path) as f:
        for line in f:
            if m := re.match(r"^# window-play: (\S+) (.*)$", line.strip()):
                out[m.group(1)] = m.group(2).strip()
    return out


class WindowLog:
    """The window's zeri.log, read as it grows: its game lines, when each was written and at what
    time of the game's clock, and the game's clock as its last time line gave it."""

    def __init__(self, path: str):
        self.path, self.offset, self.rest = path, 0, ""
        self.lines: list[str] = []
        self.stamps: list[float] = []   # wall-clock seconds
        self.times: list[float] = []    # the game's clock; None until the frame's time line
        self.clock: tuple[float, float] | None = None  # (game time, wall time) of the last time line
        self.syncs: dict[str, list[float]] = {}
        self.errors: list[str] = []

    def poll(self) -> None:
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except FileNotFoundError:
            return
        self.offset += len(data)
        text = self.rest + data.decode("utf-8", "replace")
        *done, self.rest = text.split("\n")
        for raw in done:
            m = _STAMP.match(raw)
            if not m:
                continue
            body = m.group(2)
            if body.startswith("==== "):
                continue
            wall = datetime.datetime.strptime(m.group(1), "%Y-%m-%d %H:%M:%S.%f").timestamp()
            if (d := _DEBUG.match(body)) and d.group(1) == "script" and (t := _TIME.match(d.group(2))):
                game = float(t.group(1))
                self.times = [game if x is None else x for x in self.times]
                self.clock = (game, wall)
                continue
            if d and d.group(1) == "script" and (sync := sync_key(d.group(2))):
                self.syncs.setdefault(sync[0], []).append(sync[1])
                continue
            if body.startswith("[error]"):
                self.errors.append(body)
            g = game_line(body)
            if g is None:
                continue
            self.lines.append(g)
            self.stamps.append(wall)
            self.times.append(None)

    def now(self) -> float | None:
        """The game's time now, as far as the last time line tells (a tenth of a second old at most)."""
        return None if self.clock is None else self.clock[0] + (time.time() - self.clock[1])


class Run:
    def __init__(self, args: argparse.Namespace):
        self.args = args
        self.out = args.out
        self.procs: list[subprocess.Popen] = []
        self.shots = 0
        self.grabs: list[subprocess.Popen] = []

    def fail(self, why: str) -> None:
        if hasattr(self, "env"):
            subprocess.call(["import", "-window", "root", os.path.join(self.out, "failed.png")], env=self.env,
                            stderr=subprocess.DEVNULL)
        print(f"{self.args.name}: {why} (see {self.out}/)", flush=True)
        raise SystemExit(1)

    def headless(self, solved: str | None) -> Timeline:
        data = os.path.join(self.out, "headless-data")
        os.makedirs(data)
        if solved:
            with open(os.path.join(data, "zeri-settings.json"), "w") as f:
                f.write(settings_json(solved))
        env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        with open(os.path.join(self.out, "headless.log"), "w") as log:
            rc = subprocess.call([self.args.zeri, "--headless", "--no-render", "--data-dir", data, "--script",
                                  os.path.abspath(self.args.script), "--log-channels", "script"],
                                 stdout=log, stderr=subprocess.STDOUT, env=env)
        if rc != 0:
            self.fail(f"the headless play failed (status {rc}): see headless.log")
        with open(os.path.join(self.out, "headless.log")) as f:
            tl = timeline(f.read())
        if not tl.actions:
            self.fail("the headless play played no input")
        return tl

    def start_window(self, solved: str | None) -> tuple[subprocess.Popen, WindowLog]:
        data = os.path.join(self.out, "window-data")
        os.makedirs(data)
        if solved:
            with open(os.path.join(data, "zeri-settings.json"), "w") as f:
                f.write(settings_json(solved))
        self.env = dict(os.environ, DISPLAY=self.args.display, SDL_AUDIODRIVER="dummy")
        self.env.pop("SDL_VIDEODRIVER", None)
        xvfb = subprocess.Popen(["Xvfb", self.args.display, "-screen", "0", f"{WIDTH}x{HEIGHT}x24", "-nolisten", "tcp"],
                                stdout=open(os.path.join(self.out, "xvfb.log"), "w"), stderr=subprocess.STDOUT)
        self.procs.append(xvfb)
        for _ in range(50):
            if subprocess.call(["xdotool", "getmouselocation"], env=self.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL) == 0:
                break
            if xvfb.poll() is not None:
                self.fail(f"no virtual display {self.args.display} (another may hold it): see xvfb.log")
            time.sleep(0.1)
        game = subprocess.Popen([self.args.zeri, "--data-dir", data, "--log-channels", "script"],
                                stdout=open(os.path.join(self.out, "window.stderr"), "w"), stderr=subprocess.STDOUT,
                                env=self.env)
        self.procs.append(game)
        return game, WindowLog(os.path.join(data, "zeri.log"))

    def shot(self, what: str) -> None:
        self.shots += 1
        name = f"{self.shots:02d}_{re.sub(r'[^A-Za-z0-9]+', '_', what).strip('_')[:40]}.png"
        # In the background: a grab takes a second or two on a busy machine, and the input it
        # comes before must not wait for it.
        self.grabs.append(subprocess.Popen(["import", "-window", "root", os.path.join(self.out, name)], env=self.env,
                                           stderr=subprocess.DEVNULL))

    def wait_lines(self, game: subprocess.Popen, log: WindowLog, want: Timeline, count: int, seconds: float) -> None:
        """Plays on until the window has logged `count` game lines, each the headless one."""
        deadline = time.time() + seconds
        while True:
            log.poll()
            if diff := first_difference(want.lines[: min(count, len(log.lines))], log.lines):
                self.fail(diff)
            if len(log.lines) >= count:
                return
            if game.poll() is not None:
                self.fail(f"the game ended (status {game.returncode}) after {len(log.lines)} of its lines")
            if time.time() > deadline:
                nxt = want.lines[len(log.lines)] if len(log.lines) < len(want.lines) else ""
                self.fail(f"waited {seconds:.0f} s for line {len(log.lines) + 1}, \"{nxt}\"")
            time.sleep(0.01)

    def unanswered(self, game: subprocess.Popen, log: WindowLog, a: Action) -> bool:
        """True when the window logged nothing in RETRY_SECONDS after an input that the headless run answered."""
        if a.answer == 0:
            return False
        deadline = time.time() + RETRY_SECONDS
        while time.time() < deadline:
            log.poll()
            if len(log.lines) > a.anchor + 1:
                return False
            if game.poll() is not None:
                self.fail(f"the game ended (status {game.returncode})")
            time.sleep(0.01)
        return True

    def play_at(self, game: subprocess.Popen, log: WindowLog, a: Action, tl: Timeline,
                prev: tuple[Action, float, float] | None) -> None:
        """Waits until the window's clock is as far past the input's reference as the headless one was.

        The reference is the game line the input followed, unless that line was the answer to
        the input before it (a click's "object click", logged a frame or more later in a window
        than headless): then it is that input, played at a known time, so that a run of inputs
        never drifts by their answers' delays (a moving carousel's piece is clicked in its place).
        """
        while a.anchor >= 0 and log.times[a.anchor] is None or log.clock is None:
            if game.poll() is not None:
                self.fail(f"the game ended (status {game.returncode})")
            time.sleep(0.01)
            log.poll()
        if prev and (a.anchor < 0 or tl.answered[a.anchor] or tl.times[a.anchor] <= prev[1]):
            offset = prev[2] - prev[1]
        elif a.anchor >= 0:
            offset = log.times[a.anchor] - tl.times[a.anchor]
        else:
            offset = 0.0
        if a.sync:
            # The window's own moment of that kind nearest where the headless one falls by the
            # offset so far (never the k-th: a slow window's passes come fewer).
            key, k = a.sync
            due = tl.syncs[key][k] + offset - SYNC_SLACK
            deadline = time.time() + 60
            while not (found := [t for t in log.syncs.get(key, []) if t >= due]):
                if game.poll() is not None:
                    self.fail(f"the game ended (status {game.returncode})")
                if time.time() > deadline:
                    self.fail(f"\"{a.text}\" waited a minute for a {key} like the headless run's at {tl.syncs[key][k]:.3f} s")
                time.sleep(0.01)
                log.poll()
            offset = found[0] - tl.syncs[key][k]
        target = a.time + offset
        while (now := log.now()) < target:
            time.sleep(min(0.02, target - now))
            log.poll()
        self.lag = max(self.lag, log.now() - target)

    def play(self) -> None:
        header = script_header(self.args.script)
        solved = header.get("solved")
        tl = self.headless(solved)
        with open(os.path.join(self.out, "timeline.txt"), "w") as f:
            for a in tl.actions:
                anchor = f"\"{tl.lines[a.anchor]}\" at {tl.times[a.anchor]:.3f} s" if a.anchor >= 0 else "the start"
                if a.sync:
                    anchor += f", timed by {a.sync[0]} #{a.sync[1] + 1} at {tl.syncs[a.sync[0]][a.sync[1]]:.3f} s"
                f.write(f"{a.time:.3f} s: {a.text}, {a.time - (tl.times[a.anchor] if a.anchor >= 0 else 0):.3f} s after {anchor}\n")
        game, log = self.start_window(solved)
        started = time.time()
        last_shot = -1e9
        self.lag = 0.0
        self.repeats: list[str] = []
        inputs = open(os.path.join(self.out, "inputs.txt"), "w")  # when each input went, by the window's clock
        # The last input, and when it ended headless and in the window (a drag lasts a while).
        prev: tuple[Action, float, float] | None = None
        for n, a in enumerate(tl.actions):
            words = xdotool_words(a)
            # Generous: a window may load a scene slower than the headless run.
            self.wait_lines(game, log, tl, a.anchor + 1, 60 + (a.time - (tl.times[a.anchor - 1] if a.anchor > 0 else 0)))
            # The game must have seen the last input end in a frame of its own before this one
            # starts (headless there is a frame between): a drag's release and the next press in
            # one slow frame would cut the drag short.
            while prev and (log.clock is None or log.clock[1] <= ended):
                time.sleep(0.01)
                log.poll()
            self.play_at(game, log, a, tl, prev)
            if a.time - last_shot >= self.args.shot_every:
                self.shot(f"{a.time:.0f}s_before_{' '.join(a.words)}")
                last_shot = a.time
            for attempt in range(RETRIES + 1):
                at = log.now()
                if words and subprocess.call(["xdotool", *words], env=self.env) != 0:
                    self.fail(f"xdotool could not play \"{a.text}\"")
                again = f", again ({attempt})" if attempt else ""
                inputs.write(f"{at:.3f} s (headless {a.time:.3f} s), played by {log.now():.3f} s: {a.text}{again}\n")
                inputs.flush()
                if not self.unanswered(game, log, a):
                    break
                # Nothing at all came of it: the game did not take the input yet (a camera move
                # or an animation that holds the pointer ends later in a slow window), as a
                # player's click can go unheeded; a player clicks again, and so does this.
                self.repeats.append(f"{a.text} (by {log.now() - at:.1f} s)")
            else:
                self.fail(f"\"{a.text}\" was played {RETRIES + 1} times and never answered")
            if a.kind == "drag":
                prev = (a, a.time + float(a.words[5]) + 2 / 60, log.now())
            else:
                prev = (a, a.time, at)
            ended = time.time()
        # The game's lines after the last input, up to the headless run's last.
        tail = (tl.times[-1] - tl.actions[-1].time) if tl.lines else 0
        self.wait_lines(game, log, tl, len(tl.lines), 60 + max(0.0, tail))
        # The end's picture once the scene the play ends in has appeared, not its loading screen.
        deadline = time.time() + 15
        while time.time() < deadline and "Scene load progress: 1" not in log.lines[len(tl.lines):]:
            if tl.lines[-1] == "Scene load progress: 1":
                break
            time.sleep(0.1)
            log.poll()
        time.sleep(1.5)
        self.shot("end")
        log.poll()
        if diff := first_difference(tl.lines, log.lines):
            self.fail(diff)
        if log.errors:
            self.fail(f"the window logged an error: {log.errors[0]}")
        print(f"{self.args.name}: played in the window in {time.time() - started:.0f} s, {len(tl.actions)} inputs (the latest {self.lag * 1000:.0f} ms late by the game's clock); "
              f"its {len(tl.lines)} game lines match the headless run's, the last \"{tl.lines[-1]}\" ({self.out}/)",
              flush=True)
        if self.repeats:
            print(f"{self.args.name}: played again, unanswered at first: " + "; ".join(self.repeats), flush=True)

    def stop(self) -> None:
        for g in self.grabs:
            try:
                g.wait(20)
            except subprocess.TimeoutExpired:
                g.kill()
        for p in reversed(self.procs):
            if p.poll() is None:
                p.send_signal(signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()


def main() -> int:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("script")
    ap.add_argument("--display", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--zeri", default="build/release/app/zeri")
    ap.add_argument("--shot-every", type=float, default=30.0, help="seconds of play between screenshots")
    args = ap.parse_args()
    args.name = os.path.splitext(os.path.basename(args.script))[0]
    shutil.rmtree(args.out, ignore_errors=True)
    os.makedirs(args.out)
    run = Run(args)
    # Stopped from outside (a make interrupted): the game and its display go too.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    try:
        run.play()
    finally:
        run.stop()
    return 0


if __name__ == "__main__":
    sys.exit(main())
