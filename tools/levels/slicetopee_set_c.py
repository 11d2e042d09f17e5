"""SliceToPee levels 17-26: the waiter and the walking monster taught, then
hazards and props met again in pairs and threes.

Built from the building blocks of slicetopee_set_b (rock, earth, passages,
toilets, saws, crates, lasers, ladders, water, the chasing flyer) plus the
pieces only these levels use: the waiter a character punches out of its way,
the walking monster, the patrolling monster, bombs and cracked stone, the
fan's wind, teleports and caged prisoners. The view is 5.6 wide; every level
keeps within x -2.8..2.8 and walls its passages with rock so a character
walks back and forth (turn triggers) until the player has dug its way.

Writes Levels/SliceToPee/Level<N>.json and Solutions/SliceToPee/Level<N>.json
for N in 17..26. Run: python3 tools/levels/slicetopee_set_c.py [--content DIR]."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generator import content_dir  # noqa: E402
import slicetopee_set_b as sb  # noqa: E402
from slicetopee_set_b import (FEET, HALF_W, character, crate, dig, earth, flyer, frame_walls, grid,  # noqa: E402
                              hole, ladder, laser, level, pos, r, rock, saw, toilet, turn, water)

L, R = -HALF_W + 0.1, HALF_W - 0.1  # the inner faces of the outer walls
ART = "@Sprites/Toilet/SliceToPee/"


# ---------------------------------------------------------------- pieces of these levels

def paces(name, x0, x1, floor):
    """Turn triggers 0.45 inside both ends of a passage: its walker goes back
    and forth over the place the player digs, so a hole is found whenever it opens."""
    return [turn(name + "Right", "Right", x0 + 0.35, floor, x0 + 0.55, floor + 1.4),
            turn(name + "Left", "Left", x1 - 0.55, floor, x1 - 0.35, floor + 1.4)]


def waiter(name, x, floor, body=False):
    """A waiter with his tray: he stands in the way and a character walking
    into him punches him down (it stops for the punch). With `body` he is
    also solid stone to a laser (a thin box on "Ground" in him): he shields
    what stands behind him until someone punches him. His trigger then
    reaches 0.6 past that box, so a character touches it before its wall
    probe finds the box (it would stand facing him for ever)."""
    obj = {
        "name": name, "tag": "Waiter", "transform": pos(x, floor + 0.65),
        "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1.4 if body else 0.4, 1.3]},
                       {"type": "Waiter"}],
        "children": [{"name": "Skeleton", "transform": pos(0, -0.65), "components": [
            {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/SliceToPee/Waiter",
             "animationName": "Idle", "loop": True, "scale": 0.0028, "sortingOrder": 5}]}],
    }
    if body:
        obj["children"].append({"name": "Body", "layer": "Ground", "components": [
            {"type": "BoxCollider2D", "size": [0.2, 1.3]}]})
    return obj


def walker(name, x, floor, direction=-1):
    """The walking monster: it walks from the start on the characters' rules
    (stops at walls, falls where the ground is dug, never turns) and kills a
    character it touches. Its body is on "Default", so the characters' probes
    do not take it for one of them: they walk into it. Its facing changes
    only when its walking direction does, so one that starts walking left is
    drawn mirrored and probes to the left from the start."""
    left = direction < 0
    return {
        "name": name, "tag": "Poison", "transform": pos(x, floor + 0.5),
        "components": [
            {"type": "Rigidbody2D", "mass": 1, "constraints": "FreezeRotation", "neverSleep": True,
             "sharedMaterial": {"friction": 0, "bounciness": 0}},
            {"type": "CapsuleCollider2D", "size": [0.5, 1.0]},
            {"type": "BoxCollider2D", "isTrigger": True, "size": [0.7, 0.9]},
            {"type": "SliceToPee.Monster", "movementSpeed": 1.6, "groundCheck": "#%s/GroundCheck" % name,
             "directionInput": direction, "circleCastCheckers": ["#%s/WallProbe" % name],
             "skeleton": "#%s/Skeleton" % name},
        ],
        "children": [
            {"name": "Skeleton", "transform": pos(0, -0.5), "components": [
                {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/SliceToPee/MonsterWalker",
                 "animationName": "Idle", "loop": True, "scale": 0.004, "initialFlipX": left, "sortingOrder": 6}]},
            {"name": "GroundCheck", "transform": pos(0, -0.5)},
            {"name": "WallProbe", "transform": pos(0.05, 0.1), "components": [
                {"type": "CircleCastChecker", "eDirection": "Left" if left else "Right"}]},
        ],
    }


def yoyo(name, x0, x1, floor, duration):
    """The patrolling monster: walks from x0 to x1 and back for ever on `floor`."""
    return {"name": name, "tag": "Poison", "transform": pos(x0, floor),
            "components": [
                {"type": "Rigidbody2D", "bodyType": "Kinematic"},
                {"type": "BoxCollider2D", "isTrigger": True, "size": [0.7, 1.0], "offset": [0, 0.5]},
                {"type": "SliceToPee.MonsterMoveYoYo", "targetPos": [r(x1), r(floor), 0], "duration": duration}],
            "children": [{"name": "Skeleton", "components": [
                {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/SliceToPee/MonsterWalker",
                 "animationName": "Walk", "loop": True, "scale": 0.004, "sortingOrder": 6}]}]}


def cracked(name, x0, y0, x1, y1):
    """Cracked stone: rock no finger digs, that a bomb's blast destroys."""
    block = rock(name, x0, y0, x1, y1)
    block["components"][1]["color"] = "#C9A27A"
    block["components"].append({"type": "GroundBreak"})
    return block


