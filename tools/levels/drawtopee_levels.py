#!/usr/bin/env python3
"""Writes the DrawToPee level templates and their solutions from the table at
the bottom: content/Levels/DrawToPee/Level<N>.json and
content/Solutions/DrawToPee/Level<N>.json. Check the result with
`puzzletrio --validate-levels DrawToPee`; a level goes in only when it passes.

Coordinates are world units; the view is 10 high and about 5.6 wide (x within
+-2.8), the in-level menu covers the top above y 3.6."""
import json
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import parser  # noqa: E402

ART = "@Sprites/Toilet/DrawToPee/"
LINE_BLUE, LINE_RED = "#3A86FF", "#FF4D4D"


def line(name, color, order):
    return {"name": name, "active": False, "components": [{
        "type": "LineRenderer", "startWidth": 0.14, "endWidth": 0.14, "color": color,
        "numCapVertices": 6, "numCornerVertices": 6, "sortingOrder": order}]}


class Level:
    def __init__(self, goal="Toilet", time=20):
        self.goal, self.time = goal, time
        self.children, self.strokes, self.crossing = [], [], []
        self.kinds = set()

    def add(self, node):
        self.children.append(node)
        return node

    def character(self, kind, x, y, skin_id):
        name = f"{'Boy' if kind == 'Male' else 'Girl'}{skin_id}"
        self.kinds.add(kind)
        ref = f"#{name}"
        self.add({"name": name, "tag": "Player", "layer": "Character", "transform": {"position": [x, y, 0]},
                  "components": [
                      {"type": "Rigidbody2D", "gravityScale": 0, "constraints": "FreezeRotation"},
                      {"type": "CircleCollider2D", "radius": 0.3, "offset": [0, 0.5]},
                      {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/" + ("Boy" if kind == "Male" else "Girl"),
                       "animationName": "Idle", "scale": 0.0036, "sortingOrder": 5},
                      {"type": "DrawToPee.CharacterController", "ID": skin_id, "eTypeCharacter": kind,
                       "lineRenderer": ref + "/Line", "invalidLineRenderer": ref + "/InvalidLine",
                       "skeletonAnimation": ref, "anchorToiletPaper": ref + "/PaperAnchor"}],
                  "children": [line("Line", LINE_BLUE, 4), line("InvalidLine", LINE_RED, 6),
                               {"name": "PaperAnchor", "transform": {"position": [0.33, 0.7, 0]}}]})
        return (x, y + 0.5)

    def toilet(self, kind, x, y, paper=False):
        door = self.goal == "Door"
        art = ("Door" if door else "Toilet") + {"Male": "Male", "Female": "Female", "Both": "Both"}[kind]
        ppu = 260 if door else 300
        name = f"{art}_{len([c for c in self.children if c['name'].startswith(art)])}"
        self.add({"name": name, "layer": "Toilet", "transform": {"position": [x, y, 0]},
                  "components": [
                      {"type": "SpriteRenderer", "sprite": ART + art, "pixelsPerUnit": ppu, "sortingOrder": 0},
                      {"type": "BoxCollider2D", "isTrigger": True, "size": [0.9, 1.1]},
                      {"type": "Toilet", "eTypeToilet": kind, "needToiletPaper": paper,
                       "outline": f"#{name}/Outline", "diffGoal": [0, -0.5, 0]}],
                  "children": [{"name": "Outline", "active": False, "components": [
                      {"type": "SpriteRenderer", "sprite": ART + ("DoorOutline" if door else "ToiletOutline"),
                       "pixelsPerUnit": ppu, "sortingOrder": -1}]}]})
        return (x, y)

    def wall(self, x, y, w, h):
        tiles = []
        nx, ny = max(1, round(w / 0.5)), max(1, round(h / 0.5))
        for i in range(nx):
            for j in range(ny):
                tiles.append({"name": f"Tile{i}_{j}", "transform": {"position": [
                    -w / 2 + (i + 0.5) * w / nx, -h / 2 + (j + 0.5) * h / ny, 0], "scale": [w / nx / 0.5, h / ny / 0.5, 1]},
                    "components": [{"type": "SpriteRenderer", "sprite": ART + "WallBlock", "pixelsPerUnit": 200, "sortingOrder": 1}]})
        self.add({"name": f"Wall{len(self.children)}", "layer": "BlockLine", "transform": {"position": [x, y, 0]},
                  "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [w, h]}], "children": tiles})

    def trap(self, x, y, art="SpikeTrap"):
        size = [0.7, 0.35] if art == "SpikeTrap" else [0.55, 0.8]
        self.add({"name": f"{art}{len(self.children)}", "tag": "Trap", "transform": {"position": [x, y, 0]},
                  "components": [{"type": "SpriteRenderer", "sprite": ART + art, "pixelsPerUnit": 200, "sortingOrder": 1},
                                 {"type": "BoxCollider2D", "size": size}]})

    def paper(self, x, y):
        self.add({"name": f"ToiletPaper{len(self.children)}", "tag": "ToiletPaper", "transform": {"position": [x, y, 0]},
                  "components": [{"type": "SpriteRenderer", "sprite": ART + "ToiletPaper", "pixelsPerUnit": 200, "sortingOrder": 2},
                                 {"type": "BoxCollider2D", "isTrigger": True, "size": [0.6, 0.6]}]})

    def monster(self, x, y, art, extra, radius=0.3):
        body = [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                {"type": "CircleCollider2D", "radius": radius},
                {"type": "SpriteRenderer", "sprite": ART + art, "pixelsPerUnit": 220, "sortingOrder": 3},
                {"type": "AudioSource", "playOnAwake": False}]
        name = f"{art}{len(self.children)}"
        for c in extra:
            if "audioSource" in c:
                c["audioSource"] = f"#{name}"
        self.add({"name": name, "tag": "Trap", "transform": {"position": [x, y, 0]}, "components": body + extra})

    def patrol(self, x, y, points, speed):
        self.monster(x, y, "MonsterBlob", [{"type": "MonsterMovePath", "paths": [[px, py, 0] for px, py in points],
                                            "speed": speed, "audioSource": ""}])

    def yoyo(self, x, y, to, duration):
        self.monster(x, y, "MonsterSpikeBall", [{"type": "DrawToPee.MonsterMoveYoYo", "targetPos": [to[0], to[1], 0],
                                                 "duration": duration, "audioSource": ""}], radius=0.35)

    def bat(self, x, y, radius):
        self.monster(x, y, "MonsterBat", [{"type": "MonsterLerp", "radius": radius}])

    def switch_door(self, sx, sy, dx, dy):
        n = len(self.children)
        self.add({"name": f"Gate{n}", "tag": "Trap", "transform": {"position": [dx, dy, 0]},
                  "components": [{"type": "SpriteRenderer", "sprite": ART + "SwitchDoorClosed", "pixelsPerUnit": 260, "sortingOrder": 2},
                                 {"type": "BoxCollider2D", "size": [0.3, 1.15]}]})
        self.add({"name": f"Switch{n}", "transform": {"position": [sx, sy, 0]},
                  "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [0.7, 0.45]},
                                 {"type": "SwitchDoor", "door": f"#Gate{n}", "switchTF": f"#Switch{n}/Button",
                                  "doorTargetPos": [dx + 0.9, dy, 0]}],
                  "children": [{"name": "Button", "components": [
                      {"type": "SpriteRenderer", "sprite": ART + "SwitchUp", "pixelsPerUnit": 220, "sortingOrder": 1}]}]})

    def draw(self, *points, frames=30):
        self.strokes.append({"points": [list(p) for p in points], "frames": frames})

    def cross(self, *points, frames=30):
        self.crossing.append({"points": [list(p) for p in points], "frames": frames})

    def hint(self):
        dots = []
        for s in self.strokes:
            pts = s["points"]
            for a, b in zip(pts, pts[1:]):
                n = max(1, int(math.dist(a, b) / 0.3))
                for k in range(n):
                    t = k / n
                    dots.append([a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t])
        children = [{"name": f"Dot{i}", "transform": {"position": [x, y, 0]}, "components": [
            {"type": "SpriteRenderer", "sprite": ART + "HintDot", "pixelsPerUnit": 200, "sortingOrder": 3}]}
            for i, (x, y) in enumerate(dots)]
        return {"name": "Hint", "active": False, "children": children}

    def template(self, n):
        sexes = self.kinds
        sex = "Both" if len(sexes) > 1 else next(iter(sexes))
        bg = {"name": "Background", "components": [
            {"type": "SpriteRenderer", "sprite": ART + "Background", "pixelsPerUnit": 96, "sortingOrder": -100}]}
        return {"name": f"Level{n}", "components": [{"type": "DrawToPee.LevelController", "eTypeSex": sex,
                                                     "eTypeGoal": self.goal, "timePlay": self.time, "hintObj": "#Hint"}],
                "children": [bg] + self.children + [self.hint()]}


def levels():
    out = []

    # 1: one boy, his toilet straight above: draw up.
    L = Level(time=15); b = L.character("Male", 0, -3, 1); t = L.toilet("Male", 0, 2.4)
    L.draw(b, t); out.append(L)

    # 2: the toilet is off to the side.
    L = Level(time=15); b = L.character("Male", -1.6, -3, 1); t = L.toilet("Male", 1.6, 2.4)
    L.draw(b, (0, -0.5), t); out.append(L)

    # 3: a girl and two toilets: only hers takes her.
    L = Level(time=15); g = L.character("Female", 0, -3, 1); L.toilet("Male", -1.6, 2.4); t = L.toilet("Female", 1.6, 2.4)
    L.draw(g, t); out.append(L)

    # 4: a boy and a girl, each with a toilet straight ahead.
    L = Level(); b = L.character("Male", -1.6, -3, 1); g = L.character("Female", 1.6, -3, 2)
    tm = L.toilet("Male", -1.6, 2.4); tf = L.toilet("Female", 1.6, 2.4)
    L.draw(b, tm); L.draw(g, tf)
    L.cross(b, (1.6, -0.3), tm); L.cross(g, (-1.6, -0.3), tf); out.append(L)

    # 5: a wall in the way: around it.
    L = Level(); b = L.character("Male", 0, -3, 1); t = L.toilet("Male", 0, 2.4); L.wall(0, 0, 3.5, 0.5)
    L.draw(b, (2.3, -1.2), (2.3, 1.0), t); out.append(L)

    # 6: doors instead of toilets, a girl and a door for both.
    L = Level(goal="Door", time=15); g = L.character("Female", 1.6, -3, 1); L.toilet("Male", -1.6, 2.4); t = L.toilet("Both", 0, 2.4)
    L.draw(g, (1.0, 0), t); out.append(L)

    # 7: the toilet wants paper: fetch it on the way.
    L = Level(); b = L.character("Male", -1.6, -3, 1); t = L.toilet("Male", 1.6, 2.4, paper=True); L.paper(-1.8, 0.6)
    L.draw(b, (-1.8, 0.6), t); out.append(L)

    # 8: spikes on the straight way: the line may cross them, the boy may not.
    L = Level(); b = L.character("Male", 0, -3, 1); t = L.toilet("Male", 0, 2.4); L.trap(0, -0.3); L.trap(-1.0, 0.9, "Cactus")
    L.draw(b, (1.4, -0.5), (0.6, 1.3), t); out.append(L)

    # 9: swapped sides: the girl goes round below the boy so the paths never meet.
    L = Level(time=25); b = L.character("Male", 1.6, -2.6, 1); g = L.character("Female", -1.6, -2.6, 2)
    tm = L.toilet("Male", -1.6, 2.4); tf = L.toilet("Female", 1.6, 2.4)
    L.draw(b, tm); L.draw(g, (-0.8, -4.3), (2.5, -4.3), (2.5, 1.6), tf)
    L.cross(b, tm); L.cross(g, tf); out.append(L)

    # 10: a toilet for both and one for men: the girl must take the one for both.
    L = Level(); b = L.character("Male", -1.6, -3, 1); g = L.character("Female", 1.6, -3, 2)
    tb = L.toilet("Both", -1.6, 2.4); tm = L.toilet("Male", 1.6, 2.4)
    L.draw(b, (-0.8, -4.3), (2.5, -4.3), (2.5, 1.6), tm); L.draw(g, tb)
    L.cross(b, tm); L.cross(g, tb); out.append(L)

    # 11: a blob patrols up and down the straight way: go round it.
    L = Level(); b = L.character("Male", 0, -3, 1); t = L.toilet("Male", 0, 2.4)
    L.patrol(0, -0.8, [(0, 1.2), (0, -0.8)], 0.15)
    L.draw(b, (-1.6, -1.0), (-1.6, 1.2), t); out.append(L)

    # 12: a spiked ball swings across the left: go right.
    L = Level(); g = L.character("Female", -1.0, -3, 1); t = L.toilet("Female", -1.0, 2.4)
    L.yoyo(-2.3, 0, (0.2, 0), 1.2)
    L.draw(g, (1.8, -1.4), (1.8, 1.2), t); out.append(L)

    # 13: a bat guards the straight way: pass far from it.
    L = Level(); b = L.character("Male", 0, -3, 1); t = L.toilet("Male", 0, 2.4); L.bat(0.3, 0, 1.0)
    L.draw(b, (-2.3, -1.5), (-2.3, 1.6), t); out.append(L)

    # 14: the girl's step on the switch opens the gate before the boy's toilet.
    L = Level(); b = L.character("Male", -1.6, -3, 1); g = L.character("Female", 1.6, -3, 2)
    tm = L.toilet("Male", -1.6, 2.4); tf = L.toilet("Female", 1.6, 2.4)
    L.switch_door(0.3, -2.2, -1.6, 1.2); L.wall(0, 1.2, 2.4, 0.5)
    L.draw(b, tm); L.draw(g, (0.3, -2.2), (2.1, 0.2), tf)
    L.cross(b, (0.4, -1.0), (-2.4, 0.3), tm); L.cross(g, (0.3, -2.2), (-1.2, -1.0), (2.4, 0.3), tf); out.append(L)

    # 15: three characters, one of each toilet, walls between.
    L = Level(time=25); b = L.character("Male", -2.0, -3, 1); g = L.character("Female", 0, -3, 2); b2 = L.character("Male", 2.0, -3, 3)
    t1 = L.toilet("Female", -2.0, 2.4); t2 = L.toilet("Male", 0, 2.4); t3 = L.toilet("Both", 2.0, 2.4)
    L.wall(-1.0, 0.2, 0.4, 2.6); L.wall(1.0, 0.2, 0.4, 2.6)
    L.draw(b, (-2.0, -1.6), (-0.2, -1.6), t2); L.draw(g, (0, -2.2), (-1.8, -2.2), t1); L.draw(b2, t3)
    L.cross(b, (0.6, -1.8), t2); L.cross(g, (-1.8, -1.8), t1); L.cross(b2, t3); out.append(L)
    # 16: doors on the wrong sides: the boy goes round below the girl.
    L = Level(goal="Door", time=25); b = L.character("Male", -1.6, -2.6, 1); g = L.character("Female", 1.6, -2.6, 2)
    dm = L.toilet("Male", 1.6, 2.4); df = L.toilet("Female", -1.6, 2.4)
    L.draw(g, df); L.draw(b, (-0.8, -4.3), (2.5, -4.3), (2.5, 1.6), dm)
    L.cross(g, df); L.cross(b, dm); out.append(L)

    # 17: the paper lies beyond the end of a wall.
    L = Level(); b = L.character("Male", 0, -3, 1); t = L.toilet("Male", 0, 2.4, paper=True)
    L.wall(0, 0, 3.5, 0.5); L.paper(-2.3, -1.0)
    L.draw(b, (-2.3, -1.0), (-2.3, 1.0), t); out.append(L)

    # 18: both toilets want paper, spikes between the rolls.
    L = Level(time=25); b = L.character("Male", -1.6, -3, 1); g = L.character("Female", 1.6, -3, 2)
    tm = L.toilet("Male", -1.6, 2.4, paper=True); tf = L.toilet("Female", 1.6, 2.4, paper=True)
    L.paper(-2.4, 0); L.paper(2.4, 0); L.trap(0, 0)
    L.draw(b, (-2.4, 0), tm); L.draw(g, (2.4, 0), tf)
    L.cross(b, (-2.4, 0), (1.0, 1.0), tm); L.cross(g, (2.4, 0), (-1.0, 1.0), tf); out.append(L)

    # 19: two walls leave a gap in the middle; a blob patrols each side.
    L = Level(); b = L.character("Male", 0, -3, 1); t = L.toilet("Male", 1.6, 2.4)
    L.wall(-1.75, 0, 1.9, 0.5); L.wall(1.75, 0, 1.9, 0.5)
    L.patrol(-2.3, -1.2, [(-1.2, -1.2), (-2.3, -1.2)], 0.1); L.patrol(2.3, 0.9, [(1.2, 0.9), (2.3, 0.9)], 0.1)
    L.draw(b, (0, 0), (0.3, 1.0), t); out.append(L)

    # 20: a spiked ball swings up and down the boy's straight way.
    L = Level(); b = L.character("Male", -1.6, -3, 1); g = L.character("Female", 1.6, -3, 2)
    tm = L.toilet("Male", -1.6, 2.4); tf = L.toilet("Female", 1.6, 2.4); L.yoyo(-1.8, -0.6, (-1.8, 1.0), 1.0)
    L.draw(b, (-0.4, -1.0), (-0.4, 1.0), tm); L.draw(g, tf)
    L.cross(b, (1.6, -0.3), tm); L.cross(g, (-1.6, -0.3), tf); out.append(L)

    # 21: a bat sleeps near the straight way to the paper.
    L = Level(); b = L.character("Male", 0, -3, 1); t = L.toilet("Male", 1.6, 2.4, paper=True)
    L.paper(-1.8, 0); L.bat(-0.6, -1.0, 0.9)
    L.draw(b, (1.2, -1.4), (0.4, 0.8), (-1.8, 0), t); out.append(L)

    # 22: three goals, three characters: the girl on the left goes round below the boy.
    L = Level(time=25); g1 = L.character("Female", -2.0, -2.6, 1); b = L.character("Male", 0, -2.6, 2); g2 = L.character("Female", 2.0, -2.6, 3)
    tm = L.toilet("Male", -2.0, 2.4); tf = L.toilet("Female", 0, 2.4); tb = L.toilet("Both", 2.0, 2.4)
    L.draw(b, tm); L.draw(g1, (-1.0, -4.3), (0.9, -4.3), (0.9, 1.3), tf); L.draw(g2, tb)
    L.cross(b, tm); L.cross(g1, tf); L.cross(g2, tb); out.append(L)

    # 23: doors; the boy's step on the switch opens the gate before the girl's door.
    L = Level(goal="Door"); b = L.character("Male", -1.6, -3, 1); g = L.character("Female", 1.6, -3, 2)
    dm = L.toilet("Male", -1.6, 2.4); df = L.toilet("Female", 1.6, 2.4)
    L.switch_door(-0.3, -2.2, 1.6, 1.2); L.wall(-0.3, 1.2, 2.4, 0.5)
    L.draw(g, df); L.draw(b, (-0.3, -2.2), (-2.1, 0.2), dm)
    L.cross(g, (-0.4, -1.0), (2.4, 0.3), df); L.cross(b, (-0.3, -2.2), (1.2, -1.0), (-2.4, 0.3), dm); out.append(L)

    # 24: paper behind two patrolling blobs.
    L = Level(); g = L.character("Female", -1.6, -3, 1); t = L.toilet("Female", -1.6, 2.4, paper=True); L.paper(2.0, 0.2)
    L.patrol(0, -1.0, [(0, 1.4), (0, -1.0)], 0.15); L.patrol(-1.6, 0.6, [(-0.6, 0.6), (-1.6, 0.6)], 0.1)
    L.draw(g, (-2.4, -1.8), (1.0, -2.0), (2.0, 0.2), (2.2, 2.0), (-0.6, 2.4), t); out.append(L)

    # 25: a corridor of cactuses and spikes: zigzag through.
    L = Level(); b = L.character("Male", 0, -3, 1); t = L.toilet("Male", 0, 2.4)
    L.trap(0, -1.2); L.trap(-1.2, -0.2, "Cactus"); L.trap(1.2, -0.2, "Cactus"); L.trap(0, 1.0)
    L.draw(b, (-0.9, -2.1), (-0.4, -0.7), (0.7, 0.0), (0.9, 1.1), t); out.append(L)
    return out


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")
    os.replace(tmp, path)


def main():
    ap = parser(__doc__.split("\n\n")[0])
    ap.add_argument("levels", nargs="*", type=int, metavar="N", help="only these levels (default: all)")
    args = ap.parse_args()
    root, only = str(args.content), set(args.levels)
    for n, L in enumerate(levels(), 1):
        if only and n not in only:
            continue
        write(os.path.join(root, "Levels", "DrawToPee", f"Level{n}.json"), L.template(n))
        sol = {"strokes": L.strokes}
        if L.crossing:
            sol["crossing"] = L.crossing
        write(os.path.join(root, "Solutions", "DrawToPee", f"Level{n}.json"), sol)
        print(f"Level{n}")


if __name__ == "__main__":
    main()
