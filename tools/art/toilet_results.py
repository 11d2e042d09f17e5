# Writes the result pictures of the toilet game's win and lose menus:
# content/Icons/Win|Lose/boy_N.svg, girl_N.svg and N-N.svg for every skin N
# (1-based, in the order of content/Data/Toilet/Skins.json). The characters
# are posed from their skeletons (content/Skeletons/Toilet/*.json) and drawn
# with the parts of tools/art/toilet_characters.py, the toilet and door come
# from tools/art/toilet_props.py, so a changed outfit shows here after
#   python3 tools/art/toilet_characters.py && python3 tools/art/toilet_results.py
import ast, json, math, os, re, sys
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, ".."))
from generator import content_dir  # noqa: E402
ROOT = str(content_dir())
O = "#2B2B3A"

def load_drawing(name):
    # The generator's tables and functions without running its file writes:
    # only imports, definitions and plain assignments are executed.
    path = os.path.join(HERE, name)
    tree = ast.parse(open(path).read(), path)
    tree.body = [n for n in tree.body if isinstance(n, (ast.Import, ast.ImportFrom, ast.FunctionDef, ast.Assign))]
    ns = {"__file__": path}
    exec(compile(tree, path, "exec"), ns)
    return ns
CH = load_drawing("toilet_characters.py")
PROPS = load_drawing("toilet_props.py")

def inner(text):
    m = re.search(r'<svg[^>]*width="([\d.]+)"[^>]*height="([\d.]+)"[^>]*>(.*)</svg>', text, re.S)
    return float(m.group(1)), float(m.group(2)), m.group(3).strip()
def svg(body): return f'<svg xmlns="http://www.w3.org/2000/svg" width="600" height="600" viewBox="0 0 600 600">\n{body}\n</svg>\n'
def p(d, fill, w=6, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{O}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round" {extra}/>'
def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]; cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb))

# ---- posing: bone transforms of the skeleton file, y up, angles counter-clockwise
def mat_mul(m, n):
    a, b, c, d, e, f = m; A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)
def bone_local(x, y, deg):
    r = math.radians(deg); co, si = math.cos(r), math.sin(r)
    return (co, si, -si, co, x, y)
def pose_bones(skel, pose):
    world = {}
    for b in skel["bones"]:
        dx, dy, dr = pose.get(b["name"], (0, 0, 0))
        local = bone_local(b.get("x", 0) + dx, b.get("y", 0) + dy, b.get("rotation", 0) + dr)
        world[b["name"]] = mat_mul(world[b["parent"]], local) if "parent" in b else local
    return world

def character(who, key, pose, face):
    """The character `who` ("boy"/"girl") in outfit `key`, feet on the origin, y down."""
    W = who.capitalize()
    skel = json.load(open(f"{ROOT}/Skeletons/Toilet/{W}.json"))
    table = CH["BOY" if who == "boy" else "GIRL"][key]
    hat = CH["BOY_HAT" if who == "boy" else "GIRL_HAT"][key]
    eyes, mouth = face
    parts = {"body": table["body"], "arm": table["arm"], "leg": table["leg"],
             "head": CH["head_svg"](CH["BOY_HEAD" if who == "boy" else "GIRL_HEAD"]),
             "eyes": CH["eyes_svg"](CH["EYES"][eyes]), "mouth": CH["mouth_svg"](CH["MOUTH"][mouth])}
    if hat: parts["hat"] = CH["hat_svg"](CH["HATS"][hat])
    if f"{who}_{key}" in CH["CAPES"]: parts["cape"] = CH["cape"](CH["CAPES"][f"{who}_{key}"])
    # where each attachment sits: the skin's own entries over the default skin's
    skins = skel["skins"]; own = skins[f"{who}_{key}"]
    def offset(slot, att):
        for s in (own, skins["default"]):
            if slot in s and att in s[slot]: return s[slot][att].get("x", 0), s[slot][att].get("y", 0)
        return None
    slot_part = {"back": ("cape", "cape"), "legL": ("leg", "leg"), "legR": ("leg", "leg"), "body": ("body", "body"),
                 "armL": ("arm", "arm"), "armR": ("arm", "arm"), "head": ("head", "head"),
                 "eyes": ("open", "eyes"), "mouth": ("smile", "mouth"), "hat": ("hat", "hat")}
    world = pose_bones(skel, pose)
    out = []
    for slot in skel["slots"]:
        att, part = slot_part[slot["name"]]
        if part not in parts: continue
        off = offset(slot["name"], att)
        if off is None: continue
        w, h, body = inner(parts[part])
        m = mat_mul(world[slot["bone"]], (1, 0, 0, 1, off[0], off[1]))
        mtx = " ".join(f"{v:.4f}" for v in m)
        out.append(f'<g transform="matrix({mtx}) scale(1 -1) translate({-w / 2} {-h / 2})">{body}</g>')
    return f'<g transform="scale(1 -1)">{"".join(out)}</g>'

