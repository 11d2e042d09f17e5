#!/usr/bin/env python3
"""Writes the dog game's chapter list and level list (content/UI2/ChapterMenu.json,
content/UI2/LevelMenu.json) and their entries (content/UI2/Items/ChapterItem.json,
content/UI2/Items/LevelItem.json). Both lists stand on the level background
with a sky ribbon for the title, a back arrow at the top left (the coin pill
keeps the top right) and a scrolling column of entries; an entry shows a
level picture of tools/art/dog_level_icons.py. Positions are in the 1080 x 1920
reference canvas."""

from dog_list_kit import (BLACK_TEXT, SPRITES, STAR_TOTAL_BAR, back_button, panel_root, content_dir, image, label,
                          rect, ribbon, scroll_view, star_pill, write_templates)
from generator import cpp_constants  # dog_list_kit puts tools/ on the path

# The chapter rule the code keeps: what a locked chapter asks for.
STARS_TO_OPEN = cpp_constants("dog/profile/Chapters.h", "kStarsToOpenChapter")
ICON_SIZE = (240, 200)  # the level pictures' own size

# --- the chapter list ---

CHAPTER_ITEM = (920, 300)


def chapter_item():
    """One chapter: its fifth level's picture on the left, the levels and the
    stars on the right; a locked chapter is greyed with a lock and the stars it asks for."""
    w, h = CHAPTER_ITEM
    me = "#"
    icon_w, icon_h = 276, 230
    icon_x = -w / 2 + 40 + icon_w / 2
    right = (icon_x + icon_w / 2 + w / 2) / 2  # the middle of the space beside the picture
    return {"name": "ChapterItem", "components": [
        rect((0, 0), CHAPTER_ITEM),
        {"type": "Image", "sprite": SPRITES + "PanelSky", "imageType": "Sliced"},
        {"type": "AnimatedButton2", "onClick": [{"target": me, "method": "PressedBtn"}]},
        {"type": "ChapterUI2", "chapterTxt": "#Levels", "starTxt": "#Unlock/Stars", "starToUnlockTxt": "#Lock/Need",
         "icon": "#Frame/Icon", "lockObj": "#Lock", "unlockObj": "#Unlock"}], "children": [
        image("Frame", "Panel", (icon_x, 0), (icon_w + 28, icon_h + 28), sliced=True, children=[
            image("Icon", None, (0, 0), (icon_w, icon_h), raycast=False)]),
        label("Levels", "1 - 10", (right, 56), (480, 120), 92),
        {"name": "Unlock", "components": [rect((right, -64), (460, 110))], "children": [
            star_pill("Pill", (0, 0), (340, 100)),
            label("Stars", "0/30", (40, 2), (220, 90), 66)]},
        {"name": "Lock", "active": False, "components": [rect(stretch=True)], "children": [
            image("Veil", "Panel", (0, 0), CHAPTER_ITEM, sliced=True, color="#8C97A8C0", raycast=False),
            image("Padlock", "Lock", (icon_x, 4), (130, 156), raycast=False),
            image("Star", "StarFull", (right - 130, -64), (90, 90), raycast=False),
            label("Need", f"上一关{STARS_TO_OPEN}", (right + 40, -62), (300, 100), 60)]},
    ]}


def chapter_menu():
    top = (0.5, 1)
    menu = {"type": "ChapterMenu2", "totalStarTxt": "#Stars/Text", "content": "#List/Viewport/Content",
            "chapterUI": "@UI2/Items/ChapterItem", "parentChapterUI": "#List/Viewport/Content"}
    return panel_root("ChapterMenu", menu, [
        image("Bg", "@Sprites/Dog/Props/Background", (0, 0), (0, 0), stretch=True),
        ribbon("Title", "选择章节", (0, -250), top),
        back_button("Back", "PressedBackBtn"),
        star_pill("Stars", (0, -420), STAR_TOTAL_BAR, top, text="0/150"),
        scroll_view("List", top=520, bottom=190, spacing=44, padding=30),
    ])


# --- the level list ---

LEVEL_ITEM = (300, 400)
COLUMNS = 3


def stars_row(pos, size=74, gap=84):
    """Three empty star slots, each with its full star inside (the objects the code turns on)."""
    slots = []
    for i in range(3):
        x = (i - 1) * gap
        y = 10 if i == 1 else 0
        slots.append(image(f"Slot{i + 1}", "StarEmpty", (x, y), (size, size), raycast=False, children=[
            image("Full", "StarFull", (0, 0), (size, size), raycast=False)]))
    return {"name": "Stars", "components": [rect(pos, (3 * gap + size, size + 10))], "children": slots}


