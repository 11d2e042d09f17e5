#!/usr/bin/env python3
"""The pieces the dog game's panel generators lay their templates out with
(content/UI2/): rectangles on the 1080 x 1920 reference canvas, labels,
boards, the dark backdrop, buttons with the dog game's button feel, stars,
the coin pill, and the root of a panel. The look is the dog game's: honey
#FFC233 and sky #5BC0EB on cream #FFF6E0, cocoa outlines, the pictures of
content/Sprites/Dog/UI/ (tools/art/dog_props.py). Writes nothing itself:

    from dog_ui import button, label, panel_root, write_templates
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from generator import content_dir  # noqa: E402,F401  (the dog panel scripts take it from here)

HONEY, HONEY_DARK = "#FFC233", "#E8971C"
SKY, SKY_DARK = "#5BC0EB", "#2F8FD1"
CREAM = "#FFF6E0"
COCOA = "#3D2B1F"  # the outline of the dog game's art, and dark text
WHITE = "#FFFFFF"
UI = "@Sprites/Dog/UI/"
ICONS = UI + "Icons/"
ME = "#"
CENTRE, TOP, BOTTOM = (0.5, 0.5), (0.5, 1), (0.5, 0)
TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT = (0, 1), (1, 1), (0, 0), (1, 0)
# The button pictures by colour name; each is nine-sliced (its .slice file).
BUTTONS = {"honey": "ButtonHoney", "sky": "ButtonSky", "green": "ButtonGreen", "red": "ButtonRed", "grey": "ButtonGrey"}
# The coin pill's anchor, position and size (top right): the coin display of
# the gameplay scene and every panel that shows the balance use it.
COIN_PILL = (TOP_RIGHT, (-170, -90), (280, 100))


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


def group(name, pos=(0, 0), size=(100, 100), anchor=CENTRE, children=None, active=True, stretch=False):
    """An empty rectangle that holds other pieces."""
    return node(name, [rect(pos, size, anchor, stretch)], children, active)


def label(name, text, pos, size, font=72, color=WHITE, anchor=CENTRE, outline=True, align="MiddleCenter"):
    """Text; white with the cocoa outline unless told otherwise."""
    return node(name, [rect(pos, size, anchor),
                       {"type": "Label", "text": text, "fontSize": font, "color": color, "alignment": align,
                        "outlineWidth": font / 12 if outline else 0, "outlineColor": COCOA, "wrap": True,
                        "raycastTarget": False}])


def picture(name, sprite, pos, size, anchor=CENTRE, color=WHITE, active=True, raycast=False):
    return node(name, [rect(pos, size, anchor),
                       {"type": "Image", "sprite": sprite, "color": color, "preserveAspect": True,
                        "raycastTarget": raycast}], active=active)


def sliced(name, sprite, pos, size, anchor=CENTRE, children=None, active=True, color=WHITE):
    """A nine-sliced picture (its borders from the sprite's .slice file)."""
    return node(name, [rect(pos, size, anchor), {"type": "Image", "sprite": sprite, "color": color, "imageType": "Sliced"}],
                children, active)


def board(name="Board", pos=(0, 0), size=(900, 1000), children=None, sky=False):
    """The cream board with its honey (or sky) frame that a panel's content sits on."""
    return sliced(name, UI + ("PanelSky" if sky else "Panel"), pos, size, children=children)


def header(name, text, pos, kind="Win", font=78):
    """A title ribbon (kind Win: honey, Lose: grey-blue, Sky) with its text."""
    return node(name, [rect(pos, (620, 180)), {"type": "Image", "sprite": UI + "Header" + kind, "preserveAspect": True,
                                                "raycastTarget": False}],
                [label("Text", text, (0, 14), (460, 110), font)])


def backdrop(name="Bg"):
    """The dark layer behind a popup; it takes the touches that miss the board.
    The panel's backdrop fade sets its alpha (to 0.85)."""
    return node(name, [rect(stretch=True), {"type": "Image", "color": "#00000000"}])


def on_click(method, target=ME):
    return [{"target": target, "method": method}] if method else []


def button(name, text, pos, size, method, color="honey", anchor=CENTRE, font=68, target=ME, icon=None, active=True,
           children=None):
    """A panel button: the coloured nine-sliced picture, the dog game's button
    feel (listed before the Button, so the click sounds before an action that
    closes the panel), the action, its caption and an optional icon on the left."""
    kids = []
    if icon:
        kids.append(picture("Icon", ICONS + icon, (-size[0] / 2 + size[1] / 2 + 6, 6), (size[1] - 36, size[1] - 36)))
        kids.append(label("Text", text, (size[1] / 2 - 10, 8), (size[0] - size[1] - 20, size[1] - 30), font))
    else:
        kids.append(label("Text", text, (0, 8), (size[0] - 40, size[1] - 30), font))
    return node(name, [rect(pos, size, anchor),
                       {"type": "Image", "sprite": UI + BUTTONS[color], "imageType": "Sliced"},
                       {"type": "AnimatedButton2"},
                       {"type": "Button", "onClick": on_click(method, target)}], kids + (children or []), active)


def round_button(name, icon, pos, method, size=150, sky=False, anchor=CENTRE, target=ME, active=True, children=None):
    """A round button with a white glyph (content/Sprites/Dog/UI/Icons/)."""
    return node(name, [rect(pos, (size, size), anchor),
                       {"type": "Image", "sprite": UI + ("ButtonRoundSky" if sky else "ButtonRound"), "preserveAspect": True},
                       {"type": "AnimatedButton2"},
                       {"type": "Button", "onClick": on_click(method, target)}],
                [picture("Icon", ICONS + icon, (0, 4), (size * 0.58, size * 0.58))] + (children or []), active)


def star(name, pos, size=150, full=True, active=True):
    return picture(name, UI + ("StarFull" if full else "StarEmpty"), pos, (size, size), active=active)


def badge(name="Notice", pos=(0, 0), active=False):
    """The red dot on a button that says something can be had there."""
    return picture(name, UI + "Badge", pos, (64, 64), active=active)


def coin_pill(name="Pill", count="0", anchor=None, pos=None, size=None):
    """The balance: the coin icon on the left of a honey pill with the number."""
    a, p, s = COIN_PILL
    anchor, pos, size = anchor or a, pos or p, size or s
    icon = size[1] + 16
    return node(name, [rect(pos, size, anchor), {"type": "Image", "sprite": UI + "CoinBar", "imageType": "Sliced"}], [
        label("Count", count, (icon / 2 - 6, 2), (size[0] - icon - 10, size[1] - 16), 60),
        picture("Icon", UI + "Coin", (-size[0] / 2 + 10, 0), (icon, icon))])


def panel_root(name, component, children, stretch=True):
    """A panel's root: it fills its parent (the registry's parentUI1 or
    parentUI2, inside the gameplay scene's canvas), a canvas group, and the
    panel's component."""
    return node(name, [rect(stretch=stretch), {"type": "CanvasGroup"}, component], children)


def canvas_root(name, components, children, order):
    """A root with its own overlay canvas drawn at `order` over the others,
    fitted to the window by CanvasAdapter2."""
    return node(name, [rect(stretch=True), {"type": "Canvas", "sortingOrder": order},
                       {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
                       {"type": "CanvasAdapter2"}] + components, children)


def write_templates(content, docs):
    """Writes each {relative path without .json: document} under `content`,
    through a temporary name so a failed run never leaves half a file."""
    for rel, doc in docs.items():
        path = pathlib.Path(content) / f"{rel}.json"
        path.parent.mkdir(parents=True, exist_ok=True)
        tmp = path.with_suffix(".json.tmp")
        tmp.write_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
        tmp.replace(path)
