# Writes the dog game's characters: the dog (content/Skeletons/Dog/Dog.json,
# parts under content/Sprites/Dog/Dog/), the bee and the queen bee
# (Skeletons/Dog/Bee.json, Skeletons/Dog/BeeQueen.json, parts under
# Sprites/Dog/Bee/) and the dog's pupils for the eyes that follow a bee
# (Sprites/Dog/Dog/Pupils.svg). Flat fills with the dog game's cocoa outline,
# like the toilet art with its own colours. Skins are table rows here; run it
# again after editing: python3 tools/art/dog_characters.py
import json, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import content_dir
CONTENT = str(content_dir("The dog, bee and queen bee skeletons and their parts."))
O, SW = "#3D2B1F", 8          # cocoa outline, the dog game's line colour
WHITE, PINK, TONGUE = "#FFFFFF", "#FF9AA2", "#FF6F7D"
HONEY, HONEY_DARK, SKY = "#FFC233", "#E8971C", "#5BC0EB"
def f(v): return f"{v:.1f}".rstrip("0").rstrip(".")
def svg(w, h, body): return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'
def centred(w, h, inner): return svg(w, h, f'<g transform="translate({f(w/2)} {f(h/2)})">{inner}</g>')
def save(p, text):  # via a temporary name, so a failed run never leaves half a file
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p + ".tmp", "w") as fh: fh.write(text)
    os.replace(p + ".tmp", p)
def save_json(p, doc): save(p, json.dumps(doc, indent=1) + "\n")
def write(rel, text):
    save(f"{CONTENT}/Sprites/Dog/{rel}.svg", text)
    return "@Sprites/Dog/" + rel
def s(d, fill, w=SW, extra=""): return f'<path d="{d}" fill="{fill}" stroke="{O}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round" {extra}/>'
def ell(cx, cy, rx, ry, fill, w=SW, extra=""): return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" stroke="{O}" stroke-width="{w}" {extra}/>'
def blob(cx, cy, rx, ry, fill): return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"/>'

# ---------------------------------------------------------------- the dog
# A sitting puppy seen from the front: feet on the origin, about 440 px to the
# tips of the ears. Parts are centred pictures (y down inside a picture).
# fur, light (muzzle, chest), ear, ears ("up" or "flop"), collar, marks, hat
SKINS = [
    ("Shiba",     "#F2A65A", "#FFF1DC", "#E08A3C", "up",   SKY,        "",        ""),
    ("Corgi",     "#E8893A", "#FFFFFF", "#C96E26", "up",   "#F25C54",  "",        ""),
    ("Husky",     "#8E9AAF", "#FFFFFF", "#6F7B91", "up",   HONEY,      "mask",    ""),
    ("Dalmatian", "#FFFFFF", "#FFFFFF", "#3D2B1F", "flop", "#F25C54",  "spots",   ""),
    ("Pug",       "#E9C99A", "#F6E3C4", "#5A4636", "flop", SKY,        "muzzle",  ""),
    ("Poodle",    "#F7B2C8", "#FFE3EC", "#EE8FB0", "flop", "#B07CE8",  "",        "bow"),
    ("Choco",     "#8B5A3C", "#C08A62", "#6E4329", "flop", "#7CCB5A",  "",        ""),
    ("Golden",    "#F4C06A", "#FFE6B3", "#D99A3E", "flop", "#3C8DDB",  "",        ""),
    ("Shadow",    "#4A4A55", "#D99A5B", "#33333C", "up",   HONEY,      "",        ""),
    ("Royal",     "#FFFFFF", "#FFF6E6", "#F2E6D8", "up",   "#8E5BD9",  "",        "crown"),
    ("Beagle",    "#FFFFFF", "#FFFFFF", "#8B5A3C", "flop", "#F25C54",  "beagle",  ""),
    ("Astro",     "#9AD8F5", "#E6F7FF", "#6BB8E0", "up",   "#F2F2F2",  "",        "antenna"),
    ("Pirate",    "#C98B5B", "#F2D3B3", "#A86B40", "flop", "#3D2B1F",  "",        "bandana"),
    ("Chef",      "#F5DEB3", "#FFF8EA", "#E3BE83", "flop", "#F25C54",  "",        "toque"),
    ("Panda",     "#FFFFFF", "#FFFFFF", "#2F2F38", "round", "#7CCB5A", "panda",   ""),
]
DOG_SKIN_NAMES = [f"Skin{i + 1}" for i in range(len(SKINS))]

