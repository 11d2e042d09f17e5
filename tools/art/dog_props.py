# Writes the dog game's level pictures (content/Sprites/Dog/Props/: the
# background, ground, hive, traps, fans, balloons, teleports and the bosses
# without skeletons), its menu pictures (content/Sprites/Dog/UI/) and the
# showcase that puts them on one screen with the dogs and bees
# (Demo/DogArtShowcase, scene DogArt). Colours: honey yellow and sky blue on a
# cream ground, cocoa outlines. Run it again after editing:
# python3 tools/art/dog_props.py
import json, math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import content_dir
import dog_characters as chars
CONTENT = str(content_dir("The dog game's level and menu pictures, the showcase and its scene."))
O, SW = chars.O, chars.SW
HONEY, HONEY_DARK, HONEY_LIGHT = "#FFC233", "#E8971C", "#FFE08A"
SKY, SKY_DARK, SKY_LIGHT = "#5BC0EB", "#2F8FD1", "#BFE9FB"
CREAM, CREAM_DARK = "#FFF6E0", "#F2DDB0"
GRASS, GRASS_DARK = "#8BD36A", "#5DAF45"
EARTH, EARTH_DARK = "#C98B55", "#A56B3A"
RED, GREEN, GREY, WHITE = "#F25C54", "#6CCB5F", "#A9B4C2", "#FFFFFF"
LINE_COLOR, LINE_WIDTH, LINE_INVALID = "#3D2B1F", 0.15, "#F25C54"
f, svg, centred, s, ell, blob = chars.f, chars.svg, chars.centred, chars.s, chars.ell, chars.blob
def save(p, text):  # via a temporary name, so a failed run never leaves half a file
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p + ".tmp", "w") as fh: fh.write(text)
    os.replace(p + ".tmp", p)
def write(rel, text, border=None):
    save(f"{CONTENT}/Sprites/Dog/{rel}.svg", text)
    if border: save(f"{CONTENT}/Sprites/Dog/{rel}.slice", json.dumps({"border": border}) + "\n")
    return "@Sprites/Dog/" + rel
