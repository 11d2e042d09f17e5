"""SliceToPee levels 11-16: routes and combinations.

Each level is laid out on a grid of rectangles in world units: rock (never
dug), earth (the finger digs it away) and the passages left between them.
The view is 5.6 units wide and 10 high around the followed character, so
every level keeps its width within x -2.8..2.8. A character's feet are 0.7
below its centre; passages are at least 1.8 high so a character walks
under the ceiling.

Writes Levels/SliceToPee/Level<N>.json and Solutions/SliceToPee/Level<N>.json
for N in 11..16. Run: python3 tools/levels/slicetopee_set_b.py [--content DIR]."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import content_dir  # noqa: E402

CONTENT = None
HALF_W = 2.8          # half the view's width
WALL = 0.15          # thickness of the outer walls, at the view's sides
FEET = 0.7            # a character's centre above its feet
EARTH_TILE = (6, 4)   # EarthLarge covers this many units; patches line up on it


def r(v):
    return round(v, 4)


def write(path, obj):
    full = os.path.join(CONTENT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    tmp = full + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(obj, f, indent=1, ensure_ascii=False)
        f.write("\n")
    os.replace(tmp, full)


# ---------------------------------------------------------------- building blocks

def pos(x, y):
    return {"position": [r(x), r(y)]}


def rock(name, x0, y0, x1, y1):
    """Stone the finger cannot dig: a wall, a floor, a shelf."""
    w, h = x1 - x0, y1 - y0
    return {
        "name": name,
        "layer": "Ground",
        "transform": pos((x0 + x1) / 2, (y0 + y1) / 2),
        "components": [
            {"type": "BoxCollider2D", "size": [r(w), r(h)]},
            {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/SliceToPee/Rock", "pixelsPerUnit": 128,
             "drawMode": "Tiled", "size": [r(w), r(h)], "sortingOrder": 2},
        ],
    }


def earth(name, x0, y0, x1, y1):
    """Diggable ground. The picture is laid on a fixed 6 x 4 grid of the
    world, so neighbouring patches continue each other's strata."""
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    tw, th = EARTH_TILE
    gx = math.floor((x0 + tw / 2) / tw) * tw - tw / 2
    gy = math.floor((y0 + th / 2) / th) * th - th / 2
    hw, hh = (x1 - x0) / 2, (y1 - y0) / 2
    return {
        "name": name,
        "layer": "Diggable",
        "transform": pos(cx, cy),
        "components": [
            {"type": "DestructibleSprite", "sprite": "@Sprites/Toilet/SliceToPee/EarthLarge",
             "pictureRect": [r(gx - cx), r(gy - cy), tw, th],
             "outline": [[r(-hw), r(-hh)], [r(hw), r(-hh)], [r(hw), r(hh)], [r(-hw), r(hh)]],
             "chunkSize": 1, "sortingOrder": 1},
        ],
    }


def background(y0, y1):
    """The cave picture (10 x 17.8 units), one copy above the other for a tall
    level, overlapping a little so the picture's edge line does not show."""
    step = 17.8 - 0.4
    copies = max(1, math.ceil((y1 - y0) / step))
    mid = (y0 + y1) / 2
    return [{
        "name": "Background%d" % i if copies > 1 else "Background",
        "transform": pos(0, mid + (i - (copies - 1) / 2) * step),
        "components": [
            {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/SliceToPee/Background", "pixelsPerUnit": 54,
             "sortingOrder": -50 - i},
        ],
    } for i in range(copies)]


def character(name, kind, x, floor):
    return {"name": name, "template": "@Props/SliceToPee/" + kind, "transform": pos(x, floor + FEET)}


def toilet(name, sex, x, floor):
    """A toilet taking characters of `sex` ("Male" / "Female"), standing on `floor`."""
    art = {"Male": "ToiletMale", "Female": "ToiletFemale", "Both": "ToiletBoth"}[sex]
    return {
        "name": name,
        "transform": pos(x, floor + 0.61),
        "components": [
            {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/DrawToPee/" + art, "pixelsPerUnit": 360,
             "flipX": True, "sortingOrder": 3},
            {"type": "BoxCollider2D", "size": [0.6, 1.1], "isTrigger": True},
            {"type": "GoalFlag", "eTypeSex": sex, "eTypeGoal": "Toilet"},
        ],
    }


