"""CutToPee levels 4-8: switches and blocks. A gate stands in the
character's way until something (never the character) drops on its switch;
the run must start only once the gate is open, or the character is stopped
at the gate and loses. Written by cuttopee_levels.py with the shared levels."""
import cuttopee_levels as c

r = c.r


def girl(at):
    return {"name": "Girl", "template": "@Props/CutToPee/Girl", "transform": {"position": [r(at[0]), r(at[1])]}}


def gate(x, ground_y, height=1.6, name="Gate"):
    """The barrier in the run's way, standing on ground at ground_y. Off the
    Ground layer, so the character never takes it for a step to climb; drawn
    behind the earth, so it vanishes into the ground as it opens."""
    return {"name": name, "transform": {"position": [r(x), r(ground_y + height / 2)]},
            "components": [
                {"type": "BoxCollider2D", "size": [0.3, r(height)]},
                {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/DrawToPee/SwitchDoorClosed",
                 "pixelsPerUnit": r(300 / height), "sortingOrder": -3}]}


def switch(x, ground_y, gate_name="Gate", name="Switch", base=True, drop=None):
    """A floor switch on ground at ground_y that opens `gate_name`. Its base
    (a low solid step as high as the pressed button) holds what lands on it
    at the height of the pressed button; without it, things slide over it.
    `drop`: how far the gate sinks (default: its own height and a little)."""
    sw = {"type": "CutToPee.SwitchGate", "gate": "#" + gate_name,
          "pressedSprite": "@Sprites/Toilet/DrawToPee/SwitchDown", "duration": 0.3}
    if drop is not None:
        sw["gateOffset"] = [0, -drop, 0]
    o = {"name": name, "transform": {"position": [r(x), r(ground_y + 0.22)]},
         "components": [
             {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/DrawToPee/SwitchUp",
              "pixelsPerUnit": 200, "sortingOrder": 2},
             {"type": "BoxCollider2D", "isTrigger": True, "size": [0.6, 0.3], "offset": [0, 0.06]},
             sw]}
    if base:
        o["children"] = [{"name": "Base", "layer": "Ground", "transform": {"position": [0, -0.1]},
                          "components": [{"type": "BoxCollider2D", "size": [0.76, 0.24]}]}]
    return o


def shelf(name, x0, x1, y, anchor_left=True):
    w = x1 - x0
    return c.cuttable(name, ((x0 + x1) / 2, y), (w, 0.2), anchors=[((-w / 2) if anchor_left else (w / 2), 0)])


def hint(a, b, n=6, name="Hint", active=False, tutorial=False):
    return c.dots(name, a, b, n=n, active=active, extra=[c.hand(b)] if tutorial else None)


FLOOR = -3.0

# Level 4: the switch. The block sits on a shelf right above the switch,
# which lies in the start area behind the boy: cut between the wall and the
# block and it falls on the switch, so the gate sinks as the run starts.
# Cutting the shelf's free tip starts the run with the gate still shut.
L4_CUT = ((-2.62, 0.35), (-2.58, -0.4))
LEVEL4 = [
    c.ground("Floor", -3.0, 3.0, FLOOR),
    shelf("Shelf", -2.9, -1.3, 0.0),
    c.block("Block", (-2.25, 0.35)),
    switch(-2.25, FLOOR),
    c.checker("StartArea", (-1.95, -2.7), (1.6, 0.5), delay=0.3),
    c.boy((-0.6, FLOOR)),
    gate(0.75, FLOOR),
    c.goal(2.1, FLOOR),
    hint(*L4_CUT, name="Tutorial", active=True, tutorial=True),
    hint(*L4_CUT),
]

# Level 5: two blocks, the order matters. The right block drops on the
# switch on a ledge above the toilet; the left one drops into the start area
# behind the girl. Cut the left one first and she runs into the shut gate and
# is stuck there long before the other block could open it.
L5_CUT_SWITCH = ((2.45, 1.75), (2.45, 1.05))
LEVEL5 = [
    c.ground("Floor", -3.0, 3.0, FLOOR),
    shelf("ShelfLeft", -2.9, -1.7, 0.0),
    c.block("BlockLeft", (-2.25, 0.35)),
    c.checker("StartArea", (-2.3, -2.7), (1.1, 0.5)),
    girl((-1.1, FLOOR)),
    gate(0.5, FLOOR),
    c.plank("Ledge", (2.0, -0.9), (1.8, 0.2)),
    switch(1.85, -0.8),
    shelf("ShelfRight", 1.2, 2.9, 1.4, anchor_left=False),
    c.block("BlockRight", (1.85, 1.75)),
    c.goal(2.1, FLOOR),
    hint(*L5_CUT_SWITCH),
]