def bomb(name, x, floor, duration=2.2, radius=1.5):
    """A bomb a character picks up by walking into it and carries over its
    head (0.9 above its middle) until it goes off, breaking cracked stone
    within `radius`: a slab under the carrier's feet is 1.6 below the bomb."""
    return {"name": name, "transform": pos(x, floor + 0.4),
            "components": [
                {"type": "SpriteRenderer", "sprite": ART + "Bomb", "pixelsPerUnit": 179.2, "sortingOrder": 3},
                {"type": "CircleCollider2D", "radius": 0.35},
                {"type": "AudioSource", "playOnAwake": False},
                {"type": "Bomb", "duration": duration, "radius": radius,
                 "vfx_loop": "#%s/Fuse/VFX/Sparks" % name}],
            "children": [{"name": "Fuse", "transform": pos(0.32, 0.36),
                          "children": [{"name": "VFX", "template": "@VFX/VFX_BombFuse"}]}]}


def fan(name, x, floor, top, force=0.45):
    """A fan on the floor at x and the rising wind above it up to `top`."""
    h = top - floor
    return [{"name": name, "transform": pos(x, floor),
             "components": [{"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/SliceToPee/Fan",
                             "animationName": "Spin", "loop": True, "scale": 0.0078125, "sortingOrder": 5}]},
            {"name": name + "Wind", "transform": pos(x, floor + h / 2),
             "components": [{"type": "BoxCollider2D", "isTrigger": True, "size": [1.4, r(h)]},
                            {"type": "WindZone", "force": [0, force]}],
             "children": [{"name": "VFX", "template": "@VFX/VFX_Wind"}]}]


def portal(name, x, floor, exit_x, exit_floor):
    """A teleport standing on `floor` at x and its exit ring on `exit_floor`."""
    return [{"name": name, "transform": pos(x, floor),
             "components": [
                 {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/SliceToPee/Teleport",
                  "animationName": "In", "loop": True, "scale": 0.0078125, "sortingOrder": 5},
                 {"type": "BoxCollider2D", "isTrigger": True, "size": [0.4, 1.4], "offset": [0, 0.8]},
                 {"type": "Teleport", "outTf": "#%sExit" % name}]},
            {"name": name + "Exit", "transform": pos(exit_x, exit_floor + FEET),
             "children": [{"name": "Ring", "transform": pos(0, -FEET), "components": [
                 {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Toilet/SliceToPee/Teleport",
                  "animationName": "Out", "loop": True, "scale": 0.0078125, "sortingOrder": 4,
                  "initialSkin": "out"}]}]}]


def prisoner(name, kind, x, floor):
    """A character locked in a cage: it waits until a free one walks into it."""
    obj = character(name, kind, x, floor)
    obj["overrides"] = {"": {"PrisonMovement": {"directionInput": -2, "isAllowRun": False}}}
    cage = {"name": name + "Cage", "transform": pos(x, floor + 0.86),
            "components": [{"type": "SpriteRenderer", "sprite": ART + "Cage", "pixelsPerUnit": 128,
                            "sortingOrder": 7}]}
    return [obj, cage]


def bank_toilet(name, sex, x, floor, reach=1.0):
    """A toilet on a pool's far bank: its trigger reaches `reach` further left
    over the water, so a swimmer stopped by the bank's face still gets there."""
    t = toilet(name, sex, x, floor)
    box = t["components"][1]
    box["size"] = [r(0.6 + reach), 1.1]
    box["offset"] = [r(-reach / 2), 0]
    return t


