"""CutToPee levels 14-18: supports and cuts that topple the character when
made in the wrong place. Written into content/Levels/CutToPee by
cuttopee_levels.py (see more_levels there)."""
import cuttopee_levels as c

# Deep holes under the pillars go past the bottom of the world: a pillar that
# is cut falls out of them whole, so any cut across it takes its support away.
WORLD_BOTTOM = -5.6


def pillar(name, x, top, width=0.24, bottom=WORLD_BOTTOM):
    """An upright post that rises out of a hole in the ground below it. It is
    cuttable and held by nothing: once cut, both its parts drop."""
    p = c.cuttable(name, (x, (top + bottom) / 2), (width, top - bottom), sprite="Support")
    p["components"][0]["sharedMaterial"] = {"friction": 0.2, "bounciness": 0}
    return p


def ground_with_holes(name, x0, x1, top, holes):
    """Ground from x0 to x1 at `top` with open holes (x0, x1) for pillars."""
    parts, at = [], x0
    for i, (h0, h1) in enumerate(sorted(holes)):
        if h0 > at:
            parts.append(c.ground("%s%d" % (name, i), at, h0, top))
        at = h1
    if x1 > at:
        parts.append(c.ground("%s%d" % (name, len(holes)), at, x1, top))
    return parts


def platform(name, x0, x1, top, mass=1.5):
    """A loose board lying on its supports; the character may stand on it."""
    return c.plank(name, ((x0 + x1) / 2, top - 0.1), (x1 - x0, 0.2),
                   body={"mass": mass, "angularDrag": 0.5,
                         "sharedMaterial": {"friction": 0.8, "bounciness": 0}})


def steady(character, angular_drag=20):
    """The character with more angular drag. A capsule stood on its round end
    on a loose board slowly topples by itself while it waits; the drag keeps
    it up for the level's countdown, and a real fall still throws it over."""
    character["overrides"] = {"": {"Rigidbody2D": {"angularDrag": angular_drag}}}
    return character


def level14():
    # The boy stands on a board over a pit, held up by two pillars. Cut the
    # right one: the board's right end drops onto the floor, into the start
    # area, and the board is a gentle ramp down towards the toilet. Cut the
    # left one: the board tips back and throws the boy into the pit.
    return [
        c.ground("PitWall", -3.0, -2.6, -3.1),
        *ground_with_holes("PitFloor", -2.6, -0.2, -4.0, [(-2.08, -1.72), (-0.58, -0.22)]),
        c.ground("Floor", -0.2, 3.0, -3.0),
        pillar("LeftPillar", -1.9, -2.2),
        pillar("RightPillar", -0.4, -2.2),
        platform("Board", -2.3, 0.55, -2.0),
        c.checker("StartArea", (0.45, -2.8), (0.9, 0.35), delay=0.2),
        # the board or the boy falling into the pit starts the run down there,
        # where he is stuck
        c.checker("PitArea", (-1.15, -3.7), (1.0, 0.5)),
        steady(c.boy((-1.3, -2.0))),
        c.goal(2.1, -3.0),
        c.dots("Hint", (-0.15, -1.3), (-0.65, -2.7), n=6),
    ]


def slope(name, a, b, thickness=0.2):
    """A fixed board whose top face runs from a to b, for blocks to slide down."""
    import math
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    if ny < 0:
        nx, ny = -nx, -ny
    centre = ((a[0] + b[0]) / 2 - nx * thickness / 2, (a[1] + b[1]) / 2 - ny * thickness / 2)
    board = c.plank(name, centre, (length, thickness), rotation=round(math.degrees(math.atan2(dy, dx)), 3))
    # waxed: a block that lands on it slides off instead of sticking halfway
    board["components"][0]["sharedMaterial"] = {"friction": 0.05, "bounciness": 0}
    return board


def level15():
    # A stack on the wall: a shelf with a block, under it a fixed slope
    # leading down to the wall, under that the boy's ledge over a pit. Cut the
    # shelf: the block slides down the slope behind the boy. The ledge is
    # cuttable too, and held at the wall only: cut it and the boy drops into
    # the pit with the loose part.
    return [
        c.ground("Wall", -3.0, -2.5, 1.4),
        c.ground("PitFloor", -2.5, 0.0, -4.0),
        c.ground("Floor", 0.0, 3.0, -2.0),
        c.cuttable("Ledge", (-1.25, -2.15), (2.5, 0.3), anchors=[(-1.25, 0)]),
        c.cuttable("Shelf", (-2.0, 0.6), (1.0, 0.2), anchors=[(-0.5, 0)]),
        c.block("Block", (-1.85, 0.95)),
        slope("Slope", (-2.1, -1.1), (-1.1, -0.1)),
        c.checker("StartArea", (-2.2, -1.6), (0.6, 0.6)),
        c.boy((-0.5, -2.0)),
        c.goal(2.1, -2.0),
        c.dots("Hint", (-2.2, 1.1), (-2.3, 0.2), n=6),
    ]


def girl(at):
    return {"name": "Girl", "template": "@Props/CutToPee/Girl", "transform": {"position": [c.r(at[0]), c.r(at[1])]}}


