"""CutToPee levels of set b (templates 9-13): ropes, and the order of cuts.

A rope is a thin static strip of the Rope picture hanging from a beam,
anchored at its top, with a wide knot at its lower end. The weight it holds
(a stone) has a hollow inside its collider: the rope runs down a slot into
the hollow and the stone hangs with the slot's shoulders resting on the knot.
The knot is hidden behind the stone. A cut across the rope leaves the part
above on the beam; the part below (the knot and a stub) falls, still caught
in the stone, so the stone drops with the cut end sticking out of it.
No joint ties a body to the rope: a joint would stay with the rope's kept
part after a cut, and the stone would hang on in mid-air.

A drawbridge is a plank hinged at one end (a world hinge) and raised, its
free end resting on a stone that hangs from a rope; cut the rope and the
stone drops away, the plank swings down across the gap.
"""
import math

import cuttopee_levels as c

ROPE_W = 0.1       # the strip's width (the picture is 0.25 high; a rope is narrow)
KNOT_W = 0.28      # the knot, across the rope
KNOT_H = 0.1       # the knot, along the rope
SLOT_HALF = 0.07   # half the stone's slot (the rope's half width + 0.02)
HOLLOW_HALF = 0.18  # half the stone's hollow (the knot's half width + 0.04)


def r(v):
    return round(v, 4)


def beam(name, x0, x1, y):
    """A static beam under the menu, the ropes hang from its underside (y)."""
    return c.plank(name, ((x0 + x1) / 2, y + 0.1), (x1 - x0, 0.2), order=2)


def rope(name, x, top, bottom):
    """A rope from `top` (inside the beam) down to its knot's bottom at
    `bottom`. The object is turned a quarter so the picture runs along it:
    local +x is world up."""
    length = top - bottom
    h, hw, kh, kw = length / 2, ROPE_W / 2, KNOT_H, KNOT_W / 2
    outline = [(-h, -kw), (-h + kh, -kw), (-h + kh, -hw), (h, -hw), (h, hw), (-h + kh, hw), (-h + kh, kw), (-h, kw)]
    ds = {"type": "DestructibleSprite", "sprite": "@Sprites/Toilet/CutToPee/Rope",
          # The picture covers the strip; the knot, beyond it, repeats its
          # edge, and the stone hides it.
          "pictureRect": [r(-h), r(-hw), r(length), r(ROPE_W)],
          "outline": [[r(px), r(py)] for px, py in outline],
          "anchored": True, "anchors": [[r(h - 0.05), 0]], "density": 1, "sortingOrder": 1}
    return {"name": name, "layer": "Cuttable",
            "transform": {"position": [r(x), r((top + bottom) / 2)], "rotation": 90},
            "components": [ds]}


def stone_outline(size):
    """A square stone with the slot and hollow the rope's knot sits in: the
    shoulders' undersides are 0.08 above the centre."""
    s = size / 2
    top, low = 0.08, -0.07
    return [(-s, -s), (s, -s), (s, s), (SLOT_HALF, s), (SLOT_HALF, top), (HOLLOW_HALF, top),
            (HOLLOW_HALF, low), (-HOLLOW_HALF, low), (-HOLLOW_HALF, top), (-SLOT_HALF, top),
            (-SLOT_HALF, s), (-s, s)]


def stone(name, x, knot_bottom, size=0.5, mass=2):
    """A stone hanging on the knot of a rope whose knot's bottom is at
    `knot_bottom` (the stone's centre is 0.02 above it)."""
    cy = knot_bottom + KNOT_H - 0.08
    return {
        "name": name, "layer": "Ground",
        "transform": {"position": [r(x), r(cy)]},
        "components": [
            {"type": "Rigidbody2D", "mass": mass},
            {"type": "PolygonCollider2D", "points": [[r(px), r(py)] for px, py in stone_outline(size)]},
            {"type": "SpriteRenderer", "sprite": "@Sprites/Toilet/CutToPee/StoneBlock",
             "pixelsPerUnit": r(c.PPU / size), "sortingOrder": 3},
        ],
    }


def hanging_stone(name, x, beam_y, stone_y, size=0.5, mass=2):
    """A rope from the beam at `beam_y` and the stone on it, centred at
    `stone_y`. Returns [rope, stone]."""
    knot_bottom = stone_y - KNOT_H + 0.08
    return [rope(name + "Rope", x, beam_y + 0.1, knot_bottom), stone(name, x, knot_bottom, size, mass)]


