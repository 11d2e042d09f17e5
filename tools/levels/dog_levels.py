#!/usr/bin/env python3
"""Writes the dog game's first levels and what they are built from: the dog
(content/Props/Dog/Dog.json), the collider of one stroke segment
(content/LineCollider2.json), the level templates content/Level/Level<N>.json
and their solutions content/Solutions/Dog/Level<N>.json. Check the result with
`puzzletrio --validate-levels Dog`; a level goes in only when it passes.

In levels 1-3 the dog waits over a spiked pit between two ledges and drops
when the drawing ends, and a hive in the pit lets its bees out: the stroke has
to become the bridge that catches the dog and shuts the bees in below it (they
die on the spikes or bump about under the bridge); a dog that survives the 6 s
countdown wins. They teach the line: its ink and stars, the stone it may
not cross, the body it becomes. Levels 4-8 put the dog on flat ground and
teach the bees (tools/levels/dog_bees.py): one hive, two, bees from both
sides, a Difficult level whose bees crawl round the line, the queen and her
stinger; a dome over the dog keeps them off.

Coordinates are world units; the view is 10 high and about 5.6 wide (x within
+-2.8), the HUD covers the top above y 1.9 (its countdown ring reaches down
to y 1.7 in the middle), so hives hang below it at the sides."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import parser  # noqa: E402
from levels import dog_bees  # noqa: E402

ART = "@Sprites/Dog/Props/"
DOG_SCALE = 0.0034          # the skeleton is drawn about 440 px tall: a dog 1.5 units high
EYES = [-0.04, 1.047]       # the eyes' centre above the dog's feet (tools/art/dog_characters.py)
LEDGE_TOP = -1.5
PIT_FLOOR = -4.6


def save_json(path, doc):
    # Through a temporary name, so a failed run never leaves half a file.
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "w", encoding="utf-8") as fh:
        fh.write(json.dumps(doc, indent=1, ensure_ascii=False) + "\n")
    os.replace(path + ".tmp", path)


def dog_prefab():
    """The dog: kinematic until the drawing ends, its box on the feet, the
    skeleton drawn by tools/art/dog_characters.py, the pupils that follow a bee."""
    return {
        "name": "Dog", "tag": "Player",
        "components": [
            {"type": "CharacterController2", "eyes": "#Eyes/Pupils", "skeletonAnimation": "#Skeleton",
             "timeResetTarget": 0.5},
            {"type": "Rigidbody2D", "bodyType": "Kinematic", "constraints": "FreezeRotation"},
            {"type": "BoxCollider2D", "size": [0.9, 1.2], "offset": [0, 0.6]},
        ],
        "children": [
            {"name": "Skeleton", "components": [
                {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Dog/Dog", "initialSkin": "Skin1",
                 "animationName": "Idle", "loop": True, "scale": DOG_SCALE, "sortingOrder": 5}]},
            {"name": "Eyes", "transform": {"position": EYES}, "children": [
                {"name": "Pupils", "active": False, "components": [
                    {"type": "Eye2", "radius": 0.05},
                    {"type": "SpriteRenderer", "sprite": "@Sprites/Dog/Dog/Dog/Pupils",
                     "pixelsPerUnit": 294.11764705882354, "sortingOrder": 7}]}]},
        ],
    }


def line_collider():
    """One segment of a drawn stroke: on the "Line" layer (bees look through
    it) with the tag "Line" (spiders grab it); a little friction so the dog
    stays where it lands."""
    return {"name": "LineCollider2", "tag": "Line", "layer": "Line", "components": [
        {"type": "BoxCollider2D", "size": [0.15, 0.15], "sharedMaterial": {"friction": 0.6, "bounciness": 0}}]}


def ground(name, x0, x1, top, bottom):
    w, h = x1 - x0, top - bottom
    return {"name": name, "transform": {"position": [round((x0 + x1) / 2, 3), round((top + bottom) / 2, 3)]},
            "components": [
                {"type": "BoxCollider2D", "size": [round(w, 3), round(h, 3)]},
                {"type": "SpriteRenderer", "sprite": ART + "Ground", "pixelsPerUnit": 128, "drawMode": "Sliced",
                 "size": [round(w, 3), round(h, 3)], "sortingOrder": 1}]}


def spikes(x0, x1):
    """The pit's floor with its spikes: a dog that falls on them dies where it lies."""
    w = x1 - x0
    return [
        ground("PitFloor", x0 - 0.2, x1 + 0.2, PIT_FLOOR, PIT_FLOOR - 1.0),
        {"name": "Spikes", "tag": "TrapNoDestroy",
         "transform": {"position": [round((x0 + x1) / 2, 3), PIT_FLOOR + 0.25]},
         "components": [
             {"type": "BoxCollider2D", "isTrigger": True, "size": [round(w, 3), 0.5]},
             {"type": "SpriteRenderer", "sprite": ART + "Spikes", "pixelsPerUnit": 200 / 1.0, "drawMode": "Tiled",
              "size": [round(w, 3), 0.45], "sortingOrder": 2}]},
    ]


