"""Runs the package builder on small sources, with a cache of its own."""

import json
import math
import os
import plistlib
import re
import sqlite3
import subprocess
import sys
import tempfile
import unittest
from array import array
from pathlib import Path

from PIL import Image

BUILDER = Path(__file__).resolve().parents[2] / "assets" / "build.py"
SVG = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {{w}} {{h}}">%s</svg>'
RED, BLUE, CLEAR = (255, 0, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)


class BuilderTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.write("palette.txt", "ink #000000\nwhite #ffffff\nred #ff0000\nblue #0000ff\n")
        self.write("templates/box.svg",
                   "<!-- parameters: color=red -->\n" + SVG % '<rect width="{{w}}" height="{{h}}" fill="{{color}}"/>')

    def write(self, name, text):
        path = self.root / "src" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
        return path

    def run_builder(self, **environment):
        return subprocess.run([sys.executable, BUILDER, "--sources", "src", "--out", self.out], cwd=self.root, text=True,
                              env=os.environ | {"XDG_CACHE_HOME": str(self.root / "cache")} | environment,
                              capture_output=True, check=False)

    def build(self):
        done = self.run_builder()
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        return done.stdout

    def plist(self, name):
        return plistlib.loads((self.out / name).read_bytes())

    def image(self, name):
        with Image.open(self.out / name) as image:
            return image.convert("RGBA")

    def frame(self, name):
        """Finds a frame as the game does. Gives its entry, and its pixels with one more on every side."""
        index = json.loads((self.out / "resource_list.json").read_text())
        files = dict(zip(index["file_index"], index["file_name"]))
        position = index["texture_name"].index(name)
        plist, texture = files[index["texture_plist"][position]], files[index["texture_image"][position]]
        self.assertEqual(Path(plist).with_name(self.plist(plist)["texture"]), Path(texture))
        entry = self.plist(plist)["frames"][name]
        x, y = entry["x"], entry["y"]
        return entry, self.image(texture).crop((x - 1, y - 1, x + entry["width"] + 1, y + entry["height"] + 1))

    def test_frames_are_found_whole_and_extruded_even_when_a_sheet_overflows(self):
        self.write("art/a.art", "sheet ui/all\nbig{1..3}.png 1200x900 : box color={red,blue,red}\n")
        self.write("art/b.art", "sheet ui/all\nsmall.png 20x10 insets=1,2,3,4\n  : box color=blue\n")
        self.build()
        for name, color, size in [("big1.png", RED, (1200, 900)), ("big2.png", BLUE, (1200, 900)),
                                  ("big3.png", RED, (1200, 900)), ("small.png", BLUE, (20, 10))]:
            _, pixels = self.frame(name)
            self.assertEqual(pixels.getcolors(), [((size[0] + 2) * (size[1] + 2), color)], name)
        self.assertEqual(self.frame("small.png")[0]["insets"], "1 2 3 4")
        self.assertLessEqual(max(self.image("ui/all.png").size), 2048)

    def test_a_sheet_that_takes_folders_holds_the_pictures_whose_names_have_one(self):
        self.write("art/a.art", "icon/own.png 8 : box\nsheet ui/icons folders\nicon/a.png 8 : box color=blue\nb.png 8 : box\n")
        self.build()
        self.assertEqual(self.frame("icon/a.png")[1].getpixel((4, 4)), BLUE)
        self.assertEqual(self.frame("b.png")[1].getpixel((4, 4)), RED)
        self.assertFalse((self.out / "icon/a.png").exists())
        self.assertTrue((self.out / "icon/own.png").exists(), "before the line, a name with a folder is a file")

    def test_layers_are_placed_and_changed_by_their_options(self):
        self.write("art/own.svg", SVG % '<for x="[5]"><place x="{{x}}" y="5">box size=10 color=blue</place></for>')
        self.write("art/a.art", "p/a.png 40 : svg own.svg flip=x | box size=10 at=-8,8 color=blue hue=120 outline=3\n")
        self.build()
        image = self.image("p/a.png")
        self.assertEqual([image.getpixel(point) for point in [(35, 5), (5, 5), (18, 28)]], [BLUE, CLEAR, (0, 0, 0, 255)])
        self.assertGreater(image.getpixel((12, 28))[0], 240)

    def test_a_build_follows_its_sources_and_otherwise_does_nothing(self):
        self.write("art/a.art", "a.png 4 : box\n")
        layout = self.write("layouts/shop/Shop.xml", "<layer/>")
        self.build()
        self.assertEqual(self.build(), "")
        font_written = (self.out / "fonts/Font_UI.png").stat().st_mtime_ns

        (self.out / "ccbi/Shop.ccbi").write_text("damaged")
        self.build()
        self.assertEqual((self.out / "ccbi/Shop.ccbi").read_text(), "<layer/>")

        self.write("palette.txt", "ink #000000\nred #0000ff\n")
        layout.unlink()
        (self.out / "foreign.txt").write_text("not the builder's")
        self.build()
        self.assertEqual(self.frame("a.png")[1].getpixel((2, 2)), BLUE)
        self.assertFalse((self.out / "ccbi/Shop.ccbi").exists())
        self.assertTrue((self.out / "foreign.txt").exists())
        self.assertEqual((self.out / "fonts/Font_UI.png").stat().st_mtime_ns, font_written)

        self.out = self.root / "second checkout"
        self.assertNotIn("Making", self.build())

    def test_texts_are_merged(self):
        self.write("texts/a.txt", "A.Sum = 1 < 2 = {0}\\nYes\nNames[3] = Three\n[update]\nA.Sum = Other\n")
        self.write("texts/b.txt", '# Note\nB.Padded = " x "\nNames[4] = Four\n')
        self.build()
        self.assertEqual(self.plist("tips_zhCN.plist"),
                         {"A.Sum": "1 < 2 = {0}\nYes", "B.Padded": " x ", "Names": {"3": "Three", "4": "Four"}})
        self.assertEqual(self.plist("update_zhCN.plist"), {"A.Sum": "Other"})

    def test_a_loop_has_its_pitches_level_and_length(self):
        self.write("sounds/a.snd", "a.mp3 loop tempo=240 level=-6 chords=Am,F : flute octave=5 3:4\n")
        self.build()
        raw = subprocess.check_output(["sox", self.out / "a.mp3", "-t", "f32", "-r", "8000", "-c", "1", "-"])
        samples = array("f", raw)
        self.assertAlmostEqual(len(samples) / 8000, 2, delta=0.05)
        self.assertAlmostEqual(20 * math.log10(max(map(abs, samples))), -6, delta=1)
        for start, hertz in [(2400, 523), (10400, 880)]:
            half_second = samples[start:start + 4000]
            self.assertAlmostEqual(sum(a * b < 0 for a, b in zip(half_second, half_second[1:])), hertz, delta=5)

    def test_rows_are_repeated_calculated_and_gathered_into_messages(self):
        self.write("database/Exp.txt", "columns: level | exp | note\nset: note = at {{ exp }}\n1..2 | {{ level / 2 }} |\n")
        self.write("database/Guide.txt", "columns: id\nmessage: qan.model.ModelGuide datas\n"
                   "cells: id | refUI.size\n7 | 5:6\ncells: id | sentence\n8 |\n7 | a\\n\n")
        self.write("database/Battle.txt", "columns: id\nmessage: qan.protocol.MsgBattleInit\ncells: id | fields\n"
                   "1 | movies { round: 1 }\n1 | movies { round: 2 }\n")
        self.build()
        database = sqlite3.connect(self.out / "data.db")
        self.addCleanup(database.close)

        def rows(query):
            return database.execute(f"SELECT * FROM {query}").fetchall()

        self.assertEqual(rows("Exp"), [(1, 0.5, "at 0.5"), (2, 1.0, "at 1.0")])
        self.assertEqual(rows("Guide WHERE id = '7'"), [(7, bytes.fromhex("0807 1a083a061a0408051006 1a042202610a"))])
        self.assertEqual(rows("Battle"), [(1, bytes.fromhex("4a023801 4a023802"))])

    def test_a_bad_source_gives_one_line_that_names_it(self):
        self.write("art/broken.svg", "<svg")
        self.write("art/typo.svg", "\n\n" + SVG % "{{redd}}")
        for name, text, complaint in [
            ("art/a.art", "a.png 4 : box\na.png 4 : box", "already defined at src/art/a.art:1"),
            ("art/a.art", "\na.png 4 : box colour=red", "unknown option 'colour'"),
            ("art/a.art", "\na.png 4 insets=2 : box", "no middle"),
            ("art/a.art", "\na{1,2}.png {4,5,6} : box", "differ in length"),
            ("art/a.art", "\na.png 4 : picture a.png", "contains itself"),
            ("art/a.art", "\na.png 4 : svg broken.svg", "rsvg-convert failed"),
            ("art/a.art", "\na.png 4 : svg typo.svg", "typo.svg:3"),
            ("art/a.art", "\n../a.png 4 : box", "outside the package"),
            ("texts/a.txt", "A = 1\nA = 2", "already defined"),
            ("sounds/a.snd", "\na.mp3 : bell C4 D4 / E4", "4 beats"),
            ("layouts/a.xml", "<a>\n</b>", "mismatched tag"),
            ("database/A.txt", "columns: id | name\n1", "expected 2 cells"),
            ("database/A.txt", "columns: id\n{{ level }}", "'level' is not defined"),
            ("database/A.txt", "cells: id | stack\n1 | 1..2\ncolumns: id\nkey: id\nmessage: qan.model.ModelItem", "UNIQUE"),
            ("database/A.txt", "cells: nmae\nx\nmessage: qan.model.ModelItem", "neither a column nor a field"),
            ("database/A.txt", "cells: quality\n9\nmessage: qan.model.ModelItem", "QualityCfg"),
        ]:
            with self.subTest(text):
                path = self.write(name, text)
                done = self.run_builder()
                path.unlink()
                self.assertEqual(done.returncode, 1)
                self.assertRegex(done.stderr, rf"\Asrc/{name}:2: .*{re.escape(complaint)}.*\n\Z")

    def test_a_road_that_the_game_could_not_walk_is_refused(self):
        for road, complaint in [
            ("> @-o-$\n> |   |\n> o-o-o", "a loop"),
            ("> @-o $", "cannot be reached"),
            ("> @-$-", "leads nowhere"),
            ("> @-a-a-$", "no letter twice"),
        ]:
            with self.subTest(road):
                self.write("maps/a.map", road)
                self.assertRegex(self.run_builder().stderr, rf"\Asrc/maps/a.map: .*{complaint}")

    def test_a_picture_set_with_another_checksum_is_refused(self):
        npm = self.write("bin/npm", '#!/bin/sh\nwhile [ "$1" != --pack-destination ]; do shift; done\necho x > "$2/a.tgz"\n')
        npm.chmod(0o755)
        self.write("art/a.art", "a.png 4 : icon cat\n")
        done = self.run_builder(PATH=f"{npm.parent}:{os.environ['PATH']}")
        self.assertEqual(done.returncode, 1)
        self.assertIn("pinned checksum", done.stderr)


if __name__ == "__main__":
    unittest.main()
