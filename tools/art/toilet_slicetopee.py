# Writes the SliceToPee art: the pictures under content/Sprites/Toilet/SliceToPee/
# (diggable earth, the cave background, ladder, portals, fan, bomb, laser
# emitter, boxes, saw, cage, flags, effect pieces), the skeletons of the
# monsters, the waiter and the animated portal and fan
# (content/Skeletons/Toilet/SliceToPee/), the effects the mode creates
# (content/VFX/VFX_*.json) and the showcase (Demo/SliceToPeeArtShowcase, scene
# SliceToPeeArt) with the side-view characters of toilet_characters.py.
# Same look as the other toilet art: flat fills, #2B2B3A outlines. Every run
# writes the same files (fixed tables, no random numbers), through a temporary
# name. Run it again after editing: python3 tools/art/toilet_slicetopee.py
import json, math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import content_dir
CONTENT = str(content_dir("The SliceToPee pictures, skeletons, effects, the showcase and its scene."))
OUT = os.path.join(CONTENT, "Sprites", "Toilet", "SliceToPee")
SKEL = os.path.join(CONTENT, "Skeletons", "Toilet", "SliceToPee")
def f(v): return f"{v:.1f}".rstrip("0").rstrip(".")
O = "#2B2B3A"
EARTH, EARTH_DARK, EARTH_LINE, PEBBLE = "#B7794A", "#9A6238", "#7A4A2A", "#D9A870"
# the rim of dug ground: the engine draws the dug shape, a level draws its
# border in this colour (a LineRenderer 0.06 wide along the cut, or an
# outline pass), so the passage reads against the cave behind it
EARTH_EDGE = "#5A3720"
CAVE, CAVE_MID, CAVE_LIGHT = "#3B2A3F", "#4E3A50", "#6A5470"
WOOD, WOOD_LIGHT, WOOD_DARK = "#E0A458", "#F2C98A", "#B97A3A"
STEEL, STEEL_LIGHT, STEEL_DARK = "#A9B4C2", "#DDE5EE", "#6F7C8C"
BLUE, PINK, PURPLE = "#4D96FF", "#FF6FA5", "#A66CFF"
# water volume colours (the engine's water draws its own waving surface)
WATER = {"body": "#3FA9F5A6", "deep": "#1E6FB8CC", "surface": "#BDEBFF", "foam": "#FFFFFF"}
# laser beam: a wide faint glow under a thin bright core
LASER = {"core": "#FFF0F0", "glow": "#FF3B3B99", "coreWidth": 0.05, "glowWidth": 0.16}
PPU = 128  # props are drawn 128 px a unit
BOMB_PPU = PPU * 1.4  # the bomb at 179 px a unit: 0.84 units across, its body 0.67
FUSE = [round(57 / BOMB_PPU, 2), round(64 / BOMB_PPU, 2)]  # the fuse's end from the bomb's centre
LENS = round(54 / PPU, 2)  # the laser's lens from the emitter's centre
K, EARTH_PPU = 1.5, 192  # the earth is drawn for 192 px a unit, like the CutToPee ground

def svg(w, h, body, k=1): return f'<svg xmlns="http://www.w3.org/2000/svg" width="{f(w*k)}" height="{f(h*k)}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'
def p(d, fill, w=8, extra=""): return f'<path d="{d}" fill="{fill}" stroke="{O}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round" {extra}/>'
def circle(cx, cy, r, fill, w=8, extra=""): return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" stroke="{O}" stroke-width="{w}" {extra}/>'
def line(d, color, w): return f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>'
def save(path, text):  # via a temporary name, so a failed run never leaves half a file
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path + ".tmp", "w") as fh: fh.write(text)
    os.replace(path + ".tmp", path)
def save_json(path, doc): save(path, json.dumps(doc, indent=1, ensure_ascii=False) + "\n")
def write(name, text):
    save(os.path.join(OUT, name + ".svg"), text)
    return "@Sprites/Toilet/SliceToPee/" + name

# ---- diggable earth: strata and pebbles that repeat every 256 px both ways
PEBBLES = [(0.08, 0.30, 14, 9), (0.27, 0.62, 10, 7), (0.46, 0.22, 18, 11), (0.63, 0.78, 13, 9),
           (0.84, 0.44, 16, 10), (0.17, 0.88, 9, 6), (0.74, 0.12, 8, 6), (0.54, 0.50, 7, 5), (0.36, 0.40, 6, 4), (0.92, 0.86, 10, 7)]
