#!/usr/bin/env python3
"""The man game's frame: its scenes (content/Scenes/Man/: the entry scene
ManLoading, Home, Section, Level and one stand-in scene per level of the
catalogue under Levels/), the list entries and the scene cover
(content/Man/UI/), and the section catalogue LevelConfig/sectionConfig.txt.
Laid out on the 1080 x 1920 reference canvas with the pictures of
tools/art/man_frame_art.py (lagoon teal, coral and sun on mint, ink outlines).
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from generator import content_dir  # noqa: E402

INK, WHITE, MINT = "#1E2A3A", "#FFFFFF", "#E8FFF8"
TEAL_DARK = "#0F766E"
UI = "@Sprites/Man/Frame/"
CENTRE, TOP, BOTTOM = (0.5, 0.5), (0.5, 1), (0.5, 0)
TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT = (0, 1), (1, 1), (0, 0), (1, 0)
COVER = "@Man/UI/SceneCover"

# The catalogue: name, stars to open it, scene numbers, and each level's star
# windows (Time3 for 3 stars first, then Time2, then Time1), in seconds.
SECTIONS = [
    ("Garden", 0, [1, 2, 3], [(12, 8, 8), (14, 8, 8), (15, 10, 10)]),
    ("Kitchen", 6, [1, 2, 3], [(15, 10, 10), (16, 10, 10), (18, 12, 10)]),
    ("Rooftop", 14, [1, 2, 3], [(18, 12, 10), (20, 12, 12), (22, 14, 12)]),
]


def rect(pos=(0, 0), size=(100, 100), anchor=CENTRE, stretch=False, pivot=(0.5, 0.5)):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def node(name, components, children=None, active=True):
    n = {"name": name, "components": components}
    if children:
        n["children"] = children
    if not active:
        n["active"] = False
    return n


def group(name, pos=(0, 0), size=(100, 100), anchor=CENTRE, children=None, active=True, stretch=False, pivot=(0.5, 0.5)):
    return node(name, [rect(pos, size, anchor, stretch, pivot)], children, active)


def label(name, text, pos, size, font=64, color=WHITE, anchor=CENTRE, outline=True, align="MiddleCenter", key=None):
    """Text; with `key` the current language's text of that key replaces `text` (the English one)."""
    comps = [rect(pos, size, anchor),
             {"type": "Label", "text": text, "fontSize": font, "color": color, "alignment": align,
              "outlineWidth": font / 11 if outline else 0, "outlineColor": INK, "wrap": True,
              "raycastTarget": False}]
    if key:
        comps.append({"type": "LocalizationText", "key": key})
    return node(name, comps)


def picture(name, sprite, pos, size, anchor=CENTRE, active=True, extra=None):
    img = {"type": "Image", "sprite": sprite, "preserveAspect": True, "raycastTarget": False}
    img.update(extra or {})
    return node(name, [rect(pos, size, anchor), img], active=active)


def sliced(name, sprite, pos, size, anchor=CENTRE, children=None, active=True):
    return node(name, [rect(pos, size, anchor), {"type": "Image", "sprite": sprite, "imageType": "Sliced",
                                                 "raycastTarget": False}], children, active)


def click(method, target):
    return [{"target": target, "method": method}] if method else []


def button(name, text, pos, size, method=None, target="#", color="Teal", anchor=CENTRE, font=64, extra=None,
           children=None, key=None):
    """A pill button with its caption; ButtonSound before the Button so the
    click sounds before an action that leaves the scene."""
    comps = [rect(pos, size, anchor), {"type": "Image", "sprite": UI + "Button" + color, "imageType": "Sliced"},
             {"type": "ButtonSound"}, {"type": "Button", "onClick": click(method, target)}]
    comps += extra or []
    kids = [label("Text", text, (0, 6), (size[0] - 40, size[1] - 30), font, key=key)] if text else []
    return node(name, comps, kids + (children or []))


def camera(colour):
    return {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
            "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": colour}]}


