#!/usr/bin/env python3
"""Writes the SliceToPee level templates 1-4 (content/Levels/SliceToPee/Level<N>.json)
and their solutions (content/Solutions/SliceToPee/Level<N>.json) from the short
descriptions below, and holds the building blocks the other SliceToPee level
sets import (background, diggable earth, rock, characters, goals, ladders,
water, the tutorial's hand).

The templates are plain JSON and may be edited by hand; this script only saves
typing the repeated pieces. Run from the repository root:
    python3 tools/levels/slicetopee_levels.py
World units: the view is 5.625 wide and 10 high (orthographic size 5), and the
camera follows the character furthest ahead, so a level may be taller than the
screen. A character is a capsule 0.5 x 1.4 centred on its origin: one standing
on ground at height g has its origin at g + 0.7.
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import content_dir  # noqa: E402

CONTENT = os.path.join(os.path.dirname(__file__), "..", "..", "content")
ART = "@Sprites/Toilet/SliceToPee/"
VIEW_W, VIEW_H = 5.625, 10.0
STAND = 0.7  # a character's origin above the ground it stands on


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


# --- building blocks -----------------------------------------------------

def background(center=(0, 0), height=VIEW_H * 2):
    """The cave picture (10 x 17.8 at 54 px a unit), scaled to `height` units."""
    ppu = 960 / height
    return {"name": "Background", "transform": {"position": [r(center[0]), r(center[1])]},
            "components": [{"type": "SpriteRenderer", "sprite": ART + "Background",
                            "pixelsPerUnit": r(ppu), "sortingOrder": -100}]}


def earth(name, x0, y0, x1, y1, outline=None):
    """Diggable ground: a static, chunked DestructibleSprite on "Diggable"
    covering the box (x0, y0)-(x1, y1), or the polygon `outline` (world
    points) inside it. The EarthLarge picture (3:2) is stretched over the
    smallest 3:2 rectangle round the shape, so its strata stay level."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    w, h = x1 - x0, y1 - y0
    pw, ph = max(w, h * 1.5), max(h, w / 1.5)
    pts = outline or [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
    return {"name": name, "layer": "Diggable", "transform": {"position": [r(cx), r(cy)]},
            "components": [{"type": "DestructibleSprite", "sprite": ART + "EarthLarge",
                            "pictureRect": [r(-pw / 2), r(-ph / 2), r(pw), r(ph)],
                            "outline": [[r(p[0] - cx), r(p[1] - cy)] for p in pts],
                            "chunkSize": 2, "sortingOrder": 1}]}


def rock(name, x0, y0, x1, y1):
    """A wall, floor or shelf the finger cannot dig: a static box on "Ground"."""
    w, h = x1 - x0, y1 - y0
    return {"name": name, "layer": "Ground", "transform": {"position": [r((x0 + x1) / 2), r((y0 + y1) / 2)]},
            "components": [{"type": "BoxCollider2D", "size": [r(w), r(h)]},
                           {"type": "SpriteRenderer", "sprite": ART + "Rock", "pixelsPerUnit": 128,
                            "drawMode": "Tiled", "size": [r(w), r(h)], "sortingOrder": 2}]}


def frame(x0, y0, x1, y1, t=0.6):
    """Rock walls round the playing area (x0, y0)-(x1, y1), `t` thick."""
    return [rock("WallLeft", x0 - t, y0 - t, x0, y1 + t), rock("WallRight", x1, y0 - t, x1 + t, y1 + t),
            rock("Floor", x0, y0 - t, x1, y0), rock("Ceiling", x0, y1, x1, y1 + t)]


def character(name, x, ground, sex="Male"):
    """A boy or a girl standing on ground at height `ground`, walking right."""
    prop = "Boy" if sex == "Male" else "Girl"
    return {"name": name, "template": "@Props/SliceToPee/" + prop,
            "transform": {"position": [r(x), r(ground + STAND)]}}


def goal(name, x, ground, sex="Male", kind="Toilet"):
    """A goal flag standing on ground at height `ground`: a toilet (360 px a
    unit, its bowl's foot on the ground) or a door (312 px a unit), with the
    sex's pennant beside it. Only characters of that sex use it."""
    suffix = {"Male": "Male", "Female": "Female", "Both": "Both"}[sex]
    if kind == "Toilet":
        y, sprite, ppu, box = ground + 0.56, "@Sprites/Toilet/DrawToPee/Toilet" + suffix, 360, [0.6, 1.2]
    else:
        y, sprite, ppu, box = ground + 0.55 + STAND - 0.7, "@Sprites/Toilet/DrawToPee/Door" + suffix, 312, [0.6, 1.3]
    renderer = {"type": "SpriteRenderer", "sprite": sprite, "pixelsPerUnit": ppu, "sortingOrder": 3}
    if kind == "Toilet":
        renderer["flipX"] = True
    return {"name": name, "transform": {"position": [r(x), r(y)]},
            "components": [renderer, {"type": "BoxCollider2D", "isTrigger": True, "size": box},
                           {"type": "GoalFlag", "eTypeSex": sex, "eTypeGoal": kind}],
            "children": [{"name": "Pennant", "transform": {"position": [0.55, r(ground + 0.715 - y)]},
                          "components": [{"type": "SpriteRenderer", "sprite": ART + "Flag" + suffix,
                                          "pixelsPerUnit": 154, "sortingOrder": 2}]}]}


def ladder(name, face, bottom, top):
    """A ladder against the face (at x = `face`) of a ledge whose top is `top`,
    from the ground at `bottom`. A character walking right into it is put 0.4
    before the face and climbs to a little above the ledge, then steps onto it."""
    h = top - bottom
    return {"name": name, "transform": {"position": [r(face + 0.3), r(bottom + h / 2)]},
            "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.7, r(h)]},
                           {"type": "Ladder", "finishPositionY": r(top + STAND + 0.3)}],
            # The picture leans on the face, in front of the room's back wall.
            "children": [{"name": "Picture", "transform": {"position": [-0.675, 0.15]},
                          "components": [{"type": "SpriteRenderer", "sprite": ART + "Ladder", "pixelsPerUnit": 128,
                                          "drawMode": "Tiled", "size": [0.75, r(h + 0.3)], "sortingOrder": 0}]}]}