def stone(x, y, w, h):
    """A stone no stroke may start in or cross (the "BlockLine" layer); it is solid too."""
    return {"name": "Stone", "layer": "BlockLine", "transform": {"position": [x, y]}, "components": [
        {"type": "BoxCollider2D", "size": [w, h]},
        {"type": "SpriteRenderer", "sprite": ART + "StoneBlock", "pixelsPerUnit": 128, "drawMode": "Sliced",
         "size": [w, h], "sortingOrder": 3}]}


def hint(points):
    """The hint: a curved line through `points` with the hand (first child)
    that runs along it from its start (second child)."""
    children = [
        {"name": "Hand", "components": [
            {"type": "SpriteRenderer", "sprite": ART + "HintHand", "pixelsPerUnit": 160, "pivot": [0.45, 0.9],
             "sortingOrder": 21}]},
        {"name": "Start", "transform": {"position": list(points[0])}},
    ]
    for i, p in enumerate(points):
        children.append({"name": f"Point{i + 1}", "transform": {"position": list(p)},
                         "components": [{"type": "CurvedLinePoint2"}]})
    return {"name": "Hint", "active": False, "components": [
        {"type": "LineRenderer", "startWidth": 0.08, "endWidth": 0.08, "color": "#FFFFFFB0", "numCapVertices": 4,
         "numCornerVertices": 4, "sortingOrder": 20},
        {"type": "CurvedLineRenderer2", "lineSegmentSize": 0.15, "lineWidth": 0.08}], "children": children}


def background():
    return {"name": "Background", "transform": {"position": [0, 0]}, "components": [
        {"type": "SpriteRenderer", "sprite": ART + "Background", "pixelsPerUnit": 96, "sortingOrder": -100}]}


def controller(targets, find="Closest", kind="Easy"):
    return {"type": "LevelController2", "targetLevels": targets, "hintObj": "#Hint", "eTypeBeeFind": find,
            "eTypeLevel": kind}


def level(number, targets, gap, dog_x, dog_y, extra, hint_points, find="Closest", kind="Easy"):
    left, right = -gap / 2, gap / 2
    children = [
        background(),
        ground("LeftLedge", -3.2, left, LEDGE_TOP, PIT_FLOOR - 1.0),
        ground("RightLedge", right, 3.2, LEDGE_TOP, PIT_FLOOR - 1.0),
        *spikes(left, right),
        # The bees stay in the pit: the ceiling only keeps a flung line in view.
        *dog_bees.walls(ceiling=5.0),
        *extra,
        {"name": "Dog", "template": "@Props/Dog/Dog", "transform": {"position": [dog_x, dog_y]}},
        hint(hint_points),
    ]
    return {"name": f"Level{number}", "components": [controller(targets, find, kind)], "children": children}


def flat_level(number, targets, dogs, extra, hint_points, find="Closest", kind="Easy"):
    """The dog (or dogs) on flat ground: no pit, the bees are the danger."""
    children = [background(), ground("Ground", -3.2, 3.2, LEDGE_TOP, PIT_FLOOR - 1.0), *dog_bees.walls(), *extra]
    for i, (x, y) in enumerate(dogs):
        children.append({"name": f"Dog{i + 1}" if len(dogs) > 1 else "Dog", "template": "@Props/Dog/Dog",
                         "transform": {"position": [x, y]}})
    children.append(hint(hint_points))
    return {"name": f"Level{number}", "components": [controller(targets, find, kind)], "children": children}