def place(x, y, k, body): return f'<g transform="translate({x} {y}) scale({k})">{body}</g>'

# poses: (dx, dy, degrees) added to each bone's set-up pose, as the animations do
WIN_POSE = {"hip": (0, 30, 0), "torso": (0, 0, 0), "head": (0, 0, 5), "armL": (0, 0, -128), "armR": (0, 0, 128),
            "legL": (0, 0, -12), "legR": (0, 0, 14)}
WIN_POSE2 = {"hip": (0, 30, 0), "head": (0, 0, -5), "armL": (0, 0, -128), "armR": (0, 0, 128),
             "legL": (0, 0, -14), "legR": (0, 0, 12)}
# knees pressed together, feet apart, hands clutched in front, head sunk
LOSE_POSE = {"hip": (0, -6, 0), "torso": (0, 0, 0), "head": (0, -8, -9), "armL": (10, 0, 32), "armR": (-10, 0, -32),
             "legL": (18, 0, -14), "legR": (-18, 0, 14)}
CH["EYES"]["EyesStrain"] = (f'<path d="M-46 -10 L-22 2 L-46 14 M46 -10 L22 2 L46 14" fill="none" stroke="{O}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>'
                            '<path d="M-40 20 Q-45 30 -40 34 Q-34 30 -40 20 Z" fill="#6EC6FF" stroke="#2B2B3A" stroke-width="3"/>')
CH["MOUTH"]["MouthWobble"] = f'<path d="M-24 6 Q-16 -4 -8 6 Q0 14 8 6 Q16 -4 24 6" fill="none" stroke="{O}" stroke-width="7" stroke-linecap="round"/>'
WIN_FACE = ("EyesHappy", "MouthOpen"); LOSE_FACE = ("EyesStrain", "MouthWobble")

# Each outfit tints its backdrop, so the pictures of two skins differ at a glance.
ACCENT = {"classic": "#4D96FF", "sporty": "#2EC4B6", "pirate": "#E63946", "astronaut": "#7B6CFF",
          "chef": "#7BD389", "hero": "#C04CFD", "cowboy": "#FF9F1C", "ninja": "#5B3F8C"}

def sparkle(x, y, r, fill="#FFF1A8"):
    q = r * 0.18
    return p(f"M{x} {y - r} Q{x + q} {y - q} {x + r} {y} Q{x + q} {y + q} {x} {y + r} Q{x - q} {y + q} {x - r} {y} Q{x - q} {y - q} {x} {y - r} Z", fill, 4)
def win_backdrop(accent, key):
    light, mid = mix(accent, "#FFFFFF", 0.8), mix(accent, "#FFFFFF", 0.6)
    rays = []
    for i in range(12):
        a0 = math.radians(i * 30 - 90); a1 = math.radians(i * 30 - 90 + 13)
        rays.append(f"M300 300 L{300 + 284 * math.cos(a0):.1f} {300 + 284 * math.sin(a0):.1f} L{300 + 284 * math.cos(a1):.1f} {300 + 284 * math.sin(a1):.1f} Z")
    out = (f'<circle cx="300" cy="300" r="286" fill="{mid}" stroke="{O}" stroke-width="8"/>'
           f'<circle cx="300" cy="300" r="250" fill="{light}"/>'
           f'<path d="{" ".join(rays)}" fill="#FFFFFF" opacity="0.35"/>' + floor(mix(accent, "#FFFFFF", 0.45)))
    if key == "astronaut":  # a few stars in the sky
        out += "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#FFFFFF"/>' for x, y in ((120, 150), (480, 130), (440, 230), (160, 260)))
    return out
def lose_backdrop(accent):
    dark, deeper = mix(accent, O, 0.62), mix(accent, O, 0.78)
    return (f'<circle cx="300" cy="300" r="286" fill="{deeper}" stroke="{O}" stroke-width="8"/>'
            f'<circle cx="300" cy="250" r="220" fill="{dark}"/>' + floor(mix(accent, O, 0.86)))
GROUND = 462  # the floor is the part of the round backdrop below this line
def floor(color):
    hw = math.sqrt(286 ** 2 - (GROUND - 300) ** 2)
    return (f'<path d="M{300 - hw:.1f} {GROUND} A286 286 0 0 0 {300 + hw:.1f} {GROUND} Z" fill="{color}"/>'
            f'<path d="M{300 - hw:.1f} {GROUND} L{300 + hw:.1f} {GROUND}" stroke="{O}" stroke-width="6" opacity="0.35"/>'
            f'<circle cx="300" cy="300" r="286" fill="none" stroke="{O}" stroke-width="8"/>')
