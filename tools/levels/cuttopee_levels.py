#!/usr/bin/env python3
"""Writes the CutToPee props (content/Props/CutToPee) and level templates
(content/Levels/CutToPee/Level<N>.json) from the short descriptions below.

The templates are plain JSON and may be edited by hand; this script only
saves typing the repeated pieces (ground boxes, planks, the character).
Run from the repository root:  python3 tools/levels/cuttopee_levels.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import content_dir  # noqa: E402

CONTENT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
PPU = 192  # the CutToPee art is drawn at 192 pixels per world unit


def write(path, obj):
    full = os.path.join(CONTENT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    tmp = full + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")
    os.replace(tmp, full)


def r(v):
    return round(v, 4)


# --- props -------------------------------------------------------------

def character(name, skeleton, kind):
    # Origin at the feet; the body is a capsule with its centre of mass (the
    # force point) low, so a push at it drives the character without turning it.
    return {
        "name": name, "tag": "Player", "layer": "Character",
        "components": [
            {"type": "Rigidbody2D", "mass": 1, "angularDrag": 2, "neverSleep": True,
             "sharedMaterial": {"friction": 0.3, "bounciness": 0}},
            {"type": "CapsuleCollider2D", "size": [0.5, 1.55], "offset": [0, 0.78]},
            {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/" + skeleton,
             "animationName": "Idle", "scale": 0.003, "sortingOrder": 5},
            {"type": "CutToPee.Player", "moveForce": 14, "maxSpeed": 1.8, "balaceAngle": 30,
             "balanceStrength": 0.7, "groundLM": ["Ground", "Cuttable"],
             "forcePoint": "#ForcePoint", "climbUpForcePoint": "#ClimbUpForcePoint",
             "climbCheck": "#ClimbCheck", "skeletonAnimation": "#", "eTypeCharacter": kind},
        ],
        "children": [
            {"name": "Feet", "transform": {"position": [0, 0]},
             "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.3, 0.12]}]},
            {"name": "ForcePoint", "transform": {"position": [0, 0.4]}},
            {"name": "ClimbUpForcePoint", "transform": {"position": [0.15, 0.15]}},
            {"name": "ClimbCheck", "transform": {"position": [0.35, 0.08]}},
        ],
    }


def toilet():
    return {
        "name": "Toilet",
        "components": [
            # Mirrored so the tank stands behind a character arriving from the
            # left; its centre is 0.67 above the ground it stands on.
            {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/DrawToPee/ToiletMale",
             "pixelsPerUnit": 300, "flipX": True, "sortingOrder": 3},
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.8, 1.2], "offset": [0, -0.05]},
            {"type": "Target", "col": "#", "rb": "#"},
        ],
    }


# --- level pieces ------------------------------------------------------

def ground(name, x0, x1, top, bottom=-5.2):
    """A static block of earth from x0 to x1, walkable at `top`."""
    w, h = x1 - x0, top - bottom
    return {
        "name": name, "layer": "Ground",
        "transform": {"position": [r((x0 + x1) / 2), r((top + bottom) / 2)]},
        "components": [
            {"type": "BoxCollider2D", "size": [r(w), r(h)]},
            {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/CutToPee/GroundFill",
             "pixelsPerUnit": PPU, "drawMode": "Tiled", "size": [r(w), r(h)], "sortingOrder": -2},
        ],
        # The turf picture's walkable line lies 0.27 below its top edge.
        "children": [
            {"name": "Grass", "transform": {"position": [0, r(h / 2 + 0.27 - min(2.5, h + 0.27) / 2)]},
             "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/CutToPee/Ground",
                             "pixelsPerUnit": PPU, "drawMode": "Tiled", "size": [r(w), r(min(2.5, h + 0.27))],
                             "sortingOrder": -1}]},
        ],
    }


def plank(name, center, size, sprite="Plank", layer="Ground", body=None, rotation=0, order=2, draw="Sliced"):
    """A box with a sliced sprite. `body`: Rigidbody2D fields (none = static)."""
    comps = []
    if body is not None:
        comps.append(dict({"type": "Rigidbody2D"}, **body))
    comps.append({"type": "BoxCollider2D", "size": [r(size[0]), r(size[1])]})
    comps.append({"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/CutToPee/" + sprite,
                  "pixelsPerUnit": PPU, "drawMode": draw, "size": [r(size[0]), r(size[1])],
                  "sortingOrder": order})
    o = {"name": name, "layer": layer, "transform": {"position": [r(center[0]), r(center[1])]},
         "components": comps}
    if rotation:
        o["transform"]["rotation"] = rotation
    return o


def cuttable(name, center, size, anchors=None, sprite="Plank", order=1):
    """Destructible ground on the Cuttable layer: a box-shaped DestructibleSprite
    with the picture stretched over it. `anchors` (local points): the pieces
    holding one stay fixed; none: every piece a cut makes falls."""
    w, h = size
    ds = {"type": "DestructibleSprite", "sprite": "@Sprites/Toilet/CutToPee/" + sprite,
          "pictureRect": [r(-w / 2), r(-h / 2), r(w), r(h)],
          "outline": [[r(-w / 2), r(-h / 2)], [r(w / 2), r(-h / 2)], [r(w / 2), r(h / 2)], [r(-w / 2), r(h / 2)]],
          "density": 1, "sortingOrder": order}
    if anchors:
        ds["anchored"] = True
        ds["anchors"] = [[r(a[0]), r(a[1])] for a in anchors]
    return {"name": name, "layer": "Cuttable", "transform": {"position": [r(center[0]), r(center[1])]},
            "components": [ds]}


def block(name, center, size=0.5):
    return {
        "name": name, "layer": "Ground",
        "transform": {"position": [r(center[0]), r(center[1])]},
        "components": [
            {"type": "Rigidbody2D", "mass": 2},
            {"type": "BoxCollider2D", "size": [size, size]},
            {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/CutToPee/StoneBlock",
             "pixelsPerUnit": PPU / size, "sortingOrder": 3},
        ],
    }


def checker(name, center, size, delay=0.0):
    return {"name": name, "transform": {"position": [r(center[0]), r(center[1])]},
            "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [r(size[0]), r(size[1])]},
                           {"type": "Checker", "delay": delay}]}


def dots(name, a, b, n=8, active=False, extra=None):
    """A dotted line from a to b (the hint, or the tutorial's cut)."""
    children = []
    for i in range(n):
        t = i / (n - 1)
        children.append({"name": "Dot%d" % i, "transform": {"position": [r(a[0] + (b[0] - a[0]) * t),
                                                                          r(a[1] + (b[1] - a[1]) * t)]},
                         "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/DrawToPee/HintDot",
                                         "pixelsPerUnit": 200, "sortingOrder": 9}]})
    children += extra or []
    return {"name": name, "active": active, "children": children}