def dog_head(fur, light, ear, marks):   # 300x250, head centre in the middle
    out = [ell(0, 10, 130, 108, fur)]
    if marks == "mask":    # husky: a grey cap over a white face
        out.append(s("M-118 -20 Q-110 -96 0 -98 Q110 -96 118 -20 Q70 -40 40 -10 Q20 -30 0 -26 Q-20 -30 -40 -10 Q-70 -40 -118 -20 Z", "#6F7B91", 0))
        out.append(ell(0, 10, 130, 108, "none"))
    if marks == "spots":
        out += [blob(-70, -50, 18, 14, O), blob(82, -30, 12, 10, O), blob(60, 70, 10, 8, O)]
    if marks == "beagle":
        out.append(s("M-128 0 Q-120 -94 0 -98 Q120 -94 128 0 Q90 -30 30 -40 L0 60 L-30 -40 Q-90 -30 -128 0 Z", "#C27A3E", 0))
        out.append(ell(0, 10, 130, 108, "none"))
    if marks == "panda":
        out += [s("M-70 -34 Q-30 -40 -30 0 Q-36 28 -66 22 Q-92 10 -70 -34 Z", "#2F2F38", 0),
                s("M70 -34 Q30 -40 30 0 Q36 28 66 22 Q92 10 70 -34 Z", "#2F2F38", 0)]
    muzzle = "#5A4636" if marks == "muzzle" else light
    out.append(ell(0, 56, 66, 46, muzzle, 6))
    out.append(ell(0, 30, 20, 13, O, 0))                       # nose
    out.append(blob(-6, 25, 6, 4, "#8A7A70"))
    out += [blob(-80, 40, 18, 11, PINK), blob(80, 40, 18, 11, PINK)]   # cheeks
    return centred(300, 250, "".join(out))

def dog_ear(fur, ear, kind):   # 110x150; the bone is at the picture's base (up) or top (flop)
    if kind == "up":
        body = s("M-44 60 Q-40 -10 -4 -62 Q30 -20 46 60 Z", fur) + s("M-24 50 Q-20 0 -4 -34 Q16 0 26 50 Z", ear, 0)
    elif kind == "round":
        body = ell(0, 20, 46, 44, ear)
    else:
        body = s("M-34 -58 Q30 -70 42 -20 Q52 40 16 64 Q-20 70 -36 30 Q-48 -20 -34 -58 Z", ear)
    return centred(110, 150, body)

def dog_body(fur, light, marks):   # 250x230
    body = [s("M-100 100 Q-120 -10 -70 -80 Q0 -120 70 -80 Q120 -10 100 100 Z", fur),
            s("M-54 100 Q-64 10 0 -40 Q64 10 54 100 Z", light, 0)]
    if marks == "spots": body += [blob(-64, 10, 14, 11, O), blob(72, 40, 16, 12, O), blob(40, -50, 9, 7, O)]
    if marks == "beagle": body.append(s("M-92 -40 Q-40 -96 40 -90 Q96 -60 96 20 Q70 -20 20 -30 Q-40 -30 -92 -40 Z", "#C27A3E", 0))
    if marks == "panda": body.append(s("M-110 40 Q-120 -30 -80 -76 Q0 -112 80 -76 Q120 -30 110 40 Q60 -10 0 -10 Q-60 -10 -110 40 Z", "#2F2F38", 0))
    body.append(s("M-100 100 Q-120 -10 -70 -80 Q0 -120 70 -80 Q120 -10 100 100 Z", "none"))
    return centred(250, 230, "".join(body))

