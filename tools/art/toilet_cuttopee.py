# Writes the CutToPee pictures (content/Sprites/Toilet/CutToPee/): the ground
# and the pieces the swipe cuts (planks, stone, posts, rope), the cut's stamp,
# the outdoor background, and the showcase that shows them with the side-view
# characters (Demo/CutToPeeArtShowcase, scene CutToPeeArt). Same look as the
# DrawToPee props: flat fills, #2B2B3A outlines. Cut pictures are plain
# textured rectangles whose edges repeat, so any piece of them looks whole.
# Run it again after editing: python3 tools/art/toilet_cuttopee.py
import json, math, os
def f(v): return f"{v:.1f}".rstrip("0").rstrip(".")
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
OUT = os.path.join(CONTENT, "Sprites", "Toilet", "CutToPee")
O = "#2B2B3A"
EARTH, EARTH_DARK, EARTH_LINE, PEBBLE = "#C68650", "#A96C3D", "#8A5530", "#E2B27A"
GRASS, GRASS_DARK, GRASS_LIGHT = "#7BD389", "#4CAF50", "#B5EFA0"
WOOD, WOOD_LIGHT, WOOD_DARK = "#E0A458", "#F2C98A", "#B97A3A"
STONE, STONE_LIGHT, STONE_DARK = "#A9B4C2", "#C9D6E8", "#7F8A9A"
ROPE, ROPE_DARK = "#E8C07D", "#B98A48"
def svg(w, h, body, k=1): return f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w*k)}" height="{f(h*k)}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'
# The pieces that get cut are drawn on a 128-per-unit grid but declared 1.5
# times larger (192 px a unit: a 1080-pixel-wide screen shows 5.6 units), so a
# cut texture made at the picture's natural size is as sharp as the screen.
CUT_K, PPU = 1.5, 192
def cut_svg(w, h, body): return svg(w, h, body, CUT_K)
def p(d, fill, w=8, extra=""): return f'<path d="{d}" fill="{fill}" stroke="{O}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round" {extra}/>'
def save(path, text):  # via a temporary name, so a failed run never leaves half a file
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "w") as f: f.write(text)
    os.replace(path + ".tmp", path)
def write(name, text, border=None):
    save(os.path.join(OUT, name + ".svg"), text)
    if border: save(os.path.join(OUT, name + ".slice"), json.dumps({"border": border}) + "\n")
    return "@Sprites/Toilet/CutToPee/" + name

# Earth: strata that repeat every `period` px and pebbles kept off the edges,
# so the picture tiles side by side (and, without grass, also top to bottom).
# Pebbles come from a fixed table, not a random generator: same file every run.
PEBBLES = [(0.08, 0.30, 14, 9), (0.27, 0.62, 10, 7), (0.46, 0.22, 18, 11), (0.63, 0.78, 13, 9),
           (0.84, 0.44, 16, 10), (0.17, 0.88, 9, 6), (0.74, 0.12, 8, 6), (0.54, 0.50, 7, 5), (0.36, 0.40, 6, 4), (0.92, 0.86, 10, 7)]
def earth(w, y0, h, period):
    out = [f'<rect x="0" y="{y0}" width="{w}" height="{h}" fill="{EARTH}"/>']
    for k, (yy, amp) in enumerate(((0.32, 10), (0.68, 8))):
        y = y0 + yy * h; n = w // period
        d = f"M0 {f(y)}" + "".join(f" q{period/4} {-amp} {period/2} 0 t{period/2} 0" for _ in range(n))
        out.append(f'<path d="{d} L{w} {f(y+22)}' + "".join(f" q{-period/4} {amp} {-period/2} 0 t{-period/2} 0" for _ in range(n)) + f' Z" fill="{EARTH_DARK}" opacity="0.55"/>')
    for x, y, rx, ry in PEBBLES:
        cx, cy = 24 + x * (w - 48), y0 + 14 + y * (h - 28)
        out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{rx}" ry="{ry}" fill="{PEBBLE}" stroke="{EARTH_LINE}" stroke-width="4"/>')
        out.append(f'<path d="M{f(cx-rx*0.5)} {f(cy-ry*0.3)} q{f(rx*0.3)} {f(-ry*0.4)} {f(rx*0.6)} 0" fill="none" stroke="#FFFFFF" stroke-opacity="0.55" stroke-width="3" stroke-linecap="round"/>')
    return "".join(out)