def hand(at):
    return {"name": "Hand", "transform": {"position": [r(at[0]), r(at[1])]},
            "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/DrawToPee/HintHand",
                            "pixelsPerUnit": 300, "pivot": [0.3, 0.9], "sortingOrder": 10}]}


def level(n, sex, children):
    return {"name": "Level%d" % n,
            "components": [{"type": "CutToPee.LevelController", "eTypeSex": sex}],
            "children": [{"name": "Background", "components": [
                {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/CutToPee/Background",
                 "pixelsPerUnit": 96, "sortingOrder": -100}]}] + children}


def boy(at):
    return {"name": "Boy", "template": "@Props/CutToPee/Boy", "transform": {"position": [r(at[0]), r(at[1])]}}


def goal(x, ground_y):
    """The toilet standing on ground at height ground_y."""
    return {"name": "Toilet", "template": "@Props/CutToPee/Toilet",
            "transform": {"position": [r(x), r(ground_y + 0.67)]}}


def ramp(plank_x0, plank_x1, top, strut_x0, strut_x1, wall_x):
    """A plank hinged at its left top corner (plank_x0, top) that lies level,
    its right end resting on a strut fixed to a post at wall_x; cutting the
    strut lets the plank swing down into a ramp."""
    length = plank_x1 - plank_x0
    p = plank("Plank", ((plank_x0 + plank_x1) / 2, top - 0.1), (length, 0.2),
              body={"mass": 1.5, "angularDrag": 0.5})
    p["components"].append({"type": "HingeJoint2D", "anchor": [r(-length / 2), 0.1]})
    strut_len = strut_x1 - strut_x0
    strut = cuttable("Strut", ((strut_x0 + strut_x1) / 2, top - 0.3), (strut_len, 0.2), anchors=[(strut_len / 2, 0)])
    # The post stands higher than the plank: a character that runs out along
    # the level plank is stopped there.
    post_top = top + 1.0
    post = plank("Post", (wall_x + 0.15, (post_top - 3.0) / 2), (0.3, post_top + 3.0), sprite="Support", order=1)
    return [p, strut, post]


