#!/usr/bin/env python3
"""Writes the dog game's stand-in levels content/Level/Level<N>.json for every
numbered level that tools/levels/dog_levels.py does not draw yet (it writes
levels 1-3, which come first in tools/generated.txt): until the levels are
drawn and the bees are in, each level is a dog under a hive with four
buttons: three lines of different ink (each earns a different number of
stars against the level's own three ink targets) and a sting that loses the
level. They let the HUD, the countdown, the scoring and every result panel be
played through on all fifty levels."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from generator import content_dir, cpp_constants  # noqa: E402
from levels.dog_levels import LEVELS as DRAWN_LEVELS  # noqa: E402

MAX_LEVEL = cpp_constants("dog/profile/Chapters.h", "kMaxLevel")
OUTLINE = "#3B2A1A"
UI = "@Sprites/Dog/UI/"


def rect(pos, size, anchor=(0.5, 0.5)):
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def stretch():
    return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}


def label(text, font=60, color="#FFFFFF", pos=None, size=None, outline=True):
    return {"name": "Text", "components": [stretch() if pos is None else rect(pos, size),
            {"type": "Label", "text": text, "fontSize": font, "color": color, "alignment": "MiddleCenter",
             "outlineWidth": 5 if outline else 0, "outlineColor": OUTLINE, "wrap": True}]}


def button(name, text, pos, skin, method, size=(460, 150)):
    return {"name": name, "components": [rect(pos, size), {"type": "Image", "sprite": UI + "Button" + skin, "imageType": "Sliced"},
            {"type": "AnimatedButton2"}, {"type": "Button", "onClick": [{"target": "#", "method": method}]}],
            "children": [label(text)]}


def targets(n):
    # Varied per level, the longest stretch first (the total is the ink bar).
    return [40 + (n * 7) % 20, 25 + (n * 3) % 15, 20 + (n * 5) % 12]


def level(n):
    return {"name": f"Level{n}", "components": [
        {"type": "StandInLevel2", "targetLevels": targets(n), "playButtons": "#Canvas/Play", "hintObj": "#Canvas/Hint"}],
        "children": [
            {"name": "Ground", "transform": {"position": [0, -2.2, 0]},
             "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Dog/StandIn/Ground", "pixelsPerUnit": 96}]},
            {"name": "Dog", "tag": "Player", "transform": {"position": [-1.2, -1.35, 0]},
             "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/UI/Dog", "pixelsPerUnit": 80, "sortingOrder": 2}]},
            {"name": "Hive", "transform": {"position": [1.4, 1.6, 0]},
             "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Dog/StandIn/Hive", "pixelsPerUnit": 90, "sortingOrder": 1}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 0},
                                              {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}],
             "children": [
                 {"name": "Play", "components": [rect((0, -700), (1000, 400))], "children": [
                     button("ThreeStars", "短线 ★★★", (-250, 90), "Green", "DrawThreeStars"),
                     button("TwoStars", "中线 ★★", (250, 90), "Honey", "DrawTwoStars"),
                     button("OneStar", "长线 ★", (-250, -90), "Sky", "DrawOneStar"),
                     button("Lose", "被蜇", (250, -90), "Red", "Lose")]},
                 {"name": "Hint", "active": False, "components": [rect((0, -470), (900, 100))],
                  "children": [label("提示：线越短，星越多", 48, "#3B2A1A", outline=False)]}]}]}


def main():
    out = content_dir(__doc__) / "Level"
    out.mkdir(parents=True, exist_ok=True)
    drawn = {spec["number"] for spec in DRAWN_LEVELS}
    for n in range(1, MAX_LEVEL + 1):
        if n in drawn:
            continue
        (out / f"Level{n}.json").write_text(json.dumps(level(n), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