def dog_paws(fur, light, marks):   # 230x90: the two front legs and paws
    leg = "#2F2F38" if marks == "panda" else fur
    out = []
    for x in (-44, 44):
        out.append(s(f"M{x-24} -40 L{x-26} 18 Q{x} 36 {x+26} 18 L{x+24} -40 Z", leg))
        out.append(ell(x, 22, 34, 18, light))
        out.append(f'<path d="M{x-10} 14 L{x-10} 30 M{x+10} 14 L{x+10} 30" stroke="{O}" stroke-width="4" stroke-linecap="round"/>')
    return centred(230, 90, "".join(out))

def dog_tail(fur, light):   # 120x100; the bone is at the picture's lower left
    return centred(120, 100, s("M-46 34 Q-10 30 12 0 Q30 -30 28 -44 Q56 -30 44 4 Q30 44 -40 46 Z", fur) + s("M20 -30 Q40 -36 40 -40 Q52 -26 44 -6 Z", light, 4))

def dog_collar(collar):   # 190x46
    return centred(190, 46, s("M-86 -10 Q0 14 86 -10 L84 8 Q0 32 -84 8 Z", collar, 6) + ell(0, 18, 14, 14, HONEY, 5) + blob(-4, 14, 4, 3, WHITE))

HATS = {
    "bow": s("M0 0 L-50 -26 L-50 26 Z M0 0 L50 -26 L50 26 Z", "#FF6FA5") + ell(0, 0, 14, 14, "#FF3D85", 6),
    "crown": s("M-60 30 L-66 -30 L-32 0 L0 -44 L32 0 L66 -30 L60 30 Z", HONEY) + ell(0, -8, 10, 10, "#F25C54", 5) + ell(-40, 16, 6, 6, SKY, 4) + ell(40, 16, 6, 6, SKY, 4),
    "antenna": f'<path d="M0 30 L0 -30" stroke="{O}" stroke-width="8"/>' + ell(0, -36, 16, 16, "#F25C54") + s("M-40 30 Q0 10 40 30 Z", "#D0D6E0"),
    "bandana": s("M-120 40 Q0 -30 120 40 Q60 20 0 22 Q-60 20 -120 40 Z", "#E23D3D") + s("M110 36 L150 10 L146 56 Z", "#E23D3D") + blob(-30, 20, 8, 6, WHITE) + blob(40, 18, 8, 6, WHITE),
    "none": "",
    "toque": s("M-50 40 L-50 0 Q-84 -20 -60 -52 Q-40 -80 0 -66 Q40 -80 60 -52 Q84 -20 50 0 L50 40 Z", WHITE),
}
def dog_hat(kind): return centred(320, 140, HATS[kind])

# face pictures, 200x80, centred on the eyes' line
def face(inner): return centred(200, 80, inner)
EYE_X = 50
def sclera(rx=26, ry=28): return ell(-EYE_X, 0, rx, ry, WHITE, 6) + ell(EYE_X, 0, rx, ry, WHITE, 6)
def pupils(dx=0, dy=0, r=14):
    return "".join(ell(x + dx, dy, r, r + 2, O, 0) + blob(x + dx + 5, dy - 6, 5, 5, WHITE) for x in (-EYE_X, EYE_X))
