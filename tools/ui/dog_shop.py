#!/usr/bin/env python3
"""Writes the dog game's skin shop (content/UI2/ShopSkinMenu.json), its card
(content/UI2/Items/ShopItem.json: the dog in one skin and its price, use
button or in-use mark) and the try-skin offer (content/UI2/TrySkinMenu.json)
with the pieces of dog_list_kit.py."""
from dog_list_kit import (back_button, backdrop, button, panel_root, content_dir, dog_figure, image, label, rect,
                          ribbon, scroll_view, write_templates)

# The coins of the shop's free-coins video: on its button and in
# ShopSkinMenu2's `videoCoins`, which is what the video pays.
SHOP_VIDEO_COINS = 25
CARD = (310, 420)
COLUMNS = 3


def shop_item():
    """One skin: the dog on a cream card, and below it buy (the price), use or in use;
    a red badge when the player can afford it."""
    w, h = CARD
    bottom = -h / 2 + 62
    price = {"name": "Price", "components": [rect((0, 8), (220, 80))], "children": [
        image("Coin", "Coin", (-66, 0), (70, 70), raycast=False),
        label("Text", "100", (30, 0), (140, 80), 58)]}
    buy = button("Buy", "", (0, bottom), (250, 100), "PressedBuyBtn", "honey")
    buy["children"] = [price]
    used = image("InUse", "ButtonGrey", (0, bottom), (250, 100), sliced=True, raycast=False, children=[
        image("Mark", "UsedMark", (-82, 6), (70, 70), raycast=False), label("Text", "使用中", (30, 8), (160, 80), 48)])
    return {"name": "ShopItem", "components": [
        rect((0, 0), CARD),
        {"type": "Image", "sprite": "@Sprites/Dog/UI/ShopCard", "imageType": "Sliced", "raycastTarget": False},
        {"type": "ItemUI2", "priceTxt": "#Buy/Price/Text", "buyCoinObj": "#Buy", "useObj": "#Use", "usedObj": "#InUse",
         "noticeObj": "#Notice", "skeletonGraphic": "#Dog", "vfx": "#Burst"}], "children": [
        image("Burst", "@Sprites/Dog/Props/Spark", (0, 50), (300, 300), color="#FFE08A", raycast=False, active=False),
        dog_figure("Dog", (0, bottom + 74), 0.5),
        buy,
        button("Use", "使用", (0, bottom), (250, 100), "PressedUseBtn", "green", font=54, active=False),
        dict(used, active=False),
        image("Notice", "Badge", (w / 2 - 34, h / 2 - 34), (64, 64), raycast=False, active=False),
    ]}


def shop():
    top = (0.5, 1)
    menu = {"type": "ShopSkinMenu2", "adsBtn": "#Ads", "itemUI": "@UI2/Items/ShopItem",
            "parentItemUI": "#List/Viewport/Content", "videoCoins": SHOP_VIDEO_COINS}
    board = image("Board", "Panel", (0, -20), (1020, 1300), sliced=True, raycast=False)
    return panel_root("ShopSkinMenu", menu, [
        image("Bg", "@Sprites/Dog/Props/Background", (0, 0), (0, 0), stretch=True),
        board,
        ribbon("Title", "狗狗皮肤", (0, -250), top, "HeaderWin"),
        back_button("Back", "Hide"),
        scroll_view("List", top=400, bottom=360, spacing=16, padding=30, grid=(CARD, COLUMNS), side=48),
        button("Ads", f"免费 +{SHOP_VIDEO_COINS}", (0, 210), (560, 150), "PressedAdsBtn", "green", (0.5, 0),
               icon="Video"),
    ])


def try_skin():
    menu = {"type": "TrySkinMenu2", "bg": "#Bg", "board": "#Board", "skeletonGraphic": "#Board/Dog",
            "takeItBtn": "#TakeIt", "skipBtn": "#Skip"}
    board = image("Board", "Panel", (0, 170), (900, 1040), sliced=True, children=[
        ribbon("Title", "试穿新皮肤", (0, 500), sprite="HeaderWin"),
        image("Shine", "@Sprites/Dog/Props/Spark", (0, 40), (700, 700), color="#FFE08A", raycast=False),
        image("Floor", "@Sprites/Dog/Props/Ground", (0, -296), (640, 96), sliced=True, raycast=False),
        dog_figure("Dog", (0, -262), 1.25),
    ])
    return panel_root("TrySkinMenu", menu, [
        backdrop(),
        board,
        button("TakeIt", "免费获得", (0, -560), (620, 180), "PressedTakeItBtn", "green", font=72, icon="Video"),
        button("Skip", "不，谢谢", (0, -760), (400, 120), "PressedNoThankBtn", "grey", font=54),
    ])


def main():
    out = content_dir(__doc__)
    write_templates(out, {"UI2/ShopSkinMenu": shop(), "UI2/Items/ShopItem": shop_item(), "UI2/TrySkinMenu": try_skin()})


if __name__ == "__main__":
    main()
