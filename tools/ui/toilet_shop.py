#!/usr/bin/env python3
"""Writes the toilet game's skin shop and skin offer templates
(content/UI/{ShopSkinMenu,ShopSkinItem,TrySkinMenu,ChangeSkinMenu}.json) with
the button, label and panel pieces of toilet_menus.py, so they look like the
other panels."""
import json

from toilet_menus import backdrop, button, canvas_root, content_dir, label, panel, rect

ICONS = "@Sprites/Toilet/UI/Icons/"
BOY = "@Skeletons/Toilet/Boy"
GIRL = "@Skeletons/Toilet/Girl"
# The coins a one-level try of a skin costs: on the try button and in
# TrySkinMenu's `tryPrice`, which is what a try takes.
TRY_PRICE = 20
# The coins of the shop's free-coins video: on its button and in
# ShopSkinMenu's `videoCoins`, which is what the video pays.
SHOP_VIDEO_COINS = 50


def image(name, sprite, pos, size, anchor=(0.5, 0.5), color="#FFFFFF", children=None, sliced=None):
    img = {"type": "Image", "sprite": ICONS + sprite, "color": color, "raycastTarget": False}
    if sliced:
        img.update({"imageType": "Sliced", "border": [sliced] * 4, "raycastTarget": True})
    else:
        img["preserveAspect"] = True
    return {"name": name, "components": [rect(pos, size, anchor), img], "children": children or []}


def figure(name, skeleton, pos, scale, anim="Idle"):
    """A character standing with its feet on `pos` (the rect's bottom centre)."""
    r = rect(pos, (400 * scale, 440 * scale))
    r["pivot"] = [0.5, 0]
    return {"name": name, "components": [r, {"type": "SkeletonGraphic", "skeletonData": skeleton,
                                             "animationName": anim, "loop": True, "scale": scale}]}


def icon_button(name, text, sprite, pos, size, color, target, method, font=60, anchor=(0.5, 0.5)):
    """A button with an icon on its left and a caption beside it."""
    b = button(name, text, pos, size, color, target, method, anchor, font)
    h = size[1] - 50
    b["children"] = [image("Icon", sprite, (-size[0] / 2 + 30 + h / 2, 4), (h, h)),
                     label("Text", text, (h / 2 + 10, 6), (size[0] - h - 70, size[1] - 40), font)]
    return b


# --- the shop ---

CARD = (450, 580)
# Above the win menu (30), which can open the shop, and below the coin counter (35).
SHOP_ORDER = 32


def shop_item():
    """One skin card: name, the two figures, and below them one of buy (price
    or video), use or in use; a red mark when the player can afford it."""
    me = "#"
    w, h = CARD
    price = label("Price", "200", (40, 6), (180, 100), 64)
    price["children"] = [image("Coin", "Coin", (-130, 0), (84, 84))]
    buy = button("Buy", "", (0, -212), (330, 120), "#FFD166", me, "PressedBuyBtn")
    video = {"name": "Video", "components": [rect((0, 0), (330, 120))], "children": [
        image("Icon", "Video", (-80, 4), (96, 84)), label("Text", "免费", (50, 6), (150, 100), 60)]}
    buy["children"] = [price, video]
    used = panel("InUse", (0, -212), (330, 120), "#B8C0CC", children=[
        image("Check", "Check", (-108, 4), (84, 84)), label("Text", "使用中", (40, 6), (220, 100), 56)])
    item = {"name": "ShopSkinItem", "components": [
        rect((0, 0), CARD),
        {"type": "Image", "sprite": ICONS + "Board", "color": "#FFFFFF", "imageType": "Sliced",
         "border": [48, 48, 48, 48], "raycastTarget": False},
        {"type": "ItemUI", "priceTxt": "#Buy/Price", "nameTxt": "#Name", "buyCoinObj": "#Buy",
         "adsObj": "#Buy/Video", "useObj": "#Use", "usedObj": "#InUse", "noticeObj": "#Notice",
         "male": "#Male", "female": "#Female", "vfx": "#Burst"}], "children": [
        label("Name", "Classic", (0, 222), (w - 120, 76), 50, "#2B2B3A"),
        {"name": "Floor", "components": [rect((0, -128), (w - 110, 36)),
                                         {"type": "Image", "sprite": "@Sprites/Toilet/UI/Panel", "color": "#D9CBB4",
                                          "raycastTarget": False}]},
        figure("Male", BOY, (-90, -122), 0.5),
        figure("Female", GIRL, (90, -122), 0.5),
        image("Burst", "Sparkle", (0, 30), (360, 360), color="#FFFFFF"),
        buy,
        button("Use", "使用", (0, -212), (330, 120), "#7BD389", me, "PressedUseBtn", font=60),
        used,
        image("Notice", "Bubble", (w / 2 - 58, h / 2 - 50), (92, 74), color="#FF6B6B", children=[
            label("Mark", "!", (0, 8), (60, 60), 52)]),
    ]}
    item["children"][4]["active"] = False  # the burst shows only while it plays
    return item