def canvas(components, children, order=0, name="Canvas"):
    return node(name, [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": order},
                       {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}]
                + components, children)


def backdrop():
    """The mint floor with the water's wave at the bottom."""
    return [node("Floor", [rect(stretch=True), {"type": "Image", "color": MINT, "raycastTarget": False}]),
            picture("Wave", UI + "Wave", (0, 130), (1080, 260), BOTTOM, extra={"preserveAspect": False})]


def coin_pill(at, name="Coins", method=None):
    """The balance; `at` is the pill's path from its file's root. With
    `method` a tap on it calls that method of `at` (home's shop)."""
    me = f"{at}/{name}"
    comps = [rect((-190, -110), (320, 110), TOP_RIGHT), {"type": "Image", "sprite": UI + "ButtonSun", "imageType": "Sliced"},
             {"type": "Coins", "coinTxt": me + "/Count", "icon": me + "/Icon", "anchor": me + "/Icon"}]
    if method:
        comps += [{"type": "ButtonSound"}, {"type": "Button", "onClick": click(method, at)}]
    return node(name, comps,
                [label("Count", "0", (40, 6), (200, 80), 58), picture("Icon", UI + "Coin", (-130, 4), (110, 110))])


def scene(name, colour, children):
    return {"name": name, "children": [camera(colour)] + children}


def toggle(at, name, kind, pos, on_icon, off_icon):
    return node(name, [rect(pos, (150, 150), TOP_LEFT), {"type": "Image", "sprite": UI + "ButtonTeal", "imageType": "Sliced"},
                       {"type": "Button"}, {"type": kind, "on": UI + on_icon, "off": UI + off_icon, "img": f"{at}/{name}/Icon"}],
                [picture("Icon", UI + on_icon, (0, 6), (90, 90))])


def entry_scene():
    return scene("ManLoading", MINT, [canvas([{"type": "LoadingController", "DontDestroy": COVER}], backdrop() + [
        picture("TitleMan", UI + "TitleMan", (0, 160), (520, 520)),
        label("Loading", "LOADING...", (0, -260), (800, 120), 72, INK, outline=False, key="loading")])])


def home_scene():
    me = "#Canvas"
    return scene("Home", MINT, [canvas([{"type": "HomeController", "DontDestroy": COVER}], backdrop() + [
        coin_pill("#Canvas", method="Shop"),
        picture("TitleMan", UI + "TitleMan", (0, 330), (560, 560)),
        label("Title", "Soak the Fuse", (0, 700), (980, 180), 110, "#FF6B5B", key="homeTitle"),
        button("Play", "Play", (0, -200), (620, 190), "Play", me, "Coral", font=96, key="play"),
        button("Levels", "Levels", (0, -420), (520, 160), "Levels", me, "Teal", font=76, key="levels"),
        button("DogGame", "Dog game", (-250, 360), (420, 140), "ToDogGame", me, "Sun", BOTTOM, 48, key="toDogGame"),
        button("Hub", "Toilet game", (250, 360), (420, 140), "ToHub", me, "Sun", BOTTOM, 48, key="toHub"),
        node("Settings", [rect((0, 0), (1080, 200), TOP, pivot=(0.5, 1))], [
            toggle("#Canvas/Settings", "Music", "ButtonToggleBgMusic", (100, -100), "Music", "MusicOff"),
            toggle("#Canvas/Settings", "Sound", "ButtonToggleSound", (270, -100), "Sound", "SoundOff")]),
    ])])


def header(title, back_scene, key=None):
    return [sliced("Header", UI + "Board", (0, -150), (1040, 220), TOP, [
        label("Title", title, (0, 0), (620, 130), 80, "#FF6B5B", key=key),
        node("Stars", [rect((330, 0), (260, 110))], [picture("Icon", UI + "StarOn", (-90, 0), (90, 90)),
                                                     label("Count", "0/0", (40, 0), (180, 90), 54, INK, outline=False)])]),
            button("Back", "Back", (-360, -150), (240, 130), None, "#", "Coral", TOP, 52,
                   extra=[{"type": "ButtonGoToScene", "scene": back_scene, "acceptKeyBack": True}], key="btn_back")]


