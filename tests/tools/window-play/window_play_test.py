#!/usr/bin/env python3
"""The window player's reading of logs: the headless timeline, the game's own lines, the inputs."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "..", "..", "tools", "window-play"))
import windowplay as wp  # noqa: E402

# A headless run's standard error with the script channel on, cut down: lines of one frame are
# followed by that frame's time line; the inputs carry the time they were played at.
HEADLESS = """\
zeri 0.1.0 starting at scene Boot
Saving game settings to /tmp/run/data/zeri-settings.json
Play script /x/level1.play: 12 commands
[script] time 0.016666668 s
Starting to load scene Level1
progress: 0
Scene load progress: 0.9
[script] time 3.0166667 s
Scene load progress: 1
[script] time 4.05 s
[camera] pan to (1, 2)
[script] click-at 0.85 0.8, 9.55 s
SceneSelectionManager, object click with name: IntroSketch
[script] time 9.583333 s
[script] click CatWorld/Piece2 at (1000, 66.66667), 31.583023 s
SceneSelectionManager, object click with name: Piece2
Piece2, Object clicked, name: Piece2
[script] time 31.616667 s
[script] drag 0.3 0.5 0.8 0.5 0.5, 33 s
[script] key space, 34 s
[warn] No sound named 'Bell' in bank Level1
[script] time 34.05 s
PASS /x/level1.play (40 s of game time)
"""


class TimelineTest(unittest.TestCase):
    def setUp(self):
        self.tl = wp.timeline(HEADLESS)

    def test_game_lines_are_timed_by_the_frame_that_logged_them(self):
        self.assertEqual(
            list(zip(self.tl.lines, self.tl.times)),
            [("zeri 0.1.0 starting at scene Boot", 0.016666668),
             ("Saving game settings to zeri-settings.json", 0.016666668),
             ("Starting to load scene Level1", 3.0166667),
             ("Scene load progress: 1", 4.05),
             ("SceneSelectionManager, object click with name: IntroSketch", 9.583333),
             ("SceneSelectionManager, object click with name: Piece2", 31.616667),
             ("Piece2, Object clicked, name: Piece2", 31.616667),
             ("[warn] No sound named 'Bell' in bank Level1", 34.05)])

    def test_each_input_follows_the_last_game_line_before_it(self):
        got = [(a.kind, a.time, a.anchor) for a in self.tl.actions]
        self.assertEqual(got, [("click-at", 9.55, 3), ("click", 31.583023, 4), ("drag", 33.0, 6), ("key", 34.0, 6)])
        self.assertEqual(self.tl.actions[1].pixel, (1000.0, 66.66667))
        self.assertEqual(self.tl.actions[2].words, ["drag", "0.3", "0.5", "0.8", "0.5", "0.5"])

    def test_an_inputs_answer_is_what_it_logged_at_once(self):
        # The drag logged nothing; the key's frame logged the warning (what a window run that
        # hears nothing back plays again).
        self.assertEqual([a.answer for a in self.tl.actions], [1, 2, 0, 1])
        self.assertEqual(self.tl.answered, [False] * 4 + [True] * 4)


class SyncTest(unittest.TestCase):
    def test_inputs_are_timed_by_the_hands_return_or_their_things_pass(self):
        tl = wp.timeline("""\