def laser(name, x, y, angle):
    """A wall laser whose lens points along `angle` degrees (0: right)."""
    return {
        "name": name,
        "transform": {"position": [r(x), r(y)], "rotation": r(angle)},
        "components": [
            {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/SliceToPee/LaserEmitter", "pixelsPerUnit": 128,
             "sortingOrder": 4},
            {"type": "LineRenderer", "startWidth": 0.12, "endWidth": 0.12, "color": "#FF3B3BCC",
             "numCapVertices": 4, "sortingOrder": 6},
            {"type": "Laser", "pointStart": "#" + name + "/Start", "lineRenderer": "#" + name,
             "layerMaskBlockLaser": ["Ground", "Diggable", "Character"], "hitVfx": "#" + name + "/Hit"},
        ],
        "children": [
            {"name": "Start", "transform": pos(0.45, 0)},
            {"name": "Hit", "components": [
                {"type": "ParticleSystem", "looping": True, "rateOverTime": 20, "startLifetime": [0.2, 0.4],
                 "startSpeed": [0.5, 1.5], "startSize": [0.05, 0.12], "startColor": ["#FFF0F0", "#FF3B3B"],
                 "shape": "Circle", "radius": 0.05, "sortingOrder": 7}]},
        ],
    }


def saw(name, x, floor):
    """The damaging box: a steel frame on the floor with its spinning blade."""
    return {
        "name": name,
        "layer": "Ground",
        "transform": pos(x, floor + 0.36),
        "components": [
            {"type": "BoxCollider2D", "size": [0.7, 0.7]},
            {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/SliceToPee/SawFrame", "pixelsPerUnit": 179,
             "sortingOrder": 3},
            {"type": "BoxDamage"},
        ],
        "children": [
            {"name": "Blade", "components": [
                {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/SliceToPee/Saw", "pixelsPerUnit": 179,
                 "sortingOrder": 4}]},
        ],
    }


def crate(name, x, y):
    """A breakable box, broken by a character standing on or walking into it."""
    return {
        "name": name,
        "layer": "Ground",
        "transform": pos(x, y),
        "components": [
            {"type": "BoxCollider2D", "size": [0.7, 0.7]},
            {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/SliceToPee/BoxBreak", "pixelsPerUnit": 179,
             "sortingOrder": 3},
            {"type": "BoxBreak"},
        ],
    }


def turn(name, direction, x0, y0, x1, y1):
    """An unseen turning point: a character walking into it walks `direction` from then on."""
    return {
        "name": name,
        "transform": pos((x0 + x1) / 2, (y0 + y1) / 2),
        "components": [
            {"type": "BoxCollider2D", "size": [r(x1 - x0), r(y1 - y0)], "isTrigger": True},
            {"type": "TriggerMovement", "eDirection": direction},
        ],
    }


def flyer(name, x, y, radius, diff=(0, 0)):
    """The chasing monster: it sleeps until a character comes within `radius`
    of its point (its place + `diff`), then flies after it through every open
    cell of the level's grid. It kills what it touches (its "Poison" tag)."""
    return {
        "name": name,
        "tag": "Poison",
        "transform": pos(x, y),
        "components": [
            {"type": "Rigidbody2D", "bodyType": "Kinematic"},
            {"type": "CircleCollider2D", "radius": 0.3, "isTrigger": True},
            {"type": "PathAgent", "maxSpeed": 2.4, "repathRate": 0.2, "endReachedDistance": 0.05},
            {"type": "MonsterAStar", "radius": r(radius), "diff": [r(diff[0]), r(diff[1])],
             "skeletonAnimation": "#" + name + "/Skeleton"},
        ],
        "children": [
            {"name": "Skeleton", "components": [
                {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/SliceToPee/MonsterFlyer",
                 "animationName": "Idle", "scale": 0.004, "sortingOrder": 6}]},
        ],
    }


def grid(x0, y0, x1, y1, cell=0.25):
    """The monster's map of the open space: cells blocked by rock and earth,
    scanned again wherever the finger digs."""
    return {
        "name": "Grid",
        "transform": pos(0, 0),
        "components": [
            {"type": "GridGraph", "origin": [r(x0), r(y0)], "width": int(round((x1 - x0) / cell)),
             "height": int(round((y1 - y0) / cell)), "cellSize": cell, "obstacleMask": ["Ground", "Diggable"],
             "collisionSize": 1.5, "snapDistance": 0.6},
        ],
    }