EYES = {
    "EyesOpen": sclera() + pupils(0, 4),
    "EyesBlink": f'<path d="M-74 2 Q-50 14 -26 2 M26 2 Q50 14 74 2" fill="none" stroke="{O}" stroke-width="8" stroke-linecap="round"/>',
    # wide whites and worried brows; the pupils are the separate Pupils picture
    # that the eyes move towards the nearest bee
    "EyesScared": sclera(28, 32) + f'<path d="M-80 -38 L-34 -30 M80 -38 L34 -30" stroke="{O}" stroke-width="7" stroke-linecap="round"/>',
    "EyesHurt": f'<path d="M-74 -18 L-34 0 L-74 18 M74 -18 L34 0 L74 18" fill="none" stroke="{O}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>',
    "EyesDead": f'<path d="M-68 -16 L-32 16 M-68 16 L-32 -16 M68 -16 L32 16 M68 16 L32 -16" stroke="{O}" stroke-width="8" stroke-linecap="round"/>',
    "EyesHappy": f'<path d="M-74 10 Q-50 -20 -26 10 M26 10 Q50 -20 74 10" fill="none" stroke="{O}" stroke-width="8" stroke-linecap="round"/>',
    "EyesSad": sclera(22, 24) + pupils(0, 8, 11) + f'<path d="M-76 -24 L-32 -34 M76 -24 L32 -34" stroke="{O}" stroke-width="7" stroke-linecap="round"/>',
}
def mouth(inner): return centred(120, 70, inner)
MOUTHS = {
    "MouthSmile": f'<path d="M-34 -12 Q-18 6 0 -10 Q18 6 34 -12" fill="none" stroke="{O}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>',
    "MouthOpen": s("M-22 -14 Q0 -20 22 -14 Q24 22 0 24 Q-24 22 -22 -14 Z", "#8C2F3A", 6) + blob(0, 14, 12, 7, TONGUE),
    "MouthTongue": f'<path d="M-34 -14 Q-18 4 0 -12 Q18 4 34 -14" fill="none" stroke="{O}" stroke-width="7" stroke-linecap="round"/>' + s("M-14 -6 L-14 14 Q0 32 14 14 L14 -6 Z", TONGUE, 6),
    "MouthSad": f'<path d="M-26 10 Q0 -14 26 10" fill="none" stroke="{O}" stroke-width="7" stroke-linecap="round"/>',
    "MouthOuch": s("M-26 -8 L-12 -14 L0 -6 L12 -14 L26 -8 L20 10 L-20 10 Z", "#8C2F3A", 6),
}
EYE_NAMES, MOUTH_NAMES = list(EYES), list(MOUTHS)

