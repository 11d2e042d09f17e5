"""The layout pieces the dog game's list panels share (chapter and level lists,
skin shop and offer, daily bonus): pictures of content/Sprites/Dog/UI/ (drawn
by tools/art/dog_props.py), captions in white with the cocoa outline, honey,
sky and green buttons that shrink while held (AnimatedButton2), the dark
backdrop of a popup and a scrolling column or grid of entries. Writes
nothing itself."""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from generator import content_dir  # noqa: E402,F401  (the panel scripts take it from here)

OUTLINE = BLACK_TEXT = "#3D2B1F"  # the dog game's cocoa line colour
SPRITES = "@Sprites/Dog/UI/"
DOG = "@Skeletons/Dog/Dog"
STAR_TOTAL_BAR = (380, 104)
# Above the main menu and the HUD, below the coin pill (which stays on top of
# every panel, so coins fly onto it) and the notice popup.
LIST_ORDER = 30


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), stretch=False, pivot=(0.5, 0.5)):
    if stretch:
        return {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]}
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(anchor), "pivot": list(pivot),
            "anchoredPosition": [round(pos[0], 1), round(pos[1], 1)], "sizeDelta": [round(size[0], 1), round(size[1], 1)]}


def label(name, text, pos, size, font=72, color="#FFFFFF", anchor=(0.5, 0.5), outline=True):
    return {"name": name, "components": [rect(pos, size, anchor),
            {"type": "Label", "text": text, "fontSize": font, "color": color, "alignment": "MiddleCenter",
             "outlineWidth": round(font / 12, 2) if outline else 0, "outlineColor": OUTLINE, "wrap": True}]}


def sprite_path(sprite):
    return sprite if sprite.startswith("@") else SPRITES + sprite


def image(name, sprite, pos, size, anchor=(0.5, 0.5), sliced=False, color="#FFFFFF", raycast=True, children=None,
          stretch=False, active=True):
    img = {"type": "Image", "color": color}
    if sprite:
        img["sprite"] = sprite_path(sprite)
        if sliced:
            img["imageType"] = "Sliced"
        elif not stretch:
            img["preserveAspect"] = True
    if not raycast:
        img["raycastTarget"] = False
    node = {"name": name, "components": [rect(pos, size, anchor, stretch), img], "children": children or []}
    if not active:
        node["active"] = False
    return node


def on_click(method, target="#"):
    """The dog game's button feel with its action: shrinks while held, plays "Button"."""
    return {"type": "AnimatedButton2", "onClick": [{"target": target, "method": method}]}


def button(name, text, pos, size, sprite, method, anchor=(0.5, 0.5), font=64, icon=None, target="#", active=True):
    """A sliced button picture (ButtonHoney, ButtonGreen, ButtonSky, ButtonGrey)
    with a caption, and an icon on the caption's left when given."""
    node = image(name, sprite, pos, size, anchor, sliced=True, active=active)
    node["components"].append(on_click(method, target))
    w, h = size
    if icon:
        k = h - 44
        node["children"] = [image("Icon", "Icons/" + icon, (-w / 2 + 26 + k / 2, 6), (k, k), raycast=False),
                            label("Text", text, (k / 2 + 14, 8), (w - k - 70, h - 30), font)]
    else:
        node["children"] = [label("Text", text, (0, 8), (w - 40, h - 30), font)]
    return node


def round_button(name, icon, pos, size, method, anchor=(0.5, 0.5), sprite="ButtonRound"):
    node = image(name, sprite, pos, (size, size), anchor)
    node["components"].append(on_click(method))
    node["children"] = [image("Icon", "Icons/" + icon, (0, 4), (size * 0.62, size * 0.62), raycast=False)]
    return node


def back_button(name, method):
    """The back arrow at the top left, clear of the coin pill at the top right."""
    return round_button(name, "Back", (110, -120), 150, method, (0, 1), "ButtonRoundSky")


def ribbon(name, text, pos, anchor=(0.5, 0.5), sprite="HeaderSky", size=(780, 225), font=84):
    return image(name, sprite, pos, size, anchor, raycast=False, children=[label("Text", text, (0, 16), (520, 120), font)])


def star_pill(name, pos, size, anchor=(0.5, 0.5), text=None):
    """A dark pill with a full star on its left, as the coin pill has its coin."""
    w, h = size
    children = [image("Star", "StarFull", (-w / 2 + h / 2, 2), (h + 4, h + 4), raycast=False)]
    if text is not None:
        children.append(label("Text", text, (h / 2 + 6, 2), (w - h - 30, h - 14), 60))
    return image(name, "StarBar", pos, size, anchor, sliced=True, raycast=False, children=children)


def backdrop(name="Bg"):
    """The dark full-screen backdrop of a popup; the code fades it in."""
    return {"name": name, "components": [rect(stretch=True), {"type": "Image", "color": "#000000D9"}]}


def scroll_view(name, top, bottom, spacing, padding, grid=None, side=40):
    """A column (or, with grid = (cell, columns), a grid) of entries that
    scrolls vertically between `top` units below the screen's top and `bottom`
    units above its bottom; the entries go under "<name>/Viewport/Content"."""
    content = {"name": "Content", "components": [
        {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]}]}
    if grid:
        cell, columns = grid
        content["components"].append({"type": "GridLayoutGroup", "padding": [0, 0, padding, padding], "cellSize": list(cell),
                                      "spacing": [spacing, spacing], "constraint": "FixedColumnCount",
                                      "constraintCount": columns, "childAlignment": "UpperCenter"})
    else:
        content["components"].append({"type": "VerticalLayoutGroup", "padding": [0, 0, padding, padding],
                                      "spacing": spacing, "childAlignment": "UpperCenter",
                                      "childControlWidth": False, "childControlHeight": False,
                                      "childForceExpandWidth": False, "childForceExpandHeight": False})
    content["components"].append({"type": "ContentSizeFitter", "verticalFit": "PreferredSize"})
    viewport = {"name": "Viewport", "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, 0]},
        {"type": "Image", "color": "#FFFFFF00"}, {"type": "Mask", "showMaskGraphic": False},
        {"type": "ScrollRect", "content": f"#{name}/Viewport/Content", "vertical": True, "horizontal": False}],
        "children": [content]}
    return {"name": name, "components": [
        {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [side, bottom],
         "offsetMax": [-side, -top]}], "children": [viewport]}


def canvas_root(name, component, children, order=LIST_ORDER):
    """A panel: its own canvas over the 1080 x 1920 reference, sorting at
    `order` even under the scene's panel parent, and the panel's component."""
    return {"name": name, "components": [rect(stretch=True),
            {"type": "Canvas", "sortingOrder": order, "overrideSorting": True},
            {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0},
            {"type": "CanvasGroup"}, component], "children": children}


def dog_figure(name, pos, scale, anim="Idle", skin="Skin1"):
    """The dog skeleton in the interface, standing with its feet on `pos` (about 440 x `scale` tall)."""
    return {"name": name, "components": [rect(pos, (400 * scale, 460 * scale), pivot=(0.5, 0)),
            {"type": "SkeletonGraphic", "skeletonData": DOG, "initialSkin": skin, "animationName": anim, "loop": True,
             "scale": scale}]}


def write_templates(content, docs):
    """Each template of `docs` ({"UI2/Name": tree}) to content/<path>.json."""
    for path, doc in docs.items():
        out = content / f"{path}.json"
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(json.dumps(doc, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")