def shop():
    me = "#"
    top = (0.5, 1)
    grid = {"name": "Content", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
        {"type": "GridLayoutGroup", "padding": [20, 20, 30, 30], "cellSize": list(CARD), "spacing": [36, 40],
         "constraint": "FixedColumnCount", "constraintCount": 2, "childAlignment": "UpperCenter"},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}
    view = {"name": "Viewport", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [34, 34],
         "offsetMax": [-34, -40]},
        {"type": "Image", "color": "#FFFFFF00"}, {"type": "Mask", "showMaskGraphic": False},
        {"type": "ScrollRect", "content": "#Board/Viewport/Content", "vertical": True, "horizontal": False}],
        "children": [grid]}
    board = {"name": "Board", "components": [rect((0, -80), (1040, 1260)),
             {"type": "Image", "sprite": ICONS + "Board", "color": "#FFFFFF", "imageType": "Sliced",
              "border": [48, 48, 48, 48]}], "children": [view]}
    return canvas_root("ShopSkinMenu", {
        "type": "ShopSkinMenu", "parentItemUI": "#Board/Viewport/Content", "adsBtn": "#Ads",
        "itemUI": "@UI/ShopSkinItem", "videoCoins": SHOP_VIDEO_COINS}, [
        {"name": "Bg", "components": [rect(stretch=True), {"type": "Image", "color": "#8FD3FF"}]},
        board,
        image("Title", "Ribbon", (0, -290), (700, 204), top, children=[
            label("Text", "皮肤商店", (0, 20), (480, 110), 78)]),
        image("Back", "Back", (-440, -100), (140, 140), top),
        icon_button("Ads", f"免费 +{SHOP_VIDEO_COINS}", "Video", (0, 150), (560, 170), "#C77DFF", me, "PressedAdsBtn",
                    anchor=(0.5, 0)),
    ], SHOP_ORDER)


def with_back_button(doc):
    """The back icon closes the shop."""
    for child in doc["children"]:
        if child["name"] == "Back":
            child["components"][1]["raycastTarget"] = True
            child["components"].append({"type": "Button", "onClick": [{"target": "#", "method": "Hide"}]})
    return doc


# --- the level-start offers ---

def offer(name, title, component, take_buttons):
    me = "#"
    board = {"name": "Board", "components": [rect((0, 160), (900, 1040)),
             {"type": "Image", "sprite": ICONS + "Board", "color": "#FFFFFF", "imageType": "Sliced",
              "border": [48, 48, 48, 48]}], "children": [
        image("Title", "Ribbon", (0, 500), (780, 228), children=[label("Text", title, (0, 22), (560, 120), 80)]),
        image("Shine", "Sparkle", (0, 20), (640, 640), color="#FFFFFF"),
        {"name": "Floor", "components": [rect((0, -300), (680, 60)),
                                         {"type": "Image", "sprite": "@Sprites/Toilet/UI/Panel", "color": "#D9CBB4",
                                          "raycastTarget": False}]},
        figure("Male", BOY, (-170, -300), 1.05, "Win 1"),
        figure("Female", GIRL, (170, -300), 1.05, "Win 1"),
    ]}
    take = {"name": "TakeIt", "components": [rect((0, -560), (1000, 200))], "children": take_buttons(me)}
    skip = button("Skip", "不，谢谢", (0, -780), (400, 120), "#B8C0CC", me, "PressedNoThankBtn", font=56)
    fields = {"type": component, "bg": "#Bg", "male": "#Board/Male", "female": "#Board/Female", "board": "#Board",
              "takeItBtn": "#TakeIt", "skipBtn": "#Skip"}
    return canvas_root(name, fields, [backdrop(), board, take, skip], 30)


def try_skin():
    doc = offer("TrySkinMenu", "试穿新皮肤", "TrySkinMenu", lambda me: [
        icon_button("Take", "免费获得", "Video", (-240, 0), (460, 180), "#7BD389", me, "PressedTakeItBtn"),
        icon_button("Try", f"试用 {TRY_PRICE}", "Coin", (240, 0), (460, 180), "#FFD166", me, "PressedTryBtn"),
    ])
    doc["components"][-1]["tryPrice"] = TRY_PRICE
    return doc


def change_skin():
    return offer("ChangeSkinMenu", "换个皮肤吧", "ChangeSkinMenu", lambda me: [
        icon_button("Take", "立即换上", "Check", (0, 0), (560, 180), "#7BD389", me, "PressedTakeItBtn"),
    ])


def main():
    out = content_dir(__doc__) / "UI"
    docs = {"ShopSkinMenu": with_back_button(shop()), "ShopSkinItem": shop_item(), "TrySkinMenu": try_skin(),
            "ChangeSkinMenu": change_skin()}
    for name, doc in docs.items():
        (out / f"{name}.json").write_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