def section_scene():
    kids = backdrop() + header("Chapters", "Home", "sections") + [group("List", (0, -300), (1000, 1400), TOP, pivot=(0.5, 1))]
    return scene("Section", MINT, [canvas([{"type": "SectionController", "DontDestroy": COVER,
                                            "starsTxt": "#Canvas/Header/Stars/Count", "content": "#Canvas/List",
                                            "itemTemplate": "@Man/UI/SectionItem", "comingSoonTemplate": "@Man/UI/ComingSoon",
                                            "itemSpacing": 330}], kids)])


def section_item():
    return node("SectionItem", [rect((0, 0), (960, 300), TOP, pivot=(0.5, 1)), {"type": "Image", "sprite": UI + "Card", "imageType": "Sliced"},
                                {"type": "Button", "onClick": click("OnClick", "#")},
                                {"type": "SectionItem", "title": "#Title", "levelRange": "#Range", "progress": "#Stars/Count",
                                 "picture": "#Picture", "lockObj": "#Lock", "clearedObj": "#Cleared"}], [
        picture("Picture", "@LevelConfig/SectionImg/Garden", (-250, 0), (380, 250)),
        label("Title", "Garden", (200, 70), (480, 100), 70, "#FF6B5B"),
        label("Range", "1-3", (200, -10), (480, 70), 50, INK, outline=False),
        node("Stars", [rect((200, -80), (300, 80))], [picture("Icon", UI + "StarOn", (-80, 0), (70, 70)),
                                                      label("Count", "0/9", (40, 0), (180, 70), 50, INK, outline=False)]),
        node("Lock", [rect(stretch=True), {"type": "Image", "color": "#1E2A3A99", "raycastTarget": False}],
             [picture("Icon", UI + "Lock", (0, 0), (130, 150))], active=False),
        picture("Cleared", UI + "Check", (410, 100), (110, 110), active=False)])


def coming_soon():
    return node("ComingSoon", [rect((0, 0), (960, 200), TOP, pivot=(0.5, 1)), {"type": "Image", "sprite": UI + "Card", "imageType": "Sliced",
                                                               "color": "#FFFFFFB0"}],
                [label("Text", "More levels coming soon", (0, 0), (880, 140), 58, INK, outline=False, key="comingSoon")])


def level_scene():
    kids = backdrop() + header("Garden", "Section") + [
        sliced("Progress", UI + "BarBack", (0, -330), (760, 70), TOP, [
            node("Fill", [rect(stretch=True), {"type": "Image", "sprite": UI + "BarFill", "imageType": "Filled",
                                               "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 0,
                                               "raycastTarget": False}]),
            label("Levels", "0/3", (0, 0), (300, 60), 44)]),
        label("SectionStars", "0/9", (0, -410), (400, 70), 48, INK, TOP, outline=False),
        group("Grid", (0, -470), (1000, 1100), TOP, pivot=(0.5, 1))]
    return scene("Level", MINT, [canvas([{"type": "ManLevelController", "DontDestroy": COVER,
                                          "titleTxt": "#Canvas/Header/Title", "starsTxt": "#Canvas/Header/Stars/Count",
                                          "sectionProgressTxt": "#Canvas/SectionStars", "levelProgressTxt": "#Canvas/Progress/Levels",
                                          "progressFill": "#Canvas/Progress/Fill", "content": "#Canvas/Grid",
                                          "itemTemplate": "@Man/UI/LevelItem", "columns": 3, "cell": [310, 400]}], kids)])