def shelf_with_block(x0, x1, y, block_x):
    s = cuttable("Shelf", ((x0 + x1) / 2, y), (x1 - x0, 0.2), anchors=[(-(x1 - x0) / 2, 0)])
    return [s, block("Block", (block_x, y + 0.35))]


def main():
    write("Props/CutToPee/Boy.json", character("Boy", "BoySide", "Male"))
    write("Props/CutToPee/Girl.json", character("Girl", "GirlSide", "Female"))
    write("Props/CutToPee/Toilet.json", toilet())

    # Level 1: the tutorial. The boy stands on a ledge; a plank lies level
    # from the ledge to a strut; cutting the strut swings the plank down into
    # a ramp, whose end lands in the start area.
    cut_a, cut_b = (2.35, -1.0), (2.5, -2.6)
    write("Levels/CutToPee/Level1.json", level(1, "Male", [
        ground("Ledge", -3.0, -0.8, -1.5),
        ground("Floor", -0.8, 3.0, -3.0),
        *ramp(-0.7, 2.3, -1.5, 1.9, 2.6, 2.6),
        checker("StartArea", (1.6, -2.75), (1.2, 0.4), delay=0.4),
        boy((-2.0, -1.5)),
        goal(2.1, -3.0),
        dots("Tutorial", cut_a, cut_b, n=6, active=True, extra=[hand(cut_b)]),
        dots("Hint", cut_a, cut_b, n=6),
    ]))

    # Level 2: drop the block onto the start area behind the boy. A bridge
    # over a pit is cuttable too: cutting it drops the bridge.
    write("Levels/CutToPee/Level2.json", level(2, "Male", [
        ground("FloorLeft", -3.0, 0.2, -3.0),
        ground("PitFloor", 0.2, 1.1, -4.2),
        ground("FloorRight", 1.1, 3.0, -3.0),
        cuttable("Bridge", (0.65, -3.1), (1.3, 0.2)),
        *shelf_with_block(-2.9, -1.9, -0.6, -2.3),
        checker("StartArea", (-2.35, -2.75), (0.8, 0.5)),
        boy((-1.35, -3.0)),
        goal(2.1, -3.0),
        dots("Hint", (-2.75, 0.2), (-2.6, -1.4), n=6),
    ]))

    # Level 3: two cuts, in order: first the strut, so the plank becomes a
    # ramp, then the shelf, whose block starts the run. The other way round
    # the boy runs out onto the level plank and is stopped by the post.
    write("Levels/CutToPee/Level3.json", level(3, "Male", [
        ground("Ledge", -3.0, -0.8, -1.5),
        ground("Floor", -0.8, 3.0, -3.0),
        *ramp(-0.7, 2.3, -1.5, 1.9, 2.6, 2.6),
        *shelf_with_block(-2.9, -1.9, 1.2, -2.3),
        checker("StartArea", (-2.35, -1.25), (0.8, 0.5), delay=0.2),
        boy((-1.45, -1.5)),
        goal(2.1, -3.0),
        dots("Hint", (2.35, -1.0), (2.5, -2.6), n=6),
    ]))


def more_levels():
    """The levels of the sets beside this file (cuttopee_set_*.py): each set
    module has `LEVELS`, a list of (template number, sex, children) built with
    the helpers above (`import cuttopee_levels as c`)."""
    import glob
    import importlib
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, here)
    sys.modules.setdefault("cuttopee_levels", sys.modules[__name__])
    seen = {1, 2, 3}
    for path in sorted(glob.glob(os.path.join(here, "cuttopee_set_*.py"))):
        module = importlib.import_module(os.path.splitext(os.path.basename(path))[0])
        for n, sex, children in module.LEVELS:
            if n in seen:
                raise SystemExit(f"{path}: template {n} is made twice")
            seen.add(n)
            write(f"Levels/CutToPee/Level{n}.json", level(n, sex, children))


if __name__ == "__main__":
    CONTENT = str(content_dir("The CutToPee props and level templates."))
    main()
    more_levels()
