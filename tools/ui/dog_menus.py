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
from dog_ui import (BOTTOM, CENTRE, COCOA, CREAM, ICONS, ME, TOP, TOP_LEFT, TOP_RIGHT, UI, backdrop, badge, board,
                    button, canvas_root, coin_pill, content_dir, group, header, label, node, panel_root, picture,
                    rect, round_button, sliced, star, write_templates)

# The settings tray of the main menu: the gear at the top left and the three
# switches that slide out under it to these anchored y (MainMenu2 kMusicY,
# kSoundY, kVibrateY; folded: kFoldedY).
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
        "Scenes/Dog/Gameplay": scene(),
    })


if __name__ == "__main__":
    main()