def wall_dig(x, top, floor, frames=30, after=0):
    """Down and up again through a wall of earth standing on rock at `floor`
    up to `top`: a gap 1.1 wide round x, so the walker goes through."""
    # The low turn runs a little under the floor line: a disc that only grazes
    # it leaves a rim a few hundredths high that stops a walker.
    return dig([(x - 0.15, top - 0.2), (x - 0.15, floor - 0.05), (x + 0.15, floor - 0.05), (x + 0.15, top - 0.2)],
               frames, after)


# ---------------------------------------------------------------- the levels

def level17():
    """The waiter: he stands between the boy's landing place and the toilet,
    and the boy punches him out of the way. The hole over the cellar on the
    right only drops the boy where no way leads on."""
    top, floor, under, room = 3.0, 1.0, 0.5, -1.6
    kids = frame_walls(-3.5, 4.5) + [
        rock("Ceiling", L, top, R, 4.5),
        rock("FloorLeft", L, under, -0.5, floor),
        earth("Hole", -0.5, under, 0.9, floor),
        rock("FloorMiddle", 0.9, under, 1.3, floor),
        earth("HoleCellar", 1.3, under, R, floor),
        rock("CellarWall", 1.05, room, 1.3, under),
        rock("Bottom", L, -3.5, R, room),
        *paces("Upper", L, R, floor),
        turn("RoomLeft", "Left", 0.6, room, 0.8, room + 1.4),
        waiter("Waiter", -0.9, room),
        toilet("Toilet", "Male", -2.1, room),
        character("Boy", "Boy", -1.9, floor),
    ]
    t = level(17, "Male", 20, ["Boy"], kids)
    save(17, t, [hole(0.2, floor, under)], [hole(2.0, floor, under)])


def level18():
    """The walking monster presses on a wall of earth between it and the boy.
    Opening the wall first lets it walk into him; the floor under it dug
    first drops it into the room below, where it walks off to the left, and
    the boy, let through the wall, follows it down and walks right to the
    toilet."""
    top, floor, under, room = 3.0, 1.0, 0.2, -1.8
    kids = frame_walls(-3.5, 4.5) + [
        rock("Ceiling", L, top, R, 4.5),
        rock("FloorLeft", L, under, 0.4, floor),
        earth("Wall", -0.3, floor, 0.4, top),
        earth("MonsterFloor", 0.4, under, R, floor),
        rock("Bottom", L, -3.5, R, room),
        turn("UpperRight", "Right", L + 0.35, floor, L + 0.55, floor + 1.4),
        walker("Monster", 1.6, floor, -1),
        toilet("Toilet", "Male", 2.15, room),
        character("Boy", "Boy", -2.0, floor),
    ]
    t = level(18, "Male", 20, ["Boy"], kids)
    digs = [hole(1.05, floor, under, 30), wall_dig(0.05, top, floor, 30, 45)]
    wrong = [wall_dig(0.05, top, floor, 30)]
    save(18, t, digs, wrong)


def level19():
    """The waiter as a shield: a laser beam falls on his head at the foot of
    the room. The hole on the left drops the boy before a turn that sends him
    to the ladder and up to the toilet's ledge, the waiter left standing. The
    hole on the right drops him beside a saw and the waiter: walking right he
    meets the saw, walking left he punches the waiter and the beam comes
    down on him."""
    top, floor, under, room, ledge = 4.4, 2.4, 1.9, -1.6, -0.3
    kids = frame_walls(-3.5, 5.5) + [
        rock("Ceiling", L, top, R, 5.5),
        rock("FloorLeft", L, under, -1.0, floor),
        earth("Hole", -1.0, under, 0.4, floor),
        rock("FloorMiddle", 0.4, under, 1.3, floor),
        earth("HoleSaw", 1.3, under, R, floor),
        rock("Bottom", L, -3.5, R, room),
        rock("Ledge", L, room, -1.3, ledge),
        ladder("Ladder", -1.3, room, ledge),
        *paces("Upper", L, R, floor),
        turn("RoomLeft", "Left", 0.0, room, 0.2, room + 1.4),
        waiter("Waiter", 1.15, room, body=True),
        laser("Laser", 1.15, under - 0.35, -90),
        saw("Saw", 2.3, room),
        toilet("Toilet", "Male", -2.1, ledge),
        character("Boy", "Boy", -1.9, floor),
    ]
    t = level(19, "Male", 20, ["Boy"], kids, -3.5, 5.5)
    save(19, t, [hole(-0.3, floor, under)], [hole(2.0, floor, under)])