def ring(cx, cy, rx, ry, n=28, start_deg=90, turn=368):
    """A closed loop round (cx, cy), a little more than a full turn so its
    ends overlap and no bee slips through."""
    pts = []
    for i in range(n + 1):
        a = math.radians(start_deg + turn * i / n)
        pts.append((round(cx + rx * math.cos(a), 3), round(cy + ry * math.sin(a), 3)))
    return pts


def dome(cx, base, rx, ry, n=20):
    """An arch over (cx, base) from the ground on the left to the ground on the right."""
    pts = []
    for i in range(n + 1):
        a = math.radians(180 - 180 * i / n)
        pts.append((round(cx + rx * math.cos(a), 3), round(base + ry * math.sin(a), 3)))
    return pts


def stroke(points, frames):
    return {"points": [list(p) for p in points], "frames": frames}


# number, targetLevels, gap, dog, extra objects, hint, winning stroke and its stars, losing stroke
LEVELS = [
    # 1: a bridge under the dog, which also shuts the bees of the hive in the
    # pit below it. A straight one from ledge to ledge is 3.2 of ink.
    dict(number=1, targets=[1.0, 1.0, 3.6], gap=2.0, dog=(0.0, -0.8), extra=[dog_bees.hive(0.0, -3.0, 3)],
         hint=[(-1.6, -1.3), (0.0, -1.3), (1.6, -1.3)],
         win=stroke([(-1.6, -1.3), (0.0, -1.3), (1.6, -1.3)], 40), stars=3,
         # Too short to reach a ledge: it falls into the pit and the dog after it.
         lose=stroke([(-0.6, -1.3), (0.6, -1.3)], 20)),
    # 2: a stone in the way: the bridge goes over it (5.2 of ink); a straight
    # one stops at the stone, and the dog beyond it falls into the pit.
    dict(number=2, targets=[1.5, 1.5, 5.6], gap=3.0, dog=(1.0, -0.6),
         extra=[stone(0.0, -1.2, 0.8, 0.8), dog_bees.hive(-0.6, -3.0, 3)],
         hint=[(-2.0, -1.35), (-0.6, -1.35), (-0.45, -0.6), (0.45, -0.6), (0.6, -1.35), (2.0, -1.35)],
         win=stroke([(-2.0, -1.35), (-0.6, -1.35), (-0.45, -0.6), (0.45, -0.6), (0.6, -1.35), (2.0, -1.35)], 60),
         stars=3,
         lose=stroke([(-2.0, -1.35), (2.0, -1.35)], 40)),
    # 3: a wide pit and little ink: a straight bridge (4.2) earns three
    # stars, a wavy one fewer; the ink runs out over the middle of a long wave.
    dict(number=3, targets=[0.6, 0.6, 4.4], gap=3.6, dog=(0.6, -0.7), extra=[dog_bees.hive(-1.0, -3.0, 2), dog_bees.hive(1.0, -3.2, 2, name="Hive2", flip=True)],
         hint=[(-2.1, -1.35), (2.1, -1.35)],
         win=stroke([(-2.1, -1.35), (0.0, -1.35), (2.1, -1.35)], 45), stars=3,
         # A deep wave: the ink ends before it reaches the right ledge.
         lose=stroke([(-2.1, -1.35), (-1.2, -2.6), (-0.3, -1.35), (0.6, -2.6), (1.5, -1.35), (2.1, -1.35)], 60)),
    # 4: on flat ground, one hive: a dome over the dog (about 4.4 of ink).
    dict(number=4, flat=True, targets=[1.0, 1.0, 5.6], dogs=[(0.3, LEDGE_TOP)],
         extra=[dog_bees.hive(-2.0, 1.5, 4, flip=True)],
         hint=dome(0.3, LEDGE_TOP, 1.2, 2.0),
         win=stroke(dome(0.3, LEDGE_TOP, 1.2, 2.0), 50), stars=3,
         # A stroke beside the dog shields nothing.
         lose=stroke([(1.6, LEDGE_TOP + 0.1), (2.4, LEDGE_TOP + 0.1)], 20)),
    # 5: two hives, one high on each side: the dome has to close on both.
    dict(number=5, flat=True, targets=[1.0, 1.0, 5.8], dogs=[(0.0, LEDGE_TOP)],
         extra=[dog_bees.hive(-2.1, 1.3, 3, flip=True), dog_bees.hive(2.1, 1.6, 3, name="Hive2")],
         hint=dome(0.0, LEDGE_TOP, 1.25, 2.1),
         win=stroke(dome(0.0, LEDGE_TOP, 1.25, 2.1), 50), stars=3,
         # Half a dome: the right-hand bees come in through the open side.
         lose=stroke(dome(0.0, LEDGE_TOP, 1.25, 2.1)[:11], 30)),
    # 6: two dogs, bees from both sides at their level; each bee picks a dog
    # at random: one long dome over both.
    dict(number=6, flat=True, find="Random", targets=[1.5, 1.5, 7.4], dogs=[(-0.7, LEDGE_TOP), (0.7, LEDGE_TOP)],
         extra=[dog_bees.hive(-2.3, 1.4, 3, flip=True), dog_bees.hive(2.3, 1.4, 3, name="Hive2")],
         hint=dome(0.0, LEDGE_TOP, 2.0, 2.1),
         win=stroke(dome(0.0, LEDGE_TOP, 2.0, 2.1), 60), stars=3,
         # A dome over one dog: the other is stung.
         lose=stroke(dome(-0.7, LEDGE_TOP, 1.0, 1.9), 40)),
    # 7: Difficult: faster bees, and every other one crawls along the line
    # from its second bump on, round the end of a roof: only a dome that
    # meets the ground on both sides keeps them out.
    dict(number=7, flat=True, kind="Difficult", targets=[1.0, 1.0, 5.8], dogs=[(0.0, LEDGE_TOP)],
         extra=[dog_bees.hive(-2.0, 1.6, 4, flip=True), dog_bees.hive(2.0, 1.6, 2, name="Hive2")],
         hint=dome(0.0, LEDGE_TOP, 1.25, 2.1),
         win=stroke(dome(0.0, LEDGE_TOP, 1.25, 2.1), 50), stars=3,
         # Half a dome: the bees crawl along it and in at its open end.
         lose=stroke(dome(0.0, LEDGE_TOP, 1.25, 2.1)[:12], 30)),
    # 8: the queen: she fires her stinger at the dog and chases it with her
    # bees; the dome takes the stinger and keeps them all off.
    dict(number=8, flat=True, targets=[1.0, 1.0, 5.8], dogs=[(0.0, LEDGE_TOP)],
         extra=[dog_bees.queen(1.7, 1.6), dog_bees.hive(-2.1, 1.5, 2, flip=True)],
         hint=dome(0.0, LEDGE_TOP, 1.25, 2.1),
         win=stroke(dome(0.0, LEDGE_TOP, 1.25, 2.1), 50), stars=3,
         # A roof on the hive's side: the stinger comes in from the right.
         lose=stroke([(-1.6, 1.0), (-0.2, 1.0)], 30)),
]


