#!/usr/bin/env python3
"""Writes the toilet game's level select (content/UI/LevelMenu.json): the
chapter title on a ribbon, a back button, three pages of level tiles (20, 20
and 13) on a board, the page tabs at the bottom and the tip popup for a
chapter that is not open yet. Positions are in the 1080 x 1920 reference
canvas; the tiles are placed here rather than by a layout group so each
level's button sits at a fixed, reviewable spot."""
import json

from toilet_menus import OUTLINE, content_dir, label, rect
from generator import cpp_constants  # toilet_menus puts tools/ on the path

ICONS = "Sprites/Toilet/UI/Icons/"

# The levels of a chapter page and the pages are the game's page rule (the page
# of a level and when a chapter opens follow from it), so they stay the code's
# numbers; the levels are the records of the level list, which
# --check-content holds to GameManager::MAX_LEVEL.
PER_PAGE, PAGES = cpp_constants("toilet/levelselect/LevelMenu.h", "kLevelsPerPage", "kPageCount")
LEVEL_LIST = "Data/Toilet/LevelDatas.json"
TITLES = ["第一章", "第二章", "第三章"]
TIP_TEXT = "本章还没有开启\n解锁上一章足够多的关卡后\n就能看视频解锁本章关卡啦！"

COLUMNS = 4
TILE = 196
STEP_X = 236
STEP_Y = 222
# The tabs stay clear of the bottom banner advert (about a tenth of the
# screen); the board sits between the ribbon and the tabs.
TABS_Y = 265
BOARD_Y = -15
BOARD_SIZE = (1020, 1200)
GRID_TOP = BOARD_Y + 2 * STEP_Y  # centre of the first row, from the canvas centre


def icon(name):
    content = content_dir()  # the icons of the content folder being written
    assert (content / (ICONS + name + ".svg")).exists(), f"missing icon {name} in {content}"
    return "@" + ICONS + name


def image(name, sprite, pos, size, anchor=(0.5, 0.5), children=None, extra=None, raycast=True, **fields):
    img = {"type": "Image", "sprite": sprite, **fields}
    if not raycast:
        img["raycastTarget"] = False
    comps = [rect(pos, size, anchor), img] + (extra or [])
    return {"name": name, "components": comps, "children": children or []}


def on_click(target, method, kind="AnimatedButton"):
    """The game's pressable button (shrinks while held, plays the button sound)."""
    return {"type": kind, "onClick": [{"target": target, "method": method}]}


def tile_position(index):
    row, col = divmod(index, COLUMNS)
    return (round((col - (COLUMNS - 1) / 2) * STEP_X), GRID_TOP - row * STEP_Y)


def level_tile(level, page):
    me = f"#Pages/Page{page}/Level{level}"
    return {"name": f"Level{level}", "components": [
        rect(tile_position((level - 1) % PER_PAGE), (TILE, TILE)),
        {"type": "Image", "sprite": icon("LevelTile"), "preserveAspect": True},
        on_click(me, "OnClickBtn"),
        {"type": "LevelItem", "Id": level, "btn": me, "Img": me, "ObjLock": me + "/Lock",
         "spriteNorml": icon("LevelTile"), "sprietHeight": icon("LevelTileSkipped"),
         "spriteLocked": icon("LevelTileLocked")}],
        "children": [
            label("Number", str(level), (0, 10), (TILE - 30, 120), 84),
            image("Lock", icon("Lock"), (58, -58), (88, 88), raycast=False, preserveAspect=True)]}


def last_level():
    path = content_dir() / LEVEL_LIST
    levels = json.loads(path.read_text(encoding="utf-8")).get("levels")
    if not isinstance(levels, list) or not levels:
        raise SystemExit(f"{path}: /levels must be a list of level records (the level select has a tile for each)")
    if len(levels) > PER_PAGE * PAGES:
        raise SystemExit(f"{path}: /levels: {len(levels)} levels do not fit {PAGES} pages of {PER_PAGE}")
    return len(levels)


def page(number):
    first = (number - 1) * PER_PAGE + 1
    last = min(number * PER_PAGE, last_level())
    return {"name": f"Page{number}", "active": number == 1, "components": [rect(stretch=True)],
            "children": [level_tile(n, number) for n in range(first, last + 1)]}


def tab(number):
    me = f"#Tabs/Tab{number}"
    return {"name": f"Tab{number}", "components": [
        rect(((number - 2) * 300, 0), (280, 140)),
        {"type": "Image", "sprite": icon("Tab"), "preserveAspect": False},
        on_click(me, "OnClickToggle"),
        {"type": "ToggleItem", "BtnToggle": me, "Objsign": me + "/Selected", "Id": number}],
        "children": [
            image("Selected", icon("TabSelected"), (0, 0), (280, 140), raycast=False),
            label("Text", TITLES[number - 1], (0, -6), (250, 100), 60)]}


def tip():
    return image("TipPanel", icon("Board"), (0, 40), (880, 620), children=[
        label("Title", "提示", (0, 200), (600, 120), 96, "#FFD166"),
        label("Text", TIP_TEXT, (0, -50), (780, 340), 56, OUTLINE, outline=False),
        image("Close", icon("Close"), (390, 260), (150, 150), extra=[on_click("#", "CloseTipPanel")],
              preserveAspect=True)],
        imageType="Sliced", border=[64, 64, 64, 64])


def level_menu():
    top = (0.5, 1)
    bottom = (0.5, 0)
    menu = {"type": "LevelMenu", "ObjBackBtn": "#Back", "TitlePage": "#Ribbon/Title",
            "ObjLevel1": "#Pages/Page1", "ObjLevel2": "#Pages/Page2", "ObjLevel3": "#Pages/Page3",
            "ObjTipPanel": "#TipPanel", "tipBg": "#TipBg"}
    return {"name": "LevelMenu", "components": [
        rect(stretch=True), {"type": "Canvas", "sortingOrder": 25},
        {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
        {"type": "CanvasGroup"}, menu, {"type": "tamexInputController"}],
        "children": [
            {"name": "Bg", "components": [rect(stretch=True), {"type": "Image", "color": "#8ED1F0"}]},
            image("Board", icon("Board"), (0, BOARD_Y), BOARD_SIZE, imageType="Sliced", border=[64, 64, 64, 64]),
            # Below the coin bar, which stays at the top right above every panel.
            image("Ribbon", icon("Ribbon"), (0, -262), (700, 204), top, preserveAspect=True, children=[
                label("Title", TITLES[0], (0, 18), (400, 110), 80)]),
            image("Back", icon("Back"), (100, -110), (140, 140), (0, 1), extra=[on_click("#", "Hide")],
                  preserveAspect=True),
            {"name": "Pages", "components": [rect(stretch=True)], "children": [page(n) for n in range(1, PAGES + 1)]},
            {"name": "Tabs", "components": [rect((0, TABS_Y), (1000, 140), bottom)],
             "children": [tab(n) for n in range(1, PAGES + 1)]},
            {"name": "TipBg", "active": False, "components": [
                rect(stretch=True), {"type": "Image", "color": "#000000D9"}, on_click("#", "CloseTipPanel", "Button")]},
            dict(tip(), active=False),
        ]}


def main():
    out = content_dir(__doc__) / "UI" / "LevelMenu.json"
    out.write_text(json.dumps(level_menu(), ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