def level20():
    """The walking monster again, over a pool: dropped first, it sinks and
    stands for good on the bottom; then the wall is opened, the boy falls in
    after it and swims over its head to the toilet on the far bank. The wall
    opened first lets the monster walk into the boy."""
    top, floor, under = 3.0, 1.0, 0.2
    surface, bottom, bank = -1.4, -3.8, -1.4
    kids = frame_walls(-4.5, 4.5) + [
        rock("Ceiling", L, top, R, 4.5),
        rock("FloorLeft", L, under, -0.6, floor),
        earth("Wall", -0.6, floor, 0.1, top),
        earth("MonsterFloor", -0.6, under, 1.5, floor),
        rock("FloorRight", 1.5, under, R, floor),
        rock("PoolLeft", L, -4.5, -1.4, under),
        rock("PoolBottom", -1.4, -4.5, 1.6, bottom),
        water("Pool", -1.4, bottom, 1.6, surface),
        rock("Bank", 1.6, -4.5, R, bank),
        turn("UpperRight", "Right", L + 0.35, floor, L + 0.55, floor + 1.4),
        walker("Monster", 1.0, floor, -1),
        bank_toilet("Toilet", "Male", 2.15, bank),
        character("Boy", "Boy", -2.0, floor),
    ]
    t = level(20, "Male", 22, ["Boy"], kids, -4.5, 4.5)
    digs = [hole(0.75, floor, under, 30), wall_dig(-0.25, top, floor, 30, 45)]
    wrong = [wall_dig(-0.25, top, floor, 30)]
    save(20, t, digs, wrong)


def level21():
    """A bomb, cracked stone and a laser: the girl digs to the bomb in the
    mound and carries it on; the wall of earth in front of the beam stops her
    on the cracked slab, which the blast breaks under her, and she falls to
    the toilet below. Dug on through the wall, she walks into the beam."""
    top, floor, under, room = 3.0, 1.0, 0.5, -1.6
    kids = frame_walls(-3.5, 4.5) + [
        rock("Ceiling", L, top, R, 4.5),
        rock("FloorLeft", L, under, -0.4, floor),
        cracked("Slab", -0.4, under, 0.8, floor),
        rock("FloorRight", 0.8, under, R, floor),
        earth("Mound", -1.9, floor, -0.9, top),
        earth("Wall", 1.0, floor, 1.5, top),
        bomb("Bomb", -1.35, floor, radius=2.0),
        laser("Laser", 2.1, top - 0.35, -90),
        rock("Bottom", L, -3.5, R, room),
        turn("StartRight", "Right", L + 0.35, floor, L + 0.55, floor + 1.4),
        toilet("Toilet", "Female", 2.1, room),
        character("Girl", "Girl", -2.3, floor),
    ]
    t = level(21, "Female", 20, ["Girl"], kids)
    digs = [dig([(-2.0, floor + 0.2), (-0.8, floor + 0.2), (-0.8, floor + 0.8), (-2.0, floor + 0.8),
                 (-2.0, floor + 1.3), (-0.8, floor + 1.3)], 45)]
    wrong = [dig([(-2.0, floor + 0.2), (1.7, floor + 0.2), (1.7, floor + 0.8), (-2.0, floor + 0.8),
                  (-2.0, floor + 1.3), (1.7, floor + 1.3)], 70)]
    save(21, t, digs, wrong)


def level22():
    """A monster patrols the low passage; the boy's friend is caged beyond
    its walk, the toilet further on. The hole must open between the patrol's
    end and the cage: over the patrol the boy drops onto the monster, past
    the cage he lands on the crate before the toilet, breaks it, sits alone
    and his friend is left behind."""
    top, floor, under, low = 3.0, 1.0, 0.2, -1.8
    kids = frame_walls(-3.5, 4.5) + [
        rock("Ceiling", L, top, R, 4.5),
        earth("Floor", L, under, R, floor),
        *paces("Upper", L, R, floor),
        rock("Bottom", L, -3.5, R, low),
        yoyo("Monster", -2.2, -0.9, low, 1.1),
        turn("LowRight", "Right", 0.05, low, 0.25, low + 1.4),
        *prisoner("Friend", "Boy", 1.25, low),
        crate("Crate", 1.8, low + 0.36),
        toilet("Toilet", "Male", 2.25, low),
        character("Boy", "Boy", -1.0, floor),
    ]
    t = level(22, "Male", 20, ["Boy", "Friend"], kids)
    save(22, t, [hole(0.45, floor, under)], [hole(2.0, floor, under)])


