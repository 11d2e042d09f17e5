#!/usr/bin/env python3
"""Writes the toilet game's daily bonus and rating panels
(content/UI/{DailyBonusMenu,RateMenu}.json). The pieces (labels, buttons,
backdrop, canvas root) are the ones of toilet_menus.py, so these panels look
like the in-level and end menus."""
import json
import math
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
from toilet_menus import OUTLINE, backdrop, button, canvas_root, content_dir, label, rect  # noqa: E402

ICONS = "@Sprites/Toilet/UI/Icons/"
# The coins of each day's claim and the video claim's factor: written on the
# cards and buttons and into DailyBonusMenu's `rewards` and `videoFactor`,
# which are what a claim pays; the cards below are laid out for 7 days.
REWARDS = (50, 75, 100, 125, 150, 200, 300)
VIDEO_FACTOR = 3
STARS = 5  # RatePanel scores 1..the number of its `stars`
assert len(REWARDS) == 7, "days() lays out seven day cards"


def image(name, sprite, pos, size, anchor=(0.5, 0.5), children=None, active=True, raycast=False, **extra):
    img = {"type": "Image", "sprite": ICONS + sprite, "raycastTarget": raycast}
    img.update(extra)
    node = {"name": name, "components": [rect(pos, size, anchor), img], "children": children or []}
    if not active:
        node["active"] = False
    return node


def card_face(sprite, name):
    # Day cards stretch: the header band and the rounded corners stay whole.
    return {"name": name, "components": [rect(stretch=True),
            {"type": "Image", "sprite": ICONS + sprite, "imageType": "Sliced", "border": [40, 40, 40, 64],
             "raycastTarget": False}], **({"active": False} if name == "Current" else {})}


def day_card(day, pos, size):
    w, h = size
    big = day == len(REWARDS)
    top = h / 2 - 34
    children = [card_face("DayCurrent", "Current"),
                label("Title", f"第{day}天", (0, top), (w - 40, 56), 44)]
    if big:
        children += [image("Gift", "Gift", (-w / 4, 4), (140, 140)),
                     image("Coin", "Coin", (w / 8, 10), (110, 110)),
                     label("Amount", str(REWARDS[day - 1]), (w / 8, -80), (200, 70), 56, "#FFD166"),
                     label("Skin", "+新皮肤", (-w / 4, -92), (220, 56), 40, "#FF6B6B")]
    else:
        children += [image("Coin", "Coin", (0, 4), (104, 104)),
                     label("Amount", str(REWARDS[day - 1]), (0, -84), (w - 30, 70), 56, "#FFD166")]
    # The check mark of a claimed day covers the card with a veil.
    children.append({"name": "Check", "active": False, "components": [rect(stretch=True)], "children": [
        {"name": "Veil", "components": [rect(stretch=True),
         {"type": "Image", "sprite": ICONS + "Day", "imageType": "Sliced", "border": [40, 40, 40, 64],
          "color": "#2B2B3A80", "raycastTarget": False}]},
        image("Mark", "Check", (0, -10), (120, 120))]})
    return {"name": f"Day{day}", "components": [
        rect(pos, size),
        {"type": "Image", "sprite": ICONS + "Day", "imageType": "Sliced", "border": [40, 40, 40, 64], "raycastTarget": False},
        {"type": "DayUI", "checkedObj": f"#Popup/Days/Day{day}/Check", "currentObj": f"#Popup/Days/Day{day}/Current"}],
        "children": children}


def days():
    cards = []
    w, h, gap = 210, 270, 22
    for i in range(4):  # days 1-4
        cards.append(day_card(i + 1, ((i - 1.5) * (w + gap), 165), (w, h)))
    for i in range(2):  # days 5 and 6, then the big seventh day
        cards.append(day_card(i + 5, ((i - 1.5) * (w + gap), -135), (w, h)))
    cards.append(day_card(7, (1 * (w + gap), -135), (2 * w + gap, h)))
    return {"name": "Days", "components": [rect((0, 60), (980, 600))], "children": cards}


def toggle():
    t = "#Popup/Toggle"
    return {"name": "Toggle", "components": [
        rect((0, -290), (540, 130)),
        {"type": "DailyToggle", "BtnToggle": f"{t}/Bar", "ObjSign": f"{t}/Box/Sign", "ObjBtnClain": "#Popup/Claim",
         "ObjBtnClain3": "#Popup/Claim3"}], "children": [
        # The whole bar takes the tap.
        {"name": "Bar", "components": [rect((0, 0), (540, 130)), {"type": "Image", "sprite": ICONS + "CoinBar"},
                                       {"type": "AnimatedButton"}, {"type": "Button"}]},
        image("Box", "LevelTile", (-190, 0), (104, 104), children=[image("Sign", "Check", (0, 4), (80, 80))],
              preserveAspect=True),
        image("Video", "Video", (-60, 0), (96, 96)),
        label("Text", f"×{VIDEO_FACTOR} 奖励", (100, 0), (260, 90), 58, "#FFD166")]}