def main():
    content = str(parser(__doc__).parse_args().content)
    save_json(f"{content}/Props/Dog/Dog.json", dog_prefab())
    save_json(f"{content}/LineCollider2.json", line_collider())
    save_json(f"{content}/Bee2.json", dog_bees.bee_prefab())
    save_json(f"{content}/Props/Dog/Stinger.json", dog_bees.stinger_prefab())
    save_json(f"{content}/Props/Dog/Hive.json", dog_bees.hive_prefab())
    save_json(f"{content}/Props/Dog/BeeQueen.json", dog_bees.queen_prefab())
    for spec in LEVELS:
        n = spec["number"]
        bees = dict(find=spec.get("find", "Closest"), kind=spec.get("kind", "Easy"))
        if spec.get("flat"):
            doc = flat_level(n, spec["targets"], spec["dogs"], spec["extra"], spec["hint"], **bees)
        else:
            doc = level(n, spec["targets"], spec["gap"], *spec["dog"], spec["extra"], spec["hint"], **bees)
        save_json(f"{content}/Level/Level{n}.json", doc)
        save_json(f"{content}/Solutions/Dog/Level{n}.json",
                  {"win": spec["win"], "stars": spec["stars"], "lose": spec["lose"]})


if __name__ == "__main__":
    main()