def level23():
    """A teleport and a fan: the girl digs through the wall to the portal,
    comes out by the fan at the bottom and the wind lifts her to the toilet
    on the block, once the plug of earth over the fan is dug away. A scoop
    under the plug leaves her pinned below it in the wind."""
    floor, roof, plug_top, block, room_top = 0.0, 1.8, 2.6, 3.2, 5.6
    upper, top = 6.2, 8.2
    # Rock well over the top passage: the camera, kept within the level's
    # rock, can then show the girl's passage clear of the menu at the top.
    kids = frame_walls(-1.0, 10.2) + [
        rock("Bottom", L, -1.0, R, floor),
        rock("Roof", L, roof, -0.7, room_top),
        rock("Block", 0.7, floor, R, block),
        earth("Plug", -0.7, roof, 0.7, plug_top),
        rock("UpperFloor", L, room_top, R, upper),
        rock("Ceiling", L, top, R, 10.2),
        earth("Wall", 0.0, upper, 0.45, top),
        turn("UpperRight", "Right", L + 0.35, upper, L + 0.55, upper + 1.4),
        *portal("Portal", 1.7, upper, -2.2, floor),
        *fan("Fan", 0.0, floor, 3.4),
        toilet("Toilet", "Female", 2.0, block),
        character("Girl", "Girl", -2.1, upper),
    ]
    t = level(23, "Female", 20, ["Girl"], kids, -1.0, 10.2)
    digs = [wall_dig(0.2, top, upper, 30),
            dig([(-0.9, roof + 0.15), (0.9, roof + 0.15), (0.9, plug_top - 0.15), (-0.9, plug_top - 0.15)], 40, 10)]
    wrong = [wall_dig(0.2, top, upper, 30), dig([(-0.5, roof - 0.05), (0.5, roof - 0.05)], 20, 10)]
    save(23, t, digs, wrong)


def level24():
    """A tall level of three floors. Under the boy's passage a laser beam
    splits the room below: left of it the portal down to the toilet, right
    of it a sleeping flyer. The hole on the left drops him before the beam
    and he walks back into the portal; the hole on the right wakes the flyer,
    which chases him down."""
    top, floor, under, low, sealed, bottom = 3.0, 1.0, 0.5, -1.8, -3.4, -5.6
    # The rock under the lowest floor is deep so the camera, kept within the
    # level's rock, comes down far enough to show that floor above the buttons.
    kids = frame_walls(-8.0, 4.5) + [
        rock("Ceiling", L, top, R, 4.5),
        rock("FloorLeft", L, under, -1.4, floor),
        earth("Hole", -1.4, under, 0.0, floor),
        rock("FloorMiddle", 0.0, under, 1.2, floor),
        earth("HoleFar", 1.2, under, R, floor),
        *paces("Upper", L, R, floor),
        laser("Laser", 0.6, under - 0.3, -90),
        turn("RoomLeft", "Left", -0.15, low, 0.05, low + 1.4),
        *portal("Portal", -2.1, low, -2.2, bottom),
        flyer("Flyer", 1.9, -0.7, 1.5),
        rock("Between", L, sealed, R, low),
        rock("Bottom", L, -8.0, R, bottom),
        turn("BottomRight", "Right", L + 0.35, bottom, L + 0.55, bottom + 1.4),
        toilet("Toilet", "Male", 2.15, bottom),
        character("Boy", "Boy", -2.1, floor),
        grid(L, bottom, R, top),
    ]
    t = level(24, "Male", 22, ["Boy"], kids, -8.0, 4.5)
    save(24, t, [hole(-0.7, floor, under)], [hole(1.9, floor, under)])