def write_dog():
    base = "Dog/Dog"
    for n, body in EYES.items(): write(f"{base}/Face/{n}", face(body))
    for n, body in MOUTHS.items(): write(f"{base}/Face/{n}", mouth(body))
    write(f"{base}/Pupils", face(pupils()))
    for kind in HATS: write(f"{base}/Hats/{kind.capitalize()}", dog_hat(kind))
    skins = {}
    for i, (name, fur, light, ear, ears, collar, marks, hat) in enumerate(SKINS):
        d = f"{base}/{name}"
        ref = {"Head": write(f"{d}/Head", dog_head(fur, light, ear, marks)),
               "Ear": write(f"{d}/Ear", dog_ear(fur, ear, ears)),
               "Body": write(f"{d}/Body", dog_body(fur, light, marks)),
               "Paws": write(f"{d}/Paws", dog_paws(fur, light, marks)),
               "Tail": write(f"{d}/Tail", dog_tail(fur, light)),
               "Collar": write(f"{d}/Collar", dog_collar(collar))}
        # the pictures' centres relative to their bones: a pointed ear stands
        # on its bone, a floppy one hangs from it
        ear_y = 52 if ears == "up" else (-10 if ears == "round" else -44)
        ear_x = 0 if ears == "up" else 40
        # pointed and round ears stand behind the head, floppy ones hang in
        # front of it (the same bones, the slots on either side of the head)
        none = {"sprite": f"@Sprites/Dog/{base}/Hats/None"}
        earL = {"sprite": ref["Ear"], "x": -ear_x, "y": ear_y}
        earR = {"sprite": ref["Ear"], "x": ear_x, "y": ear_y, "scale": [-1, 1]}
        front = ears == "flop"
        sk = {"head": {"head": {"sprite": ref["Head"], "y": 100}},
              "earL": {"ear": none if front else earL}, "earR": {"ear": none if front else earR},
              "earFrontL": {"ear": earL if front else none}, "earFrontR": {"ear": earR if front else none},
              "body": {"body": {"sprite": ref["Body"], "y": 0}},
              "paws": {"paws": {"sprite": ref["Paws"]}},
              "tail": {"tail": {"sprite": ref["Tail"], "x": 44, "y": 30}},
              "collar": {"collar": {"sprite": ref["Collar"]}},
              "hat": {"hat": {"sprite": f"@Sprites/Dog/{base}/Hats/{(hat or 'none').capitalize()}", "y": 30}}}
        skins[f"Skin{i + 1}"] = sk
    face_default = {"eyes": {n: {"sprite": f"@Sprites/Dog/{base}/Face/{n}"} for n in EYE_NAMES},
                    "mouth": {n: {"sprite": f"@Sprites/Dog/{base}/Face/{n}"} for n in MOUTH_NAMES}}
    default = json.loads(json.dumps(skins["Skin1"]))
    default.update(face_default)
    # every named skin carries the face too, so a skin on its own is whole
    for sk in skins.values(): sk.update(face_default)
    bones = [{"name": "root"},
             {"name": "body", "parent": "root", "y": 115},
             {"name": "paws", "parent": "root", "y": 36},
             {"name": "tail", "parent": "body", "x": 84, "y": -70},
             {"name": "head", "parent": "body", "y": 84},
             {"name": "earL", "parent": "head", "x": -96, "y": 168, "rotation": 12},
             {"name": "earR", "parent": "head", "x": 96, "y": 168, "rotation": -12},
             # floppy ears hang from these: the same places, turning the other
             # way and less, so a move that lays pointed ears back lifts
             # floppy ones a little away from the face instead of over it
             {"name": "flopL", "parent": "head", "x": -96, "y": 168, "rotation": -8},
             {"name": "flopR", "parent": "head", "x": 96, "y": 168, "rotation": 8},
             {"name": "face", "parent": "head", "y": 112},
             {"name": "mouth", "parent": "head", "y": 44},
             {"name": "hat", "parent": "head", "y": 190},
             {"name": "collar", "parent": "body", "y": 60}]
    slots = [{"name": "tail", "bone": "tail", "attachment": "tail"},
             {"name": "earL", "bone": "earL", "attachment": "ear"},
             {"name": "earR", "bone": "earR", "attachment": "ear"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "paws", "bone": "paws", "attachment": "paws"},
             {"name": "collar", "bone": "collar", "attachment": "collar"},
             {"name": "head", "bone": "head", "attachment": "head"},
             {"name": "earFrontL", "bone": "flopL", "attachment": "ear"},
             {"name": "earFrontR", "bone": "flopR", "attachment": "ear"},
             {"name": "eyes", "bone": "face", "attachment": "EyesOpen"},
             {"name": "mouth", "bone": "mouth", "attachment": "MouthSmile"},
             {"name": "hat", "bone": "hat", "attachment": "hat"}]
    E = lambda t, n: {"time": t, "name": n}
    SM = [0.42, 0, 0.58, 1]
    def face_keys(*keys):   # (time, eyes, mouth) keys for both face slots
        return {"eyes": {"attachment": [E(t, e) for t, e, _ in keys]}, "mouth": {"attachment": [E(t, m) for t, _, m in keys]}}
    def rot(*tv): return [{"time": t, "angle": a, "curve": SM} for t, a in tv]
    def tr(*tv): return [{"time": t, "x": x, "y": y, "curve": SM} for t, x, y in tv]
    def sc(*tv): return [{"time": t, "x": x, "y": y, "curve": SM} for t, x, y in tv]
    anims = {
        # breathing, a slow tail wag and a blink
        "Idle": {"duration": 1.6, "bones": {
            "body": {"scale": sc((0, 1, 1), (0.8, 1.03, 0.98), (1.6, 1, 1))},
            "head": {"translate": tr((0, 0, 0), (0.8, 0, -5), (1.6, 0, 0)), "rotate": rot((0, 0), (0.8, 2), (1.6, 0))},
            "tail": {"rotate": rot((0, -10), (0.4, 14), (0.8, -10), (1.2, 14), (1.6, -10))},
            "earL": {"rotate": rot((0, 0), (0.8, 4), (1.6, 0))}, "earR": {"rotate": rot((0, 0), (0.8, -4), (1.6, 0))}},
            "slots": face_keys((0, "EyesOpen", "MouthSmile"), (1.2, "EyesBlink", "MouthSmile"), (1.32, "EyesOpen", "MouthSmile"))},
        # shivering with its ears back, eyes wide (the pupils follow the bee)
        "Scared": {"duration": 0.3, "bones": {
            "body": {"translate": [{"time": t, "x": x, "y": 0} for t, x in ((0, -3), (0.075, 3), (0.15, -3), (0.225, 3), (0.3, -3))],
                     "scale": sc((0, 0.98, 1.0), (0.15, 1.0, 0.97), (0.3, 0.98, 1.0))},
            "head": {"translate": tr((0, 0, -8), (0.15, 0, -12), (0.3, 0, -8))},
            "earL": {"rotate": rot((0, 34), (0.15, 40), (0.3, 34))}, "earR": {"rotate": rot((0, -34), (0.15, -40), (0.3, -34))},
            "tail": {"rotate": rot((0, -40), (0.3, -40))}},
            "slots": face_keys((0, "EyesScared", "MouthOpen"))},
        # stung: a jolt and a red flash; the level queues Die after one pass
        "Hurt": {"duration": 0.5, "bones": {
            "body": {"scale": sc((0, 1, 1), (0.08, 1.12, 0.86), (0.22, 0.94, 1.06), (0.5, 1, 1))},
            "head": {"rotate": rot((0, 0), (0.08, -10), (0.22, 8), (0.5, 0)), "translate": tr((0, 0, 0), (0.08, 0, -18), (0.5, 0, 0))},
            "earL": {"rotate": rot((0, 0), (0.1, 40), (0.5, 20))}, "earR": {"rotate": rot((0, 0), (0.1, -40), (0.5, -20))}},
            "slots": dict(face_keys((0, "EyesHurt", "MouthOuch")),
                          **{n: {"color": [{"time": 0, "color": "#FF7070"}, {"time": 0.25, "color": "#FFFFFF"}]} for n in ("head", "body", "earL", "earR", "earFrontL", "earFrontR")})},
        # knocked out, slumped to one side (loops while the level ends)
        "Die": {"duration": 1.0, "bones": {
            "body": {"rotate": rot((0, -8), (1.0, -8)), "scale": sc((0, 1.04, 0.92), (1.0, 1.04, 0.92))},
            "head": {"rotate": rot((0, 16), (0.5, 20), (1.0, 16)), "translate": tr((0, 0, -20), (1.0, 0, -20))},
            "earL": {"rotate": rot((0, 50), (1.0, 50))}, "earR": {"rotate": rot((0, -50), (1.0, -50))},
            "tail": {"rotate": rot((0, -50), (1.0, -50))}},
            "slots": face_keys((0, "EyesDead", "MouthSad"))},
        # the bees are gone: hops with a fast wag
        "Win": {"duration": 0.8, "bones": {
            "root": {"translate": [{"time": 0, "x": 0, "y": 0, "curve": [0.2, 0.6, 0.4, 1]}, {"time": 0.3, "x": 0, "y": 70, "curve": [0.6, 0, 0.8, 0.4]}, {"time": 0.6, "x": 0, "y": 0}, {"time": 0.8, "x": 0, "y": 0}]},
            "body": {"scale": sc((0, 1.08, 0.9), (0.12, 0.96, 1.06), (0.6, 1.0, 1.0), (0.66, 1.08, 0.9), (0.8, 1.08, 0.9))},
            "tail": {"rotate": rot((0, -20), (0.1, 24), (0.2, -20), (0.3, 24), (0.4, -20), (0.5, 24), (0.6, -20), (0.7, 24), (0.8, -20))},
            "earL": {"rotate": rot((0, 0), (0.3, -20), (0.6, 10), (0.8, 0))}, "earR": {"rotate": rot((0, 0), (0.3, 20), (0.6, -10), (0.8, 0))}},
            "slots": face_keys((0, "EyesHappy", "MouthTongue"))},
        # a giggle: head bobbing, eyes squeezed
        "Laugh": {"duration": 0.6, "bones": {
            "head": {"rotate": rot((0, -4), (0.15, 4), (0.3, -4), (0.45, 4), (0.6, -4)), "translate": tr((0, 0, 0), (0.15, 0, 6), (0.3, 0, 0), (0.45, 0, 6), (0.6, 0, 0))},
            "tail": {"rotate": rot((0, -14), (0.3, 14), (0.6, -14))}},
            "slots": face_keys((0, "EyesHappy", "MouthOpen"))},
        # a sad sit for the lose screens: head down, ears drooping (play once)
        "Lose": {"duration": 1.0, "bones": {
            "head": {"rotate": rot((0, 0), (0.6, -6)), "translate": tr((0, 0, 0), (0.6, 0, -16))},
            "earL": {"rotate": rot((0, 0), (0.6, 30)), }, "earR": {"rotate": rot((0, 0), (0.6, -30))},
            "tail": {"rotate": rot((0, 0), (0.6, -46))}, "body": {"scale": sc((0, 1, 1), (0.6, 1.03, 0.96))}},
            "slots": face_keys((0, "EyesSad", "MouthSad"))},
    }
    for a in anims.values():
        for ear, flop in (("earL", "flopL"), ("earR", "flopR")):
            if ear in a["bones"]:
                a["bones"][flop] = {"rotate": [dict(k, angle=round(-0.4 * k["angle"], 1)) for k in a["bones"][ear]["rotate"]]}
    doc = {"bones": bones, "slots": slots, "skins": dict({"default": default}, **skins), "animations": anims}
    save_json(f"{CONTENT}/Skeletons/Dog/Dog.json", doc)