def ladies(x, ground_y):
    """The goal with the ladies' toilet picture, for a girl's level."""
    g = c.goal(x, ground_y)
    g["overrides"] = {"": {"SpriteRenderer": {"sprite": "@Sprites/Toilet/DrawToPee/ToiletFemale"}}}
    return g


def level16():
    # The girl's ledge goes on as a long board, fixed in the ledge, that
    # crosses a pit and runs on high over the toilet to a post: running
    # along it she would pass over the toilet. Cut it shorter above the
    # toilet's ground, before the toilet: the end falls into the start area
    # and she steps down beside the toilet. A cut over the pit drops her into
    # it; a cut past the toilet lets her jump down beyond it, into the corner.
    return [
        c.ground("Ledge", -3.0, -1.0, -1.1),
        c.ground("PitFloor", -1.0, 0.2, -4.0),
        c.ground("Floor", 0.2, 3.0, -2.6),
        c.cuttable("Board", (0.65, -1.2), (3.9, 0.2), anchors=[(-1.95, 0)]),
        c.plank("Post", (2.75, -1.3), (0.3, 2.6), sprite="Support", order=1),
        c.checker("StartArea", (1.7, -2.35), (1.4, 0.4)),
        girl((-1.8, -1.1)),
        ladies(1.3, -2.6),
        c.dots("Hint", (0.6, -0.6), (0.45, -1.8), n=6),
    ]


def drawbridge(name, hinge, length, lean):
    """A board standing on its lower end, hinged there to the world, leaning
    `lean` degrees left of upright (it needs a prop to stay up)."""
    import math
    a = math.radians(90 + lean)
    centre = (hinge[0] + math.cos(a) * length / 2, hinge[1] + math.sin(a) * length / 2)
    # never asleep: a body at rest is not woken when its prop is cut away
    b = c.plank(name, centre, (length, 0.2), body={"mass": 1.5, "angularDrag": 0.5, "neverSleep": True},
                rotation=90 + lean)
    b["components"].append({"type": "HingeJoint2D", "anchor": [c.r(-length / 2), 0]})
    # rounded ends: the foot of the fallen board is a bump she can run up,
    # not a square step
    box = b["components"][1]
    box["size"] = [c.r(length - 0.16), 0.04]
    box["edgeRadius"] = 0.08
    return b


def level17():
    # The girl stands on the floor below the toilet's platform. A board is
    # hinged at the platform's edge and stands leaning on a pillar; a block
    # waits on a shelf behind her. Cut the pillar first: the board falls into
    # a ramp up to the platform. Then the shelf: the block drops behind her
    # and she runs up. The block first sends her running into the pillar.
    return [
        c.ground("Wall", -3.0, -2.6, 1.6),
        *ground_with_holes("Floor", -2.6, 1.6, -3.0, [(-0.75, -0.45), (0.42, 0.78)]),
        c.ground("Platform", 1.6, 3.0, -2.0),
        pillar("Pillar", 0.6, -1.0),
        drawbridge("Board", (1.45, -1.9), 2.3, 30),
        c.cuttable("Shelf", (-2.1, 0.8), (1.0, 0.2), anchors=[(-0.5, 0)]),
        c.block("Block", (-1.95, 1.15)),
        c.checker("StartArea", (-2.1, -2.7), (0.8, 0.5)),
        girl((-1.3, -3.0)),
        ladies(2.25, -2.0),
        c.dots("Hint", (0.9, -1.5), (0.4, -1.9), n=6),
    ]


def level18():
    # Three cuttable pieces: the two pillars under the boy's board and the
    # shelf with the block. The toilet stands in a hut whose roof is too low
    # for the boy on the level board. Cut the right pillar first, so the board
    # is a ramp down under the roof, then the shelf, whose block starts the
    # run. The block first sends him against the roof; the left pillar tips
    # him back into the pit.
    return [
        c.ground("Wall", -3.0, -2.6, 1.4),
        *ground_with_holes("PitFloor", -2.6, -0.6, -4.0, [(-2.08, -1.72)]),
        *ground_with_holes("Floor", -0.6, 3.0, -2.6, [(-0.18, 0.18)]),
        pillar("LeftPillar", -1.9, -1.6),
        pillar("RightPillar", 0.0, -1.6),
        platform("Board", -2.3, 0.7, -1.4),
        c.plank("Roof", (1.65, -0.4), (2.5, 0.3)),
        c.plank("HutPost", (2.7, -1.425), (0.2, 2.35), sprite="Support", order=1),
        c.cuttable("Shelf", (-2.1, 0.5), (1.0, 0.2), anchors=[(-0.5, 0)]),
        c.block("Block", (-1.95, 0.85)),
        c.checker("StartArea", (-2.1, -0.7), (0.6, 0.5)),
        steady(c.boy((-1.0, -1.4))),
        c.goal(1.9, -2.6),
        c.dots("Hint", (0.3, -1.7), (-0.3, -2.1), n=6),
    ]


LEVELS = [
    (14, "Male", level14()),
    (15, "Male", level15()),
    (16, "Female", level16()),
    (17, "Female", level17()),
    (18, "Male", level18()),
]