def rect(x, y, w, h, fill, rx=0, sw=SW, extra=""):
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{rx}" fill="{fill}" stroke="{O}" stroke-width="{sw}" {extra}/>'
def star_path(r, r2=None, n=5, cx=0, cy=0):
    r2 = r2 or r * 0.48
    pts = []
    for i in range(2 * n):
        a = -math.pi / 2 + i * math.pi / n
        rr = r if i % 2 == 0 else r2
        pts.append(f"{f(cx + rr * math.cos(a))} {f(cy + rr * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"
def hexagon(cx, cy, r):
    return "M" + " L".join(f"{f(cx + r * math.cos(math.pi / 3 * i))} {f(cy + r * math.sin(math.pi / 3 * i))}" for i in range(6)) + " Z"

# ---------------------------------------------------------------- level pictures
P = "Props"
def cloud(x, y, k):
    return f'<g transform="translate({x} {y}) scale({k})"><path d="M-60 20 Q-70 -6 -40 -10 Q-34 -38 -4 -32 Q14 -52 38 -30 Q66 -32 62 -4 Q80 8 64 22 Z" fill="#FFFFFF" opacity="0.85"/></g>'
HONEYCOMB = "".join(f'<path d="{hexagon(x, y, 26)}" fill="none" stroke="#FFFFFF" stroke-opacity="0.18" stroke-width="5"/>'
                    for x, y in ((60, 820), (105, 846), (150, 820), (420, 860), (465, 834), (465, 886), (300, 900)))
write(f"{P}/Background", svg(540, 960,
    f'<rect width="540" height="960" fill="{SKY_LIGHT}"/><rect width="540" height="300" fill="#A9E0F8"/>'
    + cloud(110, 170, 1.0) + cloud(410, 280, 0.8) + cloud(250, 420, 0.55)
    + f'<circle cx="440" cy="120" r="50" fill="#FFF0B8"/><circle cx="440" cy="120" r="36" fill="{HONEY_LIGHT}"/>'
    + '<path d="M0 700 Q100 630 210 680 Q320 610 420 670 Q480 640 540 660 L540 960 L0 960 Z" fill="#CDEBB8"/>'
    + '<path d="M0 770 Q130 720 260 760 Q400 710 540 750 L540 960 L0 960 Z" fill="#B5E09C"/>' + HONEYCOMB))
# Ground: a grassy earth strip whose ends are its nine-slice border, so a
# platform of any length keeps round ends.
write(f"{P}/Ground", svg(256, 96, rect(4, 4, 248, 88, EARTH, 20)
    + f'<path d="M24 60 L70 60 M110 74 L150 74 M190 58 L230 58" stroke="{EARTH_DARK}" stroke-width="6" stroke-linecap="round"/>'
    + f'<path d="M4 36 L4 24 Q4 4 24 4 L232 4 Q252 4 252 24 L252 36 Q230 48 210 36 Q190 48 170 36 Q150 48 130 36 Q110 48 90 36 Q70 48 50 36 Q30 48 4 36 Z" fill="{GRASS}" stroke="{O}" stroke-width="{SW}" stroke-linejoin="round"/>'
    + f'<path d="M24 16 L60 16" stroke="#C6F0A8" stroke-width="6" stroke-linecap="round"/>'), [40, 40, 40, 40])
write(f"{P}/StoneBlock", svg(128, 128, rect(4, 4, 120, 120, GREY, 14)
    + f'<path d="M12 44 L116 44 M12 84 L116 84 M64 12 L64 44 M36 44 L36 84 M92 44 L92 84 M64 84 L64 116" stroke="#7F8A9A" stroke-width="6"/>'
    + rect(4, 4, 120, 120, "none", 14) + '<path d="M18 18 L44 18" stroke="#D6DEE8" stroke-width="6" stroke-linecap="round"/>'))
write(f"{P}/Crate", svg(120, 120, rect(4, 4, 112, 112, "#E0A458", 10) + rect(18, 18, 84, 84, "#F2C98A", 4, 6)
    + f'<path d="M22 22 L98 98 M98 22 L22 98" stroke="{O}" stroke-width="8" stroke-linecap="round"/>'))
# Hive: a honey dome with rings and a dark doorway on its left (the side bees
# leave by; mirror it with the horizontal scale). HiveShake is its release
# frame: leaning back, the doorway wider, a bee's head in it.
def hive(shake):
    lean = -6 if shake else 0
    door = ell(-46, 40, 26 if shake else 20, 20 if shake else 15, "#5A3A1E", 6)
    peek = (chars.ell(-50, 38, 14, 11, HONEY, 4) + blob(-56, 36, 4, 4, O)) if shake else ""
    rings = "".join(s(f"M{-w} {y} Q0 {y + 16} {w} {y}", "none", 6) for y, w in ((-40, 60), (0, 78), (40, 84)))
    body = (f'<path d="M0 -108 L0 -84" stroke="{O}" stroke-width="10" stroke-linecap="round"/>'
            + s("M-40 -84 Q0 -100 40 -84 Q84 -50 88 10 Q96 70 60 88 Q0 104 -60 88 Q-96 70 -88 10 Q-84 -50 -40 -84 Z", HONEY)
            + s("M-56 -40 Q-40 -80 0 -84", "none", 6, f'stroke="{HONEY_LIGHT}"') + rings + door + peek
            + "".join(blob(x, y, 10, 7, HONEY_DARK) for x, y in ((40, 60), (-20, -60)))
            + (f'<path d="M-108 0 L-96 6 M-110 30 L-98 30 M-104 -26 L-94 -18" stroke="{O}" stroke-width="6" stroke-linecap="round"/>' if shake else ""))
    return centred(220, 240, f'<g transform="rotate({lean})">{body}</g>')
write(f"{P}/Hive", hive(False))
write(f"{P}/HiveShake", hive(True))
# Traps: spikes (a "TrapNoDestroy" look), a mine and a lava pool (both "TrapDestroy")
write(f"{P}/Spikes", svg(200, 90, "".join(s(f"M{20 + i*32} 66 L{36 + i*32} 8 L{52 + i*32} 66 Z", "#D6DEE8", 6) for i in range(5))
      + rect(6, 60, 188, 26, "#7F8A9A", 8)))
write(f"{P}/Mine", centred(140, 140, "".join(f'<path d="M{f(48*math.cos(a))} {f(48*math.sin(a))} L{f(62*math.cos(a))} {f(62*math.sin(a))}" stroke="{O}" stroke-width="12" stroke-linecap="round"/>' for a in [i * math.pi / 4 for i in range(8)])
      + ell(0, 0, 46, 46, "#4A4A55") + ell(0, 0, 14, 14, RED, 5) + blob(-18, -18, 9, 6, "#8A8A99")))
write(f"{P}/Lava", svg(256, 80, f'<rect x="0" y="10" width="256" height="70" fill="#FF7A2E"/>'
      + f'<path d="M0 16 Q32 2 64 16 T128 16 T192 16 T256 16 L256 34 Q224 24 192 34 T128 34 T64 34 T0 34 Z" fill="#FFC233"/>'
      + "".join(blob(x, y, r, r, "#FFD97A") for x, y, r in ((40, 56, 6), (120, 64, 4), (200, 52, 7)))
      + f'<path d="M0 16 Q32 2 64 16 T128 16 T192 16 T256 16" fill="none" stroke="{O}" stroke-width="{SW}"/>'))
# Fan: a blue fan blowing along +x; Wind is a streak for its air
write(f"{P}/Fan", centred(160, 180, rect(-70, 40, 60, 44, "#7F8A9A", 10) + ell(0, -4, 60, 64, SKY) + ell(0, -4, 46, 50, SKY_LIGHT, 6)
      + "".join(s(f"M0 -4 Q{f(30*math.cos(a)-10*math.sin(a))} {f(30*math.sin(a)+10*math.cos(a)-4)} {f(42*math.cos(a))} {f(42*math.sin(a)-4)} Q{f(24*math.cos(a)+14*math.sin(a))} {f(24*math.sin(a)-14*math.cos(a)-4)} 0 -4 Z", WHITE, 5) for a in (0, 2.094, 4.189))
      + ell(0, -4, 10, 10, HONEY, 5)))
write(f"{P}/Wind", svg(96, 24, f'<path d="M6 12 L90 12" stroke="#FFFFFF" stroke-width="10" stroke-linecap="round" opacity="0.8"/>'))
write(f"{P}/Balloon", centred(130, 170, s("M0 56 Q-58 30 -56 -20 Q-52 -70 0 -72 Q52 -70 56 -20 Q58 30 0 56 Z", RED)
      + s("M-30 -40 Q-24 -56 -8 -60", "none", 7, 'stroke="#FFB3AE"') + s("M-8 56 L0 72 L8 56 Z", RED, 6)))
write(f"{P}/Rope", svg(16, 64, f'<rect x="4" y="0" width="8" height="64" fill="#E8C07D"/><path d="M4 0 L4 64 M12 0 L12 64" stroke="{O}" stroke-width="3"/><path d="M4 8 L12 20 M4 40 L12 52" stroke="#B98A48" stroke-width="3"/>'))
def portal(c1, c2): return centred(150, 150, ell(0, 0, 66, 66, c1) + ell(0, 0, 46, 46, c2, 6) + ell(0, 0, 24, 24, WHITE, 5)
                                + s("M-50 -10 Q-40 -50 0 -54", "none", 6, 'stroke="#FFFFFF"'))
write(f"{P}/TeleportIn", portal(SKY_DARK, SKY))
write(f"{P}/TeleportOut", portal(HONEY_DARK, HONEY))
# Bosses drawn as single pictures (the queen bee has a skeleton):
write(f"{P}/Spider", centred(200, 170, "".join(s(f"M{sx*30} {y} Q{sx*70} {y-40} {sx*92} {y+30}", "none", 8) for sx in (-1, 1) for y in (-10, 10, 30))
      + ell(0, 10, 50, 44, "#4A3A5E") + ell(0, -34, 30, 26, "#5E4B76") + ell(-12, -36, 9, 10, WHITE, 4) + ell(12, -36, 9, 10, WHITE, 4)
      + blob(-10, -34, 4, 5, O) + blob(10, -34, 4, 5, O) + f'<path d="M-8 -16 L-4 -8 M8 -16 L4 -8" stroke="{O}" stroke-width="5" stroke-linecap="round"/>'
      + s("M-20 10 L0 30 L20 10 L0 -6 Z", RED, 5)))
write(f"{P}/Alligator", centred(320, 150, s("M-140 30 Q-150 -10 -90 -20 L60 -30 Q120 -36 150 -4 Q156 20 120 26 L-140 40 Z", "#6FBF5A")
      + "".join(s(f"M{x} -28 L{x+12} -46 L{x+24} -28 Z", "#4F9A40", 5) for x in range(-80, 60, 34))
      + s("M60 0 L150 -4 Q150 16 120 24 L60 20 Z", "#E6F5C8", 6)
      + "".join(s(f"M{x} 0 L{x+6} 10 L{x+12} 0 Z", WHITE, 3) for x in range(72, 140, 16))
      + ell(70, -40, 16, 16, WHITE, 6) + blob(74, -40, 6, 8, O)
      + "".join(s(f"M{x} 30 L{x-6} 58 L{x+24} 58 L{x+20} 30 Z", "#6FBF5A", 6) for x in (-100, -40, 40))))
write(f"{P}/Hedgehog", centred(200, 150, "".join(s(f"M{f(60*math.cos(a))} {f(60*math.sin(a)*0.8+10)} L{f(92*math.cos(a))} {f(92*math.sin(a)*0.8+10)} L{f(60*math.cos(a+0.35))} {f(60*math.sin(a+0.35)*0.8+10)} Z", "#6E4B33", 5) for a in [math.pi + i * 0.35 for i in range(10)])
      + ell(0, 14, 72, 50, "#8B6244") + s("M-72 20 Q-90 30 -92 40 Q-70 52 -40 44 Q-40 20 -72 20 Z", "#F2D3B3", 5) + blob(-92, 38, 7, 6, O)
      + ell(-52, 22, 7, 8, O, 0) + f'<path d="M-64 8 L-42 14" stroke="{O}" stroke-width="6" stroke-linecap="round"/>'))
write(f"{P}/Stinger", centred(70, 30, s("M-30 0 L20 -8 L32 0 L20 8 Z", "#FF8A5B", 5) + blob(-6, 0, 8, 3, "#FFD0B8")))
# The drawn line's look as small textures, for a textured or dashed line
write(f"{P}/LineInk", svg(64, 32, f'<path d="M10 16 L54 16" stroke="{LINE_COLOR}" stroke-width="20" stroke-linecap="round"/>'))
write(f"{P}/LineInvalid", svg(64, 32, f'<path d="M8 16 L22 16 M36 16 L50 16" stroke="{LINE_INVALID}" stroke-width="16" stroke-linecap="round"/>'))
# effect pieces, white so particles tint them
write(f"{P}/Puff", centred(64, 64, blob(0, 0, 28, 28, WHITE)))
write(f"{P}/Spark", centred(64, 64, f'<path d="{star_path(30, 10, 4)}" fill="#FFFFFF"/>'))
write(f"{P}/HintHand", centred(120, 150, s("M-8 -60 Q-8 -72 4 -72 Q16 -72 16 -60 L16 -10 Q40 -14 44 0 L46 40 Q40 70 10 70 Q-30 70 -40 30 L-50 0 Q-52 -12 -40 -10 L-8 10 Z", WHITE)))

# ---------------------------------------------------------------- menu pictures
U = "UI"
def button(name, fill, dark, w=260, h=110):
    write(f"{U}/{name}", svg(w, h, rect(4, 10, w - 8, h - 14, dark, 30) + rect(4, 4, w - 8, h - 20, fill, 30)
          + f'<path d="M28 22 L{w*0.45} 22" stroke="#FFFFFF" stroke-opacity="0.6" stroke-width="8" stroke-linecap="round"/>'), [40, 40, 40, 40])
button("ButtonHoney", HONEY, HONEY_DARK); button("ButtonSky", SKY, SKY_DARK)
button("ButtonGreen", GREEN, "#3E9B38"); button("ButtonRed", RED, "#C23A33"); button("ButtonGrey", "#D6DEE8", GREY)
write(f"{U}/ButtonRound", centred(130, 130, ell(0, 5, 58, 56, HONEY_DARK) + ell(0, -2, 58, 56, HONEY) + s("M-30 -34 Q-12 -46 8 -46", "none", 7, 'stroke="#FFFFFF" stroke-opacity="0.6"')))
write(f"{U}/ButtonRoundSky", centred(130, 130, ell(0, 5, 58, 56, SKY_DARK) + ell(0, -2, 58, 56, SKY) + s("M-30 -34 Q-12 -46 8 -46", "none", 7, 'stroke="#FFFFFF" stroke-opacity="0.6"')))
# icons: white glyphs with the outline, laid on the buttons
def icon(name, body): write(f"{U}/Icons/{name}", centred(96, 96, body))
W = lambda d, w=SW: s(d, WHITE, w)
icon("Play", W("M-20 -30 L32 0 L-20 30 Z"))
icon("Next", W("M-30 -26 L4 0 L-30 26 Z") + W("M2 -26 L36 0 L2 26 Z"))
icon("Retry", s("M24 -20 A30 30 0 1 0 30 10", "none", 16) + s("M24 -20 A30 30 0 1 0 30 10", "none", 8, 'stroke="#FFFFFF"') + W("M10 -34 L34 -26 L28 -2 Z", 6))
icon("Home", W("M-34 -2 L0 -34 L34 -2 L24 -2 L24 32 L-24 32 L-24 -2 Z"))
icon("Back", W("M30 -14 L-4 -14 L-4 -30 L-36 0 L-4 30 L-4 14 L30 14 Z"))
icon("Close", W("M-26 -36 L0 -10 L26 -36 L36 -26 L10 0 L36 26 L26 36 L0 10 L-26 36 L-36 26 L-10 0 L-36 -26 Z", 6))
icon("Hint", W("M0 -38 Q30 -38 30 -8 Q30 8 14 20 L14 28 L-14 28 L-14 20 Q-30 8 -30 -8 Q-30 -38 0 -38 Z") + rect(-12, 30, 24, 10, GREY, 4, 5))
icon("Gear", f'<path d="{star_path(38, 30, 8)}" fill="#FFFFFF" stroke="{O}" stroke-width="{SW}" stroke-linejoin="round"/>' + ell(0, 0, 12, 12, SKY, 6))
icon("MusicOn", W("M-22 24 L-22 -26 L28 -36 L28 16", 8) + ell(-30, 24, 12, 10, WHITE) + ell(20, 16, 12, 10, WHITE))
icon("MusicOff", W("M-22 24 L-22 -26 L28 -36 L28 16", 8) + ell(-30, 24, 12, 10, WHITE) + ell(20, 16, 12, 10, WHITE) + f'<path d="M-38 -38 L38 38" stroke="{RED}" stroke-width="12" stroke-linecap="round"/>')
icon("SoundOn", W("M-36 -14 L-18 -14 L4 -34 L4 34 L-18 14 L-36 14 Z") + s("M16 -16 Q28 0 16 16 M24 -28 Q44 0 24 28", "none", 7))
icon("SoundOff", W("M-36 -14 L-18 -14 L4 -34 L4 34 L-18 14 L-36 14 Z") + f'<path d="M-38 -38 L38 38" stroke="{RED}" stroke-width="12" stroke-linecap="round"/>')
icon("VibrateOn", rect(-16, -34, 32, 68, WHITE, 8, 7) + s("M-30 -16 L-36 -8 L-30 0 L-36 8 M30 -16 L36 -8 L30 0 L36 8", "none", 5))
icon("VibrateOff", rect(-16, -34, 32, 68, WHITE, 8, 7) + f'<path d="M-38 -38 L38 38" stroke="{RED}" stroke-width="12" stroke-linecap="round"/>')
icon("Shop", W("M-34 -10 L34 -10 L26 34 L-26 34 Z") + s("M-16 -10 Q-16 -36 0 -36 Q16 -36 16 -10", "none", 7))
icon("Video", rect(-36, -24, 52, 48, WHITE, 10, 7) + W("M18 -6 L38 -20 L38 20 L18 6 Z", 6))
icon("Plus", W("M-10 -34 L10 -34 L10 -10 L34 -10 L34 10 L10 10 L10 34 L-10 34 L-10 10 L-34 10 L-34 -10 L-10 -10 Z", 6))
icon("Editor", W("M-30 30 L-26 10 L14 -30 L30 -14 L-10 26 Z", 6) + s("M-30 30 L-22 24", "none", 6))
icon("Chapters", rect(-34, -30, 30, 26, WHITE, 6, 6) + rect(4, -30, 30, 26, WHITE, 6, 6) + rect(-34, 4, 30, 26, WHITE, 6, 6) + rect(4, 4, 30, 26, WHITE, 6, 6))
icon("Paw", ell(0, 14, 24, 20, WHITE, 6) + "".join(ell(x, y, 9, 11, WHITE, 5) for x, y in ((-26, -10), (-10, -26), (10, -26), (26, -10))))
icon("Check", s("M-30 0 L-8 22 L32 -24", "none", 18) + s("M-30 0 L-8 22 L32 -24", "none", 9, f'stroke="{GREEN}"'))
# panels: a cream board with a honey frame, and a sky ribbon for titles
write(f"{U}/Panel", svg(200, 200, rect(6, 12, 188, 182, HONEY_DARK, 36) + rect(6, 6, 188, 180, HONEY, 36) + rect(22, 22, 156, 148, CREAM, 24, 6)), [60, 60, 60, 60])
write(f"{U}/PanelSky", svg(200, 200, rect(6, 12, 188, 182, SKY_DARK, 36) + rect(6, 6, 188, 180, SKY, 36) + rect(22, 22, 156, 148, "#F2FBFF", 24, 6)), [60, 60, 60, 60])
write(f"{U}/Backdrop", svg(16, 16, '<rect width="16" height="16" fill="#1E140C" opacity="0.6"/>'))
def ribbon(fill, dark, paw=True):
    body = (s("M-250 -10 L-200 -30 L-200 40 L-250 50 L-226 20 Z", dark) + s("M250 -10 L200 -30 L200 40 L250 50 L226 20 Z", dark)
            + s("M-210 -46 Q0 -66 210 -46 L210 30 Q0 10 -210 30 Z", fill))
    if paw:
        body += "".join(blob(x + dx, -6 + dy, r, r * 1.15, "#FFFFFF") for x in (-172, 172) for dx, dy, r in ((0, 4, 10), (-12, -12, 5), (-4, -18, 5), (6, -18, 5), (14, -12, 5)))
    return centred(520, 150, body)
write(f"{U}/HeaderWin", ribbon(HONEY, HONEY_DARK))
write(f"{U}/HeaderLose", ribbon("#8FA3BF", "#62758F", False))
write(f"{U}/HeaderSky", ribbon(SKY, SKY_DARK))
# stars: the full one honey with a shine, the empty one a sunk grey slot
write(f"{U}/StarFull", centred(120, 120, f'<path d="{star_path(54, 27)}" fill="{HONEY}" stroke="{O}" stroke-width="{SW}" stroke-linejoin="round"/>'
      + f'<path d="{star_path(34, 16, cy=4)}" fill="{HONEY_LIGHT}"/>' + s("M-20 -14 L-6 -26", "none", 6, 'stroke="#FFFFFF"')))
write(f"{U}/StarEmpty", centred(120, 120, f'<path d="{star_path(54, 27)}" fill="#C9CFD9" stroke="{O}" stroke-width="{SW}" stroke-linejoin="round"/>'
      + f'<path d="{star_path(34, 16, cy=4)}" fill="#B0B8C6"/>'))
# the HUD: the ink bar (573 units long in the panel) fills from the left; its
# three threshold marks are ticks; the countdown ring fills round a bee clock
write(f"{U}/InkBarBack", svg(200, 56, rect(4, 4, 192, 48, "#F2FBFF", 24) + rect(12, 12, 176, 32, "#D9EAF4", 16, 0)), [28, 28, 28, 28])
write(f"{U}/InkBarFill", svg(200, 40, rect(0, 0, 200, 40, LINE_COLOR, 20, 0) + rect(8, 6, 184, 8, "#6B5443", 4, 0)), [20, 20, 20, 20])
write(f"{U}/InkMarker", svg(24, 72, rect(4, 4, 16, 64, WHITE, 8, 6)))
write(f"{U}/InkPen", centred(90, 90, s("M-30 30 L-22 6 L18 -34 L34 -18 L-6 22 Z", HONEY) + s("M-30 30 L-22 6 L-6 22 Z", LINE_COLOR, 6) + s("M12 -28 L28 -12", "none", 6)))
write(f"{U}/CountdownBack", centred(180, 180, ell(0, 0, 82, 82, "#F2FBFF") + ell(0, 0, 56, 56, SKY_LIGHT, 6)))
write(f"{U}/CountdownFill", centred(180, 180, f'<circle r="70" fill="none" stroke="{HONEY}" stroke-width="22"/>'))
write(f"{U}/Coin", centred(90, 90, ell(0, 4, 38, 38, HONEY_DARK) + ell(0, 0, 38, 38, HONEY) + ell(0, 0, 26, 26, HONEY_LIGHT, 5)
      + "".join(blob(x, y, r, r * 1.1, HONEY_DARK) for x, y, r in ((0, 6, 9), (-11, -6, 4), (-4, -12, 4), (4, -12, 4), (11, -6, 4)))))
write(f"{U}/CoinBar", svg(240, 80, rect(6, 10, 228, 60, "#3D2B1F", 30, 0, 'opacity="0.55"') + rect(6, 10, 228, 60, "none", 30, 6)), [40, 30, 40, 30])
write(f"{U}/StarBar", svg(240, 80, rect(6, 10, 228, 60, SKY_DARK, 30, 6)), [40, 30, 40, 30])
write(f"{U}/Lock", centred(100, 120, s("M-26 -8 L-26 -28 Q-26 -52 0 -52 Q26 -52 26 -28 L26 -8", "none", 14) + s("M-26 -8 L-26 -28 Q-26 -52 0 -52 Q26 -52 26 -28 L26 -8", "none", 6, 'stroke="#C9CFD9"')
      + rect(-40, -10, 80, 62, HONEY, 12) + ell(0, 14, 9, 9, O, 0) + rect(-3, 16, 6, 18, O, 2, 0)))
# chapter and level tiles; locked ones are greyed
def tile(w, h, fill, dark, inner=""): return svg(w, h, rect(6, 14, w - 12, h - 20, dark, 28) + rect(6, 6, w - 12, h - 20, fill, 28) + inner)
write(f"{U}/ChapterTile", tile(380, 240, SKY, SKY_DARK, rect(26, 26, 180, 160, "#F2FBFF", 18, 6)), [60, 60, 60, 60])
write(f"{U}/ChapterTileLocked", tile(380, 240, "#C9CFD9", GREY, rect(26, 26, 180, 160, "#E6EAF0", 18, 6)), [60, 60, 60, 60])
write(f"{U}/LevelTile", tile(170, 180, HONEY, HONEY_DARK, rect(20, 20, 130, 100, CREAM, 14, 6)))
write(f"{U}/LevelTileLocked", tile(170, 180, "#C9CFD9", GREY, rect(20, 20, 130, 100, "#E6EAF0", 14, 6)))
write(f"{U}/ProgressBack", svg(200, 40, rect(4, 4, 192, 32, "#E6EAF0", 16, 6)), [20, 18, 20, 18])
write(f"{U}/ProgressFill", svg(200, 28, rect(0, 0, 200, 28, GREEN, 14, 0) + rect(8, 5, 184, 6, "#A8E89E", 3, 0)), [14, 14, 14, 14])
# shop: a card per skin, the one in use framed in sky blue; tabs for dogs and bees
write(f"{U}/ShopCard", tile(250, 310, CREAM, CREAM_DARK, rect(22, 22, 206, 190, WHITE, 18, 5)), [60, 60, 60, 60])
write(f"{U}/ShopCardUsed", tile(250, 310, SKY_LIGHT, SKY, rect(22, 22, 206, 190, WHITE, 18, 5)), [60, 60, 60, 60])
write(f"{U}/PriceTag", svg(180, 64, rect(4, 4, 172, 56, HONEY, 28, 6)), [30, 30, 30, 30])
write(f"{U}/TabOn", svg(220, 90, rect(4, 4, 212, 100, HONEY, 26)), [40, 30, 40, 30])
write(f"{U}/TabOff", svg(220, 90, rect(4, 14, 212, 90, CREAM_DARK, 26)), [40, 30, 40, 30])
write(f"{U}/Badge", centred(48, 48, ell(0, 0, 18, 18, RED, 5) + blob(0, -4, 3, 8, WHITE) + blob(0, 9, 3, 3, WHITE)))
write(f"{U}/UsedMark", centred(90, 90, ell(0, 0, 36, 36, GREEN) + s("M-18 0 L-5 14 L20 -14", "none", 9, 'stroke="#FFFFFF"')))
# daily bonus: one card per day, the claimable one honey, claimed ones dimmed
# with a tick; day 7 is twice as wide (coins and skin 9)
write(f"{U}/DayCard", tile(200, 250, CREAM, CREAM_DARK, rect(20, 56, 160, 120, WHITE, 16, 5)), [50, 60, 50, 60])
write(f"{U}/DayCardCurrent", tile(200, 250, HONEY, HONEY_DARK, rect(20, 56, 160, 120, WHITE, 16, 5)), [50, 60, 50, 60])
write(f"{U}/DayCardClaimed", tile(200, 250, "#DDE3EA", GREY, rect(20, 56, 160, 120, "#EEF1F5", 16, 5)
      + f'<g transform="translate(100 118)">' + s("M-40 0 L-12 28 L44 -30", "none", 22) + s("M-40 0 L-12 28 L44 -30", "none", 12, f'stroke="{GREEN}"') + '</g>'), [50, 60, 50, 60])
write(f"{U}/DayCard7", tile(420, 250, SKY, SKY_DARK, rect(20, 56, 380, 120, "#F2FBFF", 16, 5)
      + "".join(f'<path d="{star_path(12, 5, 4, x, y)}" fill="#FFFFFF"/>' for x, y in ((36, 34), (384, 36), (400, 200)))), [60, 60, 60, 60])
write(f"{U}/CoinPile", centred(150, 110, "".join(ell(x, y + 4, 30, 14, HONEY_DARK, 6) + ell(x, y, 30, 14, HONEY, 6) for x, y in ((-34, 30), (34, 30), (0, 16), (-18, 2), (18, 2), (0, -12)))))
# settings: a pill switch, on (green, knob right) and off (grey, knob left)
write(f"{U}/ToggleOn", svg(150, 76, rect(4, 4, 142, 68, GREEN, 34) + ell(112, 38, 26, 26, WHITE, 6)))
write(f"{U}/ToggleOff", svg(150, 76, rect(4, 4, 142, 68, "#C9CFD9", 34) + ell(38, 38, 26, 26, WHITE, 6)))
write(f"{U}/SettingsBoard", svg(160, 200, rect(6, 6, 148, 188, "#F2FBFF", 40, 6)), [50, 50, 50, 50])
# no-ads: a crossed video sign on honey; rate: a dog's paw holding a heart
write(f"{U}/NoAds", centred(220, 220, ell(0, 6, 96, 96, HONEY_DARK) + ell(0, 0, 96, 96, HONEY)
      + rect(-52, -34, 76, 68, WHITE, 14, 7) + s("M24 -10 L56 -30 L56 30 L24 10 Z", WHITE, 7)
      + s("M-40 18 L-28 -18 L-16 18 M-35 6 L-21 6", "none", 6) + s("M-8 -18 L-8 18 Q14 18 14 0 Q14 -18 -8 -18 Z", "none", 6)
      + f'<path d="M-70 -70 L70 70" stroke="{RED}" stroke-width="20" stroke-linecap="round"/>' + ell(0, 0, 96, 96, "none")))
write(f"{U}/Rate", centred(320, 220, s("M0 60 Q-90 0 -80 -50 Q-70 -90 -30 -86 Q-8 -84 0 -56 Q8 -84 30 -86 Q70 -90 80 -50 Q90 0 0 60 Z", "#FF6F91")
      + s("M-50 -56 Q-40 -70 -24 -70", "none", 8, 'stroke="#FFC2D1"')
      + "".join(f'<path d="{star_path(20, 9, 5, x, y)}" fill="{HONEY}" stroke="{O}" stroke-width="5" stroke-linejoin="round"/>' for x, y in ((-130, -40), (130, -40), (-110, 60), (110, 60)))))
write(f"{U}/LoadingDog", centred(260, 200, ell(0, 10, 100, 84, HONEY) + ell(0, 10, 70, 56, CREAM, 6)
      + "".join(ell(x, 4, 10, 12, O, 0) for x in (-26, 26)) + ell(0, 30, 12, 8, O, 0)
      + s("M-92 -36 Q-100 -96 -50 -70 Z", HONEY_DARK) + s("M92 -36 Q100 -96 50 -70 Z", HONEY_DARK)))
write(f"{U}/Bubble", svg(300, 140, rect(6, 6, 288, 110, WHITE, 30) + s("M60 112 L50 134 L90 112", WHITE, 6)), [50, 40, 50, 50])

# ---------------------------------------------------------------- prop skeletons
# One-bone skeletons for the hive and the bosses the level drives by
# animation name: the hive's release, the alligator's Idle and Move, the
# hedgehog's Angry, the spider's Idle. Units are the pictures' pixels.
def prop_skeleton(name, parts, anims):
    slots = [{"name": n, "bone": "body", "attachment": n} for n in parts]
    skin = {n: {n: {"sprite": ref, "y": y}} for n, (ref, y) in parts.items()}
    doc = {"bones": [{"name": "root"}, {"name": "body", "parent": "root"}], "slots": slots, "skins": {"default": skin}, "animations": anims}
    save(f"{CONTENT}/Skeletons/Dog/Props/{name}.json", json.dumps(doc, indent=1) + "\n")
SM = [0.42, 0, 0.58, 1]
def keys(kind, *tv):
    if kind == "rotate": return [{"time": t, "angle": a, "curve": SM} for t, a in tv]
    return [{"time": t, "x": x, "y": y, "curve": SM} for t, x, y in tv]
# the hive hangs from its stalk (120 px above its centre): it sways at rest;
# releasing, it shakes, shows its open frame and squashes as each bee leaves
prop_skeleton("Hive", {"hive": ("@Sprites/Dog/Props/Hive", -120)}, {
    "Idle": {"duration": 2.0, "bones": {"body": {"rotate": keys("rotate", (0, -2), (1.0, 2), (2.0, -2))}}},
    "Release": {"duration": 0.4, "bones": {"body": {"rotate": keys("rotate", (0, 0), (0.1, -7), (0.2, 6), (0.3, -4), (0.4, 0)),
                                                  "scale": keys("scale", (0, 1, 1), (0.1, 1.08, 0.92), (0.25, 0.96, 1.04), (0.4, 1, 1))}},
                "slots": {"hive": {"attachment": [{"time": 0, "name": "open"}, {"time": 0.35, "name": "hive"}]}}}})
# the open frame is a second attachment of the same slot
hive = json.load(open(f"{CONTENT}/Skeletons/Dog/Props/Hive.json"))
hive["skins"]["default"]["hive"]["open"] = {"sprite": "@Sprites/Dog/Props/HiveShake", "y": -120}
save(f"{CONTENT}/Skeletons/Dog/Props/Hive.json", json.dumps(hive, indent=1) + "\n")
prop_skeleton("Alligator", {"alligator": ("@Sprites/Dog/Props/Alligator", 58)}, {
    "Idle": {"duration": 1.6, "bones": {"body": {"scale": keys("scale", (0, 1, 1), (0.8, 1.01, 1.04), (1.6, 1, 1))}}},
    "Move": {"duration": 0.5, "bones": {"body": {"translate": keys("translate", (0, 0, 0), (0.125, 0, 8), (0.25, 0, 0), (0.375, 0, 8), (0.5, 0, 0)),
                                               "rotate": keys("rotate", (0, -2), (0.25, 2), (0.5, -2))}}}})
prop_skeleton("Hedgehog", {"hedgehog": ("@Sprites/Dog/Props/Hedgehog", 64)}, {
    "Idle": {"duration": 1.4, "bones": {"body": {"scale": keys("scale", (0, 1, 1), (0.7, 1.02, 1.03), (1.4, 1, 1))}}},
    "Angry": {"duration": 0.3, "bones": {"body": {"scale": keys("scale", (0, 1.12, 1.12), (0.15, 1.18, 1.08), (0.3, 1.12, 1.12)),
                                                "translate": keys("translate", (0, -3, 0), (0.075, 3, 0), (0.15, -3, 0), (0.225, 3, 0), (0.3, -3, 0))}},
              "slots": {"hedgehog": {"color": [{"time": 0, "color": "#FFFFFF"}, {"time": 0.15, "color": "#FFB0A8"}, {"time": 0.3, "color": "#FFFFFF"}]}}}})
prop_skeleton("Spider", {"spider": ("@Sprites/Dog/Props/Spider", 0)}, {
    "Idle": {"duration": 1.2, "bones": {"body": {"rotate": keys("rotate", (0, -4), (0.6, 4), (1.2, -4))}}}})

# ---------------------------------------------------------------- effects
# One-shot bursts the level creates by path ("VFX2/..."): world-space, on the
# Effects layer, not looping; whoever creates one removes it after a few
# seconds. The pieces are the white Puff and Spark, tinted here.
def burst(name, count, life, speed, size, colors, piece="Puff", gravity=0, shape="Circle", radius=0.1, order=0, duration=0.8, spin=False):
    ps = {"type": "ParticleSystem", "looping": False, "rateOverTime": 0, "simulationSpace": "World", "sortingLayerName": "Effects", "sortingOrder": order,
          "duration": duration, "bursts": [{"time": 0, "count": count}], "startLifetime": life, "startSpeed": speed, "startSize": size,
          "startRotation": [0, 360], "startColor": colors, "gravityModifier": gravity, "shape": shape, "radius": radius,
          "maxParticles": count[1] if isinstance(count, list) else count, "sizeOverLifetime": [0.7, 1.2, 0.4] if piece == "Spark" else [0.6, 1.3, 1.5],
          "colorOverLifetime": ["#FFFFFF", "#FFFFFFC0", "#FFFFFF00"], "sprite": f"@Sprites/Dog/Props/{piece}"}
    if spin: ps["angularVelocity"] = [-360, 360]
    return {"name": name, "components": [ps]}
def vfx(name, comment, parts):
    save(f"{CONTENT}/VFX2/{name}.json", json.dumps({"name": name, "$comment": comment, "children": parts}, indent=1) + "\n")
vfx("VFX_DogDie", "The dog blown up by a trap, about 1.5 units across: an orange flash, grey smoke, fur tufts and honey sparks (1 s).", [
    burst("Flash", 10, [0.2, 0.3], [1.2, 2.4], [0.3, 0.5], ["#FFD166", "#FF7A2E"], order=2, duration=0.5),
    burst("Smoke", 8, [0.6, 0.9], [0.4, 0.9], [0.35, 0.6], ["#8A8494", "#5E5968"], gravity=-0.05, radius=0.2, duration=1.0),
    burst("Fur", [8, 10], [0.5, 0.8], [2, 3.5], [0.1, 0.16], ["#F2A65A", "#FFF1DC"], gravity=0.6, shape="Point", order=3, duration=1.0, spin=True),
    burst("Sparks", 8, [0.25, 0.4], [2.5, 4], [0.08, 0.14], ["#FFFFFF", "#FFE08A"], piece="Spark", shape="Point", order=4, duration=0.6)])
vfx("VFX_BeeDie", "A bee gone in a trap: a small yellow puff and a few sparks (0.5 s).", [
    burst("Puff", 6, [0.2, 0.3], [0.5, 1], [0.12, 0.2], ["#FFE08A", "#FFFFFF"], duration=0.5),
    burst("Sparks", 5, [0.2, 0.3], [1.5, 2.5], [0.06, 0.1], ["#FFC233", "#FFFFFF"], piece="Spark", shape="Point", order=1, duration=0.5)])
vfx("VFX_BossDie", "A boss gone in a trap: a white and violet puff ring and spinning sparks (0.9 s).", [
    burst("Puff", 10, [0.3, 0.5], [0.8, 1.6], [0.28, 0.45], ["#FFFFFF", "#D9C8F5"], radius=0.2, duration=0.9),
    burst("Sparks", 8, [0.3, 0.5], [2, 3.5], [0.1, 0.16], ["#FFC233", "#FFFFFF"], piece="Spark", shape="Point", order=1, duration=0.9, spin=True)])
vfx("VFX_BeeFireExplosion", "The queen's sting bursting where it lands: an orange pop (0.4 s).", [
    burst("Pop", 5, [0.15, 0.25], [0.4, 0.9], [0.12, 0.2], ["#FF8A5B", "#FFD0B8"], duration=0.4),
    burst("Sparks", 5, [0.15, 0.25], [1.2, 2], [0.05, 0.09], ["#FFE08A", "#FFFFFF"], piece="Spark", shape="Point", order=1, duration=0.4)])
vfx("VFX_BalloonExplosion", "A balloon bursting: a white pop and red scraps falling (0.8 s).", [
    burst("Pop", 5, [0.12, 0.2], [0.8, 1.4], [0.15, 0.25], ["#FFFFFF", "#FFE3E1"], duration=0.4),
    burst("Scraps", [8, 10], [0.4, 0.7], [1.5, 2.8], [0.07, 0.12], ["#F25C54", "#FF8F87"], piece="Spark", gravity=0.7, shape="Point", order=1, duration=0.8, spin=True)])

# ---------------------------------------------------------------- the showcase
# The level's look along the top (hives, bees, the line, the dogs in their
# seven moves, the other skins, props), the menu pictures on a panel below,
# some of them put together as the menus would (ink bar, countdown, cards).
DOG_SCALE, BEE_SCALE, QUEEN_SCALE = 0.0034, 0.0032, 0.0052
UI_PPU = 230
def obj(name, pos, comps, children=None, scale=None):
    t = {"position": pos}
    if scale is not None: t["scale"] = scale
    o = {"name": name, "transform": t, "components": comps}
    if children: o["children"] = children
    return o
def sprite(ref, ppu=200, order=0, **more): return dict({"type": "SpriteRenderer", "sprite": ref, "pixelsPerUnit": ppu, "sortingOrder": order}, **more)
def pic(name, pos, ppu=UI_PPU, order=2, **more): return obj(name.split("/")[-1], pos, [sprite("@Sprites/Dog/" + name, ppu, order, **more)])
def label(text, pos, size=0.16, color=O): return obj("Label " + text, pos, [{"type": "TextMesh", "text": text, "fontSize": size, "color": color, "sortingOrder": 30}])
def skel(name, pos, path, skin, anim, k, order=5, loop=True):
    return obj(name, pos, [{"type": "SkeletonAnimation", "skeletonData": f"@Skeletons/Dog/{path}", "initialSkin": skin, "animationName": anim,
                            "loop": loop, "scale": k, "sortingOrder": order}])
def dog(name, pos, skin, anim, k=DOG_SCALE, order=5):
    d = skel(name, pos, "Dog", skin, anim, k, order, anim != "Lose")
    if anim == "Scared":   # the eyes that follow a bee: the pupils over the wide whites
        d["children"] = [obj("Pupils", [-0.04, k * (115 + 84 + 112) - 0.01], [sprite("@Sprites/Dog/Dog/Dog/Pupils", 1 / k, order + 2)])]
    return d
children = [obj("Background", [0, -3.6], [sprite("@Sprites/Dog/Props/Background", 50, -100)]),
            label("Dog game art", [0, 5.55], 0.26)]
# hives (at rest, releasing), the eight bee skins, the queen with her sting
Y = 4.85
children += [obj("Hive Idle", [-4.2, Y + 0.46], [{"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Dog/Props/Hive", "animationName": "Idle", "scale": 1 / 260, "sortingOrder": 3}]),
             obj("Hive Release", [-3.3, Y + 0.46], [{"type": "SkeletonAnimation", "skeletonData": "@Skeletons/Dog/Props/Hive", "animationName": "Release", "scale": 1 / 260, "sortingOrder": 3}])]
for i in range(len(chars.BEE_SKINS)):
    children.append(skel(f"Bee Skin{i + 1}", [-2.4 + i * 0.62, Y + 0.15 - 0.3 * (i % 2)], "Bee", f"Skin{i + 1}", "Fly", BEE_SCALE, 8))
children += [skel("BeeQueen", [3.3, Y], "BeeQueen", "default", "Attack", QUEEN_SCALE, 8), pic("Props/Stinger", [4.4, Y - 0.2], 220, 8)]
# the drawn line and, where a stroke is blocked, the invalid line
children += [obj("Line", [0, 0], [{"type": "LineRenderer", "positions": [[-4.6, 3.85], [-3.0, 4.15], [-1.0, 3.9], [0.8, 4.1]],
                                   "startWidth": LINE_WIDTH, "endWidth": LINE_WIDTH, "color": LINE_COLOR, "numCapVertices": 6, "numCornerVertices": 6, "sortingOrder": 11}]),
             obj("Invalid line", [0, 0], [{"type": "LineRenderer", "positions": [[1.4, 4.05], [2.8, 3.9]], "startWidth": LINE_WIDTH, "endWidth": LINE_WIDTH,
                                           "color": LINE_INVALID, "numCapVertices": 6, "sortingOrder": 12}]),
             obj("Block", [3.9, 3.85], [sprite("@Sprites/Dog/Props/StoneBlock", 200, 3)])]
# the seven moves, skins 1 to 7, on a ground strip; the other eight below
GROUND = 1.85
children.append(obj("Ground", [0, GROUND], [sprite("@Sprites/Dog/Props/Ground", 128, 1, drawMode="Sliced", size=[10.2, 0.55])]))
for i, a in enumerate(["Idle", "Scared", "Hurt", "Die", "Win", "Laugh", "Lose"]):
    x = -4.2 + i * 1.4
    children += [dog(f"Dog {a}", [x, GROUND + 0.2], f"Skin{i + 1}", a), label(f"{a} · Skin{i + 1}", [x, GROUND - 0.06], 0.13, "#FFFFFF")]
GROUND2 = 0.3
children.append(obj("Ground 2", [0, GROUND2], [sprite("@Sprites/Dog/Props/Ground", 128, 1, drawMode="Sliced", size=[10.2, 0.5])]))
for i in range(7, 15):
    x = -4.4 + (i - 7) * 1.25
    children += [dog(f"Dog Skin{i + 1}", [x, GROUND2 + 0.18], f"Skin{i + 1}", "Idle", 0.0027), label(f"Skin{i + 1}", [x, GROUND2 - 0.06], 0.12, "#FFFFFF")]
# props on two rows
props = [("Spikes", 260), ("Mine", 280), ("Lava", 240), ("Fan", 260), ("Balloon", 260), ("TeleportIn", 280), ("TeleportOut", 280),
         ("Spider", 260), ("Alligator", 280), ("Hedgehog", 260), ("Crate", 240), ("Puff", 240), ("Spark", 240), ("HintHand", 280)]
bosses = {"Spider": "Idle", "Alligator": "Move", "Hedgehog": "Angry"}
for i, (n, ppu) in enumerate(props):
    pos = [-4.4 + (i % 7) * 1.45, -0.55 - 0.85 * (i // 7)]
    if n in bosses:   # the bosses' one-bone skeletons, in the move the level plays
        off = {"Spider": 0, "Alligator": -58, "Hedgehog": -64}[n] / ppu
        children.append(obj(n, [pos[0], pos[1] + off], [{"type": "SkeletonAnimation", "skeletonData": f"@Skeletons/Dog/Props/{n}", "animationName": bosses[n], "scale": 1 / ppu, "sortingOrder": 3}]))
    else:
        children.append(pic(f"Props/{n}", pos, ppu, 3))
children += [pic("Props/Wind", [-0.1, -0.45], 200, 4), pic("Props/Rope", [1.4, -1.0], 260, 2),
             pic("Props/LineInk", [4.6, -2.35], 200, 3), pic("Props/LineInvalid", [4.6, -2.6], 200, 3)]
# the five effects, caught mid-burst
for i, n in enumerate(["VFX_DogDie", "VFX_BeeDie", "VFX_BossDie", "VFX_BeeFireExplosion", "VFX_BalloonExplosion"]):
    children += [{"name": n, "template": f"@VFX2/{n}", "transform": {"position": [-3.6 + i * 1.6, -2.3]}},
                 label(n[4:], [-3.6 + i * 1.6, -2.85], 0.12)]
# ---- the menu board
children.append(obj("Board", [0, -7.9], [sprite("@Sprites/Dog/UI/Panel", 230, 0, drawMode="Sliced", size=[10.4, 10.4])]))
def row(names, y, x0, dx, ppu=UI_PPU):
    return [pic(f"UI/{n}", [x0 + i * dx, y], ppu) for i, n in enumerate(names)]
children += row(["ButtonHoney", "ButtonSky", "ButtonGreen", "ButtonRed", "ButtonGrey"], -3.55, -4.0, 1.3)
children += row(["ButtonRound", "ButtonRoundSky"], -3.55, 2.75, 0.75)
children += row(["StarFull", "StarEmpty", "Coin", "Lock", "Badge", "UsedMark", "ToggleOn", "ToggleOff"], -4.3, -4.1, 1.05)
# the HUD's ink bar with its three marks and stars, and the countdown ring
BAR_Y, BAR_X, BAR_W = -5.15, -1.9, 4.4
children += [pic("UI/InkPen", [BAR_X - BAR_W / 2 - 0.3, BAR_Y], 230, 4),
             obj("InkBarBack", [BAR_X, BAR_Y], [sprite("@Sprites/Dog/UI/InkBarBack", 230, 2, drawMode="Sliced", size=[BAR_W, 0.26])]),
             obj("InkBarFill", [BAR_X - BAR_W / 2 + 0.05 + 1.5, BAR_Y], [sprite("@Sprites/Dog/UI/InkBarFill", 230, 3, drawMode="Sliced", size=[3.0, 0.16])])]
for k, fr in enumerate((0.45, 0.7, 0.9)):
    mx = BAR_X - BAR_W / 2 + fr * BAR_W
    children += [pic("UI/InkMarker", [mx, BAR_Y], 260, 4), pic("UI/StarFull" if fr < 0.7 else "UI/StarEmpty", [mx, BAR_Y + 0.35], 330, 4)]
children += [pic("UI/CountdownBack", [2.2, BAR_Y], 230, 2),
             obj("CountdownFill", [2.2, BAR_Y], [sprite("@Sprites/Dog/UI/CountdownFill", 230, 3)]),
             label("5", [2.2, BAR_Y - 0.04], 0.3),
             obj("CoinBar", [3.9, BAR_Y], [sprite("@Sprites/Dog/UI/CoinBar", 230, 2, drawMode="Sliced", size=[1.4, 0.36])]),
             pic("UI/Coin", [3.35, BAR_Y], 230, 4), label("120", [4.05, BAR_Y - 0.03], 0.18, "#FFFFFF")]
# level tiles, shop cards with a dog and a bee, price tag
CY = -6.45
children += [pic("UI/LevelTile", [-4.1, CY]), label("3", [-4.1, CY + 0.12], 0.26), pic("UI/LevelTileLocked", [-3.25, CY]), pic("UI/Lock", [-3.25, CY + 0.1], 300, 4)]
children += [pic("UI/ShopCard", [-2.1, CY]), dog("Shop dog", [-2.1, CY - 0.35], "Skin3", "Idle", 0.0019, 6), pic("UI/PriceTag", [-2.1, CY - 0.52], 300, 5),
             pic("UI/Coin", [-2.35, CY - 0.52], 400, 6), label("200", [-1.98, CY - 0.54], 0.14, "#FFFFFF"),
             pic("UI/ShopCardUsed", [-0.9, CY]), skel("Shop bee", [-0.9, CY + 0.05], "Bee", "Skin2", "Fly", 0.004, 6), pic("UI/UsedMark", [-0.55, CY + 0.45], 400, 6)]
children += [pic("UI/TabOn", [0.35, CY + 0.35], 260), pic("UI/TabOff", [1.25, CY + 0.35], 260), pic("UI/Icons/Paw", [0.35, CY + 0.38], 300, 4),
             pic("UI/ProgressBack", [0.8, CY - 0.25], 230), obj("ProgressFill", [0.59, CY - 0.25], [sprite("@Sprites/Dog/UI/ProgressFill", 230, 3, drawMode="Sliced", size=[0.48, 0.1])]),
             pic("UI/Bubble", [2.6, CY + 0.1], 230), label("上一关 27", [2.6, CY + 0.15], 0.15)]
children += [pic("UI/SettingsBoard", [4.1, CY], 200), pic("UI/Icons/MusicOn", [4.1, CY + 0.3], 300, 4), pic("UI/Icons/SoundOff", [4.1, CY - 0.3], 300, 4)]
# daily bonus cards
DY = -8.0
for i, n in enumerate(["DayCard", "DayCardCurrent", "DayCardClaimed"]):
    children += [pic(f"UI/{n}", [-4.0 + i * 1.0, DY]), label(f"Day {i + 1}", [-4.0 + i * 1.0, DY + 0.38], 0.13)]
children += [pic("UI/Coin", [-4.0, DY - 0.02], 260, 4), pic("UI/CoinPile", [-3.0, DY - 0.02], 300, 4),
             pic("UI/DayCard7", [-0.6, DY]), label("Day 7", [-0.6, DY + 0.38], 0.13), pic("UI/CoinPile", [-1.05, DY - 0.02], 300, 4),
             dog("Day 7 dog", [-0.2, DY - 0.28], "Skin10", "Win", 0.0013, 6)]
children += [pic("UI/NoAds", [1.45, DY]), pic("UI/Rate", [3.3, DY])]
# headers, chapter tiles, the loading dog, the sky panel
HY = -9.45
children += [pic("UI/HeaderWin", [-3.2, HY]), label("Win!", [-3.2, HY + 0.08], 0.22, "#FFFFFF"),
             pic("UI/HeaderLose", [-0.6, HY]), label("Oops", [-0.6, HY + 0.08], 0.22, "#FFFFFF"),
             pic("UI/HeaderSky", [2.2, HY], 300), pic("UI/LoadingDog", [4.1, HY], 300)]
TY = -10.75
children += [pic("UI/ChapterTile", [-3.6, TY]), label("1 - 10", [-3.0, TY + 0.2], 0.16, "#FFFFFF"), label("27/30", [-3.0, TY - 0.15], 0.14, "#FFFFFF"),
             pic("UI/StarFull", [-4.0, TY + 0.05], 300, 4),
             pic("UI/ChapterTileLocked", [-1.7, TY]), pic("UI/Lock", [-2.1, TY + 0.05], 300, 4),
             obj("PanelSky", [0.3, TY], [sprite("@Sprites/Dog/UI/PanelSky", 230, 2, drawMode="Sliced", size=[1.6, 1.1])])]
icons = ["Play", "Next", "Retry", "Home", "Back", "Close", "Hint", "Gear", "MusicOn", "MusicOff", "SoundOn", "SoundOff",
         "VibrateOn", "VibrateOff", "Shop", "Video", "Plus", "Editor", "Chapters", "Paw", "Check"]
for i, n in enumerate(icons):
    x, y = (2.7 + (i % 4) * 0.6, TY + 0.25 - 0.6 * (i // 4)) if i < 8 else (-4.3 + ((i - 8) % 13) * 0.72, -12.1)
    children.append(obj(f"Icon {n}", [x, y], [sprite("@Sprites/Dog/UI/Icons/" + n, 200, 4)],
                        [obj("Disc", [0, 0], [sprite("@Sprites/Dog/UI/ButtonRoundSky", 200, 3)])]))
showcase = {"name": "DogArtShowcase", "$comment": "Written by tools/art/dog_props.py: the dog game's characters, level props and menu pictures on one screen.",
            "children": children}
save(f"{CONTENT}/Demo/DogArtShowcase.json", json.dumps(showcase, indent=1, ensure_ascii=False) + "\n")
scene = {"name": "DogArt", "children": [
    {"name": "Main Camera", "tag": "MainCamera", "transform": {"position": [0, -3.6, -10]},
     "components": [{"type": "Camera", "orthographicSize": 9.6, "backgroundColor": CREAM}]},
    {"name": "Showcase", "template": "@Demo/DogArtShowcase"}]}
save(f"{CONTENT}/Scenes/DogArt.json", json.dumps(scene, indent=1) + "\n")