ROOTS = [(0.2, 0.05, 0.32, 0.2), (0.7, 0.55, 0.58, 0.7)]
def earth_tile(x0, y0, n=256):
    out = [f'<rect x="{x0}" y="{y0}" width="{n}" height="{n}" fill="{EARTH}"/>']
    for yy, amp in ((0.3, 10), (0.7, 8)):
        y = y0 + yy * n
        d = f"M{x0} {f(y)} q{n/8} {-amp} {n/4} 0 t{n/4} 0 t{n/4} 0 t{n/4} 0 L{x0+n} {f(y+24)} q{-n/8} {amp} {-n/4} 0 t{-n/4} 0 t{-n/4} 0 t{-n/4} 0 Z"
        out.append(f'<path d="{d}" fill="{EARTH_DARK}" opacity="0.6"/>')
    for x, y, rx, ry in PEBBLES:
        cx, cy = x0 + 20 + x * (n - 40), y0 + 20 + y * (n - 40)
        out.append(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{rx}" ry="{ry}" fill="{PEBBLE}" stroke="{EARTH_LINE}" stroke-width="4"/>')
        out.append(f'<path d="M{f(cx-rx*0.5)} {f(cy-ry*0.3)} q{f(rx*0.3)} {f(-ry*0.4)} {f(rx*0.6)} 0" fill="none" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="3" stroke-linecap="round"/>')
    for ax, ay, bx, by in ROOTS:
        out.append(line(f"M{f(x0+ax*n)} {f(y0+ay*n)} Q{f(x0+(ax+bx)/2*n+14)} {f(y0+(ay+by)/2*n)} {f(x0+bx*n)} {f(y0+by*n)}", EARTH_LINE, 4))
    return "".join(out)
write("Earth", svg(256, 256, earth_tile(0, 0), K))
GROUND_TILES = (3, 2)  # EarthLarge: 6 x 4 units, the picture of a DestructibleSprite
write("EarthLarge", svg(256 * GROUND_TILES[0], 256 * GROUND_TILES[1],
      "".join(earth_tile(256 * i, 256 * j) for i in range(GROUND_TILES[0]) for j in range(GROUND_TILES[1])), K))
# solid rock that is not dug (walls of the level): grey stone, tiles both ways
def rock_tile():
    out = [f'<rect width="128" height="128" fill="{STEEL_DARK}"/>']
    for x, y, w, h in ((4, 4, 56, 36), (66, 4, 58, 36), (4, 46, 36, 36), (46, 46, 78, 36), (4, 88, 70, 36), (80, 88, 44, 36)):
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="8" fill="{STEEL}" stroke="#5E6978" stroke-width="4"/>')
        out.append(line(f"M{x+8} {y+9} L{x+min(w-8, 24)} {y+9}", STEEL_LIGHT, 4))
    return "".join(out)
write("Rock", svg(128, 128, rock_tile()))

# ---- the underground background: a dim cave with rock layers, hanging roots,
# crystals and a lantern glow; low contrast so the earth and props stand out
def background():
    out = [f'<rect width="540" height="960" fill="{CAVE}"/>',
           f'<path d="M0 180 Q120 140 240 190 Q380 240 540 170 L540 420 Q400 380 270 430 Q130 470 0 420 Z" fill="{CAVE_MID}"/>',
           f'<path d="M0 620 Q140 580 280 630 Q420 670 540 610 L540 820 Q380 790 250 840 Q120 870 0 820 Z" fill="{CAVE_MID}"/>']
    for x, y, r in ((80, 90, 16), (430, 300, 22), (150, 520, 12), (470, 720, 18), (60, 890, 14), (300, 760, 10), (250, 90, 10)):
        out.append(f'<ellipse cx="{x}" cy="{y}" rx="{r*1.5}" ry="{r}" fill="{CAVE_LIGHT}" opacity="0.5"/>')
    for x, h in ((40, 80), (200, 120), (360, 70), (500, 100)):  # roots hanging from the roof
        out.append(line(f"M{x} 0 Q{x+12} {h/2} {x-6} {h}", "#5E4630", 6))
    for x, y, c in ((110, 300, "#7FD1FF"), (420, 520, "#C99BFF"), (260, 880, "#7FD1FF")):  # crystals
        out.append(f'<path d="M{x-14} {y} L{x-6} {y-34} L{x+4} {y-8} L{x+12} {y-40} L{x+20} {y} Z" fill="{c}" opacity="0.55"/>')
    out.append('<circle cx="460" cy="120" r="70" fill="#FFD166" opacity="0.08"/><circle cx="460" cy="120" r="40" fill="#FFD166" opacity="0.1"/>')
    return "".join(out)
write("Background", svg(540, 960, background()))

# ---- props (128 px a unit unless said)
# Ladder: rails and rungs repeating every 64 px, so it tiles upwards (Tiled).
def ladder(h=256):
    rungs = "".join(p(f"M22 {y} L74 {y} L74 {y+14} L22 {y+14} Z", WOOD_LIGHT, 5) for y in range(25, h, 64))
    rails = p(f"M8 -8 L24 -8 L24 {h+8} L8 {h+8} Z", WOOD, 6) + p(f"M72 -8 L88 -8 L88 {h+8} L72 {h+8} Z", WOOD, 6)
    return svg(96, h, rungs + rails + line(f"M13 0 L13 {h}", WOOD_LIGHT, 3) + line(f"M77 0 L77 {h}", WOOD_LIGHT, 3))
write("Ladder", ladder())
# Portal parts: the ring (entry blue, exit orange) and a white swirl the
# skeleton turns and tints.
def portal_ring(c, light):
    return svg(180, 220, f'<ellipse cx="90" cy="110" rx="78" ry="100" fill="{light}" fill-opacity="0.35" stroke="{O}" stroke-width="8"/>'
               + f'<ellipse cx="90" cy="110" rx="64" ry="86" fill="none" stroke="{c}" stroke-width="16"/>'
               + f'<ellipse cx="90" cy="110" rx="78" ry="100" fill="none" stroke="{O}" stroke-width="8"/>'
               + p("M40 206 L140 206 L150 218 L30 218 Z", STEEL, 6))
write("TeleportRingIn", portal_ring(BLUE, "#BDE7FF"))
write("TeleportRingOut", portal_ring("#FF9F1C", "#FFE3B3"))
def swirl():
    arms = []
    for k in range(3):
        a = k * 120
        arms.append(f'<path d="M0 0 Q40 -10 50 -50" transform="rotate({a})" fill="none" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round"/>')
    return svg(140, 140, f'<g transform="translate(70 70)">' + "".join(arms) + '<circle r="12" fill="#FFFFFF"/></g>')
write("TeleportSwirl", swirl())
# Fan: housing, its hub and a blade (the skeleton spins three blades)
write("FanBase", svg(200, 120, p("M20 110 L180 110 L170 70 L30 70 Z", STEEL_DARK, 8)
      + p("M10 70 L190 70 L190 40 Q100 20 10 40 Z", STEEL, 8) + line("M30 52 L80 46", STEEL_LIGHT, 6)
      + "".join(f'<circle cx="{x}" cy="92" r="6" fill="{O}"/>' for x in (50, 100, 150))))
write("FanBlade", svg(60, 110, p("M30 104 Q6 60 14 16 Q30 0 46 16 Q54 60 30 104 Z", "#7FD1FF", 7) + line("M26 30 L22 70", "#FFFFFF", 5)))
write("FanHub", svg(60, 60, circle(30, 30, 22, STEEL_LIGHT, 7) + circle(30, 30, 7, O, 0)))
# a particle is square, so the streak is a thin line across a square picture
write("WindStreak", svg(64, 64, '<rect x="29" y="2" width="6" height="60" rx="3" fill="#FFFFFF"/>'))
# Bomb: black round bomb, a highlight, a cap and a curled fuse; the spark at
# the fuse's end (57, 64 px right of and above the centre) is the looping
# effect VFX_BombFuse
write("Bomb", svg(150, 160, circle(70, 92, 60, "#3A3A4C", 8) + p("M80 26 L108 36 L100 60 L72 50 Z", STEEL_DARK, 7)
      + f'<ellipse cx="48" cy="70" rx="16" ry="10" fill="#FFFFFF" opacity="0.45" transform="rotate(-35 48 70)"/>'
      + line("M92 36 Q110 12 132 16", O, 12) + line("M92 36 Q110 12 132 16", WOOD_LIGHT, 6)))
write("Spark", svg(48, 48, p("M24 2 L29 18 L46 24 L29 30 L24 46 L19 30 L2 24 L19 18 Z", "#FFFFFF", 0)))
write("Rubble", svg(40, 34, p("M6 22 L12 6 L30 4 L36 18 L26 30 L10 30 Z", EARTH, 5) + line("M14 12 L24 10", PEBBLE, 4)))
# Laser emitter: a wall box with a red lens on its right side (the beam
# leaves at its lens, 54 px right of its centre: 0.42 units at 128 px a unit)
write("LaserEmitter", svg(140, 100, p("M8 14 L100 14 L100 86 L8 86 Z", STEEL, 8) + p("M100 30 L124 30 L124 70 L100 70 Z", STEEL_DARK, 7)
      + circle(124, 50, 14, "#FF3B3B", 6) + '<circle cx="120" cy="45" r="4" fill="#FFFFFF"/>'
      + line("M20 30 L60 30", STEEL_LIGHT, 6) + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{O}"/>' for x in (22, 86) for y in (28, 72))
      + '<circle cx="70" cy="62" r="8" fill="#7BD389" stroke="#2B2B3A" stroke-width="4"/>'))
# Breakable box: a light crate with cracks, and its pieces for VFX_BreakBox
write("BoxBreak", svg(128, 128, f'<rect x="6" y="6" width="116" height="116" rx="10" fill="{WOOD}" stroke="{O}" stroke-width="8"/>'
      + p("M18 18 L110 18 L110 110 L18 110 Z", "none", 6) + p("M18 18 L110 110 M110 18 L18 110", "none", 6)
      + line("M30 40 L44 52 L40 64", WOOD_DARK, 4) + line("M88 74 L96 88 L86 100", WOOD_DARK, 4) + line("M24 24 L60 24", WOOD_LIGHT, 4)))
write("BoxPlank", svg(96, 28, p("M4 6 L88 4 L92 14 L84 24 L6 22 Z", WOOD, 6) + line("M16 12 L60 12", WOOD_DARK, 3)))
write("BoxSplinter", svg(40, 24, p("M3 12 L14 4 L37 10 L22 20 Z", WOOD_LIGHT, 5)))
# Damaging box: a steel frame (the box) with a spinning saw (its graphic child)
write("SawFrame", svg(128, 128, p("M8 8 L120 8 L120 120 L8 120 Z", STEEL_DARK, 8) + p("M22 22 L106 22 L106 106 L22 106 Z", CAVE, 6)
      + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="{STEEL_LIGHT}"/>' for x in (15, 113) for y in (15, 113))))
def saw(n=12, r0=44, r1=62):
    pts = []
    for i in range(n * 2):
        a = math.pi * i / n
        r = r1 if i % 2 == 0 else r0
        pts.append(f"{f(70 + r*math.cos(a))} {f(70 + r*math.sin(a))}")
    return svg(140, 140, p("M" + " L".join(pts) + " Z", STEEL_LIGHT, 6) + circle(70, 70, 30, STEEL, 6) + circle(70, 70, 10, O, 0)
               + line("M52 56 Q60 46 72 44", "#FFFFFF", 5))
write("Saw", saw())
# Cage for a prisoner: a floor, a domed top, bars, a padlock; transparent
# between the bars, drawn in front of the prisoner (about 1.7 units tall)
def cage():
    bars = "".join(p(f"M{x} 40 L{x} 208", "none", 0) + f'<rect x="{x-6}" y="40" width="12" height="170" rx="5" fill="{STEEL}" stroke="{O}" stroke-width="5"/>' for x in range(34, 200, 33))
    return svg(230, 236, bars + p("M10 40 Q115 -14 220 40 L220 52 L10 52 Z", STEEL_DARK, 8) + p("M4 206 L226 206 L226 228 L4 228 Z", STEEL_DARK, 8)
               + circle(115, 8, 9, STEEL_LIGHT, 6)
               + p("M100 168 Q100 146 115 146 Q130 146 130 168", "none", 7) + p("M94 168 L136 168 L136 198 L94 198 Z", "#FFD166", 6) + circle(115, 180, 4, O, 0))
write("Cage", cage())
# Rope tying a prisoner (the other look): loops round the body, knot in front
write("RopeTie", svg(150, 110, p("M10 30 Q75 52 140 30 L140 46 Q75 68 10 46 Z", "#E8C07D", 6) + p("M10 66 Q75 88 140 66 L140 82 Q75 104 10 82 Z", "#E8C07D", 6)
      + circle(112, 56, 14, "#D9A55A", 6) + p("M112 68 L104 104 L116 100 Z", "#E8C07D", 5)))
def bubble(mark):
    return svg(120, 110, p("M14 10 L106 10 Q114 10 114 18 L114 70 Q114 78 106 78 L54 78 L36 102 L38 78 L14 78 Q6 78 6 70 L6 18 Q6 10 14 10 Z", "#FFFFFF", 7) + mark)
write("HelpBubble", bubble(p("M52 20 L68 20 L64 52 L56 52 Z", "#FF595E", 5) + circle(60, 64, 7, "#FF595E", 5)))
# Goal flags: a pole with a pennant of the sex's colour and its sign
def man(cx, cy):
    return (f'<circle cx="{cx}" cy="{cy-14}" r="7" fill="#FFFFFF"/>'
            f'<path d="M{cx-9} {cy-4} L{cx+9} {cy-4} L{cx+9} {cy+10} L{cx+4} {cy+10} L{cx+4} {cy+22} L{cx-4} {cy+22} L{cx-4} {cy+10} L{cx-9} {cy+10} Z" fill="#FFFFFF"/>')
def woman(cx, cy):
    return (f'<circle cx="{cx}" cy="{cy-14}" r="7" fill="#FFFFFF"/>'
            f'<path d="M{cx-4} {cy-4} L{cx+4} {cy-4} L{cx+12} {cy+14} L{cx+4} {cy+14} L{cx+4} {cy+22} L{cx-4} {cy+22} L{cx-4} {cy+14} L{cx-12} {cy+14} Z" fill="#FFFFFF"/>')
def flag(color, signs):
    return svg(150, 220, p("M20 212 L60 212 L56 200 L24 200 Z", STEEL_DARK, 6) + f'<rect x="34" y="10" width="12" height="192" rx="5" fill="{STEEL_LIGHT}" stroke="{O}" stroke-width="6"/>'
               + p("M46 22 L140 22 Q128 52 140 82 L46 82 Z", color, 7) + signs + circle(40, 10, 9, "#FFD166", 6))
write("FlagMale", flag(BLUE, man(92, 54))); write("FlagFemale", flag(PINK, woman(92, 54))); write("FlagBoth", flag(PURPLE, man(78, 54) + woman(106, 54)))
write("Solid", svg(16, 16, '<rect width="16" height="16" fill="#FFFFFF"/>'))  # a white square to tint (water, fades)
write("Crumb", svg(24, 20, p("M3 12 L9 3 L20 5 L21 15 L11 18 Z", "#FFFFFF", 0)))
write("Heart", svg(48, 44, p("M24 40 Q4 26 4 14 Q4 4 14 4 Q22 4 24 12 Q26 4 34 4 Q44 4 44 14 Q44 26 24 40 Z", "#FFFFFF", 0)))

# ---- skeletons: monsters, the waiter, the portal and the fan
E = [0.42, 0, 0.58, 1]
def rot(*kv, curve=E):
    return {"rotate": [{"time": t, "angle": a, "curve": curve} for t, a in kv[:-1]] + [{"time": kv[-1][0], "angle": kv[-1][1]}]}
def tr(*kv): return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in kv]}
def sc(*kv): return {"scale": [{"time": t, "x": x, "y": y} for t, x, y in kv]}
def att(slot, name, t=0): return {"attachment": [{"time": t, "name": name}]}
def skel_write(name, parts, bones, slots, skins, anims):
    refs = {k: write(f"{name}/{k}", v) for k, v in parts.items()}
    for skin in skins.values():
        for atts in skin.values():
            for a in atts.values():
                if a.get("sprite", "").startswith("$"): a["sprite"] = refs[a["sprite"][1:]]
    save_json(os.path.join(SKEL, name + ".json"), {"bones": bones, "slots": slots, "skins": skins, "animations": anims})
    return "@Skeletons/Toilet/SliceToPee/" + name

# Walking monster: a stubby horned purple brute, side view facing right,
# feet on the root; 300 px tall (scale 0.004: 1.2 units)
WALKER_BODY = svg(220, 220, p("M30 190 Q10 110 40 60 Q70 16 120 18 Q180 22 200 80 Q216 140 196 190 Q110 206 30 190 Z", "#8E5CD9", 8)
    + p("M60 44 L48 4 L86 30 Z", "#FFE3B3", 6) + p("M150 36 L176 0 L178 48 Z", "#FFE3B3", 6)
    + f'<ellipse cx="70" cy="72" rx="22" ry="12" fill="#FFFFFF" opacity="0.35"/>'
    + circle(150, 90, 24, "#FFFFFF", 6) + circle(158, 92, 10, O, 0) + line("M122 62 L170 70", O, 8)
    + p("M118 140 Q160 160 204 136 L200 150 Q160 176 120 156 Z", "#FFFFFF", 6)
    + p("M130 146 L136 160 L144 150 L152 164 L160 152 L170 162 L178 148", "none", 4)
    + f'<ellipse cx="110" cy="186" rx="60" ry="10" fill="#7446B8" opacity="0.6"/>')
WALKER_FOOT = svg(90, 90, f'<rect x="26" y="4" width="34" height="60" rx="14" fill="#7446B8" stroke="{O}" stroke-width="7"/>' + p("M14 84 Q14 58 40 58 L62 58 Q86 60 86 84 Z", "#5B3699", 7)
    + p("M70 84 L76 74 L84 84", "none", 4))
WALKER_CLAW = svg(70, 110, f'<rect x="20" y="4" width="30" height="70" rx="14" fill="#7446B8" stroke="{O}" stroke-width="7"/>' + circle(35, 82, 20, "#8E5CD9", 7)
    + p("M24 98 L20 108 M35 102 L35 110 M46 98 L50 108", "none", 5))
walker_bones = [{"name": "root"}, {"name": "body", "parent": "root", "y": 70},
                {"name": "legBack", "parent": "body", "x": -30, "y": 10, "length": 70},
                {"name": "legFront", "parent": "body", "x": 30, "y": 10, "length": 70},
                {"name": "armBack", "parent": "body", "x": -62, "y": 76, "length": 90},
                {"name": "armFront", "parent": "body", "x": 84, "y": 70, "length": 90}]
walker_slots = [{"name": "armBack", "bone": "armBack", "attachment": "claw", "color": "#C8C8D4"},
                {"name": "legBack", "bone": "legBack", "attachment": "foot", "color": "#C8C8D4"},
                {"name": "legFront", "bone": "legFront", "attachment": "foot"},
                {"name": "body", "bone": "body", "attachment": "body"},
                {"name": "armFront", "bone": "armFront", "attachment": "claw"}]
walker_skin = {"default": {"body": {"body": {"sprite": "$Body", "y": 100}},
                           "legBack": {"foot": {"sprite": "$Foot", "y": -28}}, "legFront": {"foot": {"sprite": "$Foot", "y": -28}},
                           "armBack": {"claw": {"sprite": "$Claw", "y": -50}}, "armFront": {"claw": {"sprite": "$Claw", "y": -50}}}}
def walk_cycle(d, lift):
    h = d / 2
    return {"duration": d, "bones": {
        "body": tr((0, 0, 0), (h / 2, 0, lift), (h, 0, 0), (h * 1.5, 0, lift), (d, 0, 0)) | rot((0, -3), (h, 3), (d, -3)),
        "legFront": rot((0, 28), (h, -28), (d, 28)), "legBack": rot((0, -28), (h, 28), (d, -28)),
        "armFront": rot((0, -24), (h, 24), (d, -24)), "armBack": rot((0, 24), (h, -24), (d, 24))}}
walker_anims = {
    # breathing and a slow claw flex
    "Idle": {"duration": 1.2, "bones": {"body": sc((0, 1, 1), (0.6, 1.04, 0.96), (1.2, 1, 1)),
                                        "armFront": rot((0, 6), (0.6, 14), (1.2, 6)), "armBack": rot((0, -6), (0.6, -12), (1.2, -6))}},
    "Walk": walk_cycle(0.7, 12),
    "Run": walk_cycle(0.45, 18),
    # a swipe: the claw rises behind, comes down in front, the body lunges
    "Attack": {"duration": 0.5, "bones": {"body": rot((0, 0), (0.15, 8), (0.25, -12), (0.5, 0)) | tr((0, 0, 0), (0.25, 16, 0), (0.5, 0, 0)),
                                          "armFront": rot((0, 0), (0.15, 160), (0.25, 40), (0.5, 0)),
                                          "armBack": rot((0, 0), (0.15, -60), (0.25, 30), (0.5, 0))}},
}
WALKER = skel_write("MonsterWalker", {"Body": WALKER_BODY, "Foot": WALKER_FOOT, "Claw": WALKER_CLAW}, walker_bones, walker_slots, walker_skin, walker_anims)

# Flying monster: a green one-eyed ghost bat with two wings, for the chaser;
# its centre on the root, 260 px wide (scale 0.004: 1 unit)
FLYER_BODY = svg(170, 170, p("M20 90 Q20 16 85 14 Q150 16 150 90 Q150 150 118 160 L104 142 L85 162 L66 142 L52 160 Q20 150 20 90 Z", "#3FC380", 8)
    + circle(85, 74, 30, "#FFFFFF", 6) + circle(92, 76, 13, O, 0) + '<circle cx="96" cy="70" r="4" fill="#FFFFFF"/>'
    + line("M54 38 L78 46 M116 38 L92 46", O, 7) + p("M60 118 Q85 132 110 118", "none", 6)
    + f'<ellipse cx="50" cy="50" rx="12" ry="8" fill="#FFFFFF" opacity="0.4"/>')
FLYER_WING = svg(130, 100, p("M10 86 Q20 20 120 10 Q100 30 110 44 Q88 50 96 66 Q70 66 74 86 Q40 76 10 86 Z", "#2E9E66", 7))
flyer_bones = [{"name": "root"}, {"name": "body", "parent": "root"},
               {"name": "wingBack", "parent": "body", "x": -40, "y": 20}, {"name": "wingFront", "parent": "body", "x": 40, "y": 20}]
flyer_slots = [{"name": "wingBack", "bone": "wingBack", "attachment": "wing"}, {"name": "body", "bone": "body", "attachment": "body"},
               {"name": "wingFront", "bone": "wingFront", "attachment": "wing"}]
flyer_skin = {"default": {"body": {"body": {"sprite": "$Body"}},
                          "wingBack": {"wing": {"sprite": "$Wing", "x": -50, "y": 30, "scale": [-1, 1]}},
                          "wingFront": {"wing": {"sprite": "$Wing", "x": 50, "y": 30}}}}
def flap(d, up, down, bob):
    h = d / 2
    return {"duration": d, "bones": {"body": tr((0, 0, 0), (h, 0, bob), (d, 0, 0)),
                                     "wingFront": rot((0, up), (h, down), (d, up)), "wingBack": rot((0, -up), (h, -down), (d, -up))}}
flyer_anims = {"Idle": flap(0.8, 18, -24, 14), "Walk": flap(0.36, 26, -34, 8),
               "Attack": {"duration": 0.5, "bones": {"body": tr((0, 0, 0), (0.15, -10, 16), (0.3, 40, -30), (0.5, 0, 0)) | rot((0, 0), (0.3, -20), (0.5, 0)),
                                                     "wingFront": rot((0, 20), (0.15, 40), (0.3, -40), (0.5, 20)), "wingBack": rot((0, -20), (0.15, -40), (0.3, 40), (0.5, -20))}}}
FLYER = skel_write("MonsterFlyer", {"Body": FLYER_BODY, "Wing": FLYER_WING}, flyer_bones, flyer_slots, flyer_skin, flyer_anims)

# Waiter: a moustached waiter in a black waistcoat and bow tie holding a tray
# with a drink up on his right hand; feet on the root, 470 px tall (scale
# 0.0028: 1.3 units). "Die": knocked back, the tray flies off, he falls
# flat and fades (0.6 s, played once; VFX_CharacterDie covers the end).
W_SKIN = "#FFD3A5"
WAITER_HEAD = svg(180, 180, circle(90, 96, 70, W_SKIN, 8) + p("M24 76 Q30 18 90 20 Q150 18 156 76 Q130 48 90 50 Q50 48 24 76 Z", "#2B2B3A", 6)
    + f'<ellipse cx="118" cy="90" rx="8" ry="11" fill="{O}"/><ellipse cx="74" cy="90" rx="8" ry="11" fill="{O}"/>'
    + p("M62 122 Q80 108 96 120 Q112 108 130 122 Q112 132 96 126 Q80 132 62 122 Z", "#6B3E26", 5)
    + f'<ellipse cx="140" cy="118" rx="12" ry="7" fill="#FF8FA3" opacity="0.8"/>')
WAITER_BODY = svg(150, 200, p("M26 20 Q75 4 124 20 L134 180 Q75 196 16 180 Z", "#FFFFFF", 8)
    + p("M26 20 L60 30 L66 180 L16 180 Z M124 20 L90 30 L84 180 L134 180 Z", "#2B2B3A", 6)
    + p("M56 18 L75 30 L94 18 L94 42 L75 30 L56 42 Z", "#E63946", 5) + circle(75, 70, 5, O, 0) + circle(75, 100, 5, O, 0)
    + p("M16 160 Q75 176 134 160 L136 196 Q75 208 14 196 Z", "#2B2B3A", 6))
WAITER_ARM = svg(60, 150, f'<rect x="12" y="6" width="36" height="110" rx="18" fill="#FFFFFF" stroke="{O}" stroke-width="7"/>'
    + f'<rect x="10" y="96" width="40" height="16" rx="6" fill="#FFFFFF" stroke="{O}" stroke-width="5"/>' + circle(30, 126, 20, "#FFFFFF", 7))
WAITER_LEG = svg(80, 170, f'<rect x="20" y="4" width="40" height="130" rx="16" fill="#2B2B3A" stroke="{O}" stroke-width="7"/>'
    + p("M10 160 Q10 130 38 130 L56 130 Q76 132 76 160 Z", "#1A1A24", 7))
WAITER_TRAY = svg(200, 120, p("M10 96 L190 96 L182 110 L18 110 Z", STEEL_LIGHT, 7)
    + p("M60 96 L56 40 L96 40 L92 96 Z", "#BDE7FF", 6, 'fill-opacity="0.8"') + p("M58 54 L94 54 L92 96 L60 96 Z", "#FF9F1C", 0, 'opacity="0.8"')
    + p("M120 96 L120 60 Q120 46 134 46 L150 46 Q164 46 164 60 L164 96 Z", "#FFFFFF", 6) + line("M128 62 L128 84", "#C9D6E8", 4))
waiter_bones = [{"name": "root"}, {"name": "hip", "parent": "root", "y": 150},
                {"name": "torso", "parent": "hip", "length": 170}, {"name": "head", "parent": "torso", "x": 6, "y": 176},
                {"name": "armBack", "parent": "torso", "x": -6, "y": 150, "length": 120},
                {"name": "armFront", "parent": "torso", "x": 6, "y": 150, "rotation": 162, "length": 120},
                {"name": "tray", "parent": "armFront", "y": -130, "rotation": -162},
                {"name": "legBack", "parent": "hip", "x": -10, "length": 150}, {"name": "legFront", "parent": "hip", "x": 10, "length": 150}]
waiter_slots = [{"name": "armBack", "bone": "armBack", "attachment": "arm", "color": "#C8C8D4"},
                {"name": "legBack", "bone": "legBack", "attachment": "leg", "color": "#C8C8D4"},
                {"name": "legFront", "bone": "legFront", "attachment": "leg"}, {"name": "body", "bone": "torso", "attachment": "body"},
                {"name": "head", "bone": "head", "attachment": "head"}, {"name": "tray", "bone": "tray", "attachment": "tray"},
                {"name": "armFront", "bone": "armFront", "attachment": "arm"}]
waiter_skin = {"default": {"body": {"body": {"sprite": "$Body", "y": 86, "scale": [0.8, 1]}}, "head": {"head": {"sprite": "$Head", "y": 78}},
                           "armBack": {"arm": {"sprite": "$Arm", "y": -56}}, "armFront": {"arm": {"sprite": "$Arm", "y": -56}},
                           "legBack": {"leg": {"sprite": "$Leg", "y": -72}}, "legFront": {"leg": {"sprite": "$Leg", "y": -72}},
                           "tray": {"tray": {"sprite": "$Tray", "x": 20, "y": 56}}}}
FADE = ["#FFFFFF", "#FFFFFF00"]
waiter_anims = {
    "Idle": {"duration": 1.2, "bones": {"hip": tr((0, 0, 0), (0.6, 0, -4), (1.2, 0, 0)),
                                        "head": rot((0, 0), (0.6, 4), (1.2, 0)), "armFront": rot((0, 0), (0.6, 4), (1.2, 0)),
                                        "tray": rot((0, 0), (0.6, -4), (1.2, 0)), "armBack": rot((0, -4), (0.6, 4), (1.2, -4))}},
    "Die": {"duration": 0.6, "bones": {
        "hip": rot((0, 0), (0.15, 20), (0.45, 84), (0.6, 86)) | tr((0, 0, 0), (0.15, -20, 30), (0.45, -90, -110), (0.6, -96, -116)),
        "head": rot((0, 0), (0.2, 20), (0.6, 10)), "armFront": rot((0, 0), (0.2, 30), (0.6, 20)),
        "tray": rot((0, 0), (0.3, 120), (0.6, 200)) | tr((0, 0, 0), (0.3, 60, 120), (0.6, 80, 60)),
        "armBack": rot((0, 0), (0.3, -120), (0.6, -100)), "legFront": rot((0, 0), (0.3, 40), (0.6, 30)), "legBack": rot((0, 0), (0.3, 20), (0.6, 10))},
        "slots": {s["name"]: {"color": [{"time": 0.3, "color": FADE[0]}, {"time": 0.6, "color": FADE[1]}]} for s in waiter_slots}},
}
waiter_anims["Die"]["slots"]["armBack"]["color"][0]["color"] = "#C8C8D4"
waiter_anims["Die"]["slots"]["legBack"]["color"][0]["color"] = "#C8C8D4"
waiter_anims["Die"]["slots"]["armBack"]["color"][1]["color"] = "#C8C8D400"
waiter_anims["Die"]["slots"]["legBack"]["color"][1]["color"] = "#C8C8D400"
WAITER = skel_write("Waiter", {"Head": WAITER_HEAD, "Body": WAITER_BODY, "Arm": WAITER_ARM, "Leg": WAITER_LEG, "Tray": WAITER_TRAY},
                    waiter_bones, waiter_slots, waiter_skin, waiter_anims)

# Portal: the ring and a swirl turning inside it; skin "in" (blue, the swirl
# turning inwards) is the default, "out" the orange exit (turning the other
# way is the animation "Out"). 220 px tall (128 a unit: scale 1/128).
portal_bones = [{"name": "root"}, {"name": "swirl", "parent": "root", "y": 110}]
portal_slots = [{"name": "ring", "bone": "root", "attachment": "ring"}, {"name": "swirl", "bone": "swirl", "attachment": "swirl", "color": "#DDF3FF"}]
portal_skin = {"default": {"ring": {"ring": {"sprite": "@Sprites/Toilet/SliceToPee/TeleportRingIn", "y": 110}},
                           "swirl": {"swirl": {"sprite": "@Sprites/Toilet/SliceToPee/TeleportSwirl", "scale": [0.72, 0.95]}}},
               "out": {"ring": {"ring": {"sprite": "@Sprites/Toilet/SliceToPee/TeleportRingOut", "y": 110}}}}
def spin(d, turn, pulse):
    return {"duration": d, "bones": {"swirl": rot((0, 0), (d, turn), curve="linear") | sc((0, 1, 1), (d / 2, pulse, pulse), (d, 1, 1))}}
portal_anims = {"In": spin(1.0, -360, 0.85), "Out": spin(1.0, 360, 1.12)}
for a, c in (("In", ("#DDF3FF", "#FFFFFF")), ("Out", ("#FFE9C7", "#FFFFFF"))):
    portal_anims[a]["slots"] = {"swirl": {"color": [{"time": 0, "color": c[0]}, {"time": 0.5, "color": c[1]}, {"time": 1.0, "color": c[0]}]}}
PORTAL = skel_write("Teleport", {}, portal_bones, portal_slots, portal_skin, portal_anims)

# Fan: base and a three-blade rotor seen from the front turning; "Spin" loops
fan_bones = [{"name": "root"}, {"name": "rotor", "parent": "root", "y": 150}]
fan_bones += [{"name": f"blade{i}", "parent": "rotor", "rotation": i * 120} for i in range(3)]
fan_slots = [{"name": f"blade{i}", "bone": f"blade{i}", "attachment": "blade"} for i in range(3)]
fan_slots = [{"name": "base", "bone": "root", "attachment": "base"}] + fan_slots + [{"name": "hub", "bone": "rotor", "attachment": "hub"}]
fan_skin = {"default": {"base": {"base": {"sprite": "@Sprites/Toilet/SliceToPee/FanBase", "y": 60}},
                        "hub": {"hub": {"sprite": "@Sprites/Toilet/SliceToPee/FanHub"}}}
            | {f"blade{i}": {"blade": {"sprite": "@Sprites/Toilet/SliceToPee/FanBlade", "y": 50}} for i in range(3)}}
fan_anims = {"Spin": {"duration": 0.4, "bones": {"rotor": rot((0, 0), (0.4, -360), curve="linear")}}}
FAN = skel_write("Fan", {}, fan_bones, fan_slots, fan_skin, fan_anims)

# ---- effects (content/VFX/): one-shot ones are world-space and do not
# destroy themselves; the looping ones play until stopped
def ps(**kw):
    base = {"type": "ParticleSystem", "looping": False, "rateOverTime": 0, "simulationSpace": "World",
            "sortingLayerName": "Effects", "sortingOrder": 0}
    base.update(kw)
    return base
def vfx(name, comment, systems):
    save_json(os.path.join(CONTENT, "VFX", name + ".json"), {"name": name, "$comment": comment,
              "children": [{"name": n, "components": [s]} for n, s in systems]})
    return "@VFX/" + name
SP = "@Sprites/Toilet/SliceToPee/"
PUFF, STAR = "@Sprites/Toilet/DrawToPee/Puff", "@Sprites/Toilet/DrawToPee/Star"
vfx("VFX_Explosion", "The bomb's blast, about 3 units across: a flash of orange puffs, grey smoke rising, earth rubble and sparks thrown out (1.2 s).", [
    ("Flash", ps(duration=0.5, bursts=[{"time": 0, "count": 14}], startLifetime=[0.25, 0.45], startSpeed=[2, 5], startSize=[0.6, 1.1],
                 startRotation=[0, 360], startColor=["#FFD166", "#FF7A1A"], shape="Circle", radius=0.3, maxParticles=20,
                 sizeOverLifetime=[0.6, 1.4, 1.6], colorOverLifetime=["#FFFFFF", "#FFFFFFD0", "#FFFFFF00"], sprite=PUFF, sortingOrder=2)),
    ("Smoke", ps(duration=1.2, bursts=[{"time": 0.05, "count": 10}], startLifetime=[0.8, 1.2], startSpeed=[0.8, 2], startSize=[0.7, 1.2],
                 startRotation=[0, 360], angularVelocity=[-60, 60], startColor=["#8A8494", "#5E5968"], gravityModifier=-0.08, shape="Circle",
                 radius=0.4, maxParticles=14, sizeOverLifetime=[0.8, 1.4, 1.8], colorOverLifetime=["#FFFFFFE0", "#FFFFFF90", "#FFFFFF00"], sprite=PUFF)),
    ("Rubble", ps(duration=1.2, bursts=[{"time": 0, "count": 12}], startLifetime=[0.7, 1.0], startSpeed=[4, 7], startSize=[0.14, 0.26],
                  startRotation=[0, 360], angularVelocity=[-400, 400], startColor=["#FFFFFF", "#E0C0A0"], gravityModifier=1, shape="Point",
                  maxParticles=16, sizeOverLifetime=[1, 1, 0.6], sprite=SP + "Rubble", sortingOrder=3)),
    ("Sparks", ps(duration=0.6, bursts=[{"time": 0, "count": 10}], startLifetime=[0.3, 0.5], startSpeed=[5, 8], startSize=[0.12, 0.2],
                  startRotation=[0, 360], startColor=["#FFFFFF", "#FFE066"], shape="Point", maxParticles=12, sizeOverLifetime=[1, 0.8, 0],
                  sprite=SP + "Spark", sortingOrder=4))])
vfx("VFX_BombFuse", "The lit fuse: yellow sparks spitting up from the fuse's end and a little smoke, looping until stopped.", [
    ("Sparks", ps(looping=True, duration=1, rateOverTime=24, startLifetime=[0.2, 0.35], startSpeed=[0.8, 1.6], startSize=[0.08, 0.16],
                  startRotation=[0, 360], angularVelocity=[-300, 300], startColor=["#FFFFFF", "#FFD166"], gravityModifier=0.3,
                  shape="Cone", angle=50, radius=0.02, maxParticles=16, sizeOverLifetime=[1, 0.7, 0], sprite=SP + "Spark", simulationSpace="Local", sortingOrder=1)),
    ("Glow", ps(looping=True, duration=0.5, rateOverTime=8, startLifetime=0.25, startSpeed=0, startSize=[0.18, 0.26],
                startColor=["#FF9F1CC0", "#FFD166C0"], shape="Point", maxParticles=4, sizeOverLifetime=[0.6, 1.2, 0.4], simulationSpace="Local")),
    ("Smoke", ps(looping=True, duration=1, rateOverTime=5, startLifetime=[0.5, 0.8], startSpeed=[0.3, 0.6], startSize=[0.1, 0.18],
                 startRotation=[0, 360], startColor="#9A94A4", shape="Cone", angle=15, radius=0.02, maxParticles=6,
                 sizeOverLifetime=[0.6, 1.4, 2], colorOverLifetime=["#FFFFFFA0", "#FFFFFF00"], sprite=PUFF))])
vfx("VFX_BreakBox", "A breakable box bursts: planks and splinters thrown up and falling, a dust puff (1.2 s).", [
    ("Planks", ps(duration=1.2, bursts=[{"time": 0, "count": 6}], startLifetime=[0.8, 1.1], startSpeed=[2.5, 4.5], startSize=[0.35, 0.55],
                  startRotation=[0, 360], angularVelocity=[-500, 500], gravityModifier=1, shape="Cone", angle=50, radius=0.3,
                  maxParticles=8, colorOverLifetime=["#FFFFFF", "#FFFFFF", "#FFFFFF00"], sprite=SP + "BoxPlank", sortingOrder=2)),
    ("Splinters", ps(duration=1.2, bursts=[{"time": 0, "count": 10}], startLifetime=[0.5, 0.9], startSpeed=[2, 5], startSize=[0.12, 0.22],
                     startRotation=[0, 360], angularVelocity=[-700, 700], gravityModifier=0.8, shape="Circle", radius=0.3,
                     maxParticles=12, sprite=SP + "BoxSplinter", sortingOrder=3)),
    ("Dust", ps(duration=0.8, bursts=[{"time": 0, "count": 6}], startLifetime=[0.4, 0.6], startSpeed=[0.6, 1.2], startSize=[0.4, 0.6],
                startRotation=[0, 360], startColor=["#F2E0C8", "#D9C2A5"], shape="Circle", radius=0.3, maxParticles=8,
                sizeOverLifetime=[0.8, 1.3], colorOverLifetime=["#FFFFFFC0", "#FFFFFF00"], sprite=PUFF))])
vfx("VFX_CharacterDie", "A character or the waiter is knocked out: a white puff ring and spinning stars (0.8 s).", [
    ("Puff", ps(duration=0.8, bursts=[{"time": 0, "count": 10}], startLifetime=[0.4, 0.6], startSpeed=[1.4, 2.4], startSize=[0.35, 0.5],
                startRotation=[0, 360], startColor=["#FFFFFF", "#EDE7F6"], shape="Circle", radius=0.15, maxParticles=12,
                sizeOverLifetime=[0.6, 1.2, 1.4], colorOverLifetime=["#FFFFFF", "#FFFFFFC0", "#FFFFFF00"], sprite=PUFF)),
    ("Stars", ps(duration=0.8, bursts=[{"time": 0, "count": 7}], startLifetime=[0.5, 0.7], startSpeed=[2.5, 4], startSize=[0.18, 0.28],
                 startRotation=[0, 360], angularVelocity=[-360, 360], startColor=["#FFD166", "#FF9F1C"], shape="Point", maxParticles=10,
                 sizeOverLifetime=[1, 1, 0], sprite=STAR, sortingOrder=1))])
vfx("VFX_MonsterDie", "A monster is destroyed: purple puffs and a green splash falling (0.9 s); the monster's dieVFX from the pool.", [
    ("Puff", ps(duration=0.9, bursts=[{"time": 0, "count": 10}], startLifetime=[0.4, 0.7], startSpeed=[1.2, 2.4], startSize=[0.35, 0.55],
                startRotation=[0, 360], startColor=["#B68CFF", "#8E5CD9"], shape="Circle", radius=0.2, maxParticles=12,
                sizeOverLifetime=[0.6, 1.3, 1.5], colorOverLifetime=["#FFFFFF", "#FFFFFFB0", "#FFFFFF00"], sprite=PUFF)),
    ("Splash", ps(duration=0.9, bursts=[{"time": 0, "count": 12}], startLifetime=[0.5, 0.8], startSpeed=[3, 5], startSize=[0.1, 0.18],
                  startColor=["#7BD389", "#3FC380"], gravityModifier=1, shape="Cone", angle=60, radius=0.1, maxParticles=14,
                  sizeOverLifetime=[1, 1, 0.4], sortingOrder=1))])
vfx("VFX_Rescue", "A prisoner is freed: pink hearts rising and gold stars (1 s).", [
    ("Hearts", ps(duration=1, bursts=[{"time": 0, "count": 6}], startLifetime=[0.7, 1.0], startSpeed=[1, 2], startSize=[0.18, 0.3],
                  startRotation=[-20, 20], startColor=["#FF6FA5", "#FF8FB1"], gravityModifier=-0.1, shape="Cone", angle=35, radius=0.3,
                  maxParticles=8, sizeOverLifetime=[0.6, 1.2, 1], colorOverLifetime=["#FFFFFF", "#FFFFFF", "#FFFFFF00"], sprite=SP + "Heart", sortingOrder=1)),
    ("Stars", ps(duration=1, bursts=[{"time": 0, "count": 6}], startLifetime=[0.4, 0.6], startSpeed=[2, 3.5], startSize=[0.14, 0.22],
                 startRotation=[0, 360], angularVelocity=[-300, 300], startColor=["#FFD166", "#FFFFFF"], shape="Point", maxParticles=8,
                 sizeOverLifetime=[1, 1, 0], sprite=STAR))])
vfx("VFX_Dig", "Under the digging finger (the manager's sliceVFX): earth crumbs spraying out and falling, looping while the finger digs.", [
    ("Crumbs", ps(looping=True, duration=1, rateOverTime=40, startLifetime=[0.3, 0.55], startSpeed=[1.5, 3], startSize=[0.08, 0.16],
                  startRotation=[0, 360], angularVelocity=[-400, 400], startColor=["#B7794A", "#D9A870"], gravityModifier=0.8,
                  shape="Circle", radius=0.25, maxParticles=30, sprite=SP + "Crumb")),
    ("Dust", ps(looping=True, duration=1, rateOverTime=8, startLifetime=[0.3, 0.5], startSpeed=[0.3, 0.7], startSize=[0.3, 0.5],
                startRotation=[0, 360], startColor="#E8CFAE", shape="Circle", radius=0.2, maxParticles=8,
                sizeOverLifetime=[0.8, 1.3], colorOverLifetime=["#FFFFFF80", "#FFFFFF00"], sprite=PUFF))])
vfx("VFX_Dust", "Little dust puffs behind the feet of a walking character (its dustVFX), looping; hidden while swimming or in the wind.", [
    ("Dust", ps(looping=True, duration=1, rateOverTime=6, startLifetime=[0.3, 0.5], startSpeed=[0.2, 0.5], startSize=[0.12, 0.2],
                startRotation=[0, 360], startColor="#E8CFAE", shape="Cone", angle=30, radius=0.05, maxParticles=6,
                sizeOverLifetime=[0.7, 1.4], colorOverLifetime=["#FFFFFFB0", "#FFFFFF00"], sprite=PUFF))])
vfx("VFX_LaserHit", "Where the laser beam hits (the laser's hitVfx), looping: red sparks and a hot glow.", [
    ("Glow", ps(looping=True, duration=0.4, rateOverTime=10, startLifetime=0.2, startSpeed=0, startSize=[0.25, 0.35],
                startColor=["#FF3B3BB0", "#FF8080B0"], shape="Point", maxParticles=4, sizeOverLifetime=[0.6, 1.2, 0.6])),
    ("Sparks", ps(looping=True, duration=1, rateOverTime=20, startLifetime=[0.15, 0.3], startSpeed=[1.5, 3], startSize=[0.06, 0.12],
                  startRotation=[0, 360], startColor=["#FFFFFF", "#FF9A9A"], shape="Point", maxParticles=10, sprite=SP + "Spark", sortingOrder=1))])
vfx("VFX_Wind", "The wind zone's streaks: thin white lines rising through a 2 x 3 box (turn the object for a sideways wind), looping.", [
    ("Streaks", ps(looping=True, duration=1, rateOverTime=12, bursts=[{"time": 0, "count": 4}], startLifetime=[0.6, 0.9], startSpeed=[3, 4.5], startSize=[0.5, 0.8],
                   startColor=["#FFFFFFE0", "#DDF3FFF0"], shape="Box", boxSize=[1.6, 0.2], maxParticles=10, simulationSpace="Local",
                   colorOverLifetime=["#FFFFFF00", "#FFFFFF", "#FFFFFF00"], sprite=SP + "WindStreak"))])
vfx("VFX_Teleport", "A character passes a portal: a blue-white ring of sparks (0.5 s), made at the entry and at the exit.", [
    ("Sparks", ps(duration=0.5, bursts=[{"time": 0, "count": 14}], startLifetime=[0.3, 0.45], startSpeed=[2, 3], startSize=[0.1, 0.18],
                  startRotation=[0, 360], startColor=["#FFFFFF", "#7FD1FF"], shape="Circle", radius=0.1, maxParticles=16,
                  sizeOverLifetime=[1, 0.8, 0], sprite=SP + "Spark"))])

# ---- the showcase: every piece on one 10 x 17.8-unit portrait screen
CHAR_SCALE = 0.0025  # world units per skeleton pixel: 1.33 units to the top of the head
def obj(name, pos, comps, children=None, **more):
    o = {"name": name, "transform": {"position": pos} | more, "components": comps}
    if children: o["children"] = children
    return o
def sprite(ref, ppu=PPU, order=0, **more): return dict({"type": "SpriteRenderer", "sprite": ref, "pixelsPerUnit": ppu, "sortingOrder": order}, **more)
def label(text, pos): return obj("Label " + text, pos, [{"type": "TextMesh", "text": text, "fontSize": 0.22, "color": "#FFFFFF", "sortingOrder": 30,
                                                           "outlineWidth": 0.02, "outlineColor": O}])
def skel(name, pos, data, anim, skin=None, scale=CHAR_SCALE, order=5, loop=True, flip=False):
    c = {"type": "SkeletonAnimation", "skeletonData": data, "animationName": anim, "loop": loop, "scale": scale, "sortingOrder": order}
    if skin: c["initialSkin"] = skin
    if flip: c["initialFlipX"] = True
    return obj(name, pos, [c])
def char(name, pos, sex, skin, anim, **kw):
    return skel(name, pos, f"@Skeletons/Toilet/{'BoySide' if sex == 'boy' else 'GirlSide'}", anim, skin, **kw)
def beam(a, b):
    return [obj("Laser glow", [0, 0], [{"type": "LineRenderer", "positions": [a, b], "startWidth": LASER["glowWidth"], "endWidth": LASER["glowWidth"],
                                        "color": LASER["glow"], "numCapVertices": 4, "sortingOrder": 8}]),
            obj("Laser core", [0, 0], [{"type": "LineRenderer", "positions": [a, b], "startWidth": LASER["coreWidth"], "endWidth": LASER["coreWidth"],
                                        "color": LASER["core"], "numCapVertices": 4, "sortingOrder": 9}])]
# The dug ground: a 10 x 4 slab with a passage dug through it (an outline with
# a notch), its rim drawn in EARTH_EDGE.
DUG = [[-5, 2], [-5, -2], [5, -2], [5, 2], [1.6, 2], [1.6, 0.9], [1.2, 0.2], [0.2, -0.3], [-0.9, -0.3], [-1.8, 0.2], [-2.2, 1.0], [-2.3, 2]]
RIM = [[1.6, 2], [1.6, 0.9], [1.2, 0.2], [0.2, -0.3], [-0.9, -0.3], [-1.8, 0.2], [-2.2, 1.0], [-2.3, 2]]
GY = -4.4  # the slab's centre
def at(pt, dy=GY): return [pt[0], round(pt[1] + dy, 3)]
TOP = GY + 2  # the slab's top
WATER_TOP, WATER_X = -7.2, (2.4, 4.8)
# the goals at the characters' scale: the toilet picture drawn so its seat
# meets Win 2 (300 px a unit for 0.003, so 360 for 0.0025), the door likewise
TOILET_PPU, DOOR_PPU = 300 * 0.003 / CHAR_SCALE, 260 * 0.003 / CHAR_SCALE
PLAT = 0.0  # the upper platforms' centre; their top is PLAT + 0.35
PT = PLAT + 0.35
LASER_Y, SHELF, GOALS = 3.2, 3.75, 6.2  # the laser row; the tops of the two upper shelves
TOILET_Y = GOALS + 440 / TOILET_PPU / 2 - 20 / TOILET_PPU  # its bowl's foot on the shelf
children = [
    obj("Background", [0, 0], [sprite(SP + "Background", 54, -100)]),
    obj("Ground", [0, GY], [{"type": "DestructibleSprite", "sprite": SP + "EarthLarge", "pixelsPerUnit": EARTH_PPU, "pictureRect": [-5, -2, 10, 4],
                             "outline": DUG, "chunkSize": 2, "sortingOrder": 0}]),
    obj("Dug rim", [0, 0], [{"type": "LineRenderer", "positions": [at(p_) for p_ in RIM], "startWidth": 0.07, "endWidth": 0.07,
                             "color": EARTH_EDGE, "numCapVertices": 4, "numCornerVertices": 4, "sortingOrder": 4}]),
    obj("Earth tile", [-4.0, -7.6], [sprite(SP + "Earth", EARTH_PPU, 0, drawMode="Tiled", size=[2, 1.6])]),
    obj("Rock", [-2.4, -7.6], [sprite(SP + "Rock", PPU, 0, drawMode="Tiled", size=[1, 1.6])]),
    label("SliceToPee art", [-3.6, -8.65]),
    # water: a tinted rectangle and a wavy surface, the colours the engine's water volume takes
    obj("Water", [sum(WATER_X) / 2, WATER_TOP - 0.7], [sprite(SP + "Solid", 16, 2, drawMode="Sliced", size=[WATER_X[1] - WATER_X[0], 1.4], color=WATER["body"])]),
    obj("Water surface", [0, 0], [{"type": "LineRenderer", "positions": [[round(WATER_X[0] + i * 0.2, 2), round(WATER_TOP + 0.05 * math.sin(i * 1.3), 3)] for i in range(13)],
                                   "startWidth": 0.06, "endWidth": 0.06, "color": WATER["surface"], "sortingOrder": 3}]),
    obj("Water floor", [sum(WATER_X) / 2, WATER_TOP - 1.55], [sprite(SP + "Rock", PPU, 1, drawMode="Tiled", size=[WATER_X[1] - WATER_X[0] + 0.4, 0.3])]),
    char("BoySide Swimming", [3.0, WATER_TOP - 0.2], "boy", "boy_sporty", "Swimming", order=1),
    label("Swimming", [1.6, WATER_TOP + 0.3]),
    # the dug passage: a fall into it, a walker and a bomb carrier at its floor
    char("BoySide Falling", [-1.6, GY + 1.0], "boy", "boy_ninja", "Falling"), label("Falling", [-1.7, GY - 0.1]),
    char("GirlSide Run", [0.55, GY - 0.1], "girl", "girl_classic", "Run"), label("Run", [0.8, GY - 0.6]),
    # Carry plays on track 1 over Run in the game; here it plays alone
    char("GirlSide Carry", [-0.5, GY - 0.3], "girl", "girl_pirate", "Carry"),
    # the bomb at the anchor, 650 skeleton px above the feet, drawn behind her
    obj("Carried bomb", [-0.48, GY - 0.3 + 650 * CHAR_SCALE], [sprite(SP + "Bomb", BOMB_PPU, 4)],
        [obj("Fuse sparks", FUSE, [], [{"name": "VFX", "template": "@VFX/VFX_BombFuse"}])]),
    label("Carry", [-0.5, GY - 0.6]),
    # on the slab: the ladder, the fan and its wind, a punch at the waiter
    obj("Ladder", [-4.2, TOP + 1.5], [sprite(SP + "Ladder", PPU, 1, drawMode="Tiled", size=[0.75, 3.0])]),
    char("GirlSide Climb", [-4.2, TOP + 0.9], "girl", "girl_astronaut", "Climb", order=6), label("Climb", [-4.2, TOP + 3.3]),
    skel("Fan", [-3.0, TOP], FAN, "Spin", scale=1 / PPU),
    obj("Wind", [-3.0, TOP + 1.0], [], [{"name": "VFX", "template": "@VFX/VFX_Wind"}]),
    char("BoySide Fly", [-3.1, TOP + 1.5], "boy", "boy_cowboy", "Fly"), label("Fly", [-2.4, TOP + 3.3]),
    char("BoySide Attack", [2.9, TOP], "boy", "boy_hero", "Attack"), label("Attack", [2.5, TOP + 1.65]),
    skel("Waiter", [3.8, TOP], WAITER, "Idle", scale=0.0028, flip=True), label("Waiter", [4.5, TOP + 1.65]),
    # the upper platforms: a rescue at the cage, the monsters
    obj("Platform", [-0.1, PLAT], [sprite(SP + "Rock", PPU, 1, drawMode="Tiled", size=[2.6, 0.7])]),
    obj("Platform 2", [3.4, PLAT], [sprite(SP + "Rock", PPU, 1, drawMode="Tiled", size=[3.2, 0.7])]),
    obj("Cage", [0.3, PT - 0.06 + 236 / PPU / 2], [sprite(SP + "Cage", PPU, 7)]),
    char("GirlSide Prisoner", [0.3, PT], "girl", "girl_chef", "Rescue", flip=True),
    obj("Help", [1.05, PT + 2.2], [sprite(SP + "HelpBubble", PPU, 8)]),
    char("BoySide Rescue", [-0.8, PT], "boy", "boy_pirate", "Rescue"), label("Rescue", [-0.8, PT + 1.65]),
    skel("MonsterWalker", [2.3, PT], WALKER, "Walk", scale=0.004), label("Monster", [2.3, PT + 1.5]),
    skel("MonsterWalker Attack", [4.3, PT], WALKER, "Attack", scale=0.004, flip=True),
    skel("MonsterFlyer", [3.4, PT + 1.9], FLYER, "Walk", scale=0.004), label("Chaser", [4.5, PT + 1.9]),
    # the laser row: the beam stops at a breakable box, broken pieces, the saw
    obj("LaserEmitter", [-4.55, LASER_Y], [sprite(SP + "LaserEmitter", PPU, 3)]),
    *beam([-4.55 + LENS, LASER_Y], [1.19, LASER_Y]),
    obj("Laser hit", [1.19, LASER_Y], [], [{"name": "VFX", "template": "@VFX/VFX_LaserHit"}]),
    obj("BoxBreak", [1.55, LASER_Y], [sprite(SP + "BoxBreak", PPU * 1.4, 3)]),
    obj("BoxPlank", [2.4, LASER_Y + 0.2], [sprite(SP + "BoxPlank", PPU * 1.4, 3)], rotation=25),
    obj("BoxPlank 2", [2.5, LASER_Y - 0.2], [sprite(SP + "BoxPlank", PPU * 1.4, 3)], rotation=-40),
    obj("BoxSplinter", [2.95, LASER_Y + 0.1], [sprite(SP + "BoxSplinter", PPU * 1.4, 3)], rotation=60),
    obj("SawFrame", [3.9, LASER_Y], [sprite(SP + "SawFrame", PPU * 1.4, 2)], [obj("Saw", [0, 0], [sprite(SP + "Saw", PPU * 1.4, 3)], rotation=10)]),
    # portals, bomb, explosion and the goal flags on a shelf
    obj("Shelf", [0, SHELF - 0.2], [sprite(SP + "Rock", PPU, 1, drawMode="Tiled", size=[10, 0.4])]),
    skel("Teleport In", [-4.2, SHELF], PORTAL, "In", scale=1 / PPU), label("Teleport", [-3.4, SHELF + 2.0]),
    skel("Teleport Out", [-2.6, SHELF], PORTAL, "Out", skin="out", scale=1 / PPU),
    obj("Bomb", [-1.1, SHELF + 0.45], [sprite(SP + "Bomb", BOMB_PPU, 3)], [obj("Fuse sparks", FUSE, [], [{"name": "VFX", "template": "@VFX/VFX_BombFuse"}])]),
    label("Bomb", [-1.1, SHELF + 1.6]),
    obj("Explosion", [0.6, SHELF + 0.8], [], [{"name": "VFX", "template": "@VFX/VFX_Explosion"}]),
    obj("FlagMale", [1.7, SHELF + 0.72], [sprite(SP + "FlagMale", PPU * 1.2, 3)]),
    obj("FlagFemale", [2.7, SHELF + 0.72], [sprite(SP + "FlagFemale", PPU * 1.2, 3)]),
    obj("FlagBoth", [3.7, SHELF + 0.72], [sprite(SP + "FlagBoth", PPU * 1.2, 3)]), label("Flags", [2.7, SHELF + 1.75]),
    # the goals and the end poses
    obj("Goal shelf", [0, GOALS - 0.2], [sprite(SP + "Rock", PPU, 1, drawMode="Tiled", size=[10, 0.4])]),
    obj("ToiletMale", [-3.9, TOILET_Y], [sprite("@Sprites/Toilet/DrawToPee/ToiletMale", TOILET_PPU, 2, flipX=True)]),
    # Win 2 sits at the toilet picture's centre + (0.15, -0.1) times the scale ratio
    char("BoySide Win 2", [-3.9 + round(0.15 * CHAR_SCALE / 0.003, 3), round(TOILET_Y - 0.1 * CHAR_SCALE / 0.003, 3)], "boy", "boy_astronaut", "Win 2", loop=False, order=4),
    label("Win 2", [-3.9, GOALS + 1.9]),
    obj("DoorFemale", [-1.6, GOALS + 0.55], [sprite("@Sprites/Toilet/DrawToPee/DoorFemale", DOOR_PPU, 2)]),
    char("GirlSide Win 1", [-1.6, GOALS], "girl", "girl_hero", "Win 1", order=4), label("Win 1", [-1.6, GOALS + 1.9]),
    char("GirlSide Lose", [0.6, GOALS], "girl", "girl_ninja", "Lose", loop=False), label("Lose", [0.6, GOALS + 1.9]),
    char("BoySide Idle", [1.9, GOALS], "boy", "boy_chef", "Idle"), label("Idle", [1.9, GOALS + 1.9]),
    # the other prisoner look: tied with a rope round the middle
    char("GirlSide Tied", [2.75, GOALS], "girl", "girl_sporty", "Idle"),
    obj("RopeTie", [2.75, GOALS + 0.62], [sprite(SP + "RopeTie", 330, 6)]), label("Tied", [2.75, GOALS + 1.9]),
    # the one-shot effects, fired as the scene starts
    obj("Effect Dig", [1.45, GY + 0.9], [], [{"name": "VFX", "template": "@VFX/VFX_Dig"}]),
    obj("Effect Dust", [0.4, GY - 0.1], [], [{"name": "VFX", "template": "@VFX/VFX_Dust"}]),
    obj("Effect Rescue", [-0.8, PT + 0.6], [], [{"name": "VFX", "template": "@VFX/VFX_Rescue"}]),
    obj("Effect BreakBox", [2.6, LASER_Y], [], [{"name": "VFX", "template": "@VFX/VFX_BreakBox"}]),
    obj("Effect Teleport", [-2.6, SHELF + 0.9], [], [{"name": "VFX", "template": "@VFX/VFX_Teleport"}]),
    obj("Effect CharacterDie", [-1.0, -7.4], [], [{"name": "VFX", "template": "@VFX/VFX_CharacterDie"}]),
    obj("Effect MonsterDie", [0.6, -7.4], [], [{"name": "VFX", "template": "@VFX/VFX_MonsterDie"}]),
    label("Die effects", [-0.2, -8.1]),
    obj("ToiletBoth", [3.6, TOILET_Y], [sprite("@Sprites/Toilet/DrawToPee/ToiletBoth", TOILET_PPU, 2, flipX=True)]),
]
showcase = {"name": "SliceToPeeArtShowcase",
            "$comment": "Written by tools/art/toilet_slicetopee.py: the SliceToPee pictures, skeletons and effects with the side-view characters on one screen.",
            "children": children}
save_json(os.path.join(CONTENT, "Demo", "SliceToPeeArtShowcase.json"), showcase)
scene = {"name": "SliceToPeeArt", "children": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, 0, -10]},
     "components": [{"type": "Camera", "orthographicSize": 8.9, "backgroundColor": CAVE}]},
    {"name": "Showcase", "template": "@Demo/SliceToPeeArtShowcase"}]}
save_json(os.path.join(CONTENT, "Scenes", "SliceToPeeArt.json"), scene)
