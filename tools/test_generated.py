#!/usr/bin/env python3
"""Tests of scripts/check-generated and of tools/generator.py's header reader,
on a small repository made in a temporary folder: one generator that writes
two files, the registry line naming them, and the committed copies; and of the
level select script, which takes its tiles from the level list.
Run: python3 tools/test_generated.py"""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

REPO = pathlib.Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tools"))
import generator  # noqa: E402

# Writes content/Panels/A.json and B.json; the price comes from a header, as
# the level select reads its page rule.
GENERATOR = '''import pathlib, sys
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from generator import content_dir, cpp_constants
price = cpp_constants("game/Shop.h", "kPrice")
out = content_dir() / "Panels"
out.mkdir(parents=True, exist_ok=True)
(out / "A.json").write_text('{"price": %d}\\n' % price)
(out / "B.json").write_text('{"b": 1}\\n')
'''
HEADER = "struct Shop {\n  static constexpr int kPrice = 20;  // coins\n};\n"


def new_script(root, rel):
    (root / rel).parent.mkdir(parents=True, exist_ok=True)
    (root / rel).write_text("# draws nothing yet\n")


class CheckGenerated(unittest.TestCase):
    def setUp(self):
        self.root = pathlib.Path(tempfile.mkdtemp(prefix="pt-gen-test-"))
        self.addCleanup(shutil.rmtree, self.root)
        (self.root / "scripts").mkdir()
        shutil.copy(REPO / "scripts" / "check-generated", self.root / "scripts")
        tools = self.root / "tools"
        tools.mkdir()
        shutil.copy(REPO / "tools" / "generator.py", tools)
        (tools / "panels.py").write_text(GENERATOR)
        (tools / "generated.txt").write_text("# test registry\ntools/panels.py  content/Panels/*.json\n")
        (self.root / "game").mkdir()
        (self.root / "game" / "Shop.h").write_text(HEADER)
        subprocess.run([sys.executable, str(tools / "panels.py")], check=True)
        (self.root / "content" / "Other.json").write_text("{}\n")  # hand-made, no generator's

    def check(self):
        r = subprocess.run([sys.executable, str(self.root / "scripts" / "check-generated")],
                           capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr

    def test_in_step(self):
        code, out = self.check()
        self.assertEqual(code, 0, out)
        self.assertIn("the files of 1 generators match", out)
        self.assertFalse((self.root / "tools" / "__pycache__").exists(), "the check leaves no bytecode behind")

    def test_each_fault_names_the_file_and_the_generator(self):
        A, B = "content/Panels/A.json", "content/Panels/B.json"
        cases = [
            ("hand edit", lambda r: (r / A).write_text('{"price": 99}\n'), f"{A}: differs from the committed file"),
            ("missing file", lambda r: (r / B).unlink(), f"{B}: written but not in content/"),
            ("left-over file", lambda r: (r / "content/Panels/Old.json").write_text("{}\n"),
             "content/Panels/Old.json: listed for it but no longer written"),
            ("constant changed in the header", lambda r: (r / "game/Shop.h").write_text(HEADER.replace("20", "25")),
             f"{A}: differs from the committed file"),
            ("output not in the registry",
             lambda r: (r / "tools/generated.txt").write_text("tools/panels.py  content/Panels/A.json\n"),
             f"{B}: written but not listed for it in tools/generated.txt:1"),
            ("constant gone from the header", lambda r: (r / "game/Shop.h").write_text("struct Shop {};\n"),
             "game/Shop.h: no constexpr constant kPrice"),
            ("generator missing", lambda r: (r / "tools/generated.txt").write_text("tools/gone.py  content/X\n"),
             "generator tools/gone.py does not exist"),
            ("new generator without its line", lambda r: new_script(r, "tools/art/dog_props.py"),
             "tools/art/dog_props.py is not in tools/generated.txt"),
        ]
        pristine = {p: p.read_bytes() for p in self.root.rglob("*") if p.is_file()}
        for name, breakit, message in cases:
            with self.subTest(name):
                breakit(self.root)
                code, out = self.check()
                self.assertEqual(code, 1, out)
                self.assertIn(message, out)
                if "generator" not in name:  # a registry fault stops the check before any run
                    self.assertIn("rerun: python3 tools/panels.py", out)
                for p in list(self.root.rglob("*")):
                    if p.is_file() and p not in pristine:
                        p.unlink()
                for p, data in pristine.items():
                    p.write_bytes(data)
        self.assertEqual(self.check()[0], 0)

    def test_a_shared_module_is_listed_without_files(self):
        new_script(self.root, "tools/art/shapes.py")
        with open(self.root / "tools/generated.txt", "a") as f:
            f.write("tools/art/shapes.py  -\n")
        code, out = self.check()
        self.assertEqual(code, 0, out)

    def test_write_reruns_the_generators(self):
        (self.root / "game/Shop.h").write_text(HEADER.replace("20", "25"))
        r = subprocess.run([sys.executable, str(self.root / "scripts" / "check-generated"), "--write"],
                           capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertEqual((self.root / "content/Panels/A.json").read_text(), '{"price": 25}\n')
        self.assertEqual(self.check()[0], 0)


class CppConstants(unittest.TestCase):
    def test_forms_the_game_headers_use(self):
        folder = pathlib.Path(tempfile.mkdtemp(dir=REPO, prefix=".pt-gen-test-"))  # the reader takes repository paths
        self.addCleanup(shutil.rmtree, folder)
        path = folder / "K.h"
        path.write_text(
            "// kTry = 1 in a comment does not count\n"
            "static constexpr int kTry = 20;\n"
            "static constexpr std::array<int, kDays> kReward = {50, 75, 300};\n"
            "static constexpr Vec2 kA{-400, 894}, kB{276, 894};\n"
            "static constexpr float kToY = -343, kToX = 7.5f;\n"
            "static constexpr float kOpenY[3] = {-136, -254, -372};\n"
            "inline constexpr int kPages = 3;\n"
            "static constexpr int kLast = Other::MAX;\n")
        rel = path.relative_to(REPO).as_posix()
        self.assertEqual(generator.cpp_constants(rel, "kTry", "kReward", "kA", "kB", "kToY", "kToX", "kOpenY", "kPages"),
                         (20, (50, 75, 300), (-400, 894), (276, 894), -343, 7.5, (-136, -254, -372), 3))
        for name, message in (("kLast", "kLast = Other is not a number"), ("kNone", "no constexpr constant kNone")):
            with self.subTest(name), self.assertRaises(SystemExit) as e:
                generator.cpp_constants(rel, name)
            self.assertIn(message, str(e.exception))


class LevelSelectTiles(unittest.TestCase):
    """The level select has a tile for each record of the level list in the
    content folder it writes, and refuses a list its pages cannot hold."""

    def run_on(self, records):
        content = pathlib.Path(tempfile.mkdtemp(prefix="pt-gen-test-"))
        self.addCleanup(shutil.rmtree, content)
        shutil.copytree(REPO / "content" / "Sprites" / "Toilet" / "UI" / "Icons", content / "Sprites/Toilet/UI/Icons")
        (content / "Data/Toilet").mkdir(parents=True)
        (content / "UI").mkdir()
        levels = [{"level": n, "mode": 0, "template": n} for n in range(1, records + 1)]
        (content / "Data/Toilet/LevelDatas.json").write_text(json.dumps({"levels": levels}))
        r = subprocess.run([sys.executable, str(REPO / "tools/ui/toilet_levelselect.py"), "--content", str(content)],
                           capture_output=True, text=True)
        menu = content / "UI/LevelMenu.json"
        return r, json.loads(menu.read_text()) if menu.exists() else None

    def tiles(self, menu):
        pages = next(c for c in menu["children"] if c["name"] == "Pages")["children"]
        return [[t["name"] for t in p["children"]] for p in pages]

    def test_a_tile_for_each_level_of_the_list(self):
        for records, last_page in ((53, 13), (45, 5), (60, 20)):
            with self.subTest(records=records):
                r, menu = self.run_on(records)
                self.assertEqual(r.returncode, 0, r.stderr)
                tiles = self.tiles(menu)
                self.assertEqual([len(p) for p in tiles], [20, 20, last_page])
                self.assertEqual(tiles[2][-1], f"Level{records}")

    def test_a_list_the_pages_cannot_hold(self):
        r, menu = self.run_on(61)
        self.assertNotEqual(r.returncode, 0)
        self.assertIn("LevelDatas.json: /levels: 61 levels do not fit 3 pages of 20", r.stderr)
        self.assertIsNone(menu)


if __name__ == "__main__":
    unittest.main()