def level_item():
    """One level: its picture, "第n关" and its stars; a locked one greyed with a lock."""
    w, h = LEVEL_ITEM
    me = "#"
    iw, ih = w - 36, round((w - 36) * ICON_SIZE[1] / ICON_SIZE[0])
    return {"name": "LevelItem", "components": [
        rect((0, 0), LEVEL_ITEM),
        {"type": "Image", "sprite": SPRITES + "Panel", "imageType": "Sliced"},
        {"type": "AnimatedButton2", "onClick": [{"target": me, "method": "PressedBtn"}]},
        {"type": "LevelUI2", "levelTxt": "#Label", "icon": "#Icon", "lockObj": "#Lock",
         "stars": ["#Stars/Slot1/Full", "#Stars/Slot2/Full", "#Stars/Slot3/Full"]}], "children": [
        image("Icon", None, (0, h / 2 - 22 - ih / 2), (iw, ih), raycast=False),
        label("Label", "第1关", (0, -76), (w - 30, 64), 52, BLACK_TEXT, outline=False),
        stars_row((0, -144), size=64, gap=76),
        {"name": "Lock", "active": False, "components": [rect(stretch=True)], "children": [
            image("Veil", "Panel", (0, 0), LEVEL_ITEM, sliced=True, color="#8C97A8C0", raycast=False),
            image("Padlock", "Lock", (0, 40), (120, 144), raycast=False)]},
    ]}


def progress_bar(name, pos, width, text_name, text, icon):
    """A filled bar with an icon on its left and its count on the right."""
    return {"name": name, "components": [rect(pos, (width, 100))], "children": [
        icon,
        image("Back", "ProgressBack", (-45, 0), (width - 340, 56), sliced=True, raycast=False, children=[
            {"name": "Fill", "components": [rect((0, 0), (width - 356, 40)),
             {"type": "Image", "sprite": SPRITES + "ProgressFill", "imageType": "Filled", "fillMethod": "Horizontal",
              "fillOrigin": 0, "fillAmount": 0.5, "raycastTarget": False}]}]),
        label(text_name, text, (width / 2 - 95, 2), (180, 90), 58, BLACK_TEXT, outline=False)]}


def level_menu():
    top = (0.5, 1)
    menu = {"type": "LevelMenu2", "progressTotalStarTxt": "#Stars/Text", "progressChapterTxt": "#Title/Text",
            "progressLevelTxt": "#Progress/Levels/Count", "progressLevelImg": "#Progress/Levels/Back/Fill",
            "progressChapterStarTxt": "#Progress/ChapterStars/Count",
            "progressChapterStarImg": "#Progress/ChapterStars/Back/Fill",
            "levelUI": "@UI2/Items/LevelItem", "parentLevelUI": "#List/Viewport/Content"}
    board = image("Progress", "Panel", (0, -610), (940, 280), top, sliced=True, children=[
        # the play glyph is white: on its round honey button, as on the main menu
        progress_bar("Levels", (0, 58), 860, "Count", "0/10",
                     image("Icon", "ButtonRound", (-386, 0), (88, 88), raycast=False, children=[
                         image("Glyph", "Icons/Play", (0, 3), (56, 56), raycast=False)])),
        progress_bar("ChapterStars", (0, -58), 860, "Count", "0/30",
                     image("Icon", "StarFull", (-386, 0), (92, 92), raycast=False))])
    return panel_root("LevelMenu", menu, [
        image("Bg", "@Sprites/Dog/Props/Background", (0, 0), (0, 0), stretch=True),
        ribbon("Title", "1-10", (0, -250), top),
        back_button("Back", "PressedBackBtn"),
        star_pill("Stars", (0, -420), STAR_TOTAL_BAR, top, text="0/150"),
        board,
        scroll_view("List", top=770, bottom=190, spacing=30, padding=24, grid=(LEVEL_ITEM, COLUMNS)),
    ])


def main():
    out = content_dir(__doc__)
    write_templates(out, {"UI2/ChapterMenu": chapter_menu(), "UI2/LevelMenu": level_menu(),
                          "UI2/Items/ChapterItem": chapter_item(), "UI2/Items/LevelItem": level_item()})


if __name__ == "__main__":
    main()
