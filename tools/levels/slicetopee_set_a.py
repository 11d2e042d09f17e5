#!/usr/bin/env python3
"""Writes SliceToPee levels 5 to 10 (content/Levels/SliceToPee/Level<N>.json)
and their solutions (content/Solutions/SliceToPee/Level<N>.json): the levels
of hazards and props (water, a patrolling monster, a bomb, a fan, a
teleport, a caged prisoner).

Each level is a few rectangles of rock (static colliders on "Ground") and of
earth (a DestructibleSprite on "Diggable" that the finger digs), the
characters, a goal and the level's prop. Coordinates are world units with
y up; a character stands with its feet 0.7 below its origin.

Run from the repository root:  python3 tools/levels/slicetopee_set_a.py
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import content_dir  # noqa: E402

FEET = 0.7         # a character's origin above its feet
TOILET_UP = 0.56   # a toilet's picture centre above the ground it stands on (360 px a unit)


def r(v):
    return round(v, 4)


def write(root, path, obj):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    tmp = full + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")
    os.replace(tmp, full)


# --- building blocks -----------------------------------------------------

def background(cx, cy):
    # The cave picture at 54 px a unit covers 10 x 17.8: more than any of
    # these levels, so the follow camera never shows past it.
    return {"name": "Background", "transform": {"position": [r(cx), r(cy)]},
            "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/SliceToPee/Background",
                            "pixelsPerUnit": 54, "sortingOrder": -100}]}


def rock(name, x0, y0, x1, y1):
    """Solid stone from (x0, y0) to (x1, y1): walked on, never dug."""
    w, h = x1 - x0, y1 - y0
    return {"name": name, "layer": "Ground",
            "transform": {"position": [r((x0 + x1) / 2), r((y0 + y1) / 2)]},
            "components": [
                {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/SliceToPee/Rock", "pixelsPerUnit": 128,
                 "drawMode": "Tiled", "size": [r(w), r(h)], "sortingOrder": 1},
                {"type": "BoxCollider2D", "size": [r(w), r(h)]}]}


def earth(name, x0, y0, x1, y1):
    """Diggable earth filling the rectangle."""
    return earth_shape(name, [(x0, y0), (x1, y0), (x1, y1), (x0, y1)])


def earth_shape(name, points):
    """Diggable earth inside the polygon (world points, counter-clockwise). One
    piece where a floor and a wall of earth meet, so no seam lies under a walker."""
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    cx, cy = (min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2
    w, h = max(xs) - min(xs), max(ys) - min(ys)
    return {"name": name, "layer": "Diggable",
            "transform": {"position": [r(cx), r(cy)]},
            "components": [
                {"type": "DestructibleSprite", "sprite": "@Sprites/Toilet/SliceToPee/EarthLarge",
                 "pixelsPerUnit": 192, "pictureRect": [r(-w / 2), r(-h / 2), r(w), r(h)],
                 "outline": [[r(x - cx), r(y - cy)] for x, y in points],
                 "bodyType": "Static", "chunkSize": 2, "sortingOrder": 0}]}


def character(name, kind, feet_x, feet_y, prisoner=False, left=False):
    obj = {"name": name, "template": "@Props/SliceToPee/" + kind,
           "transform": {"position": [r(feet_x), r(feet_y + FEET)]}}
    fields = {}
    if prisoner:
        fields = {"directionInput": -2, "isAllowRun": False}
    elif left:
        fields = {"directionInput": -1}
    if fields:
        obj["overrides"] = {"": {"PrisonMovement": fields}}
    return obj


def toilet(sex, x, ground_y, reach=0.0):
    """A toilet goal standing on ground at `ground_y`; a character arriving from the left sits on it.
    `reach` widens its trigger to the left (a swimmer stopped by the bank still touches it)."""
    pic = {"Male": "ToiletMale", "Female": "ToiletFemale"}[sex]
    return {"name": "Toilet",
            "transform": {"position": [r(x), r(ground_y + TOILET_UP)]},
            "components": [
                {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/DrawToPee/" + pic, "pixelsPerUnit": 360,
                 "flipX": True, "sortingOrder": 2},
                {"type": "BoxCollider2D", "isTrigger": True, "size": [r(1.0 + reach), 1.3], "offset": [r(-reach / 2), 0]},
                {"type": "GoalFlag", "eTypeSex": sex, "eTypeGoal": "Toilet"}]}


def level(n, sex, time_play, starts, children):
    return {"name": "Level%d" % n,
            "components": [{"type": "SliceToPee.LevelController", "eTypeSex": sex, "timePlay": time_play,
                            "characterStarts": ["#" + s for s in starts]}],
            "children": children}


def frame(x0, y0, x1, y1, t=3.0):
    """Stone all round the play area, thick enough that the camera sees stone past the edges."""
    return [rock("RockLeft", x0 - t, y0 - t, x0, y1 + t), rock("RockRight", x1, y0 - t, x1 + t, y1 + t),
            rock("RockTop", x0, y1, x1, y1 + t), rock("RockBottom", x0, y0 - t, x1, y0)]


def tunnel(x0, x1, floor, low=0.2):
    """A finger drag that digs a passage a character fits through (1.6 high) from x0 to x1 above `floor`."""
    # The lowest pass runs into the floor: a disc grazing the floor line
    # leaves a rim of earth a few hundredths high that stops a walker. Earth
    # that a passage is dug through stands on rock, so digging low leaves no dip.
    lo, mid, hi = floor + low, floor + 0.8, floor + 1.3
    return [[x0, lo], [x1, lo], [x1, mid], [x0, mid], [x0, hi], [x1, hi]]


def dig(points, frames=40, after=0):
    return {"points": [[r(x), r(y)] for x, y in points], "frames": frames, "after": after}


# --- the levels -------------------------------------------------------------

def level5():
    # Water. The boy's passage ends at a wall of earth; past it a pool lies a
    # little lower, the toilet on its far bank. A channel through the earth
    # at his feet drops him into the pool and he swims across to the goal;
    # a dig too high opens the wall above his head only.
    ch = [background(0, 0)] + frame(-2.8, -3.0, 3.8, 2.0)
    ch += [rock("Bank", -2.8, -3.0, -1.0, 0.0),
           earth("Wall", -1.0, -3.0, 0.0, 2.0),
           rock("PoolBottom", 0.0, -3.0, 2.3, -2.2),
           rock("FarBank", 2.3, -3.0, 3.8, -0.3)]
    pool = {"name": "Pool", "transform": {"position": [1.15, -1.25]},
            "components": [
                {"type": "BoxCollider2D", "isTrigger": True, "size": [2.3, 1.9]},
                {"type": "WaterVolume2D", "colliderMask": ["Ground"], "color": "#3FA9F5A6",
                 "deepColor": "#1E6FB8CC", "surfaceColor": "#BDEBFF", "surfaceWidth": 0.06,
                 "sortingOrder": 3},
                {"type": "SliceToPee.Water"}]}
    ch += [pool, character("Boy", "Boy", -2.1, 0.0), toilet("Male", 2.95, -0.3, reach=1.0)]
    sol = {"digs": [dig(tunnel(-1.2, 0.2, 0.0), 60)],
           "wrongDig": [dig([[-1.2, 1.55], [0.2, 1.55]], 30)]}
    return level(5, "Male", 15, ["Boy"], ch), sol


def level6():
    # A monster patrols the lower passage between x -2.0 and -0.4; the boy
    # walks the upper one above a floor of earth towards a wall. Dug through
    # beyond the patrol's end, he lands behind the monster and walks on to the
    # toilet; dug over the patrol, he lands in its path and dies.
    ch = [background(0, -1.5)] + frame(-2.8, -4.0, 2.8, 2.0)
    ch += [earth("Floor", -2.8, -1.6, 2.8, 0.0)]
    monster = {"name": "Monster", "tag": "Poison",
               "transform": {"position": [-2.0, -3.4]},
               "components": [
                   {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                   {"type": "BoxCollider2D", "isTrigger": True, "size": [0.7, 1.0], "offset": [0, 0.5]},
                   {"type": "SliceToPee.MonsterMoveYoYo", "targetPos": [-0.4, -3.4, 0], "duration": 1.2}],
               "children": [{"name": "Skeleton", "components": [
                   {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/SliceToPee/MonsterWalker",
                    "animationName": "Walk", "loop": True, "scale": 0.004, "sortingOrder": 6}]}]}
    # The lower passage: floor at y -4 (the frame's bottom), roof the earth's underside at -1.6.
    ch += [monster, character("Boy", "Boy", -2.2, 0.0), toilet("Male", 2.05, -4.0)]
    sol = {"digs": [dig([[1.2, -0.2], [2.1, -0.2], [2.1, -0.75], [1.2, -0.75], [1.2, -1.3], [2.1, -1.3],
                         [2.1, -1.85], [1.2, -1.85]], 50)],
           "wrongDig": [dig([[-1.3, -0.1], [-1.3, -1.8], [-0.6, -1.8], [-0.6, -0.1]], 40)]}
    return level(6, "Male", 15, ["Boy"], ch), sol


def level7():
    # A bomb. The girl's way to the toilet is shut by a block of cracked
    # stone (GroundBreak) that no finger digs. A bomb waits in a side pocket
    # of earth; dug into, she picks it up, carries it to the block and the
    # blast opens it. Dug the other way (past the pocket, at the block), she
    # only turns round at the stone.
    ch = [background(0, 0)] + frame(-2.8, -2.0, 2.8, 2.0)
    ch += [rock("Floor", -2.8, -2.0, 2.8, 0.0),
           earth("Pocket", -1.4, 0.0, 0.0, 2.0)]
    block = rock("Cracked", 1.0, 0.0, 1.6, 2.0)
    block["components"][0]["color"] = "#C9A27A"
    block["components"].append({"type": "GroundBreak"})
    bomb = {"name": "Bomb", "transform": {"position": [0.45, 0.4]},
            "components": [
                {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/SliceToPee/Bomb", "pixelsPerUnit": 179.2,
                 "sortingOrder": 3},
                # No body of its own: it lies still until picked up, then rides on its carrier.
                {"type": "CircleCollider2D", "radius": 0.35},
                {"type": "AudioSource", "playOnAwake": False},
                {"type": "Bomb", "duration": 2.2, "radius": 1.5, "vfx_loop": "#Bomb/Fuse/VFX/Sparks"}],
            "children": [{"name": "Fuse", "transform": {"position": [0.32, 0.36]},
                          "children": [{"name": "VFX", "template": "@VFX/VFX_BombFuse"}]}]}
    ch += [block, bomb, character("Girl", "Girl", -2.1, 0.0), toilet("Female", 2.15, 0.0)]
    sol = {"digs": [dig(tunnel(-1.6, 0.2, 0.0), 60)],
           "wrongDig": [dig([[-1.6, 1.55], [-1.0, 1.55]], 20)]}
    return level(7, "Female", 15, ["Girl"], ch), sol


def level8():
    # A fan. The boy's passage ends at a shaft of rising wind beside a block
    # of stone, the toilet on the block's top; a plug of earth in the shaft
    # holds him down. Dug out, the wind lifts him past the block's top and he
    # walks off onto it; a scoop under the plug leaves him pinned below it.
    ch = [background(0, 2.0)] + frame(-2.8, -1.0, 2.8, 6.0)
    ch += [rock("Floor", -2.8, -1.0, 2.8, 0.0),
           rock("Roof", -2.8, 1.8, -0.7, 6.0),
           rock("Block", 0.7, 0.0, 2.8, 3.2),
           earth("Plug", -0.7, 1.8, 0.7, 2.6)]
    fan = {"name": "Fan", "transform": {"position": [0.0, 0.0]},
           "components": [{"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/SliceToPee/Fan",
                           "animationName": "Spin", "loop": True, "scale": 0.0078125, "sortingOrder": 5}]}
    wind = {"name": "Wind", "transform": {"position": [0.0, 1.7]},
            "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1.4, 3.4]},
                           {"type": "WindZone", "force": [0, 0.45]}],
            "children": [{"name": "VFX", "template": "@VFX/VFX_Wind"}]}
    ch += [fan, wind, character("Boy", "Boy", -2.0, 0.0), toilet("Male", 2.0, 3.2)]
    sol = {"digs": [dig([[-0.9, 1.95], [0.9, 1.95], [0.9, 2.45], [-0.9, 2.45]], 50)],
           "wrongDig": [dig([[-0.5, 1.8], [0.5, 1.8]], 20)]}
    return level(8, "Male", 15, ["Boy"], ch), sol


def level9():
    # A teleport. The girl's passage is a dead end; a portal sits behind a
    # wall of earth, its exit in the toilet's room above. Dug open the wall
    # lets her into the portal; digging into the empty pocket the other way
    # only frees her.
    ch = [background(0, 1.5)] + frame(-2.8, -1.0, 2.8, 5.0)
    ch += [rock("Floor", -2.8, -1.0, 2.8, 0.0),
           rock("Shelf", -2.8, 2.2, 2.8, 2.8),
           earth("Wall", 0.2, 0.0, 1.2, 2.2)]
    gate = {"name": "Portal", "transform": {"position": [2.0, 0.0]},
            "components": [
                {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/SliceToPee/Teleport",
                 "animationName": "In", "loop": True, "scale": 0.0078125, "sortingOrder": 5},
                {"type": "BoxCollider2D", "isTrigger": True, "size": [0.4, 1.4], "offset": [0, 0.8]},
                {"type": "Teleport", "outTf": "#Exit"}]}
    out = {"name": "Exit", "transform": {"position": [-2.4, 2.8 + FEET]},
           "components": [], "children": [{"name": "Ring", "transform": {"position": [0, -FEET]}, "components": [
               {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/SliceToPee/Teleport",
                "animationName": "Out", "loop": True, "scale": 0.0078125, "sortingOrder": 4,
                "initialSkin": "out"}]}]}
    ch += [gate, out, character("Girl", "Girl", -2.0, 0.0), toilet("Female", 1.9, 2.8)]
    sol = {"digs": [dig(tunnel(0.0, 1.4, 0.0), 50)],
           "wrongDig": [dig([[0.0, 1.7], [1.4, 1.7]], 25)]}
    return level(9, "Female", 15, ["Girl"], ch), sol


def level10():
    # A prisoner. The boy's friend waits in a cage in the passage below; a
    # column of earth shuts both passages off from the shaft down to the
    # toilet. Dug down to the cage and through the column's foot, the boy
    # drops in, frees him, and the two walk on to the goal; dug straight
    # through the column's top, the boy reaches the toilet alone and the
    # prisoner is lost.
    ch = [background(0.9, -1.0)] + frame(-2.8, -4.2, 4.6, 2.0)
    ch += [earth("Floor", -2.8, -1.8, 1.2, 0.0),
           earth("Column", 1.2, -3.6, 1.8, 2.0),
           rock("LowerFloor", -2.8, -4.2, 4.6, -3.6),
           rock("Shelf", 3.0, -1.8, 4.6, 2.0)]
    cage = {"name": "Cage", "transform": {"position": [0.6, -3.6 + 0.86]},
            "components": [{"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/SliceToPee/Cage",
                            "pixelsPerUnit": 128, "sortingOrder": 7}]}
    ch += [character("Boy", "Boy", -2.2, 0.0), character("Friend", "Boy", 0.6, -3.6, prisoner=True), cage,
           toilet("Male", 3.8, -3.6)]
    sol = {"digs": [dig([[-0.3, -0.1], [-0.3, -1.9], [0.3, -1.9], [0.3, -0.1]], 40),
                    dig(tunnel(1.0, 2.0, -3.6), 50, 5)],
           "wrongDig": [dig(tunnel(1.0, 2.0, 0.0), 50)]}
    return level(10, "Male", 20, ["Boy", "Friend"], ch), sol


LEVELS = {5: level5, 6: level6, 7: level7, 8: level8, 9: level9, 10: level10}


def main():
    root = str(content_dir(__doc__))
    for n, make in LEVELS.items():
        tpl, sol = make()
        write(root, "Levels/SliceToPee/Level%d.json" % n, tpl)
        write(root, "Solutions/SliceToPee/Level%d.json" % n, sol)


if __name__ == "__main__":
    main()