def level_item():
    return node("LevelItem", [rect((0, 0), (280, 370), TOP, pivot=(0.5, 1)), {"type": "Image", "sprite": UI + "Card", "imageType": "Sliced"},
                              {"type": "Button", "onClick": click("OnClick", "#")},
                              {"type": "ManLevelItem", "levelTxt": "#Text", "picture": "#Picture", "lockObj": "#Lock",
                               "stars": ["#Stars/S1", "#Stars/S2", "#Stars/S3"],
                               "starOn": UI + "StarOn", "starOff": UI + "StarOff"}], [
        picture("Picture", "@LevelConfig/LevelImg/Garden/1", (0, 40), (230, 230)),
        label("Text", "Level 1", (0, -110), (260, 60), 44, INK, outline=False),
        node("Stars", [rect((0, 170), (260, 80))], [picture(f"S{i + 1}", UI + "StarOff", (-80 + 80 * i, 0), (76, 76))
                                                    for i in range(3)]),
        node("Lock", [rect(stretch=True), {"type": "Image", "color": "#1E2A3A99", "raycastTarget": False}],
             [picture("Icon", UI + "Lock", (0, 20), (110, 130))], active=False)])


def result_board(name, title, buttons, stars, key):
    kids = [label("Title", title, (0, 250), (760, 130), 82, "#FF6B5B", key=key)]
    if stars:
        kids.append(node("Stars", [rect((0, 80), (600, 180))],
                         [picture(f"S{i + 1}", UI + "StarOn", (-190 + 190 * i, 0), (170, 170), active=True) for i in range(3)]))
    kids += buttons
    return node(name, [rect(stretch=True), {"type": "Image", "color": "#1E2A3AB0"}],
                [sliced("Board", UI + "Board", (0, 0), (880, 760), CENTRE, kids)], active=False)


def level_play_scene(section, n, windows):
    t3, t2, t1 = windows
    gc = "#Canvas"
    win = result_board("WinPanel", "Level complete!", [
        button("Next", "Next", (0, -100), (520, 150), "onNext", gc, "Coral", font=72, key="btn_next"),
        button("Retry", "Retry", (-170, -270), (300, 120), "onReset", gc, "Teal", font=54, key="btn_retry"),
        button("Home", "Home", (170, -270), (300, 120), "onHome", gc, "Teal", font=54, key="btn_home")], True, "win_title")
    lose = result_board("LosePanel", "Boom! Try again", [
        button("Retry", "Retry", (0, -60), (520, 150), "onReset", gc, "Coral", font=72, key="btn_retry"),
        button("Home", "Home", (0, -240), (400, 120), "onHome", gc, "Teal", font=54, key="btn_home")], False, "fail_title")
    stand = "#Canvas/StandIn"
    kids = backdrop() + [
        picture("Scene", f"@LevelConfig/LevelImg/{section}/{n}", (0, 230), (680, 680)),
        sliced("Bar", UI + "BarBack", (0, -250), (820, 80), TOP, [
            node("Fill", [rect(stretch=True), {"type": "Image", "sprite": UI + "BarFill", "imageType": "Filled",
                                               "fillMethod": "Horizontal", "fillOrigin": 0, "fillAmount": 1,
                                               "raycastTarget": False}]),
            group("SparkEnd", (-400, 0), (10, 10)),
            picture("Spark", UI + "Spark", (400, 0), (110, 110))]),
        node("Stars", [rect((0, -360), (420, 110), TOP)],
             [picture(f"S{i + 1}", UI + "StarOn", (-130 + 130 * i, 0), (100, 100)) for i in range(3)]),
        label("TimeLeft", "30s", (0, -150), (400, 100), 76, "#FF6B5B", TOP),
        button("Menu", "Levels", (170, -130), (280, 120), "onMenu", gc, "Teal", TOP_LEFT, 50, key="btn_levels"),
        button("Reset", "Retry", (-170, -130), (280, 120), "onReset", gc, "Teal", TOP_RIGHT, 50, key="btn_retry"),
        node("StandIn", [rect((0, 560), (1000, 560), BOTTOM), {"type": "StandInLevel", "levelTxt": "#Canvas/StandIn/Level"}], [
            label("Level", "Level 1", (0, 230), (800, 90), 64, INK, outline=False),
            label("Note", "Test level: end it with a chosen time", (0, 150), (960, 70), 44, TEAL_DARK, outline=False, key="standInNote"),
            button("Win3", "3 stars", (-330, 30), (300, 140), "WinThreeStars", stand, "Sun", font=52, key="standInWin3"),
            button("Win2", "2 stars", (0, 30), (300, 140), "WinTwoStars", stand, "Sun", font=52, key="standInWin2"),
            button("Win1", "1 star", (330, 30), (300, 140), "WinOneStar", stand, "Sun", font=52, key="standInWin1"),
            button("Fail", "Fail", (0, -140), (420, 140), "Fail", stand, "Coral", font=60, key="standInFail")]),
        label("FailTry", "BOOM! TRY AGAIN", (0, 700), (900, 100), 60, "#FF6B5B", BOTTOM, key="fail_title") | {"active": False},
        win, lose]
    ctrl = {"type": "GameController", "DontDestroy": COVER, "timeLeft": "#Canvas/TimeLeft", "progress": "#Canvas/Bar/Fill",
            "stars": ["#Canvas/Stars/S1", "#Canvas/Stars/S2", "#Canvas/Stars/S3"], "spark": "#Canvas/Bar/Spark",
            "sparkEnd": "#Canvas/Bar/SparkEnd", "failTry": "#Canvas/FailTry", "timeLimit": "#Level",
            "winPanel": "#Canvas/WinPanel", "losePanel": "#Canvas/LosePanel",
            "winStars": ["#Canvas/WinPanel/Board/Stars/S1", "#Canvas/WinPanel/Board/Stars/S2",
                         "#Canvas/WinPanel/Board/Stars/S3"]}
    level = {"name": "Level", "components": [{"type": "TimeLimit", "Time1": t1, "Time2": t2, "Time3": t3}]}
    return scene(f"{section}_{n}", MINT, [level, canvas([ctrl], kids)])