def turn(name, x, ground, direction):
    """A direction trigger standing on ground at height `ground`: a character
    entering it walks `direction` ("Left" or "Right") from then on. Walls only
    stop a character, so a passage that should be paced has one at each end."""
    return {"name": name, "transform": {"position": [r(x), r(ground + STAND)]},
            "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.2, 1.4]},
                           {"type": "TriggerMovement", "eDirection": direction}]}


def turns(name, x0, x1, ground):
    """The two triggers that make characters pace a passage from x0 to x1."""
    return [turn(name + "TurnRight", x0 + 0.45, ground, "Right"), turn(name + "TurnLeft", x1 - 0.45, ground, "Left")]


def water(name, x0, y0, x1, y1):
    """A pool a character falls into and swims across: the character swims by
    itself (SliceToPee.Water), so the volume only floats loose ground."""
    w, h = x1 - x0, y1 - y0
    return {"name": name, "transform": {"position": [r((x0 + x1) / 2), r((y0 + y1) / 2)]},
            "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [r(w), r(h)]},
                           {"type": "WaterVolume2D", "color": "#3FA9F5A6", "deepColor": "#1E6FB8CC",
                            "surfaceColor": "#BDEBFF", "surfaceWidth": 0.06, "colliderMask": ["Ground"]},
                           {"type": "SliceToPee.Water"}]}


def tutorial(points, hand_at):
    """The first level's "Tutorial" child: dots along the dig to make and the
    hand at its start; the level hides it once the finger drags."""
    children = []
    for i, p in enumerate(points):
        children.append({"name": "Dot%d" % i, "transform": {"position": [r(p[0]), r(p[1])]},
                         "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/DrawToPee/HintDot",
                                         "pixelsPerUnit": 200, "sortingOrder": 9}]})
    children.append({"name": "Hand", "transform": {"position": [r(hand_at[0]), r(hand_at[1])]},
                     "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/DrawToPee/HintHand",
                                     "pixelsPerUnit": 300, "pivot": [0.3, 0.9], "sortingOrder": 10}]})
    return {"name": "Tutorial", "children": children}


def level(n, sex, time_play, characters, children, bg_center=(0, 0), bg_height=VIEW_H * 2):
    return {"name": "Level%d" % n,
            "components": [{"type": "SliceToPee.LevelController", "eTypeSex": sex, "timePlay": time_play,
                            "characterStarts": ["#" + c for c in characters]}],
            "children": [background(bg_center, bg_height)] + children}


def dig(points, frames=40, after=0):
    return {"points": [[r(p[0]), r(p[1])] for p in points], "frames": frames, "after": after}


def hole(x, top, bottom, half=0.3, frames=40, after=0):
    """A dig that goes down at x - half, across the bottom and up at x + half:
    a hole about 2 * half + 0.8 wide through ground from `top` to `bottom`."""
    return dig([(x - half, top - 0.1), (x - half, bottom - 0.1), (x + half, bottom - 0.1), (x + half, top - 0.1)],
               frames, after)


# --- levels --------------------------------------------------------------

X0, X1 = -2.5, 2.5