def water(name, x0, y0, x1, y1):
    """A pool: the character swims at its surface by itself, so the volume
    lifts only loose rock and boxes."""
    return {
        "name": name,
        "transform": pos((x0 + x1) / 2, (y0 + y1) / 2),
        "components": [
            {"type": "BoxCollider2D", "size": [r(x1 - x0), r(y1 - y0)], "isTrigger": True},
            {"type": "WaterVolume2D", "color": "#3FA9F5A6", "deepColor": "#1E6FB8CC", "surfaceColor": "#BDEBFF",
             "surfaceWidth": 0.06, "colliderMask": ["Ground"], "sortingOrder": 8},
            {"type": "SliceToPee.Water"},
        ],
    }


def ladder(name, face, bottom, top):
    """A ladder up the right-hand face (at x = `face`) of a ledge whose top is
    `top`; a character coming from the right climbs it and steps onto the
    ledge. The climb starts 0.7 to the right of the ladder's own place, so
    that place is inside the rock and the trigger reaches out of the face."""
    h = top - bottom
    return {
        "name": name,
        "transform": pos(face - 0.4, bottom + h / 2),
        "components": [
            {"type": "BoxCollider2D", "size": [1.2, r(h)], "isTrigger": True},
            {"type": "Ladder", "finishPositionY": r(top + FEET + 0.3)},
        ],
        "children": [
            {"name": "Picture", "transform": pos(0.78, 0.15), "components": [
                {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/SliceToPee/Ladder", "pixelsPerUnit": 128,
                 "drawMode": "Tiled", "size": [0.75, r(h + 0.3)], "sortingOrder": 0}]},
        ],
    }


def level(number, sex, time_play, starts, children, y0=-5, y1=5):
    return {
        "name": "Level%d" % number,
        "components": [
            {"type": "SliceToPee.LevelController", "eTypeSex": sex, "timePlay": time_play,
             "characterStarts": ["#" + s for s in starts]},
        ],
        "children": background(y0, y1) + children,
    }


def dig(points, frames=30, after=0):
    return {"points": [[r(x), r(y)] for x, y in points], "frames": frames, "after": after}


def frame_walls(y0, y1):
    """The outer walls, just beyond the view's sides."""
    return [rock("WallLeft", -HALF_W - WALL, y0, -HALF_W + 0.1, y1),
            rock("WallRight", HALF_W - 0.1, y0, HALF_W + WALL, y1)]


def save(number, template, digs, wrong):
    write("Levels/SliceToPee/Level%d.json" % number, template)
    write("Solutions/SliceToPee/Level%d.json" % number, {"digs": digs, "wrongDig": wrong})


# ---------------------------------------------------------------- the levels

def hole(x, top, bottom, frames=36, after=0):
    """A dig through a floor from `top` to `bottom` around x: down, across
    and up again, so the hole is 1.4 wide (the finger's disc is 0.8 across)
    and a walker falls through it without touching its sides."""
    return dig([(x - 0.3, top + 0.2), (x - 0.3, bottom - 0.25), (x + 0.3, bottom - 0.25), (x + 0.3, top + 0.2)],
               frames, after)


def level11():
    """Two characters, two rooms: the boy walks over the girl's way to his own
    hole, and only then is the girl let out of her niche. Opening the girl's
    hole first drops the boy into the girl's room."""
    L, R = -HALF_W + 0.1, HALF_W - 0.1
    top, floor, under, room = 3.0, 1.0, 0.5, -1.6
    kids = frame_walls(-3.5, 4.5) + [
        rock("Ceiling", L, top, R, 4.5),
        rock("FloorLeft", L, under, -0.6, floor),
        earth("HoleGirl", -0.6, under, 0.8, floor),
        rock("FloorMiddle", 0.8, under, 1.1, floor),
        earth("HoleBoy", 1.1, under, R, floor),
        earth("Niche", -1.95, floor, -1.35, top),
        rock("Between", 0.85, room, 1.05, under),
        turn("TurnGirl", "Left", 0.35, room, 0.85, room + 1.2),
        rock("Bottom", L, -3.5, R, room),
        toilet("ToiletGirl", "Female", -2.0, room),
        toilet("ToiletBoy", "Male", 2.15, room),
        character("Boy", "Boy", -0.95, floor),
        character("Girl", "Girl", -2.35, floor),
    ]
    t = level(11, "Male", 25, ["Boy", "Girl"], kids)
    digs = [hole(1.8, floor, under, 30),
            dig([(-1.85, 2.75), (-1.85, 1.05), (-1.45, 1.05), (-1.45, 2.75)], 30, 40),
            hole(0.1, floor, under, 30, 10)]
    wrong = [hole(0.1, floor, under, 30)]
    save(11, t, digs, wrong)