# ---------------------------------------------------------------- bees
# A round bee seen from the side, facing -x (a bee flies the way its hive
# opens, and the game turns it with the horizontal scale). 160x130 body.
BEE_SKINS = [   # body, stripes, wing, face
    ("Classic", HONEY,     O,         "#DDF3FF"),
    ("Sky",     "#7FD3F7", "#2F6FB3", "#FFFFFF"),
    ("Berry",   "#FF8FB8", "#B3306B", "#FFE8F2"),
    ("Mint",    "#8EE3A8", "#2F8A55", "#E8FFF0"),
    ("Grape",   "#B99BF0", "#5B3FA8", "#F1EAFF"),
    ("Ember",   "#FF8A5B", "#A8321E", "#FFF0E0"),
    ("Robot",   "#C7CFDA", "#5A6475", "#BFF2FF"),
    ("Ghost",   "#F4F4FA", "#A7A7C2", "#FFFFFF"),
]
BEE_SKIN_NAMES = [f"Skin{i + 1}" for i in range(len(BEE_SKINS))]
def bee_body(body, stripe, queen=False):
    parts = [s("M58 4 L86 0 L58 -6 Z", O, 4),   # sting at the back
             ell(0, 0, 62, 50, body)]
    for x in (-4, 26):
        parts.append(s(f"M{x} -48 Q{x+14} 0 {x} 48 L{x+16} 44 Q{x+28} 0 {x+16} -44 Z", stripe, 0))
    parts.append(ell(0, 0, 62, 50, "none"))
    parts += [ell(-34, -8, 13, 15, WHITE, 5), blob(-38, -6, 7, 8, O), blob(-36, -10, 3, 3, WHITE),   # angry eye
              f'<path d="M-52 -30 L-24 -20" stroke="{O}" stroke-width="7" stroke-linecap="round"/>',
              f'<path d="M-50 22 Q-40 16 -30 22" fill="none" stroke="{O}" stroke-width="5" stroke-linecap="round"/>',
              f'<path d="M-30 -44 Q-40 -66 -56 -66" fill="none" stroke="{O}" stroke-width="5" stroke-linecap="round"/>', ell(-58, -66, 6, 6, O, 0)]
    if queen:
        parts.append(s("M-62 -34 L-68 -66 L-50 -50 L-38 -72 L-28 -50 L-10 -64 L-16 -34 Z", HONEY, 6))
        parts.append(ell(-38, -46, 5, 5, "#F25C54", 3))
    return centred(190, 170, "".join(parts))