def grass_top(w, y, bump=32):
    # scalloped turf: the dark outline on its top edge only, since the sides
    # and bottom meet the next piece of ground
    n = w // bump
    top = f"M0 {y}" + "".join(f" q{bump/2} -22 {bump} 0" for _ in range(n))
    under = f"L{w} {y+30}" + "".join(f" q{-bump/2} 12 {-bump} 0" for _ in range(n)) + " Z"
    return (f'<path d="{top} {under}" fill="{GRASS}"/>'
            f'<path d="M0 {y+22}' + "".join(f" q{bump/2} 12 {bump} 0" for _ in range(n)) + f' L{w} {y+34}' + "".join(f" q{-bump/2} 12 {-bump} 0" for _ in range(n)) + f' Z" fill="{GRASS_DARK}"/>'
            + "".join(f'<path d="M{i*bump+9} {y-5} q6 -8 14 -6" fill="none" stroke="{GRASS_LIGHT}" stroke-width="4" stroke-linecap="round"/>' for i in range(0, n, 2))
            + f'<path d="{top}" fill="none" stroke="{O}" stroke-width="8" stroke-linejoin="round"/>')
GROUND_W, GROUND_H, GRASS_Y = 512, 320, 40
write("Ground", cut_svg(GROUND_W, GROUND_H, earth(GROUND_W, GRASS_Y + 20, GROUND_H - GRASS_Y - 20, 128) + grass_top(GROUND_W, GRASS_Y)))
write("GroundFill", cut_svg(256, 256, earth(256, 0, 256, 128)))

# Wooden plank: outlined board with grain and a nail at each end; the ends are
# the nine-slice border, so a plank of any length keeps round ends.
def plank(w, h):
    grain = (f'<path d="M26 {h*0.38} L{w-26} {h*0.38} M40 {h*0.64} L{w*0.55} {h*0.64} M{w*0.62} {h*0.64} L{w-40} {h*0.64}" stroke="{WOOD_DARK}" stroke-width="4" stroke-linecap="round"/>'
             + f'<ellipse cx="{w*0.42}" cy="{h*0.5}" rx="12" ry="6" fill="none" stroke="{WOOD_DARK}" stroke-width="4"/>')
    return cut_svg(w, h, f'<rect x="4" y="4" width="{w-8}" height="{h-8}" rx="12" fill="{WOOD}" stroke="{O}" stroke-width="8"/>'
               + f'<path d="M18 14 L{w-18} 14" stroke="{WOOD_LIGHT}" stroke-width="6" stroke-linecap="round"/>' + grain
               + "".join(f'<circle cx="{x}" cy="{h/2}" r="5" fill="{O}"/>' for x in (20, w - 20)))
write("Plank", plank(384, 64), [48, 24, 48, 24])