def drawbridge(name, hinge, length, angle, toward=1, thickness=0.2):
    """A plank hinged at its top corner `hinge` (a world point on a ledge's
    edge), raised by `angle` degrees over the gap on the side `toward`
    (1: the gap is to the right of the hinge, -1: to the left). Lying down
    its top is level with the hinge. Returns the plank and the world point of
    its free end's lower corner (where a stone holds it up)."""
    a = math.radians(angle)
    cs, sn = math.cos(a), math.sin(a)
    cx = hinge[0] + toward * (length / 2 * cs + thickness / 2 * sn)
    cy = hinge[1] + length / 2 * sn - thickness / 2 * cs
    p = c.plank(name, (cx, cy), (length, thickness), body={"mass": 1.5, "angularDrag": 0.5},
                rotation=r(toward * angle))
    p["components"].append({"type": "HingeJoint2D", "anchor": [r(-toward * length / 2), r(thickness / 2)]})
    tip = (hinge[0] + toward * (length * cs + thickness * sn), hinge[1] + length * sn - thickness * cs)
    return p, tip


def girl(at):
    return {"name": "Girl", "template": "@Props/CutToPee/Girl", "transform": {"position": [r(at[0]), r(at[1])]}}


def cut_dots(name, a, b, active=False, hand=False):
    return c.dots(name, a, b, n=5, active=active, extra=[c.hand(b)] if hand else None)


# --- the levels --------------------------------------------------------

def level9():
    # Ropes: a stone hangs over the ground behind the boy. Cut the rope and
    # it drops into the start area. A swipe across the stone's lower half
    # cuts nothing: the stone is not cuttable and the rope ends in its middle.
    cut = ((-2.45, 1.6), (-1.65, 1.5))
    return [
        c.ground("Floor", -3.0, 3.0, -2.5),
        beam("Beam", -3.0, -1.3, 3.0),
        *hanging_stone("Stone", -2.1, 3.0, 0.4),
        c.checker("StartArea", (-2.1, -2.2), (1.0, 0.6), delay=0.2),
        c.boy((-0.9, -2.5)),
        c.goal(2.1, -2.5),
        cut_dots("Tutorial", *cut, active=True, hand=True),
        cut_dots("Hint", *cut),
    ]


def bridge_stone(name, tip, beam_y, toward=1):
    """The stone holding a drawbridge up: the plank's free end (`tip`, from
    drawbridge) rests on the stone's shoulder away from the hinge, so the
    stone hangs over the middle of the gap, clear of the far wall, and the
    swinging plank pushes it down the gap rather than against a wall."""
    return hanging_stone(name, tip[0] - toward * 0.15, beam_y, tip[1] - 0.25)


def level10():
    # A drawbridge: the plank is hinged at the edge of the boy's ledge and
    # stands raised on a hanging stone. Cut that rope: the stone drops into
    # the gap, the plank swings down across it, and its end landing on the
    # far side starts the run. The stone behind the boy starts him too, but
    # with the bridge still up he runs against it at the edge.
    bridge, tip = drawbridge("Bridge", (-0.8, -2.0), 2.4, 60)
    return [
        c.ground("Ledge", -3.0, -0.8, -2.0),
        c.ground("FarSide", 1.1, 3.0, -2.2),
        beam("Beam", -3.0, 1.2, 3.0),
        bridge,
        *bridge_stone("BridgeStone", tip, 3.0),
        *hanging_stone("BackStone", -2.45, 3.0, 0.9),
        c.checker("BridgeDown", (1.4, -2.0), (0.5, 0.4), delay=0.2),
        c.checker("StartArea", (-2.45, -1.7), (0.9, 0.6), delay=0.1),
        c.boy((-1.6, -2.0)),
        c.goal(2.2, -2.2),
        cut_dots("Hint", (tip[0] - 0.55, 1.6), (tip[0] + 0.2, 1.5)),
    ]