def shadow(cx, y, w): return f'<ellipse cx="{cx}" cy="{y}" rx="{w}" ry="{w * 0.16:.1f}" fill="#000000" opacity="0.14"/>'
def toilet(kind, x, y, k):  # bottom-left at (x, y)
    color, sign, light = PROPS["COLORS"][kind]
    w, h, body = inner(PROPS["toilet"](color, sign, light))
    return f'<g transform="translate({x} {y - h * k}) scale({k})">{body}</g>'
def door(kind, x, y, k):
    color, sign, light = PROPS["COLORS"][kind]
    w, h, body = inner(PROPS["door"](color, sign, light))
    return f'<g transform="translate({x} {y - h * k}) scale({k})">{body}</g>'
def sweat(x, y, s=1.0):
    return p(f"M{x} {y} Q{x + 12 * s} {y + 18 * s} {x + 10 * s} {y + 26 * s} Q{x} {y + 36 * s} {x - 10 * s} {y + 26 * s} Q{x - 12 * s} {y + 18 * s} {x} {y} Z", "#8FD3FF", 5)
def shakes(x, y, flip=1):
    return "".join(f'<path d="M{x + flip * d} {y - 30 + d} q{flip * 10} 30 0 60" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" opacity="0.85"/>' for d in (0, 18))
def puddle(cx, y, w):
    return (p(f"M{cx - w} {y} Q{cx - w} {y - 18} {cx - w * 0.5} {y - 16} Q{cx - w * 0.2} {y - 26} {cx + w * 0.3} {y - 18} Q{cx + w} {y - 20} {cx + w} {y - 2} Q{cx + w * 0.9} {y + 18} {cx + w * 0.2} {y + 14} Q{cx - w * 0.4} {y + 22} {cx - w * 0.8} {y + 12} Q{cx - w * 1.02} {y + 8} {cx - w} {y} Z", "#FFE066", 5)
            + f'<ellipse cx="{cx - w * 0.35}" cy="{y - 6}" rx="{w * 0.22:.1f}" ry="5" fill="#FFFFFF" opacity="0.7"/>'
            + f'<circle cx="{cx + w + 10}" cy="{y - 14}" r="7" fill="#FFE066" stroke="{O}" stroke-width="4"/>')

def win_picture(key, girl, who):
    accent = ACCENT[key]
    out = win_backdrop(accent, key)
    if who == "both":
        out += toilet("Both", 230, 486, 0.4) + shadow(165, 514, 50) + shadow(435, 514, 50)
        out += place(165, 500, 0.56, character("boy", key, WIN_POSE, WIN_FACE))
        out += place(435, 500, 0.56, character("girl", girl, WIN_POSE2, WIN_FACE))
        out += sparkle(300, 110, 26) + sparkle(60, 330, 18) + sparkle(540, 330, 18) + sparkle(300, 210, 14, "#FFFFFF")
    else:
        kind = "Male" if who == "boy" else "Female"
        out += toilet(kind, 56, 520, 0.6) + shadow(400, 520, 70)
        out += place(400, 504, 0.66, character(who, key, WIN_POSE, WIN_FACE))
        out += sparkle(96, 120, 30) + sparkle(540, 170, 20) + sparkle(200, 76, 16, "#FFFFFF") + sparkle(540, 420, 16)
    return svg(out)
def lose_picture(key, girl, who):
    accent = ACCENT[key]
    out = lose_backdrop(accent)
    if who == "both":
        out += puddle(300, 514, 150)
        out += place(180, 512, 0.58, character("boy", key, LOSE_POSE, LOSE_FACE))
        out += place(420, 512, 0.58, character("girl", girl, LOSE_POSE, LOSE_FACE))
        out += sweat(104, 196, 1.2) + sweat(496, 196, 1.2) + shakes(80, 380, -1) + shakes(520, 380)
    else:
        kind = "Male" if who == "boy" else "Female"
        out += door(kind, 50, 470, 0.7) + puddle(340, 526, 120)
        out += place(340, 520, 0.68, character(who, key, LOSE_POSE, LOSE_FACE))
        out += sweat(250, 180, 1.4) + sweat(432, 170, 1.1) + shakes(222, 380, -1) + shakes(460, 380)
    return svg(out)

def main():
    skins = json.load(open(f"{ROOT}/Data/Toilet/Skins.json"))
    items = [i for group in skins["dataItems"] for i in group["infoItems"]]
    for folder, draw in (("Win", win_picture), ("Lose", lose_picture)):
        os.makedirs(f"{ROOT}/Icons/{folder}", exist_ok=True)
        for n, item in enumerate(items, 1):
            boy = item["idSkinMale"].split("_", 1)[1]; girl = item["idSkinFemale"].split("_", 1)[1]
            for name, text in ((f"boy_{n}", draw(boy, girl, "boy")), (f"girl_{n}", draw(girl, girl, "girl")), (f"{n}-{n}", draw(boy, girl, "both"))):
                with open(f"{ROOT}/Icons/{folder}/{name}.svg", "w") as f:
                    f.write(text)
main()