def cover():
    return node("SceneCover", [{"type": "RectTransform"}, {"type": "Canvas", "sortingOrder": 900},
                               {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
                               {"type": "SceneAnimCoverManager", "top": "#Top", "bottom": "#Bottom"}], [
        node("Top", [rect((0, 960), (1080, 980), TOP, pivot=(0.5, 1)),
                     {"type": "Image", "sprite": UI + "CoverTop", "raycastTarget": True}], [
            picture("Man", UI + "TitleMan", (0, -700), (300, 300), TOP)], active=False),
        node("Bottom", [rect((0, -960), (1080, 980), BOTTOM, pivot=(0.5, 0)),
                        {"type": "Image", "sprite": UI + "CoverBottom", "raycastTarget": True}], active=False)])


def documents():
    docs = {"Scenes/Man/ManLoading": entry_scene(), "Scenes/Man/Home": home_scene(),
            "Scenes/Man/Section": section_scene(), "Scenes/Man/Level": level_scene(),
            "Man/UI/SectionItem": section_item(), "Man/UI/ComingSoon": coming_soon(), "Man/UI/LevelItem": level_item(),
            "Man/UI/SceneCover": cover()}
    for name, _, scenes, windows in SECTIONS:
        for n, w in zip(scenes, windows):
            docs[f"Scenes/Man/Levels/{name}_{n}"] = level_play_scene(name, n, w)
    return docs


def catalogue():
    return "".join(json.dumps({"unlockStarCount": stars, "name": name, "sceneName": scenes}) + "\r\n"
                   for name, stars, scenes, _ in SECTIONS)


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_text(text, encoding="utf-8", newline="")
    tmp.replace(path)


def main():
    content = pathlib.Path(content_dir(__doc__))
    for rel, doc in documents().items():
        write(content / f"{rel}.json", json.dumps(doc, ensure_ascii=False, indent=1) + "\n")
    write(content / "LevelConfig/sectionConfig.txt", catalogue())


if __name__ == "__main__":
    main()
