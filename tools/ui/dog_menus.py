#!/usr/bin/env python3
"""Writes the dog game's base panels and the gameplay scene that holds them:
the notice and rate popups (content/UI2/NoticeMenu.json, RateMenu.json), the
coin display (UI2/EconomyMenu.json) with its flying coin
(UI2/Items/FlyingCoin.json), the screen fade (UI2/FadeMenu.json) with its
animator (Animators/Dog/FadeMenu2.json), the main menu (UI2/MainMenu.json)
with its play-button hint (Animators/Dog/HintPlay2.json), and the scene
content/Scenes/Dog/Gameplay.json.

The scene's canvas holds, back to front: the in-level interface
(UIManager2 `contentIngame`), the ordinary panels (`parentUI1`, the main
menu first), the coin display (`economyObj`) and the popups (`parentUI2`).
The fade has its own canvas above all of them."""
from dog_ui import (BOTTOM, COCOA, ICONS, TOP, TOP_LEFT, TOP_RIGHT, UI, backdrop, badge, board,
                    button, canvas_root, coin_pill, content_dir, group, header, label, node, panel_root, picture,
                    rect, round_button, sliced, star, write_templates)

# The settings tray of the main menu: the gear at the top left; the three
# switches wait folded under it at (0, 0) and slide out to the anchored y of
# SettingsTray::kOpenY (core/ui/SettingsTray.h).
SETTINGS_AT = (110, -110)
SWITCH_SIZE = 118


def notice():
    return panel_root("NoticeMenu", {"type": "NoticePanel2", "contentTxt": "#Popup/Text", "popup": "#Popup", "bg": "#Bg"}, [
        backdrop(),
        board("Popup", (0, 0), (860, 600), [
            header("Title", "提示", (0, 300), "Sky", 70),
            label("Text", "", (0, 40), (740, 300), 64, COCOA, outline=False),
            button("Ok", "好的", (0, -190), (340, 140), "Hide", "green")]),
    ])


def rate():
    stars = []
    for i in range(5):
        x = -300 + 150 * i
        stars.append(node(f"Star{i + 1}", [rect((x, 60), (130, 130)),
                                            {"type": "Image", "sprite": UI + "StarEmpty", "preserveAspect": True},
                                            {"type": "RateStar2", "score": i + 1},
                                            {"type": "AnimatedButton2", "onClick": [{"target": f"#Popup/Star{i + 1}", "method": "Pressed"}]}],
                          [star("Lit", (0, 0), 130)]))
    return panel_root("RateMenu", {"type": "RatePanel2", "stars": [f"#Popup/Star{i + 1}/Lit" for i in range(5)],
                                   "popup": "#Popup", "bg": "#Bg", "scoreRate": 5}, [
        backdrop(),
        board("Popup", (0, 0), (900, 760), [
            header("Title", "喜欢小狗吗？", (0, 380), "Win", 64),
            label("Text", "给我们打个分吧", (0, 220), (760, 110), 60, COCOA, outline=False)] + stars + [
            button("Rate", "评分", (150, -230), (320, 140), "PressedRateBtn", "green"),
            button("Later", "以后", (-200, -230), (280, 140), "Hide", "grey")]),
    ])


def economy():
    return node("EconomyMenu", [rect(stretch=True), {"type": "EconomyMenu2", "coinText": "#Pill/Count",
                                                     "coinImg": "#Pill/Icon", "coinTemplate": "@UI2/Items/FlyingCoin",
                                                     "coin_vfx": "#Pill/Icon/Sparkles"}], [
        pill_with_sparkles()])


def pill_with_sparkles():
    pill = coin_pill()
    icon = pill["children"][1]
    icon["children"] = [node("Sparkles", [rect((0, 0), (10, 10)), {"type": "SparkleBurst"}],
                             [picture(f"Sparkle{i}", UI + "StarFull", (0, 0), (40, 40), active=False) for i in range(6)])]
    return pill


def flying_coin():
    return picture("FlyingCoin", UI + "Coin", (0, 0), (90, 90))