def claim_buttons():
    normal = button("Claim", "领取", (0, -470), (480, 170), "#7BD389", "#", "PressedClaimBtn")
    triple = button("Claim3", f"×{VIDEO_FACTOR} 领取", (0, -470), (480, 170), "#C77DFF", "#", "PressedClaimBtn3")
    triple["children"][0]["components"][0] = rect((40, 6), (360, 130))
    triple["children"].insert(0, image("Video", "Video", (-170, 6), (96, 96)))
    triple["active"] = False
    return [normal, triple]


def collect_vfx():
    sparks = []
    for i in range(8):
        # A ring of sparkles around the claimed card, alternating two sizes.
        a = i * math.pi / 4
        s = 90 if i % 2 == 0 else 60
        sparks.append(image(f"Spark{i}", "Sparkle", (math.cos(a) * 150, math.sin(a) * 150), (s, s)))
    sparks.append(image("Coin", "Coin", (0, 0), (120, 120)))
    return {"name": "VFX_Collect", "active": False, "components": [rect((0, 0), (10, 10))], "children": sparks}


def daily_bonus():
    popup = {"name": "Popup", "components": [
        rect((0, 20), (1020, 1320)),
        {"type": "Image", "sprite": ICONS + "Board", "imageType": "Sliced", "border": [48, 48, 48, 48]}],
        "children": [
            image("Ribbon", "Ribbon", (0, 610), (820, 240)),
            label("Title", "每日奖励", (0, 630), (640, 120), 84),
            label("Hint", "每天来领取金币！第七天送新皮肤", (0, 450), (900, 80), 44, OUTLINE),
            days(), toggle(), *claim_buttons()]}
    popup["children"][2]["components"][1]["outlineWidth"] = 0
    block = {"name": "BlockUI", "active": False, "components": [rect(stretch=True),
             {"type": "Image", "color": "#00000000"}]}
    return canvas_root("DailyBonusMenu", {
        "type": "DailyBonusMenu", "bg": "#Bg", "popup": "#Popup", "blockUI": "#BlockUI",
        "vfx_collect": "#VFX_Collect", "dayUIs": [f"#Popup/Days/Day{d}" for d in range(1, len(REWARDS) + 1)],
        "rewards": list(REWARDS), "videoFactor": VIDEO_FACTOR},
        [backdrop(), popup, collect_vfx(), block], 30)


def rate():
    stars = []
    for i in range(STARS):
        stars.append({"name": f"Star{i + 1}", "components": [
            rect(((2 * i - (STARS - 1)) * 80, 40), (140, 140)),
            {"type": "Image", "sprite": ICONS + "StarEmpty"},
            {"type": "AnimatedButton"},
            {"type": "Button", "onClick": [{"target": f"#Popup/Star{i + 1}", "method": "Pressed"}]},
            {"type": "RateStar", "score": i + 1}],
            "children": [image("On", "Star", (0, 0), (140, 140), active=False)]})
    popup = {"name": "Popup", "components": [
        rect((0, 0), (940, 760)),
        {"type": "Image", "sprite": ICONS + "Board", "imageType": "Sliced", "border": [48, 48, 48, 48]}],
        "children": [
            image("Ribbon", "Ribbon", (0, 360), (700, 200)),
            label("Title", "给我们评分", (0, 376), (560, 110), 72),
            label("Text", "喜欢这个游戏吗？", (0, 210), (800, 90), 56, OUTLINE),
            *stars,
            button("Rate", "评分", (0, -220), (440, 170), "#7BD389", "#", "PressedRateBtn"),
            {"name": "Close", "components": [rect((420, 340), (120, 120)),
             {"type": "Image", "sprite": ICONS + "Close"},
             {"type": "AnimatedButton"},
             {"type": "Button", "onClick": [{"target": "#", "method": "Hide"}]}]}]}
    popup["children"][2]["components"][1]["outlineWidth"] = 0
    return canvas_root("RateMenu", {
        "type": "RatePanel", "popup": "#Popup", "bg": "#Bg",
        "stars": [f"#Popup/Star{i + 1}/On" for i in range(STARS)]}, [backdrop(), popup], 45)


def main():
    out = content_dir(__doc__) / "UI"
    for name, doc in {"DailyBonusMenu": daily_bonus(), "RateMenu": rate()}.items():
        (out / f"{name}.json").write_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