def level12():
    """A laser beam falls across the top passage: the boy walking on meets
    it. A hole in the floor before the beam takes him down, under it, to the
    toilet; digging past the beam leaves him walking into it."""
    L, R = -HALF_W + 0.1, HALF_W - 0.1
    top, floor, under, low = 3.0, 1.0, 0.5, -1.8
    kids = frame_walls(-3.5, 4.5) + [
        rock("Ceiling", L, top, R, 4.5),
        rock("FloorLeft", L, under, -1.6, floor),
        earth("Hole", -1.6, under, -0.2, floor),
        rock("FloorRight", -0.2, under, 1.2, floor),
        earth("HoleFar", 1.2, under, R, floor),
        laser("Laser", 0.6, top - 0.4, -90),
        rock("Bottom", L, -3.5, R, low),
        toilet("Toilet", "Male", 2.1, low),
        character("Boy", "Boy", -2.2, floor),
    ]
    t = level(12, "Male", 20, ["Boy"], kids)
    digs = [hole(-0.9, floor, under)]
    wrong = [hole(1.9, floor, under)]
    save(12, t, digs, wrong)


def level13():
    """Boxes: a saw waits in the passage; a hole before it drops the boy into
    the tunnel below, where a stack of crates breaks as he walks into it. The
    hole past the saw is never reached."""
    L, R = -HALF_W + 0.1, HALF_W - 0.1
    top, floor, under, low = 3.2, 1.2, 0.7, -1.6
    kids = frame_walls(-3.5, 4.5) + [
        rock("Ceiling", L, top, R, 4.5),
        rock("FloorLeft", L, under, -1.5, floor),
        earth("Hole", -1.5, under, -0.1, floor),
        rock("FloorRight", -0.1, under, 1.3, floor),
        earth("HoleFar", 1.3, under, R, floor),
        saw("Saw", 0.8, floor),
        crate("CrateLow", 0.9, low + 0.36),
        crate("CrateHigh", 0.9, low + 1.07),
        crate("CrateTop", 0.9, low + 1.78),
        rock("Bottom", L, -3.5, R, low),
        toilet("Toilet", "Male", 2.1, low),
        character("Boy", "Boy", -2.2, floor),
    ]
    t = level(13, "Male", 20, ["Boy"], kids)
    digs = [hole(-0.8, floor, under)]
    wrong = [hole(2.0, floor, under)]
    save(13, t, digs, wrong)


def level14():
    """A monster sleeps in a pocket under the passage. The short way down
    goes through its pocket and it chases the boy through the hole; the
    hole further on keeps earth between them and the monster stays shut in."""
    L, R = -HALF_W + 0.1, HALF_W - 0.1
    top, floor, under, low = 3.2, 1.2, 0.7, -3.4
    kids = frame_walls(-4.5, 4.5) + [
        rock("Ceiling", L, top, R, 4.5),
        rock("FloorLeft", L, under, -1.4, floor),
        earth("Shortcut", -1.4, under, 0.0, floor),
        rock("FloorRight", 0.0, under, 1.2, floor),
        earth("Hole", 1.2, under, R, floor),
        # The pocket: rock round it, earth above and below.
        rock("PocketLeft", -2.0, -1.0, -1.4, under),
        rock("PocketRight", 0.0, -1.0, 1.2, under),
        earth("PocketFloor", -1.4, -1.6, 0.0, -1.0),
        rock("LowLeft", L, low, -2.0, under),
        rock("LowShelf", -2.0, -1.6, -1.4, -1.0),
        flyer("Monster", -0.7, -0.2, 2.2),
        rock("Bottom", L, -4.5, R, low),
        turn("TurnLeft", "Left", 1.9, low, R, low + 1.2),
        toilet("Toilet", "Male", -1.5, low),
        character("Boy", "Boy", -2.2, floor),
        grid(L, low, R, top),
    ]
    t = level(14, "Male", 20, ["Boy"], kids, -4.5, 4.5)
    digs = [hole(1.95, floor, under)]
    wrong = [hole(-0.7, floor, under, 30), hole(-0.7, -1.0, -1.6, 30, 10)]
    save(14, t, digs, wrong)