# Stone block: mortared bricks inside an outline, so blocks stack side by side.
def stone(n):
    e = 8  # the mortar stops at the outline's inner edge
    rows = "".join(f'<path d="M{e} {y} L{n-e} {y}"/>' for y in (n // 3, 2 * n // 3))
    cols = "".join(f'<path d="M{x} {y0} L{x} {y1}"/>' for x, y0, y1 in ((n // 2, e, n // 3), (n // 4, n // 3, 2 * n // 3), (3 * n // 4, n // 3, 2 * n // 3), (n // 2, 2 * n // 3, n - e)))
    return cut_svg(n, n, f'<rect x="4" y="4" width="{n-8}" height="{n-8}" rx="10" fill="{STONE}"/>'
               + f'<g stroke="{STONE_DARK}" stroke-width="6">{rows}{cols}</g>'
               + f'<rect x="4" y="4" width="{n-8}" height="{n-8}" rx="10" fill="none" stroke="{O}" stroke-width="8"/>'
               + f'<path d="M16 18 L40 18 M{n//2+14} 18 L{n//2+30} 18" stroke="{STONE_LIGHT}" stroke-width="6" stroke-linecap="round"/>'
               + f'<circle cx="{n*0.3}" cy="{n*0.83}" r="5" fill="{STONE_DARK}"/><circle cx="{n*0.8}" cy="{n*0.5}" r="4" fill="{STONE_DARK}"/>')
write("StoneBlock", stone(128))

# Support post: an upright beam with a cap at each end (the border) and a
# grain that repeats along it.
def support(w, h):
    return cut_svg(w, h, f'<rect x="8" y="4" width="{w-16}" height="{h-8}" rx="8" fill="{WOOD}" stroke="{O}" stroke-width="8"/>'
               + f'<path d="M{w*0.38} 34 L{w*0.38} {h-34} M{w*0.64} 52 L{w*0.64} {h*0.55} M{w*0.64} {h*0.65} L{w*0.64} {h-52}" stroke="{WOOD_DARK}" stroke-width="4" stroke-linecap="round"/>'
               + f'<path d="M{w*0.24} 22 L{w*0.24} {h*0.4}" stroke="{WOOD_LIGHT}" stroke-width="5" stroke-linecap="round"/>'
               + f'<rect x="4" y="4" width="{w-8}" height="22" rx="6" fill="{WOOD_DARK}" stroke="{O}" stroke-width="7"/>'
               + f'<rect x="4" y="{h-26}" width="{w-8}" height="22" rx="6" fill="{WOOD_DARK}" stroke="{O}" stroke-width="7"/>')
write("Support", support(64, 256), [0, 42, 0, 42])

# Rope: a twisted strip whose strands repeat every 32 px, so it tiles along
# its length (Tiled, no border) and a cut anywhere shows the same twist.
def rope(w, h):
    n = w // 32
    strands = "".join(f'<path d="M{i*32} {h-7} L{i*32+16} 7 L{i*32+32} 7 L{i*32+16} {h-7} Z" fill="{ROPE_DARK}"/>' for i in range(n))
    strands += "".join(f'<path d="M{i*32+20} 9 L{i*32+26} 9" stroke="#FFF1CF" stroke-width="3" stroke-linecap="round"/>' for i in range(n))
    return cut_svg(w, h, f'<rect x="0" y="4" width="{w}" height="{h-8}" fill="{ROPE}"/>' + strands
               + f'<path d="M0 4 L{w} 4 M0 {h-4} L{w} {h-4}" stroke="{O}" stroke-width="7"/>')
write("Rope", rope(256, 32))

# The cut's stamp: a white round brush, tinted by whoever paints with it.
write("CutStamp", cut_svg(64, 64, '<circle cx="32" cy="32" r="30" fill="#FFFFFF"/>'))

# Outdoor background: sky, clouds and soft hills, low contrast under the ground.
def cloud(x, y, k):
    return (f'<g transform="translate({x} {y}) scale({k})"><path d="M-60 20 Q-70 -6 -40 -10 Q-34 -38 -4 -32 Q14 -52 38 -30 Q66 -32 62 -4 Q80 8 64 22 Z" fill="#FFFFFF" opacity="0.9"/></g>')
write("Background", svg(540, 960,
    '<rect width="540" height="960" fill="#BDE7FF"/>'
    '<rect y="0" width="540" height="260" fill="#A8DDFF"/>'
    + cloud(110, 150, 1.0) + cloud(420, 250, 0.8) + cloud(260, 380, 0.6)
    + '<circle cx="450" cy="110" r="46" fill="#FFE9A8"/><circle cx="450" cy="110" r="34" fill="#FFD166"/>'
    '<path d="M0 640 Q90 560 200 610 Q300 540 400 600 Q470 560 540 590 L540 960 L0 960 Z" fill="#CDEBC0"/>'
    '<path d="M0 720 Q120 660 250 710 Q380 650 540 700 L540 960 L0 960 Z" fill="#B6E0A6"/>'))

# ---- the showcase: every picture above, the toilet goal and both runners
RUNNER_SCALE = 0.003  # world units per skeleton pixel: about 1.6 units to the top of the head
# the ground's grass line lies 34 drawing px (0.27 units) below its top
SURFACE, GROUND_Y = -1.7, -1.7 + 34 / 128 - GROUND_H / 128 / 2
TOILET = (2.05, SURFACE + (220 - 20) / 300)
def obj(name, pos, comps, children=None):
    o = {"name": name, "transform": {"position": pos}, "components": comps}
    if children: o["children"] = children
    return o
def sprite(ref, ppu=PPU, order=0, **more): return dict({"type": "SpriteRenderer", "sprite": ref, "pixelsPerUnit": ppu, "sortingOrder": order}, **more)
def label(text, pos): return obj(text, pos, [{"type": "TextMesh", "text": text, "fontSize": 0.2, "color": O, "sortingOrder": 20}])
def runner(name, x, skeleton, skin, anim, y=None, order=5):
    return obj(name, [x, SURFACE if y is None else y], [{"type": "SkeletonAnimation", "skeletonData": f"@Skeletons/Toilet/{skeleton}", "initialSkin": skin,
                                      "animationName": anim, "loop": anim != "Win 2", "scale": RUNNER_SCALE, "sortingOrder": order}])
children = [
    obj("Background", [0, 0], [sprite("@Sprites/Toilet/CutToPee/Background", 96, -100)]),
    obj("Ground", [-1.0, GROUND_Y], [sprite("@Sprites/Toilet/CutToPee/Ground")]),
    obj("Ground 2", [3.0, GROUND_Y], [sprite("@Sprites/Toilet/CutToPee/Ground")]),
    obj("GroundFill", [0, GROUND_Y - GROUND_H / 128 / 2 - 1], [sprite("@Sprites/Toilet/CutToPee/GroundFill", order=-1, drawMode="Tiled", size=[6, 2])]),
    # the toilet picture's bowl foot ends 20 px above its bottom edge; mirrored,
    # so the runner who sits on it (Win 2, placed at its centre + (0.15, -0.1))
    # has the tank behind
    obj("ToiletMale", [TOILET[0], TOILET[1]], [sprite("@Sprites/Toilet/DrawToPee/ToiletMale", 300, flipX=True)]),
    runner("GirlSide Win", TOILET[0] + 0.15, "GirlSide", "girl_chef", "Win 2", TOILET[1] - 0.1, 7),
    runner("BoySide Run", -1.9, "BoySide", "boy_classic", "Run"),
    runner("GirlSide Run", -0.9, "GirlSide", "girl_hero", "Run"),
    runner("BoySide Lose", 0.2, "BoySide", "boy_pirate", "Lose"),
    runner("GirlSide Idle", 1.0, "GirlSide", "girl_astronaut", "Idle"),
    obj("Plank", [-1.1, 1.6], [sprite("@Sprites/Toilet/CutToPee/Plank")]),
    obj("Plank long", [-0.1, 0.9], [sprite("@Sprites/Toilet/CutToPee/Plank", drawMode="Sliced", size=[5, 0.5])]),
    obj("StoneBlock", [1.9, 1.7], [sprite("@Sprites/Toilet/CutToPee/StoneBlock")]),
    obj("StoneBlock 2", [1.9, 2.7], [sprite("@Sprites/Toilet/CutToPee/StoneBlock")]),
    obj("Support", [-2.3, 3.0], [sprite("@Sprites/Toilet/CutToPee/Support")]),
    obj("Support short", [-1.6, 3.4], [sprite("@Sprites/Toilet/CutToPee/Support", drawMode="Sliced", size=[0.5, 1.2])]),
    obj("Rope", [0.2, 3.4], [sprite("@Sprites/Toilet/CutToPee/Rope", drawMode="Tiled", size=[3, 0.25])]),
    obj("CutStamp", [0.9, 2.5], [sprite("@Sprites/Toilet/CutToPee/CutStamp", color="#2B2B3A")]),
    obj("SwitchUp", [-0.4, 2.4], [sprite("@Sprites/Toilet/DrawToPee/SwitchUp", 220)]),
    # the swipe being made, and the last cut that hit something, fainter and thinner
    obj("Swipe", [0, 0], [{"type": "LineRenderer", "positions": [[-2.4, -0.6], [1.2, -2.6]], "startWidth": 0.07, "endWidth": 0.07,
                            "color": O, "numCapVertices": 6, "sortingOrder": 11}]),
    obj("Previous cut", [0, 0], [{"type": "LineRenderer", "positions": [[-2.2, -2.6], [2.6, -3.9]], "startWidth": 0.04, "endWidth": 0.04,
                                   "color": "#2B2B3A73", "numCapVertices": 6, "sortingOrder": 10}]),
    label("CutToPee art", [0, 4.5]),
]
showcase = {"name": "CutToPeeArtShowcase", "$comment": "Written by tools/art/toilet_cuttopee.py: the CutToPee pictures, the toilet goal and the side-view characters on one screen.",
            "children": children}
save(os.path.join(CONTENT, "Demo", "CutToPeeArtShowcase.json"), json.dumps(showcase, indent=1, ensure_ascii=False) + "\n")
scene = {"name": "CutToPeeArt", "children": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#BDE7FF"}]},
    {"name": "Showcase", "template": "@Demo/CutToPeeArtShowcase"}]}
save(os.path.join(CONTENT, "Scenes", "CutToPeeArt.json"), json.dumps(scene, indent=1) + "\n")