def level11():
    # The order of two cuts. The bridge, hinged on the far side, stands
    # raised over the gap on a hanging stone; its landing starts nothing. The
    # stone behind the girl starts her. Bring the bridge down first (its end
    # lands in a notch of her ledge, level with it), then drop the stone. The
    # other way round she runs into the gap.
    bridge, tip = drawbridge("Bridge", (1.0, -2.0), 2.05, 60, toward=-1)
    bridge_x = tip[0] + 0.15
    return [
        c.ground("Ledge", -3.0, -1.1, -2.0),
        c.ground("Notch", -1.1, -0.6, -2.2),
        c.ground("FarSide", 1.0, 3.0, -2.0),
        beam("Beam", -3.0, 0.5, 3.0),
        bridge,
        *bridge_stone("BridgeStone", tip, 3.0, toward=-1),
        *hanging_stone("BackStone", -2.5, 3.0, 0.4),
        c.checker("StartArea", (-2.5, -1.7), (0.5, 0.6), delay=0.1),
        girl((-1.8, -2.0)),
        c.goal(2.2, -2.0),
        cut_dots("Hint", (bridge_x - 0.4, 1.6), (bridge_x + 0.35, 1.5)),
    ]


def ramp_plank(name, x0, y0, x1, y1):
    """A fixed plank whose top runs from (x0, y0) up to (x1, y1)."""
    length = math.hypot(x1 - x0, y1 - y0)
    a = math.atan2(y1 - y0, x1 - x0)
    nx, ny = -math.sin(a), math.cos(a)
    centre = ((x0 + x1) / 2 - nx * 0.1, (y0 + y1) / 2 - ny * 0.1)
    return c.plank(name, centre, (length, 0.2), rotation=r(math.degrees(a)))


def level12():
    # Two ropes, one a trap. The stone behind the boy starts him. The big
    # stone over the ramp looks out of his way, but it slides down the ramp
    # and comes to rest at its foot: cut it as well and he runs into it and
    # is stuck there (it is too heavy to push up the slope).
    hill = -2.5 + 1.2 * math.tan(math.radians(30))
    return [
        c.ground("Floor", -3.0, 1.5, -2.5),
        c.ground("Hill", 1.5, 3.0, hill),
        ramp_plank("Ramp", 0.3, -2.5, 1.5, hill),
        beam("Beam", -3.0, -1.5, 3.0),
        *hanging_stone("BackStone", -2.25, 3.0, 0.6),
        # A gallows on the hill holds the big stone on a short rope: a long
        # cut end would swing into the boy as the stone slides.
        c.plank("Post", (2.7, (hill + 1.2) / 2), (0.2, 1.2 - hill), sprite="Support", order=1),
        beam("Arm", 0.8, 2.8, 1.0),
        *hanging_stone("BigStone", 1.2, 1.0, 0.25, size=0.6, mass=5),
        c.checker("StartArea", (-2.25, -2.2), (0.8, 0.6), delay=0.1),
        c.boy((-1.0, -2.5)),
        c.goal(2.15, hill),
        cut_dots("Hint", (-2.6, 1.8), (-1.9, 1.7)),
    ]


def level13():
    # All together, for the girl: the bridge first (its landing starts
    # nothing), then the stone behind her; the other way round she runs
    # into the gap. The big stone on the gallows looks like one more thing
    # to drop: after the bridge is down it lands on it, and stops her there.
    bridge, tip = drawbridge("Bridge", (1.0, -1.5), 2.05, 62, toward=-1)
    bridge_x = tip[0] + 0.15
    return [
        c.ground("Ledge", -3.0, -1.1, -1.5),
        c.ground("Notch", -1.1, -0.6, -1.7),
        c.ground("FarSide", 1.0, 3.0, -1.5),
        beam("Beam", -3.0, bridge_x + 0.4, 3.0),
        bridge,
        *bridge_stone("BridgeStone", tip, 3.0, toward=-1),
        *hanging_stone("BackStone", -2.5, 3.0, 0.6),
        c.plank("Post", (2.72, (-1.5 + 2.4) / 2), (0.2, 2.4 + 1.5), sprite="Support", order=1),
        beam("Arm", 0.2, 2.8, 2.2),
        *hanging_stone("BigStone", 0.4, 2.2, 1.3, size=0.6, mass=12),
        c.checker("StartArea", (-2.5, -1.2), (0.6, 0.6), delay=0.1),
        girl((-1.7, -1.5)),
        c.goal(2.2, -1.5),
        cut_dots("Hint", (bridge_x - 0.35, 2.75), (bridge_x + 0.35, 2.65)),
    ]


LEVELS = [
    (9, "Male", level9()),
    (10, "Male", level10()),
    (11, "Female", level11()),
    (12, "Male", level12()),
    (13, "Female", level13()),
]
