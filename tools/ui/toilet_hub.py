#!/usr/bin/env python3
"""Writes the toilet game's hub: the main menu's template content/UI/MainMenu.json,
the play button's hint animation content/Animators/Toilet/HintPlay.json and the
hub scene content/Scenes/Toilet/Hub.json that holds them.

Positions are anchored positions on the 1080 x 1920 reference canvas. The
entrance moves the title, the logo, the side buttons and the characters from
off-screen places (set again by the menu each time it shows) to the ones
below; a value listed as "from -> to" here is what the menu's code animates."""
import json

from toilet_menus import content_dir, label, rect

BUTTON = "@Sprites/Toilet/UI/Button"
ICONS = "@Sprites/Toilet/UI/Icons/"
ME = "#"

TOP, BOTTOM, TOP_LEFT, TOP_RIGHT = (0.5, 1), (0.5, 0), (0, 1), (1, 1)
# The entrance's start places, where the pieces are drawn here and what
# MainMenu's `titleFrom`, `logoFrom`, `skinBtnFrom`, `levelBtnFrom` and
# `characterFrom` say (the code sets them again each time the menu shows):
# title and logo -> y kTitleToY (top centre), the skin and level buttons -> x
# kSkinBtnToX / kLevelBtnToX (left / right edge), the boy and the girl
# (mirrored) -> x +-kCharacterToX, feet on the line.
TITLE_FROM = (0, 400)
LOGO_FROM = (0, 302)
SKIN_FROM = (-400, 894)
LEVEL_FROM = (276, 894)
BOY_FROM = (600, 691)
GIRL_FROM = (-BOY_FROM[0], BOY_FROM[1])
SETTING_AT = (110, -110)                            # the gear and its tray, top left
SWITCH_SIZE = 112


def node(name, components, children=None, active=True, transform=None):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    if transform:
        n["transform"] = transform
    return n


def picture(name, sprite, pos, size, anchor=(0.5, 0.5), active=True):
    return node(name, [rect(pos, size, anchor),
                       {"type": "Image", "sprite": sprite, "preserveAspect": True, "raycastTarget": False}],
                active=active)


def pivot_rect(pos, size, anchor, pivot):
    r = rect(pos, size, anchor)
    r["pivot"] = list(pivot)
    return r


def animated(method, target=ME):
    return {"type": "AnimatedButton", "onClick": [{"target": target, "method": method}] if method else []}


def face_button(name, pos, size, color, anchor, method, children, pivot=(0.5, 0.5)):
    """A tinted rounded button that shrinks while held."""
    return node(name, [pivot_rect(pos, size, anchor, pivot),
                       {"type": "Image", "sprite": BUTTON, "color": color, "imageType": "Sliced",
                        "border": [56, 56, 56, 56]},
                       animated(method)], children)


def side_button(name, pos, icon, caption, color, anchor, pivot, method, extra=None):
    size = (196, 206)
    children = [picture("Icon", ICONS + icon, (0, 22), (128, 128)),
                label("Caption", caption, (0, -66), (190, 70), 50)]
    return face_button(name, pos, size, color, anchor, method, children + (extra or []), pivot)


def notice_dot():
    """The mark on the skin button while a skin can be bought."""
    return node("Notice", [rect((-18, -18), (64, 64), (1, 1)),
                           {"type": "Image", "sprite": BUTTON, "color": "#FF4D4D", "raycastTarget": False}],
                [label("Mark", "!", (0, 2), (60, 60), 48)])


def title():
    ribbon = node("Ribbon", [rect((0, -140), (720, 210)),
                             {"type": "Image", "sprite": ICONS + "Ribbon", "preserveAspect": True,
                              "raycastTarget": False}],
                  [label("Text", "拼图三合一", (0, 22), (460, 110), 76)])
    return node("Title", [rect(TITLE_FROM, (900, 260), TOP)], [ribbon])


def logo():
    return label("TitleLogo", "PuzzleTrio", LOGO_FROM, (900, 180), 136, "#FFD166", TOP)