def bee_wing(wing): return centred(90, 80, s("M-30 30 Q-40 -24 0 -34 Q40 -30 30 30 Z", wing, 6, 'opacity="0.9"'))

def write_bees():
    bones = [{"name": "root"}, {"name": "body", "parent": "root"},
             {"name": "wingBack", "parent": "body", "x": 6, "y": 40, "rotation": 14},
             {"name": "wingFront", "parent": "body", "x": 18, "y": 44, "rotation": -10}]
    slots = [{"name": "wingBack", "bone": "wingBack", "attachment": "wing", "color": "#D8E2EE"},
             {"name": "body", "bone": "body", "attachment": "body"},
             {"name": "wingFront", "bone": "wingFront", "attachment": "wing"}]
    def sk(ref_body, ref_wing):
        w = {"wing": {"sprite": ref_wing, "y": 26}}
        return {"wingBack": w, "body": {"body": {"sprite": ref_body, "y": 10}}, "wingFront": w}
    skins, queen_skins = {}, {}
    for i, (name, body, stripe, wing) in enumerate(BEE_SKINS):
        rb = write(f"Bee/{name}/Body", bee_body(body, stripe))
        rw = write(f"Bee/{name}/Wing", bee_wing(wing))
        skins[f"Skin{i + 1}"] = sk(rb, rw)
        if i == 0:
            queen_skins["default"] = sk(write(f"Bee/Queen/Body", bee_body("#FFB020", "#7A3B12", True)), write(f"Bee/Queen/Wing", bee_wing("#FFF4C2")))
    flap = lambda d: {"wingBack": {"rotate": [{"time": 0, "angle": 0}, {"time": d / 2, "angle": -50}, {"time": d, "angle": 0}]},
                      "wingFront": {"rotate": [{"time": 0, "angle": 0}, {"time": d / 2, "angle": 50}, {"time": d, "angle": 0}]}}
    anims = {"Fly": {"duration": 0.12, "bones": dict(flap(0.12), body={"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.06, "x": 0, "y": 4}, {"time": 0.12, "x": 0, "y": 0}]})},
             "Idle": {"duration": 0.24, "bones": flap(0.24)}}
    default = dict(skins["Skin1"])
    save_json(f"{CONTENT}/Skeletons/Dog/Bee.json", {"bones": bones, "slots": slots, "skins": dict({"default": default}, **skins), "animations": anims})
    qanims = {"Fly": anims["Fly"], "Idle": anims["Idle"],
              # the queen rears back and thrusts her sting forward as she fires
              "Attack": {"duration": 0.5, "bones": dict(flap(0.125), body={
                  "rotate": [{"time": 0, "angle": 0}, {"time": 0.2, "angle": -18}, {"time": 0.3, "angle": 14}, {"time": 0.5, "angle": 0}],
                  "scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.2, "x": 0.9, "y": 1.1}, {"time": 0.3, "x": 1.12, "y": 0.9}, {"time": 0.5, "x": 1, "y": 1}]})}}
    save_json(f"{CONTENT}/Skeletons/Dog/BeeQueen.json", {"bones": bones, "slots": slots, "skins": queen_skins, "animations": qanims})

if __name__ == "__main__":
    write_dog()
    write_bees()