def fade():
    return canvas_root("FadeMenu", [{"type": "FadeMenu2", "fadeMenu": "#Fade", "blockObj": "#Fade/Block",
                                     "transitionUI": "#Fade/Transition"}], [
        group("Fade", stretch=True, children=[
            node("Transition", [rect(stretch=True), {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
                                {"type": "TransitionUI2", "anim": "#Fade/Transition"},
                                {"type": "Animator", "controller": "@Animators/Dog/FadeMenu2"}], [
                node("Cover", [{**rect(stretch=True), "offsetMin": [-20, -20], "offsetMax": [20, 20]},
                               {"type": "Image", "color": "#5BC0EB", "raycastTarget": False}]),
                picture("Dog", UI + "LoadingDog", (0, 0), (420, 420))]),
            node("Block", [rect(stretch=True), {"type": "Image", "color": "#00000000"}], active=False)]),
    ], 100)


def fade_animator():
    def key(t, v, ease=None):
        k = {"time": t, "value": v}
        if ease:
            k["ease"] = ease
        return k
    return {"defaultState": "Hidden", "clips": {}, "states": [
        {"name": "Hidden", "clip": {"curves": [{"path": "", "property": "alpha", "keys": [key(0, 0)]}]}},
        {"name": "FadeIn", "clip": {"length": 0.45, "curves": [
            {"path": "", "property": "alpha", "keys": [key(0, 0, "OutQuad"), key(0.3, 1)]},
            {"path": "Dog", "property": "scale", "keys": [key(0, 0.2, "OutBack"), key(0.45, 1)]},
            {"path": "Dog", "property": "rotation", "keys": [key(0, 30, "OutQuad"), key(0.45, 0)]}],
            "events": [{"time": 0.45, "function": "EndFadeIn"}]}},
        {"name": "FadeOut", "clip": {"length": 0.45, "curves": [
            {"path": "", "property": "alpha", "keys": [key(0, 1, "InQuad"), key(0.45, 0)]},
            {"path": "Dog", "property": "scale", "keys": [key(0, 1, "InBack"), key(0.3, 0)]}]}},
    ]}


def switch(name, on_icon, off_icon, method):
    """A settings switch: folded under the gear until the tray opens."""
    return node(name, [rect((0, 0), (SWITCH_SIZE, SWITCH_SIZE)),
                       {"type": "Image", "sprite": UI + "ButtonRoundSky", "preserveAspect": True},
                       {"type": "AnimatedButton2"}, {"type": "Button", "onClick": [{"target": "#", "method": method}]}], [
        picture("On", ICONS + on_icon, (0, 4), (70, 70)),
        picture("Off", ICONS + off_icon, (0, 4), (70, 70), active=False)], active=False)


def settings():
    tray = group("SettingTray", SETTINGS_AT, (10, 10), TOP_LEFT, [
        sliced("Board", UI + "SettingsBoard", (0, -250), (170, 430), active=False),
        switch("MusicBtn", "MusicOn", "MusicOff", "PressedMusicBtn"),
        switch("SoundBtn", "SoundOn", "SoundOff", "PressedSoundBtn"),
        switch("VibrateBtn", "VibrateOn", "VibrateOff", "PressedVibrateBtn")])
    gear = round_button("SettingButton", "Gear", SETTINGS_AT, "PressedSettingBtn", 150, anchor=TOP_LEFT)
    return [tray, gear]


def menu_tile(name, icon, text, pos, method, sky=False, children=None):
    """A square button of the menu's row: a round icon over its caption."""
    return node(name, [rect(pos, (220, 250)), {"type": "Image", "sprite": UI + ("PanelSky" if sky else "Panel"),
                                                "imageType": "Sliced"},
                       {"type": "AnimatedButton2"}, {"type": "Button", "onClick": [{"target": "#", "method": method}]}], [
        picture("Icon", ICONS + icon, (0, 34), (120, 120)),
        label("Caption", text, (0, -72), (200, 70), 52, COCOA, outline=False)] + (children or []))


def main_menu():
    play_face = node("Face", [rect(stretch=True), {"type": "Animator", "controller": "@Animators/Dog/HintPlay2"}], [
        picture("Icon", ICONS + "Play", (-170, 8), (130, 130)),
        label("Text", "开始", (60, 8), (340, 150), 100)])
    play = node("PlayButton", [rect((0, 650), (620, 230), BOTTOM), {"type": "Image", "sprite": UI + "ButtonGreen",
                                                                    "imageType": "Sliced"},
                               {"type": "AnimatedButton2"}, {"type": "Button", "onClick": [{"target": "#", "method": "PressedPlayBtn"}]}],
                [play_face])
    row_y = 360
    return panel_root("MainMenu", {
        "type": "MainMenu2", "noticeSkin": "#Row/SkinButton/Notice", "hintPlay": "#PlayButton/Face",
        "onMusic": "#SettingTray/MusicBtn/On", "offMusic": "#SettingTray/MusicBtn/Off",
        "onSound": "#SettingTray/SoundBtn/On", "offSound": "#SettingTray/SoundBtn/Off",
        "onVibrate": "#SettingTray/VibrateBtn/On", "offVibrate": "#SettingTray/VibrateBtn/Off",
        "boardSettingExpand": "#SettingTray/Board", "musicBtn": "#SettingTray/MusicBtn",
        "soundBtn": "#SettingTray/SoundBtn", "vibrateBtn": "#SettingTray/VibrateBtn",
        "btnToilet": "#ToiletButton", "btnMan": "#ManButton"}, [
        node("Sky", [rect(stretch=True), {"type": "Image", "sprite": "@Sprites/Dog/Props/Background"}]),
        sliced("Ground", "@Sprites/Dog/Props/Ground", (0, 170), (1200, 420), BOTTOM),
        header("Title", "保护狗狗", (0, -400), "Win", 96) | {"components": [rect((0, -400), (860, 250), TOP),
            {"type": "Image", "sprite": UI + "HeaderWin", "preserveAspect": True, "raycastTarget": False}]},
        node("Dog", [rect((0, 800), (400, 420), BOTTOM),
                     {"type": "SkeletonGraphic", "skeletonData": "@Skeletons/Dog/Dog", "initialSkin": "Skin1",
                      "animationName": "Idle", "loop": True, "scale": 1.25}]),
        node("Bee", [rect((300, 1180), (160, 160), BOTTOM),
                     {"type": "SkeletonGraphic", "skeletonData": "@Skeletons/Dog/Bee", "initialSkin": "Skin1",
                      "animationName": "Fly", "loop": True, "scale": 1.1}]),
        play,
        group("Row", (0, row_y), (1000, 260), BOTTOM, [
            menu_tile("ChapterButton", "Chapters", "关卡", (-360, 0), "PressedChapterBtn"),
            menu_tile("SkinButton", "Shop", "皮肤", (-120, 0), "PressedSkinBtn", children=[badge("Notice", (86, 100))]),
            menu_tile("EditorButton", "Editor", "编辑", (120, 0), "PressedEditorBtn", sky=True),
            menu_tile("OnlineButton", "Paw", "在线", (360, 0), "PressedOnlineBtn", sky=True)]),
        round_button("NoAdsButton", "Video", (-100, -220), "PressedRemoveAdsBtn", 120, anchor=TOP_RIGHT,
                     children=[picture("Mark", UI + "NoAds", (0, 0), (120, 120))]),
        button("RemoveAdsButton", "去广告", (330, -110), (230, 100), "PressedRemoveAdsBtn", "grey", TOP_LEFT, 48),
        button("ToiletButton", "马桶", (200, 90), (300, 120), "OnClickBtnToilet", "sky", (0, 0), 56),
        button("ManButton", "小人", (-200, 90), (300, 120), "OnClickBtnMan", "red", (1, 0), 56),
    ] + settings())


def hint_animator():
    keys = [(0, 1), (0.15, 1.08), (0.3, 1), (0.45, 1.08), (0.6, 1)]
    return {"defaultState": "Still", "states": [
        {"name": "Still"},
        {"name": "Hint", "clip": {"length": 0.6, "curves": [
            {"path": "", "property": "scale", "keys": [{"time": t, "value": v, "ease": "OutQuad"} for t, v in keys]}]},
         "transitions": [{"atEnd": True, "to": "Still"}]}]}


def scene(main_menu=False):
    camera = {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
              "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#BFE9FF"}]}
    panels = [{"name": "MainMenu", "template": "@UI2/MainMenu"}] if main_menu else []
    canvas = canvas_root("Canvas", [], [
        group("ContentIngame", stretch=True, children=[{"name": "IngameMenu", "template": "@UI2/IngameMenu"}]),
        group("ParentUI1", stretch=True, children=panels),
        {"name": "Economy", "template": "@UI2/EconomyMenu"},
        group("ParentUI2", stretch=True),
    ], 20)
    manager = node("UIManager2", [{"type": "UIManager2", "parentUI1": "#Canvas/ParentUI1", "parentUI2": "#Canvas/ParentUI2",
                                   "contentIngame": "#Canvas/ContentIngame", "economyObj": "#Canvas/Economy",
                                   "ingameMenu": "#Canvas/ContentIngame/IngameMenu",
                                   **({"mainMenu": "#Canvas/ParentUI1/MainMenu"} if main_menu else {})}])
    # The stroke the player draws (its object carries the line's body and takes
    # the segment colliders) and the line shown where the stroke is blocked:
    # the scene's, so they outlive the levels (dog/play/LevelController2).
    stroke = node("Line", [
        {"type": "LineRenderer", "useWorldSpace": False, "startWidth": 0.15, "endWidth": 0.15, "color": "#3D2B1F",
         "numCapVertices": 6, "numCornerVertices": 6, "sortingOrder": 11},
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "simulated": False}])
    invalid = {"name": "InvalidLine", "active": False, "components": [
        {"type": "LineRenderer", "startWidth": 0.15, "endWidth": 0.15, "color": "#F25C54", "numCapVertices": 6,
         "sortingOrder": 12}]}
    game_manager = node("GameManager2", [{"type": "GameManager2", "lineRenderer": "#Line",
                                          "invalidLineRenderer": "#InvalidLine", "layerBlockLine": ["BlockLine"],
                                          "layerLine": ["Line"], "layerMaskFan": ["Default", "Line"]}])
    children = [camera, game_manager, stroke, invalid, canvas, manager,
                {"name": "FadeMenu", "template": "@UI2/FadeMenu"}]
    if not main_menu:
        children.append(node("Start", [{"type": "StandInStart2"}]))
    return {"name": "Gameplay", "children": children}


def main():
    content = content_dir(__doc__)
    write_templates(content, {
        "UI2/NoticeMenu": notice(), "UI2/RateMenu": rate(), "UI2/EconomyMenu": economy(),
        "UI2/Items/FlyingCoin": flying_coin(), "UI2/FadeMenu": fade(), "Animators/Dog/FadeMenu2": fade_animator(),
        "UI2/MainMenu": main_menu(), "Animators/Dog/HintPlay2": hint_animator(),
        "Scenes/Dog/Gameplay": scene(main_menu=True),
    })


if __name__ == "__main__":
    main()
