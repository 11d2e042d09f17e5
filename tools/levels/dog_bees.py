"""The dog game's bees as level pieces, for tools/levels/dog_levels.py: the
pooled bee (content/Bee2.json), the queen's stinger
(content/Props/Dog/Stinger.json), and the hive and the queen a level places.
The pictures are tools/art/dog_characters.py's skeletons and
tools/art/dog_props.py's sprites.

A bee is a floating dynamic body (no gravity, no drag, no spin) with a round
collider a little smaller than its picture, tagged "Bee": a dog it bumps into
dies. It bounces off the drawn line, the ground and the level's walls, and
flies through the other bees (the "Bee" layer ignores itself)."""

BEE_SCALE, QUEEN_SCALE, HIVE_SCALE = 0.0032, 0.0052, 1 / 260
BEE_RADIUS, QUEEN_RADIUS = 0.2, 0.36
BEE_SPEED_BACK = 3.0
QUEEN_SPEED, QUEEN_SPEED_BACK = 3.2, 3.0
STINGER_SPEED = 5.0


def _body(mass):
    return {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0, "drag": 0, "angularDrag": 0,
            "mass": mass, "useAutoMass": False, "constraints": "FreezeRotation", "collisionDetectionMode": "Continuous",
            "sharedMaterial": {"friction": 0, "bounciness": 0}}


def bee_prefab():
    return {"name": "Bee2", "tag": "Bee", "layer": "Bee", "components": [
        {"type": "Bee2", "rb": "#", "skeletonAnimation": "#Skeleton", "speedBack": BEE_SPEED_BACK},
        _body(0.1),
        {"type": "CircleCollider2D", "radius": BEE_RADIUS}],
        "children": [{"name": "Skeleton", "components": [
            {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Dog/Bee", "initialSkin": "Skin1",
             "animationName": "Fly", "loop": True, "scale": BEE_SCALE, "sortingOrder": 9}]}]}


def stinger_prefab():
    """The queen's stinger: a trigger that kills the dog it reaches as a trap
    does (the dog stays where it is) and bursts on the first thing it touches.
    The sprite points along +x; the root turns it (see Bullet2::Init)."""
    return {"name": "Stinger", "tag": "TrapNoDestroy", "components": [
        {"type": "Bullet2", "speed": STINGER_SPEED},
        dict(_body(0.05), bodyType="Dynamic"),
        {"type": "BoxCollider2D", "isTrigger": True, "size": [0.12, 0.3]}],
        "children": [{"name": "Picture", "transform": {"rotation": [0, 0, 90]}, "components": [
            {"type": "SpriteRenderer", "sprite": "@Sprites/Dog/Props/Stinger", "pixelsPerUnit": 200, "sortingOrder": 9}]}]}


def hive_prefab():
    """A hive: a picture that releases bees, no body (bees leave from inside it)."""
    return {"name": "Hive", "components": [
        {"type": "Hive2", "amountBee": 3, "skeletonAnimation": "#Skeleton"}], "children": [
        {"name": "Skeleton", "components": [
            {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Dog/Props/Hive", "animationName": "Idle",
             "loop": True, "scale": HIVE_SCALE, "sortingOrder": 3}]}]}


def hive(x, y, amount, name="Hive", flip=False):
    """A hive hanging at (x, y): its doorway faces left, or right when `flip`."""
    return {"name": name, "template": "@Props/Dog/Hive",
            "transform": {"position": [x, y], "scale": [-1 if flip else 1, 1]},
            "overrides": {"": {"Hive2": {"amountBee": amount}}}}


def queen(x, y, flip=False):
    """The queen at (x, y), facing left (right when `flip`)."""
    return {"name": "BeeQueen", "template": "@Props/Dog/BeeQueen",
            "transform": {"position": [x, y], "scale": [-1 if flip else 1, 1]}}


def queen_prefab():
    """The queen, her stinger fired from just below her."""
    return {"name": "BeeQueen", "tag": "Boss", "layer": "Bee",
            "components": [
                {"type": "BeeQueen2", "rb": "#", "skeletonAnimation": "#Skeleton", "bullet": "@Props/Dog/Stinger",
                 "pointSpawnBullet": "#SpawnBullet", "speed": QUEEN_SPEED, "speedBack": QUEEN_SPEED_BACK},
                _body(0.3),
                {"type": "CircleCollider2D", "radius": QUEEN_RADIUS}],
            "children": [
                {"name": "Skeleton", "components": [
                    {"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Dog/BeeQueen", "animationName": "Idle",
                     "loop": True, "scale": QUEEN_SCALE, "sortingOrder": 9}]},
                {"name": "SpawnBullet", "transform": {"position": [0, -0.6]}}]}


def walls(ceiling=2.5):
    """Invisible walls just outside the view (x +-2.8) and a ceiling at
    `ceiling` (a little into the HUD, by default), so bees and the line stay
    where they can be seen."""
    def wall(name, x, y, w, h):
        return {"name": name, "transform": {"position": [x, y]}, "components": [
            {"type": "BoxCollider2D", "size": [w, h]}]}
    return [wall("WallLeft", -3.3, 0, 1.0, 12), wall("WallRight", 3.3, 0, 1.0, 12), wall("WallTop", 0, ceiling + 0.5, 7.6, 1.0)]
