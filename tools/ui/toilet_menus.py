#!/usr/bin/env python3
"""Writes the toilet game's panel templates (content/UI/{IngameMenu,WinMenu,
LoseMenu,NoticeMenu,EconomyMenu}.json and the flying coin
content/UI/Toilet/FlyingCoin.json) from one layout description, so the
buttons and captions of all panels share sizes, colours and the outline of
the art."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from generator import content_dir  # noqa: E402,F401  (the other panel scripts take it from here)

OUTLINE = "#2B2B3A"
ICONS = "@Sprites/Toilet/UI/Icons/"
COIN_COUNTER = ((1, 1), (-150, -90), (260, 96))  # anchor, position and size of the coin pill
# What the menus pay, written on their buttons and into their fields: the
# in-level video button's coins (IngameMenu `videoCoins`) and the win menu's
# video multiplier of the level's coins (WinMenu `videoFactor`).
INGAME_VIDEO_COINS = 50
WIN_VIDEO_FACTOR = 5


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": [0.5, 0.5],
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def label(name, text, pos, size, font=80, color="#FFFFFF", anchor=(0.5, 0.5), outline=True):
    return {"name": name, "components": [rect(pos, size, anchor),
            {"type": "Label", "text": text, "fontSize": font, "color": color, "alignment": "MiddleCenter",
             "outlineWidth": font / 12 if outline else 0, "outlineColor": OUTLINE, "wrap": True}]}


def panel(name, pos, size, color="#FFF8EC", anchor=(0.5, 0.5), children=None):
    return {"name": name, "components": [rect(pos, size, anchor),
            {"type": "Image", "sprite": "@Sprites/Toilet/UI/Panel", "color": color, "imageType": "Sliced",
             "border": [48, 48, 48, 48]}], "children": children or []}


def button(name, text, pos, size, color, target, method, anchor=(0.5, 0.5), font=72):
    return {"name": name, "components": [rect(pos, size, anchor),
            {"type": "Image", "sprite": "@Sprites/Toilet/UI/Button", "color": color, "imageType": "Sliced",
             "border": [56, 56, 56, 56]},
            # Before the Button, so the click sounds before its action may close the panel.
            {"type": "AnimatedButton"},
            {"type": "Button", "onClick": [{"target": target, "method": method}]}],
            "children": [label("Text", text, (0, 6), (size[0] - 40, size[1] - 40), font)]}


def backdrop(name="Bg"):
    return {"name": name, "components": [rect(stretch=True), {"type": "Image", "color": "#000000D9"}]}


def canvas_root(name, component, children, order, own_order=False):
    # own_order: keeps its sorting order when a scene puts it under another canvas.
    canvas = {"type": "Canvas", "sortingOrder": order}
    if own_order:
        canvas["overrideSorting"] = True
    return {"name": name, "components": [rect(stretch=True), canvas,
            {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
            {"type": "CanvasGroup"}, component], "children": children}


def ingame():
    top = (0.5, 1)
    me = "#"
    return canvas_root("IngameMenu", {
        "type": "IngameMenu", "countDownTxt": "#CountDownBox/Count", "levelTxt": "#Caption", "hintBtn": "#Hint",
        "coinBtn": "#Coin", "adsObj": "#Ads", "objSkipBtn": "#Skip", "videoCoins": INGAME_VIDEO_COINS}, [
        panel("CaptionBox", (0, -110), (360, 130), "#FFD166", top),
        label("Caption", "关卡 1", (0, -106), (340, 120), 76, "#FFFFFF", top),
        panel("CountDownBox", (0, -250), (220, 120), "#FF6B6B", top, [label("Count", "0", (0, 4), (200, 110), 84)]),
        button("Home", "主页", (-420, -110), (190, 150), "#4D96FF", me, "PressedHomeBtn", top, 56),
        button("Replay", "重来", (420, -270), (190, 150), "#7BD389", me, "PressedReplayBtn", top, 56),
        button("Hint", "提示", (-400, 150), (230, 150), "#FFD166", me, "PressedHintBtn", (0.5, 0), 64),
        button("Coin", f"+{INGAME_VIDEO_COINS}", (-400, 150), (230, 150), "#FFD166", me, "PressedCoinBonusAdsBtn", (0.5, 0), 64),
        button("Skip", "跳过", (400, 150), (230, 150), "#C77DFF", me, "PressedSkipBtn", (0.5, 0), 64),
        {"name": "Ads", "components": [rect((0, 40), (10, 10), (0.5, 0))]},
    ], 20)


def confetti():
    colors = ["#FF6B6B", "#FFD166", "#7BD389", "#4D96FF", "#C77DFF"]
    bits = []
    for i in range(36):
        x = -460 + (i * 173) % 920
        y = 620 + (i * 97) % 260
        bits.append({"name": f"Bit{i}", "components": [rect((x, y), (44, 24 + (i % 3) * 10)),
                     {"type": "Image", "sprite": "@Sprites/Toilet/UI/Panel", "color": colors[i % len(colors)],
                      "raycastTarget": False}],
                     "transform": {"rotation": (i * 37) % 180}})
    return {"name": "Confetti", "components": [rect(stretch=True), {"type": "ConfettiRain"}], "children": bits}


def win():
    me = "#"
    return canvas_root("WinMenu", {
        "type": "WinMenu", "bg": "#Bg", "levelTxt": "#Caption", "coinTxt": "#Reward/Coins", "adsBtn": "#Ads",
        "btnDog": "#Dog", "btnMan": "#Man", "nextBtn": "#Next", "retryBtn": "#Retry", "backBtn": "#Back",
        "content": "#Content", "contentImg": "#Content/Picture", "confettiVFX": "#Confetti",
        "videoFactor": WIN_VIDEO_FACTOR}, [
        backdrop(), confetti(),
        label("Title", "胜利！", (0, 720), (900, 200), 150, "#FFD166"),
        label("Caption", "关卡 1", (0, 570), (700, 120), 84),
        panel("Content", (0, 140), (760, 640), "#FFF8EC", children=[
            {"name": "Picture", "components": [rect((0, 0), (680, 560)), {"type": "Image", "preserveAspect": True}]}]),
        panel("Reward", (0, -260), (380, 120), "#FFD166", children=[label("Coins", "+10", (0, 4), (340, 110), 76)]),
        button("Ads", f"×{WIN_VIDEO_FACTOR} 视频", (0, -430), (520, 170), "#C77DFF", me, "PressedCoinBonusAdsBtn"),
        button("Next", "下一关", (210, -640), (400, 170), "#7BD389", me, "PressedNextBtn"),
        button("Back", "主页", (-230, -640), (340, 170), "#4D96FF", me, "PressedBackBtn"),
        button("Retry", "重来", (0, -820), (340, 150), "#FFD166", me, "PressedRetryBtn"),
        button("Skin", "皮肤", (0, -840), (260, 140), "#FFD166", me, "PressedSkinBtn", font=60),
        button("Dog", "小狗", (-300, -840), (300, 140), "#FF9F1C", me, "OnClickBtnDog", font=60),
        button("Man", "小人", (300, -840), (300, 140), "#FF6B6B", me, "OnClickBtnMan", font=60),
    ], 30)


def lose():
    me = "#"
    return canvas_root("LoseMenu", {
        "type": "LoseMenu", "bg": "#Bg", "levelTxt": "#Caption", "btnDog": "#Dog", "btnMan": "#Man",
        "nextBtn": "#Skip", "replayBtn": "#Replay", "backBtn": "#Back", "content": "#Content",
        "contentImg": "#Content/Picture"}, [
        backdrop(),
        label("Title", "失败了", (0, 720), (900, 200), 150, "#FF6B6B"),
        label("Caption", "关卡 1", (0, 570), (700, 120), 84),
        panel("Content", (0, 140), (760, 640), "#FFF8EC", children=[
            {"name": "Picture", "components": [rect((0, 0), (680, 560)), {"type": "Image", "preserveAspect": True}]}]),
        button("Replay", "重来", (0, -300), (520, 170), "#7BD389", me, "PressedReplayBtn"),
        button("Skip", "跳过 (视频)", (0, -500), (520, 170), "#C77DFF", me, "PressedSkipBtn"),
        button("Back", "主页", (0, -690), (340, 150), "#4D96FF", me, "PressedBackBtn"),
        button("Dog", "小狗", (-300, -860), (300, 140), "#FF9F1C", me, "OnClickBtnDog", font=60),
        button("Man", "小人", (300, -860), (300, 140), "#FF6B6B", me, "OnClickBtnMan", font=60),
    ], 30)


def notice():
    return canvas_root("NoticeMenu", {"type": "NoticePanel", "popup": "#Popup", "bg": "#Bg",
                                      "contentTxt": "#Popup/Text"}, [
        backdrop(),
        panel("Popup", (0, 0), (860, 560), "#FFF8EC", children=[
            label("Text", "", (0, 70), (760, 300), 64, OUTLINE, outline=False),
            button("Ok", "好的", (0, -170), (340, 150), "#7BD389", "#", "Hide")]),
    ], 40, own_order=True)


def picture(name, sprite, pos, size, anchor=(0.5, 0.5), color="#FFFFFF", active=True):
    node = {"name": name, "components": [rect(pos, size, anchor),
            {"type": "Image", "sprite": sprite, "color": color, "preserveAspect": True, "raycastTarget": False}]}
    if not active:
        node["active"] = False
    return node


def sparkles(count=6):
    return {"name": "Sparkles", "components": [rect((0, 0), (10, 10)), {"type": "SparkleBurst"}],
            "children": [picture(f"Sparkle{i}", ICONS + "Sparkle", (0, 0), (46, 46), active=False)
                         for i in range(count)]}


def economy():
    anchor, pos, size = COIN_COUNTER
    icon = size[1] + 10
    pill = {"name": "Pill", "components": [rect(pos, size, anchor),
            {"type": "Image", "sprite": ICONS + "CoinBar", "imageType": "Sliced", "border": [40, 40, 40, 40]}],
            "children": [
                label("Count", "0", (30, 2), (size[0] - icon - 10, size[1] - 16), 64, "#FFFFFF"),
                {**picture("Icon", ICONS + "Coin", (-size[0] / 2 + 12, 0), (icon, icon)), "children": [sparkles()]}]}
    return canvas_root("EconomyMenu", {"type": "EconomyMenu", "coinText": "#Pill/Count", "coinImg": "#Pill/Icon",
                                       "coinTemplate": "@UI/Toilet/FlyingCoin", "coin_vfx": "#Pill/Icon/Sparkles"},
                       [pill], 35)


def flying_coin():
    return {"name": "FlyingCoin", "components": [rect((0, 0), (88, 88)),
            {"type": "Image", "sprite": ICONS + "Coin", "preserveAspect": True, "raycastTarget": False}]}


def main():
    out = content_dir(__doc__) / "UI"
    docs = {"IngameMenu": ingame(), "WinMenu": win(), "LoseMenu": lose(), "NoticeMenu": notice(),
            "EconomyMenu": economy(), "Toilet/FlyingCoin": flying_coin()}
    for name, doc in docs.items():
        (out / f"{name}.json").write_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