def level25():
    """A bomb, cracked stone, a walking monster and a waiter: the blast must
    break the cracked gate to the toilet but not the cracked shelf the
    monster stands on above it. Left standing, the wall of earth stops the
    girl far enough from the shelf when the bomb goes off; dug only after
    the blast, it lets her through to punch the waiter and sit. Dug first,
    she carries the bomb to the gate and the blast drops the monster on her."""
    floor, top, shelf, pocket_top = 0.0, 2.0, 2.4, 4.0
    kids = frame_walls(-1.0, 4.6) + [
        rock("Bottom", L, -1.0, R, floor),
        rock("Ceiling", L, top, 0.5, 4.6),
        rock("PocketWall", 0.5, top, 0.9, pocket_top),
        rock("PocketTop", 0.9, pocket_top, R, 4.6),
        cracked("Gate", 0.0, floor, 0.5, top),
        cracked("Shelf", 0.9, top, R, shelf),
        earth("Mound", -2.0, floor, -1.2, top),
        earth("Wall", -0.7, floor, -0.2, top),
        bomb("Bomb", -1.6, floor, radius=1.6),
        walker("Monster", 2.0, shelf, -1),
        waiter("Waiter", 1.3, floor),
        toilet("Toilet", "Female", 2.15, floor),
        character("Girl", "Girl", -2.4, floor),
    ]
    t = level(25, "Female", 20, ["Girl"], kids, -1.0, 4.6)
    # Four passes up to the ceiling: a sliver left hanging under it would catch the carrier's head.
    mound = dig([(-2.1, floor + 0.05), (-1.15, floor + 0.05), (-1.15, floor + 0.65), (-2.1, floor + 0.65),
                 (-2.1, floor + 1.25), (-1.15, floor + 1.25), (-1.15, floor + 1.85), (-2.1, floor + 1.85)], 50)
    digs = [mound, wall_dig(-0.45, top, floor, 30, 150)]
    wrong = [dig([(-2.1, floor + 0.2), (-0.05, floor + 0.2), (-0.05, floor + 0.8), (-2.1, floor + 0.8),
                  (-2.1, floor + 1.4), (-0.05, floor + 1.4)], 60)]
    save(25, t, digs, wrong)


def level26():
    """Up the wind to free a friend: the plug over the fan dug away, the wind
    lifts the boy onto the block where his friend sits caged before a stack
    of crates and the toilet. Two things must stay: the earth at his feet
    (under it a monster patrols) and the earth between the shaft and the
    flyer's hollow in the rock (dug too wide, the flyer gets out and chases
    him up the shaft)."""
    floor, roof, plug_top, block, top = 0.0, 1.8, 2.6, 3.2, 5.6
    tunnel = -2.4
    # Rock deep under the tunnel and high over the block: the camera, kept
    # within the level's rock, can then show both clear of the buttons.
    kids = frame_walls(-4.2, 7.4) + [
        rock("Bottom", L, -4.2, R, tunnel),
        earth("Floor", L, -0.6, -0.7, floor),
        rock("FanFloor", -0.7, tunnel, R, floor),
        rock("TunnelEnd", -0.9, tunnel, -0.7, -0.6),
        yoyo("Monster", -2.3, -1.3, tunnel, 1.0),
        rock("RoofLow", L, roof, -0.7, 2.0),
        rock("HollowLeft", L, 2.0, -2.2, 3.0),
        earth("HollowWall", -1.3, 2.0, -0.7, 3.0),
        rock("RoofHigh", L, 3.0, -0.7, block),
        flyer("Flyer", -1.75, 2.5, 3.0),
        rock("Block", 0.7, floor, R, block),
        earth("Plug", -0.7, roof, 0.7, plug_top),
        rock("Ceiling", L, top, R, 7.4),
        *fan("Fan", 0.0, floor, 3.4),
        *prisoner("Friend", "Boy", 1.35, block),
        crate("CrateLow", 1.95, block + 0.36),
        crate("CrateHigh", 1.95, block + 1.07),
        toilet("Toilet", "Male", 2.35, block),
        character("Boy", "Boy", -2.2, floor),
        grid(L, tunnel, R, top),
    ]
    t = level(26, "Male", 22, ["Boy", "Friend"], kids, -4.2, 7.4)
    digs = [dig([(-0.5, roof + 0.1), (0.5, roof + 0.1), (0.5, plug_top - 0.1), (-0.5, plug_top - 0.1)], 40)]
    wrong = [dig([(-1.7, roof + 0.3), (0.5, roof + 0.3), (0.5, plug_top - 0.1), (-1.7, plug_top - 0.1)], 50)]
    save(26, t, digs, wrong)


def save(number, template, digs, wrong):
    sb.save(number, template, digs, wrong)


LEVELS = [level17, level18, level19, level20, level21, level22, level23, level24, level25, level26]


def main():
    for make in LEVELS:
        make()


if __name__ == "__main__":
    sb.CONTENT = str(content_dir("SliceToPee levels 17-26 and their solutions."))
    main()