def character(name, skeleton, start, bubble_side):
    # The bubble sits above the head, its tail towards the character; the
    # girl's holder mirrors it so the tail points at her.
    bubble = node("Bubble", [rect((0, 0), (170, 136)),
                             {"type": "Image", "sprite": ICONS + "Bubble", "preserveAspect": True,
                              "raycastTarget": False}],
                  [picture("Toilet", "@Sprites/Toilet/Start/Toilet", (0, 10), (70, 86))])
    holder = node("BubbleHolder", [rect((bubble_side * 110, 590), (170, 136), BOTTOM)], [bubble],
                  transform={"scale": [bubble_side, 1, 1]})
    return node(name, [pivot_rect(start, (260, 480), BOTTOM, (0.5, 0)),
                       {"type": "SkeletonGraphic", "skeletonData": "@Skeletons/Toilet/" + skeleton,
                        "animationName": "Idle", "loop": True, "scale": 1.15}], [holder])


def play_button():
    face = node("Face", [rect(stretch=True), {"type": "Animator", "controller": "@Animators/Toilet/HintPlay"}], [
        picture("Icon", ICONS + "Play", (-200, 4), (120, 120)),
        label("LevelText", "关卡 1", (60, 4), (400, 150), 92),
    ])
    return face_button("PlayButton", (0, 470), (640, 220), "#7BD389", BOTTOM, "PressedPlayBtn", [face])


def switch(name, on_icon, off_icon, method):
    return node(name, [rect((0, 0), (SWITCH_SIZE, SWITCH_SIZE)),
                       {"type": "Image", "sprite": BUTTON, "color": "#FFF8EC"}, animated(method)], [
        picture("On", ICONS + on_icon, (0, 4), (84, 84)),
        picture("Off", ICONS + off_icon, (0, 4), (84, 84), active=False),
    ], active=False)


def settings():
    board = node("Board", [rect((0, -250), (164, 420)),
                           {"type": "Image", "sprite": ICONS + "Board", "imageType": "Sliced",
                            "border": [48, 48, 48, 48], "raycastTarget": False}], active=False)
    tray = node("SettingTray", [rect(SETTING_AT, (10, 10), TOP_LEFT)], [
        board,
        switch("MusicBtn", "MusicOn", "MusicOff", "PressedMusicBtn"),
        switch("SoundBtn", "SoundOn", "SoundOff", "PressedSoundBtn"),
        switch("VibrateBtn", "VibrateOn", "VibrateOff", "PressedVibrateBtn"),
    ])
    gear = node("SettingButton", [rect(SETTING_AT, (150, 150), TOP_LEFT),
                                  {"type": "Image", "sprite": ICONS + "Gear", "preserveAspect": True},
                                  animated("PressedSettingBtn")])
    return [tray, gear]


def game_button(name, pos, sprite, text, color):
    # Bound in code by the menu, which shows them only with the hidden-video flag.
    return face_button(name, pos, (440, 160), color, BOTTOM, None, [
        picture("Icon", "@Sprites/Toilet/UI/" + sprite, (-140, 4), (116, 116)),
        label("Text", text, (56, 4), (290, 110), 54),
    ])