def level15():
    """A deep level: the camera follows the boy down a long fall into a pool;
    he swims to the ladder of the ledge where the toilet stands. The hole
    further along opens a narrow shaft onto a saw."""
    L, R = -HALF_W + 0.1, HALF_W - 0.1
    y0, y1 = -13.5, 4.5
    top, floor, under = 4.0, 2.0, 1.5
    surface, ledge = -10.5, -9.5
    kids = frame_walls(y0, y1) + [
        rock("Ceiling", L, top, R, y1),
        rock("FloorLeft", L, under, -0.6, floor),
        earth("Hole", -0.6, under, 0.8, floor),
        rock("FloorRight", 0.8, under, 1.5, floor),
        earth("HoleFar", 1.5, under, R, floor),
        rock("ShaftWall", 1.3, -4.0, 1.5, under),
        rock("ShaftFloor", 1.3, -4.6, R, -4.0),
        saw("Saw", 2.2, -4.0),
        rock("Ledge", L, y0, -0.6, ledge),
        rock("PoolBottom", -0.6, y0, R, -13.0),
        water("Pool", -0.6, -13.0, R, surface),
        turn("TurnLeft", "Left", 1.9, -13.0, R, surface + 1.0),
        ladder("Ladder", -0.6, -13.0, ledge),
        toilet("Toilet", "Male", -2.0, ledge),
        character("Boy", "Boy", -2.2, floor),
    ]
    t = level(15, "Male", 25, ["Boy"], kids, y0, y1)
    digs = [hole(0.1, floor, under)]
    wrong = [hole(2.1, floor, under)]
    save(15, t, digs, wrong)


def level16():
    """Three characters and one order: the first boy to his hole, then the
    second boy dropped from the shelf above walks over the girl's way to the
    same hole, and only then the girl's hole and her niche. Her hole opened
    while a boy still has to pass drops him into her room."""
    L, R = -HALF_W + 0.1, HALF_W - 0.1
    shelf_top, shelf, top, floor, under, room = 5.6, 3.5, 3.0, 1.0, 0.5, -1.6
    kids = frame_walls(-3.5, 6.5) + [
        rock("ShelfCeiling", L, shelf_top, R, 6.5),
        rock("ShelfFloor", L, top, -1.7, shelf),
        earth("Drop", -1.7, top, -0.3, shelf),
        rock("ShelfEnd", -0.3, top, R, shelf_top),
        rock("FloorLeft", L, under, -0.6, floor),
        earth("HoleGirl", -0.6, under, 0.8, floor),
        rock("FloorMiddle", 0.8, under, 1.1, floor),
        earth("HoleBoys", 1.1, under, R, floor),
        earth("Niche", -1.95, floor, -1.35, top),
        rock("Between", 0.85, room, 1.05, under),
        turn("TurnGirl", "Left", 0.35, room, 0.85, room + 1.2),
        rock("Bottom", L, -3.5, R, room),
        toilet("ToiletGirl", "Female", -2.0, room),
        toilet("ToiletBoy", "Male", 2.2, room),
        character("Boy", "Boy", -0.95, floor),
        character("BoyShelf", "Boy", -2.2, shelf),
        character("Girl", "Girl", -2.35, floor),
    ]
    t = level(16, "Male", 30, ["Boy", "BoyShelf", "Girl"], kids, -3.5, 6.5)
    digs = [hole(1.8, floor, under, 30),
            hole(-0.75, shelf, top, 30, 10),
            dig([(-1.85, 2.75), (-1.85, 1.05), (-1.45, 1.05), (-1.45, 2.75)], 30, 90),
            hole(0.1, floor, under, 30, 10)]
    wrong = [hole(1.8, floor, under, 30), hole(0.1, floor, under, 30, 10), hole(-0.75, shelf, top, 30, 10)]
    save(16, t, digs, wrong)


def main():
    level11()
    level12()
    level13()
    level14()
    level15()
    level16()


if __name__ == "__main__":
    CONTENT = str(content_dir("SliceToPee levels 11-16 and their solutions."))
    main()
