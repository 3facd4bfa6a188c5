"""Runs the resource build on small sources and reads what it writes."""

import gzip
import json
import os
import plistlib
import re
import struct
import subprocess
import sys
import tempfile
import textwrap
import unittest
import zlib
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools/resources"
sys.path.insert(0, str(TOOL))

from resbuild import paths
from resbuild.packing import huffman


class BuildTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"

    def write(self, name, source):
        path = self.folder / "sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(("from kit import *\n" if name.endswith(".py") else "") + textwrap.dedent(source))

    def run_tool(self, *arguments):
        arguments = arguments or ("--sources", self.folder / "sources", "build", self.out)
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.folder / "cache")}
        command = [sys.executable, TOOL / "run.py", *arguments]
        return subprocess.run(command, env=environment, capture_output=True, text=True)

    def build(self):
        result = self.run_tool()
        self.assertEqual((result.returncode, result.stderr), (0, ""))

    def test_huffman_code_of_a_repeated_byte(self):
        self.assertEqual(huffman(b"aaa").hex(), "030000008603")

    def test_traditional_writing_takes_the_face_of_its_readers(self):
        from kit.writing import text

        for art, face in ((text("飞机，"), "SC"), (text("飛機，"), "TC"), (text("飞机，").traditional(), "TC")):
            self.assertEqual(re.findall(r"CJK (\w\w)", art.body), [face], art.body)

    def test_traditional_words_are_read_whole_and_as_their_readers_write_them(self):
        from kit.script import traditional

        for words, written in (("注 册", "註 冊"), ("注 册成功", "註 冊成功"), ("手机登录", "手機登入"), ("一 二", "一 二")):
            self.assertEqual(traditional(words), written)

    def test_wrapped_writing_keeps_a_figure_with_its_unit_and_a_quotation_whole(self):
        from kit.writing import text

        for words, lines in (("消耗: 50积分", ["消耗:", "50积分"]), ("叫牌时叫“3分”了", ["叫牌时叫", "“3分”了"])):
            art = text(words, 20, wrap=110)
            self.assertEqual(re.findall(r">([^<]+)</text>", art.body), lines)

    def test_writing_that_the_traditional_face_shapes_otherwise_needs_its_twin(self):
        # 提 and 出 look alike in both faces, 示 and 牌 do not; 提示 is written alike in both scripts.
        self.write("alike.py", 'picture("ti.png", text("提出"))')
        self.build()
        self.write("twinned.py", 'picture_pair("shi.png", text("提示"))')
        self.build()
        self.write("untwinned.py", 'picture("pai.png", text("出牌"))')
        result = self.run_tool()
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, r"untwinned.py:2: error: '.*pai.png' has writing, but no twin '.*pai_f.png'")

    def test_two_folders_add_up_to_one_layout(self):
        self.write("a/_parts.py", "def slab(): return rect(40, 20).nine_patch(6, 4)")
        self.write(
            "a/Shop.layout",
            """\
            node Centre 640,360 auto
              image Slab 400x200 {slab()}  # stretched
              for i in (1, 2):
                label Price$(i) $(i * 50),-5 "第 $(i) 名" color=#102030 anchor=left
            """,
        )
        self.write("b/Shop.layout", "sprite Half 20x10 Image/Shop/Slab.png\nlist Goods 100x50 horizontal")
        self.build()

        shipped = (self.out / paths.LAYOUTS / "Shop.json").read_bytes()
        self.assertEqual(shipped[:6].hex(), "6b3300020000")
        centre, half, goods = json.loads(gzip.decompress(shipped[6:]))["Content"]["Content"]["ObjectData"]["Children"]
        slab, _, price = centre["Children"]
        self.assertEqual((centre["UserData"], centre["Scale"]), ("autoLayout;", {"ScaleX": 1, "ScaleY": 1}))
        self.assertEqual([slab["Scale9" + key] for key in ("OriginX", "OriginY", "Width", "Height")], [6, 4, 28, 12])
        self.assertEqual(
            (price["Name"], price["LabelText"], price["Position"]), ("Price2", "第 2 名", {"X": 100, "Y": -5})
        )
        self.assertEqual((price["CColor"], price["AnchorPoint"]["ScaleX"]), ({"R": 16, "G": 32, "B": 48}, 0))
        self.assertEqual(half["Scale"], {"ScaleX": 0.5, "ScaleY": 0.5})
        self.assertEqual(goods["DirectionType"], "Horizontal")

    def test_frames_from_two_folders_lie_where_their_list_says(self):
        self.write("a/one.py", 'pack("P")["red.png"] = rect(10, 6, fill="#ff0000")')
        self.write(
            "b/two.py", 'pack("P")["blue.png"] = rect(4, 12, fill="#0000ff")\npack("P").pair("t_j.png", text("设"))'
        )
        self.build()

        frames = plistlib.loads((self.out / paths.PICTURES / "Pack/P.plist").read_bytes())["frames"]
        texture = zlib.decompress((self.out / paths.PICTURES / "Pack/P.pvr.ccz").read_bytes()[16:])
        (width,) = struct.unpack_from("<I", texture, 28)

        def pixels(name):
            x, y, w, h = map(int, re.findall(r"\d+", frames[name]["frame"]))
            return b"".join(texture[52 + 4 * (row * width + x) :][: 4 * w] for row in range(y, y + h))

        self.assertEqual(pixels("red.png"), b"\xff\0\0\xff" * 60)
        self.assertEqual(pixels("blue.png"), b"\0\0\xff\xff" * 48)
        self.assertNotEqual(pixels("t_j.png"), pixels("t_f.png"))

    def test_keyframes_are_thinned_and_a_fade_reaches_the_children(self):
        self.write(
            "a/spin.py",
            """\
            a = armature("fla", "spin")
            a.bone("hub")
            a.bone("blade", rect(8, 8), at=(5, 0), parent="hub")
            a.animation(1, loop=True).key("hub", "linear", rotate={0: 0, 1: 360}, alpha={0.5: 1, 1: 0})
            """,
        )
        self.build()

        (played,) = json.loads((self.out / paths.SKELETONS / "fla/fla_ske.json").read_bytes())["armature"][0][
            "animation"
        ]
        self.assertEqual((played["duration"], played["playTimes"]), (30, 0))
        self.assertEqual([(k["duration"], k["rotate"]) for k in played["bone"][0]["rotateFrame"]], [(30, 0), (0, 360)])
        self.assertEqual(
            [(k["duration"], k["value"]["aM"]) for k in played["slot"][0]["colorFrame"]], [(15, 100), (15, 100), (0, 0)]
        )

    def test_a_rebuild_touches_only_what_changed(self):
        self.write("a/_size.py", "SIDE = 4")
        self.write("a/p.py", 'from ._size import SIDE\npicture("kept.png", coin())\npicture("edited.png", coin(SIDE))')
        self.write("a/q.py", 'picture("Old/dropped.png", coin())')
        self.build()
        kept, edited = (self.out / paths.PICTURES / name for name in ("kept.png", "edited.png"))
        kept_before, edited_before = kept.stat().st_ino, edited.read_bytes()

        self.write("a/_size.py", "SIDE = 12")
        self.write("a/q.py", "")
        self.build()
        self.assertEqual(kept.stat().st_ino, kept_before)
        self.assertNotEqual(edited.read_bytes(), edited_before)
        self.assertFalse((self.out / paths.PICTURES / "Old").exists())

        kept.unlink()
        self.build()
        self.assertTrue(kept.exists())

    def test_a_bad_source_is_named_with_its_line(self):
        self.write("ok.py", 'picture("coin.png", coin())')
        for name, source, message in (
            ("A.layout", "node A\nsprit B coin.png", r"A.layout:2: error: .*did you mean 'sprite'"),
            ("A.layout", "node A\n  sprite B coins.png", r"A.layout:2: error: nothing provides 'coins.png'"),
            ("A.layout", "node A\n\nnode A", r"A.layout:3: error: 'A' is already a node at .*A.layout:1"),
            ("A.layout", "sprite A {icon('nonsense')}", r"A.layout:1: error: no icon"),
            ("p.py", 'picture("coin.png", gem())', r"p.py:2: error: .*already declared at .*ok.py:2"),
            ("p.py", "\ncoin(1, 2, 3)", r"p.py:3: error: TypeError"),
            ("p.py", 'picture("bad.png", Art(4, 4, "<g>"))', r"p.py:2: error: bad SVG"),
        ):
            with self.subTest(message):
                self.write(name, source)
                result = self.run_tool()
                self.write(name, "")
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, message)

    def test_a_path_that_is_not_there_is_named_in_one_line(self):
        self.write("shop/coins.py", 'picture("coin.png", coin())')
        self.write("shop/Shop.layout", "sprite Coin coin.png")
        self.build()
        built = sorted(self.out.rglob("*"))
        sources, png = self.folder / "sources", self.folder / "sheet.png"
        for arguments, message in (
            (("--sources", self.folder / "elsewhere", "build", self.out), "elsewhere: error: no such folder"),
            (("--sources", sources / "shop/coins.py", "build", self.out), "coins.py: error: no such folder"),
            (("--sources", sources, "pictures", sources / "shops", png), "shops: error: .*did you mean 'shop'"),
            (("--sources", sources, "animation", sources / "roles", png), "roles: error: no such file or folder"),
            (("--sources", sources, "layout", sources / "shop/Store.layout", png), "Store.layout: error: no such"),
            (("--sources", sources, "layout", sources / "shop/coins.py", png), "coins.py: error: no layout here"),
        ):
            with self.subTest(message):
                result = self.run_tool(*arguments)
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, f"^[^\n]*{message}[^\n]*\n$")
        self.assertFalse(png.exists())
        self.assertEqual(sorted(self.out.rglob("*")), built, "a build from a wrong folder leaves the last one alone")