Starting to load scene Level4
[script] Mug starts along its path, 1 s
[script] time 1 s
SceneSelectionManager, object click with name: Door
[script] time 2 s
[script] player interaction held, 6 s
[script] player interaction allowed, 7 s
[script] drag 0.9 0.92 0.6 0.92 0.5, 7.5 s
[script] click CatWorld/Pin at (10, 10), 8.1 s
SceneSelectionManager, object click with name: Pin
[script] time 8.133 s
[script] Mug starts along its path, 11 s
[script] click CatWorld/Carousel/Mug at (600, 500), 13.5 s
Starting to load scene Level8
[script] time 20 s
[script] click CrowWorld/Mug at (600, 500), 25 s
""")
        # The sync lines are no game lines: in a slow window they may change places with them.
        self.assertEqual(tl.lines, ["Starting to load scene Level4", "SceneSelectionManager, object click with name: Door",
                                    "SceneSelectionManager, object click with name: Pin", "Starting to load scene Level8"])
        self.assertEqual(tl.syncs, {"path:Mug": [1.0, 11.0], "gate": [7.0]})
        # The drag by the hands' return; the click after it by the drag; the piece by its second
        # pass; a thing of the same name in the next level by nothing of the level before.
        self.assertEqual([a.sync for a in tl.actions], [("gate", 0), None, ("path:Mug", 1), None])


class GameLineTest(unittest.TestCase):
    def test_the_games_lines_are_kept_the_platforms_and_timings_dropped(self):
        cases = [
            ("Enable Crow world", "Enable Crow world"),
            ("Scene load progress: 1", "Scene load progress: 1"),
            ("Scene load progress: 0.9", None),
            ("progress: 0.9", None),
            ("Play script a.play: 3 commands", None),
            ("PASS a.play (4 s of game time)", None),
            ("Scene Level2 loaded in 412 ms", None),
            ("[script] time 3 s", None),
            ("[camera] pan", None),
            ("", None),
            ("Saving game settings to /a/b/zeri-settings.json", "Saving game settings to zeri-settings.json"),
            # A warning or an error is the game's, whatever it says: a window-only one is a difference.
            ("[error] Texture 'x' took 3 ms", "[error] Texture 'x' took 3 ms"),
        ]
        for line, want in cases:
            with self.subTest(line=line):
                self.assertEqual(wp.game_line(line), want)


class FirstDifferenceTest(unittest.TestCase):
    def test_differences_are_named_by_line(self):
        want = ["a", "b", "c"]
        cases = [
            (["a", "b", "c"], None),
            (["a", "b", "c", "d"], None),  # the window played on after the headless run's end
            (["a", "x", "c"], 'line 2 of the game\'s lines: headless "b", window "x"'),
            (["a", "b"], 'line 3 of the game\'s lines, "c", was never logged in the window'),
        ]
        for have, diff in cases:
            with self.subTest(have=have):
                self.assertEqual(wp.first_difference(want, have), diff)


class XdotoolTest(unittest.TestCase):
    def test_inputs_become_pointer_and_key_moves_in_window_pixels(self):
        def act(text, pixel=None):
            words = text.split()
            return wp.Action(words[0], words, 0, -1, pixel, text)

        click = wp.xdotool_words(act("click CatWorld/Crow", (240, 444)))
        self.assertEqual(click[:5], ["mousemove", "240", "276", "mousedown", "1"])
        self.assertEqual(click[-2:], ["mouseup", "1"])
        self.assertEqual(wp.xdotool_words(act("rclick-at 0.5 0.25"))[:5], ["mousemove", "640", "540", "mousedown", "3"])
        drag = wp.xdotool_words(act("drag 0.3 0.5 0.8 0.5 0.5"))
        self.assertEqual(drag[:5], ["mousemove", "384", "360", "mousedown", "1"])
        self.assertEqual(drag.count("mousemove"), 11)  # the start and a move every 1/20 s for half a second
        self.assertEqual(drag[-7:-4], ["mousemove", "1024", "360"])
        self.assertEqual(wp.xdotool_words(act("key space"))[0:2], ["keydown", "space"])
        self.assertEqual(wp.xdotool_words(act("key Escape"))[0:2], ["keydown", "Escape"])
        with self.assertRaises(ValueError):
            wp.xdotool_words(act("focus-lost"))


class WindowLogTest(unittest.TestCase):
    def test_reads_the_growing_file_line_by_line_with_its_stamps(self):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "zeri.log")
            log = wp.WindowLog(path)
            log.poll()  # not there yet
            with open(path, "w") as f:
                f.write("2026-12-25 20:52:44.588 ==== zeri 0.1.0 ====\n"
                        "2026-12-25 20:52:49.531 Starting to load scene Level1\n"
                        "2026-12-25 20:52:49.552 progress: 0\n"
                        "2026-12-25 20:52:50.000 [error] Scene 'X' failed to lo")
            log.poll()
            self.assertEqual(log.lines, ["Starting to load scene Level1"])
            self.assertEqual(log.times, [None])  # its frame's time line is still to come
            self.assertIsNone(log.now())
            with open(path, "a") as f:
                f.write("ad\n2026-12-25 20:52:50.250 [camera] shake\n"
                        "2026-12-25 20:52:50.260 [script] time 5.25 s\n")
            log.poll()
            self.assertEqual(log.lines, ["Starting to load scene Level1", "[error] Scene 'X' failed to load"])
            self.assertAlmostEqual(log.stamps[1] - log.stamps[0], 0.469, places=3)
            self.assertEqual(log.times, [5.25, 5.25])
            self.assertEqual(log.clock[0], 5.25)
            self.assertEqual(log.errors, ["[error] Scene 'X' failed to load"])


if __name__ == "__main__":
    unittest.main()