# Level 6: a ramp made by the cut. The block stands on a column of earth
# beside the switch; a slanting cut down towards the switch leaves a slope
# on the column, and the top slides down it, block and all, onto the switch
# and into the start area there. Slanted the other way, it slides off
# behind the boy into the other start area, with the gate still shut.
L6_CUT = ((-0.65, -0.5), (-1.85, -1.8))
LEVEL6 = [
    c.ground("Floor", -3.0, 3.0, FLOOR),
    c.ground("Kerb", -3.3, -2.7, -2.3),
    c.cuttable("Column", (-1.2, -1.75), (0.8, 2.5), anchors=[(0, -1.25)], sprite="GroundFill"),
    c.block("Block", (-1.2, -0.25)),
    switch(-2.17, FLOOR),
    c.checker("StartAreaSwitch", (-2.17, -2.7), (0.8, 0.5), delay=0.2),
    c.checker("StartAreaBehind", (-0.6, -2.7), (0.3, 0.5)),
    c.boy((0.0, FLOOR)),
    gate(0.9, FLOOR),
    c.goal(2.1, FLOOR),
    hint(*L6_CUT),
]

# Level 7: the switch and the ramp. The boy waits on a ledge behind a gate;
# past it a plank lies level on a strut. Cutting the strut makes the ramp,
# and its end landing in the start area starts the run, so the block must
# already be on the switch: shelf first, strut second.
L7_CUT_SWITCH = ((-2.72, 1.55), (-2.68, 0.85))
LEVEL7 = [
    c.ground("Ledge", -3.0, -0.8, -1.5),
    c.ground("Floor", -0.8, 3.0, FLOOR),
    *c.ramp(-0.7, 2.3, -1.5, 1.9, 2.6, 2.6),
    shelf("Shelf", -2.9, -2.0, 1.2),
    c.block("Block", (-2.4, 1.55)),
    switch(-2.4, -1.5),
    c.checker("StartArea", (1.6, -2.75), (1.2, 0.4), delay=0.4),
    c.boy((-1.55, -1.5)),
    gate(-1.03, -1.5, height=1.5),
    c.goal(2.1, FLOOR),
    hint(*L7_CUT_SWITCH),
]

# Level 8: two gates, each with its switch, and the start last. The near
# gate's switch lies at the foot of a column that carries a block (slant the
# cut down towards it, as in level 6); the far gate's switch is on a ledge
# above the toilet under a shelf with a block (level 5). The block at the tip
# of the long shelf above the column drops behind the girl and starts her
# run: cut it last.
L8_CUT_COLUMN = ((-1.2, -0.45), (-2.25, -1.6))
L8_CUT_LEDGE = ((2.45, 1.75), (2.45, 1.05))
L8_CUT_START = ((-1.12, 1.35), (-1.12, 0.65))
LEVEL8 = [
    c.ground("Floor", -3.0, 3.0, FLOOR),
    c.ground("Kerb", -3.3, -2.75, -2.3),
    c.cuttable("Column", (-1.65, -1.75), (0.7, 2.5), anchors=[(0, -1.25)], sprite="GroundFill"),
    c.block("BlockColumn", (-1.65, -0.25)),
    switch(-2.4, FLOOR, gate_name="GateNear", name="SwitchNear"),
    shelf("ShelfLong", -2.9, -0.45, 1.0),
    c.block("BlockStart", (-0.75, 1.35)),
    c.checker("StartArea", (-0.8, -2.7), (0.5, 0.5)),
    girl((-0.1, FLOOR)),
    gate(0.32, FLOOR, name="GateNear"),
    gate(1.0, FLOOR, name="GateFar"),
    c.plank("Ledge", (2.0, -0.9), (1.8, 0.2)),
    switch(1.85, -0.8, gate_name="GateFar", name="SwitchFar"),
    shelf("ShelfRight", 1.2, 2.9, 1.4, anchor_left=False),
    c.block("BlockRight", (1.85, 1.75)),
    c.goal(2.1, FLOOR),
    hint(*L8_CUT_COLUMN),
]

LEVELS = [
    (4, "Male", LEVEL4),
    (5, "Female", LEVEL5),
    (6, "Male", LEVEL6),
    (7, "Male", LEVEL7),
    (8, "Female", LEVEL8),
]