def main_menu():
    menu = {"type": "MainMenu", "btnDog": "#DogButton", "btnMan": "#ManButton", "noticeSkin": "#SkinButton/Notice",
            "noAdsBtn": "#NoAdsButton", "hintPlay": "#PlayButton/Face", "levelTxt": "#PlayButton/Face/LevelText",
            "characterAnim": "#Boy", "characterRect": "#Boy", "femaleAnim": "#Girl", "femaleRect": "#Girl",
            "bubbles": ["#Boy/BubbleHolder/Bubble"], "bubbleFemales": ["#Girl/BubbleHolder/Bubble"],
            "playBtn": "#PlayButton", "skinBtn": "#SkinButton", "levelBtn": "#LevelButton",
            "settingBtn": "#SettingButton", "title": "#Title", "titleLogo": "#TitleLogo",
            "onMusic": "#SettingTray/MusicBtn/On", "offMusic": "#SettingTray/MusicBtn/Off",
            "onSound": "#SettingTray/SoundBtn/On", "offSound": "#SettingTray/SoundBtn/Off",
            "onVibrate": "#SettingTray/VibrateBtn/On", "offVibrate": "#SettingTray/VibrateBtn/Off",
            "boardSettingExpand": "#SettingTray/Board", "musicBtn": "#SettingTray/MusicBtn",
            "soundBtn": "#SettingTray/SoundBtn", "vibrateBtn": "#SettingTray/VibrateBtn",
            "characterFrom": list(BOY_FROM), "skinBtnFrom": list(SKIN_FROM), "levelBtnFrom": list(LEVEL_FROM),
            "titleFrom": list(TITLE_FROM), "logoFrom": list(LOGO_FROM)}
    children = [
        title(), logo(),
        picture("Toilet", "@Sprites/Toilet/Start/Toilet", (0, BOY_FROM[1] + 120), (230, 280), BOTTOM),
        character("Girl", "Girl", GIRL_FROM, -1),
        character("Boy", "Boy", BOY_FROM, 1),
        side_button("SkinButton", SKIN_FROM, "Shop", "皮肤", "#FF8FB1", (0, 0), (0, 0.5), "PressedSkinBtn",
                    [notice_dot()]),
        side_button("LevelButton", LEVEL_FROM, "Levels", "选关", "#4D96FF", (1, 0), (1, 0.5), "PressedLevelMenu"),
        play_button(),
        game_button("DogButton", (-250, 170), "Dog", "狗狗 Dog", "#FFB23F"),
        game_button("ManButton", (250, 170), "Man", "火柴人 Man", "#FF8FB1"),
        node("NoAdsButton", [rect((-100, -250), (130, 130), TOP_RIGHT),
                             {"type": "Image", "sprite": ICONS + "NoAds", "preserveAspect": True},
                             animated("PressedNoAdsBtn")]),
    ] + settings()
    return node("MainMenu", [rect(stretch=True), menu], children)


def hint_play():
    """Two quick pulses of the play button's face, then still until the next hint."""
    keys = [{"time": t, "value": v, "ease": "OutQuad"} for t, v in
            [(0, 1), (0.15, 1.12), (0.3, 1), (0.45, 1.12), (0.6, 1)]]
    return {"defaultState": "Still", "states": [
        {"name": "Still"},
        {"name": "Hint", "clip": {"length": 0.6, "curves": [{"path": "", "property": "scale", "keys": keys}]},
         "transitions": [{"atEnd": True, "to": "Still"}]}]}


def ui_root(name, order):
    return node(name, [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": order},
                       {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}])


def keep(name, component):
    return node(name, [{"type": component}, {"type": "DontDestroy1"}])


def hub():
    # The menus belong to this scene: a level's play scene brings its own, and
    # coming home loads this scene again with a fresh main menu (and its entrance).
    parent1 = ui_root("parentUI1", 10)
    parent1["children"] = [{"name": "MainMenu", "template": "@UI/MainMenu"}]
    children = [
        node("Main Camera", [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#BFE6F5"}],
             transform={"position": [0, 0, -10]}),
        node("Background", [{"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/Scenes/HubBackground",
                             "pixelsPerUnit": 96, "sortingOrder": -100}]),
        keep("GameManager", "GameManager"), keep("RemoteConfig", "RemoteConfig"), keep("GameData", "GameData"),
        {"name": "FadeMenu", "template": "@UI/FadeMenu"},
        node("UIManager", [{"type": "UIManager", "canDestroyOnLoad": True, "mainMenu": "#parentUI1/MainMenu",
                            "parentUI1": "#parentUI1", "parentUI2": "#parentUI2"}]),
        parent1,
        {"name": "EconomyMenu", "template": "@UI/EconomyMenu"},
        ui_root("parentUI2", 20),
    ]
    return {"name": "Hub", "children": children}


def write(path, doc):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")


def main():
    content = content_dir(__doc__)
    write(content / "UI" / "MainMenu.json", main_menu())
    write(content / "Animators" / "Toilet" / "HintPlay.json", hint_play())
    write(content / "Scenes" / "Toilet" / "Hub.json", hub())


if __name__ == "__main__":
    main()