def level1():
    # The tutorial: the boy paces a rock ledge over an earth plug; the hand
    # shows the hole to dig; he drops onto the toilet's floor and walks in.
    floor = -3.0
    kids = frame(X0, floor, X1, 4.0) + [
        rock("LedgeLeft", X0, 0.2, -0.8, 1.0), rock("LedgeRight", 0.8, 0.2, X1, 1.0),
        earth("Earth", -0.8, -0.6, 0.8, 1.0),
        *turns("Upper", X0, X1, 1.0), *turns("Lower", X0, X1, floor),
        character("Boy", -1.6, 1.0),
        goal("Toilet", 1.5, floor),
        tutorial([(0, 0.9), (0, 0.5), (0, 0.1), (0, -0.3), (0, -0.6)], (0.15, 0.6)),
    ]
    solution = {"digs": [hole(0, 1.0, -0.6, after=30)],
                # A scrape across the plug's top: the boy is freed but the plug still holds him.
                "wrongDig": [dig([(-0.5, 1.05), (0.5, 1.05)], 30)]}
    return level(1, "Male", 20, ["Boy"], kids), solution


def level2():
    # Two characters, two toilets: a boy and a girl each pace their own
    # earth floor above the room with the toilet of their sex.
    floor = -3.0
    kids = frame(X0, floor, X1, 4.0) + [
        rock("Divider", -0.2, floor, 0.2, 4.0),
        earth("EarthLeft", X0, -0.4, -0.2, 1.0), earth("EarthRight", 0.2, -0.4, X1, 1.0),
        *turns("UpperLeft", X0, -0.2, 1.0), *turns("UpperRight", 0.2, X1, 1.0),
        *turns("LowerLeft", X0, -0.2, floor), *turns("LowerRight", 0.2, X1, floor),
        character("Boy", -1.8, 1.0, "Male"), character("Girl", 1.0, 1.0, "Female"),
        goal("ToiletMale", -1.9, floor, "Male"), goal("ToiletFemale", 1.9, floor, "Female"),
    ]
    solution = {"digs": [hole(-1.0, 1.0, -0.4), hole(1.3, 1.0, -0.4, after=10)],
                # Only the boy's way opened: the girl waits for ever.
                "wrongDig": [hole(-1.0, 1.0, -0.4)]}
    return level(2, "Both", 22, ["Boy", "Girl"], kids), solution


def level3():
    # A wall turn and a ladder: the boy walks right, turns before the wall
    # and comes back over the place to dig; in the room below, the ladder
    # takes him up to the toilet's ledge. Under the earth on the left is a
    # closed pit: digging there drops him where no way leads on.
    floor = -4.0
    kids = frame(X0, floor, X1, 3.0) + [
        earth("Earth", X0, 0.0, X1, 1.0),
        rock("PitFloor", X0, -1.3, -1.0, -1.0), rock("PitWall", -1.4, -1.0, -1.0, 0.0),
        rock("Ledge", 1.3, floor, X1, -2.4),
        ladder("Ladder", 1.3, floor, -2.4),
        *turns("Upper", X0, X1, 1.0), turn("LowerTurnRight", X0 + 0.45, floor, "Right"),
        character("Boy", 1.2, 1.0),
        goal("Toilet", 2.0, -2.4),
    ]
    solution = {"digs": [hole(-0.3, 1.0, 0.0)],
                # The pit: a way down that leads nowhere.
                "wrongDig": [hole(-1.9, 1.0, 0.0)]}
    return level(3, "Male", 24, ["Boy"], kids), solution


def level4():
    # Taller than the screen: three floors of earth, each dug as the camera
    # follows the boy down to the toilet at the bottom.
    bottom = -10.0
    kids = frame(X0, bottom, X1, 8.0) + [
        earth("Earth1", X0, 5.0, X1, 6.0),
        rock("Shelf2", X0, 0.2, 0.4, 1.0), earth("Earth2", 0.4, 0.2, X1, 1.0),
        earth("Earth3", X0, -4.8, -0.6, -4.0), rock("Shelf3", -0.6, -4.8, X1, -4.0),
        *turns("Floor1", X0, X1, 6.0), *turns("Floor2", X0, X1, 1.0), *turns("Floor3", X0, X1, -4.0),
        *turns("Bottom", X0, X1, bottom),
        character("Boy", -1.5, 6.0),
        goal("Toilet", 1.6, bottom),
    ]
    solution = {"digs": [hole(-0.5, 6.0, 5.0),
                         hole(1.5, 1.0, 0.2, after=60),
                         hole(-1.5, -4.0, -4.8, after=90)],
                # Only the first floor dug: he paces the second for ever.
                "wrongDig": [hole(-0.5, 6.0, 5.0)]}
    return level(4, "Male", 30, ["Boy"], kids, bg_center=(0, -1), bg_height=28), solution


LEVELS = [level1, level2, level3, level4]


def main():
    for make in LEVELS:
        template, solution = make()
        n = template["name"][5:]
        write("Levels/SliceToPee/Level%s.json" % n, template)
        write("Solutions/SliceToPee/Level%s.json" % n, solution)


if __name__ == "__main__":
    CONTENT = str(content_dir("The SliceToPee level templates 1-4 and their solutions."))
    main()
