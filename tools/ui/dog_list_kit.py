"""The layout pieces the dog game's list panels add to dog_ui.py (chapter and
level lists, skin shop and offer, daily bonus): pictures of
content/Sprites/Dog/UI/ by name, nine-sliced or not; the title ribbon; the
star pill beside the coin pill; a scrolling column or grid of entries; the
dog skeleton standing in a card; the back arrow at the top left. Writes
nothing itself."""
from dog_ui import (COCOA, TOP_LEFT, UI, backdrop, button, content_dir, label, panel_root, rect,  # noqa: F401
                    round_button, write_templates)

BLACK_TEXT = COCOA
SPRITES = UI
DOG = "@Skeletons/Dog/Dog"
STAR_TOTAL_BAR = (380, 104)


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


def back_button(name, method):
    """The back arrow at the top left, clear of the coin pill at the top right."""
    return round_button(name, "Back", (110, -120), method, size=150, sky=True, anchor=TOP_LEFT)


def ribbon(name, text, pos, anchor=(0.5, 0.5), sprite="HeaderSky", size=(780, 225), font=84):
    return image(name, sprite, pos, size, anchor, raycast=False, children=[label("Text", text, (0, 16), (520, 120), font)])


def star_pill(name, pos, size, anchor=(0.5, 0.5), text=None):
    """A dark pill with a full star on its left, as the coin pill has its coin."""
    w, h = size
    children = [image("Star", "StarFull", (-w / 2 + h / 2, 2), (h + 4, h + 4), raycast=False)]
    if text is not None:
        children.append(label("Text", text, (h / 2 + 6, 2), (w - h - 30, h - 14), 60))
    return image(name, "StarBar", pos, size, anchor, sliced=True, raycast=False, children=children)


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


def dog_figure(name, pos, scale, anim="Idle", skin="Skin1"):
    """The dog skeleton in the interface, standing with its feet on `pos` (about 440 x `scale` tall)."""
    return {"name": name, "components": [rect(pos, (400 * scale, 460 * scale), pivot=(0.5, 0)),
            {"type": "SkeletonGraphic", "skeletonData": DOG, "initialSkin": skin, "animationName": anim, "loop": True,
             "scale": scale}]}


