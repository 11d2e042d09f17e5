# Writes the toilet game's menu icons (content/Sprites/Toilet/UI/Icons/*.svg).
# Same look as the characters and props: flat fills, #2B2B3A outlines, a soft
# white highlight. Square icons are 128x128 so they read at 96 px; the action
# glyphs (Play, Next, Back, Home, Replay, Skip) are white so a tinted button
# behind them gives the colour. Run again after editing:
#   python3 tools/art/toilet_icons.py
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import content_dir  # noqa: E402
OUT = os.path.join(content_dir(), "Sprites", "Toilet", "UI", "Icons")
O = "#2B2B3A"; OW = 8
WHITE, GOLD, GOLD_DARK, RED, RED_DARK = "#FFFFFF", "#FFD166", "#F4A93B", "#FF595E", "#C73E47"
GREEN, GREEN_DARK, BLUE, BLUE_DARK = "#7BD389", "#4FA863", "#4D96FF", "#2F6FD6"
ORANGE, ORANGE_DARK, GREY, GREY_DARK, STEEL = "#FF9F1C", "#D9790A", "#C9D3E0", "#97A3B6", "#8FA7C4"
CREAM, PINK, PURPLE = "#FFF8EC", "#FF8FB1", "#A66CFF"

def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'
def p(d, fill, w=OW, extra=""):
    return f'<path d="{d}" fill="{fill}" stroke="{O}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round" {extra}/>'
def line(d, color, w):  # an outlined stroke: dark wide pass, colour narrow pass
    return (f'<path d="{d}" fill="none" stroke="{O}" stroke-width="{w + 2 * OW}" stroke-linecap="round" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{color}" stroke-width="{w}" stroke-linecap="round" stroke-linejoin="round"/>')
def merged(shapes, fill, ow=OW):
    # Several shapes under one outline: all outlines first, then all fills, so
    # the inner seams vanish. Each shape is an element opening without its end.
    return ("".join(f'{sh} fill="{O}" stroke="{O}" stroke-width="{2 * ow}" stroke-linejoin="round"/>' for sh in shapes)
            + "".join(f'{sh} fill="{fill}"/>' for sh in shapes))
def shine(x, y, w, h, op=0.45):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{min(w, h) / 2}" fill="#FFFFFF" opacity="{op}"/>'
def rr(x, y, w, h, r, fill, sw=OW, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" stroke="{O}" stroke-width="{sw}" {extra}/>'
def circle(cx, cy, r, fill, sw=OW):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{O}" stroke-width="{sw}"/>'
def star_pts(cx, cy, r, inner=0.48, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n); rr_ = r if i % 2 == 0 else r * inner
        pts.append(f"{cx + rr_ * math.cos(a):.1f} {cy + rr_ * math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"
def slash():
    return line("M26 26 L102 102", RED, 12)
def icon(body): return svg(128, 128, body)

I = {}
# ---- currency and state
I["Coin"] = icon(circle(64, 64, 54, GOLD) + f'<circle cx="64" cy="64" r="38" fill="{GOLD_DARK}"/>'
                 + p(star_pts(64, 66, 26), "#FFE08A", 6) + '<path d="M30 44 Q40 22 64 18" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.7"/>')
I["Lock"] = icon(line("M40 60 L40 44 Q40 20 64 20 Q88 20 88 44 L88 60", STEEL, 12)
                 + rr(22, 56, 84, 62, 16, GOLD) + shine(32, 64, 64, 10)
                 + f'<circle cx="64" cy="82" r="10" fill="{O}"/><path d="M64 84 L64 102" stroke="{O}" stroke-width="10" stroke-linecap="round"/>')
I["Close"] = icon(circle(64, 64, 54, RED) + shine(34, 20, 60, 14, 0.35) + line("M44 44 L84 84 M84 44 L44 84", WHITE, 14))
I["Check"] = icon(circle(64, 64, 54, GREEN) + shine(34, 20, 60, 14, 0.35) + line("M38 66 L56 84 L90 46", WHITE, 14))
I["Star"] = icon(p(star_pts(64, 68, 58), GOLD, OW) + p(star_pts(64, 68, 30), "#FFE08A", 0) + '<path d="M44 52 L56 40" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.7"/>')
I["StarEmpty"] = icon(p(star_pts(64, 68, 58), GREY, OW) + p(star_pts(64, 68, 30), GREY_DARK, 0, 'opacity="0.5"'))
def gear(cx, cy, ro, ri, teeth, fill):
    pts = []
    for i in range(teeth):
        a0 = 2 * math.pi * i / teeth; step = 2 * math.pi / teeth
        for a, r in ((a0 - step * 0.30, ri), (a0 - step * 0.17, ro), (a0 + step * 0.17, ro), (a0 + step * 0.30, ri)):
            pts.append(f"{cx + r * math.cos(a):.1f} {cy + r * math.sin(a):.1f}")
    hole = f"M{cx + 18} {cy} A18 18 0 1 0 {cx - 18} {cy} A18 18 0 1 0 {cx + 18} {cy} Z"
    return p("M" + " L".join(pts) + " Z " + hole, fill, OW, 'fill-rule="evenodd"')
I["Gear"] = icon(gear(64, 64, 56, 42, 8, STEEL) + f'<circle cx="64" cy="64" r="30" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.45"/>')
# ---- settings toggles: the off picture is the same glyph greyed and struck out
def note(fill):
    return merged(['<ellipse cx="40" cy="94" rx="18" ry="14" transform="rotate(-20 40 94)"',
                   '<ellipse cx="92" cy="84" rx="18" ry="14" transform="rotate(-20 92 84)"',
                   '<rect x="48" y="28" width="10" height="66"', '<rect x="100" y="20" width="10" height="64"',
                   '<path d="M48 28 L110 14 L110 36 L48 50 Z"'], fill)
def speaker(fill):
    return p("M18 50 L40 50 L66 26 L66 102 L40 78 L18 78 Z", fill)
def waves(color):
    return line("M80 48 Q90 64 80 80", color, 9) + line("M94 34 Q114 64 94 94", color, 9)
def phone(fill):
    return rr(40, 22, 48, 84, 12, fill) + f'<rect x="48" y="32" width="32" height="56" rx="4" fill="#E8F1FF"/>' + f'<circle cx="64" cy="96" r="4" fill="{O}"/>'
def buzz(color):
    return (line("M26 40 L18 50 L28 60 L18 70 L28 80 L20 90", color, 6)
            + line("M102 40 L110 50 L100 60 L110 70 L100 80 L108 90", color, 6))
I["MusicOn"] = icon(note(BLUE))
I["MusicOff"] = icon(note(GREY) + slash())
I["SoundOn"] = icon(speaker(BLUE) + waves(BLUE))
I["SoundOff"] = icon(speaker(GREY) + waves(GREY) + slash())
I["VibrateOn"] = icon(buzz(BLUE) + phone(BLUE))
I["VibrateOff"] = icon(buzz(GREY) + phone(GREY) + slash())
# "AD" under a prohibition sign; the letters are paths (the renderer has no text)
I["NoAds"] = icon(f'<circle cx="64" cy="64" r="52" fill="#FFFFFF"/>'
                  + f'<path d="M32 82 L43 48 L54 82 M36 71 L50 71 M68 48 L68 82 L77 82 Q96 82 96 65 Q96 48 77 48 Z" fill="none" stroke="{O}" stroke-width="8" stroke-linejoin="round" stroke-linecap="round"/>'
                  + f'<circle cx="64" cy="64" r="52" fill="none" stroke="{O}" stroke-width="22"/><circle cx="64" cy="64" r="52" fill="none" stroke="{RED}" stroke-width="8"/>'
                  + f'<path d="M28 100 L100 28" stroke="{O}" stroke-width="18" stroke-linecap="round"/><path d="M28 100 L100 28" stroke="{RED}" stroke-width="7" stroke-linecap="round"/>')
# ---- hub buttons
I["Shop"] = icon(line("M64 30 L64 24 Q64 14 72 14 Q80 14 80 22", STEEL, 6)
                 + p("M64 30 L20 50 L108 50 Z", STEEL, 7)
                 + p("M44 44 L22 54 L8 80 L26 90 L36 76 L36 116 L92 116 L92 76 L102 90 L120 80 L106 54 L84 44 Q64 60 44 44 Z", PINK)
                 + f'<path d="M36 100 L92 100" stroke="#FFFFFF" stroke-width="8" opacity="0.7"/>' + p(star_pts(64, 78, 12), GOLD, 4))
def tiles():
    out = []
    for r in range(3):
        for c in range(3):
            col = GREY if r * 3 + c >= 7 else (ORANGE if r * 3 + c == 6 else BLUE)
            out.append(rr(22 + c * 30, 22 + r * 30, 24, 24, 6, col, 5))
    return "".join(out)
I["Levels"] = icon(rr(8, 8, 112, 112, 24, CREAM) + tiles())
I["Video"] = icon(circle(38, 34, 18, GOLD, 7) + circle(74, 30, 20, GOLD, 7)
                  + f'<circle cx="38" cy="34" r="5" fill="{O}"/><circle cx="74" cy="30" r="6" fill="{O}"/>'
                  + p("M86 64 L118 46 L118 104 L86 86 Z", STEEL, 7)
                  + rr(10, 50, 80, 62, 14, RED) + shine(20, 57, 60, 8, 0.4)
                  + p("M40 66 L64 81 L40 96 Z", WHITE, 6))
I["Hint"] = icon(line("M64 4 L64 10 M22 22 L27 27 M106 22 L101 27 M8 58 L14 58 M120 58 L114 58", GOLD, 6)
                 + merged(['<circle cx="64" cy="54" r="34"', '<path d="M48 78 L80 78 L78 96 L50 96 Z"'], GOLD)
                 + f'<path d="M54 88 L58 64 L64 72 L70 64 L74 88" fill="none" stroke="{GOLD_DARK}" stroke-width="5" stroke-linejoin="round"/>'
                 + f'<path d="M44 42 Q50 30 62 28" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.75"/>'
                 + rr(46, 94, 36, 26, 8, STEEL, 7) + f'<path d="M48 106 L80 106" stroke="{O}" stroke-width="5"/>')
I["Gift"] = icon(p("M46 38 Q30 16 22 28 Q16 42 60 42 Z M82 38 Q98 16 106 28 Q112 42 68 42 Z", GOLD, 7)
                 + rr(22, 60, 84, 56, 8, RED) + rr(14, 40, 100, 26, 8, RED)
                 + f'<rect x="56" y="44" width="16" height="68" fill="{GOLD}"/><path d="M56 44 L56 112 M72 44 L72 112" stroke="{O}" stroke-width="5"/>'
                 + shine(22, 45, 28, 8, 0.45) + f'<path d="M26 66 L102 66" stroke="{O}" stroke-width="6"/>')
# ---- action glyphs, white: they sit on tinted buttons
def glyph(shapes): return icon(merged(shapes, WHITE))
I["Play"] = icon(p("M38 22 Q38 10 50 16 L104 54 Q114 64 104 72 L50 110 Q38 118 38 106 Z", WHITE))
I["Next"] = icon(p("M14 52 L62 52 L62 26 L114 64 L62 102 L62 76 L14 76 Z", WHITE))
I["Back"] = icon(p("M114 52 L66 52 L66 26 L14 64 L66 102 L66 76 L114 76 Z", WHITE))
I["Skip"] = icon(p("M14 28 L58 64 L14 100 Z M56 28 L100 64 L56 100 Z", WHITE) + rr(98, 28, 16, 72, 5, WHITE))
I["Home"] = icon(p("M10 64 L64 16 L118 64 L104 64 L104 112 L76 112 L76 84 L52 84 L52 112 L24 112 L24 64 Z", WHITE))
def replay():
    cx, cy, r = 64, 68, 38
    a0, a1 = -70, 200
    def pt(a, rad=r): return (cx + rad * math.cos(math.radians(a)), cy + rad * math.sin(math.radians(a)))
    x0, y0 = pt(a0); x1, y1 = pt(a1)
    arc = f"M{x0:.1f} {y0:.1f} A{r} {r} 0 1 1 {x1:.1f} {y1:.1f}"
    # arrow head at the start of the arc, pointing against the sweep
    a = math.radians(a0); tx, ty = math.sin(a), -math.cos(a); nx, ny = math.cos(a), math.sin(a)
    tip = (x0 + tx * 26, y0 + ty * 26); b1 = (x0 + nx * 20, y0 + ny * 20); b2 = (x0 - nx * 20, y0 - ny * 20)
    head = f"M{tip[0]:.1f} {tip[1]:.1f} L{b1[0]:.1f} {b1[1]:.1f} L{b2[0]:.1f} {b2[1]:.1f} Z"
    return icon(f'<path d="{arc}" fill="none" stroke="{O}" stroke-width="{16 + 2 * OW}" stroke-linecap="round"/>'
                + f'<path d="{head}" fill="{O}" stroke="{O}" stroke-width="{2 * OW}" stroke-linejoin="round"/>'
                + f'<path d="{arc}" fill="none" stroke="{WHITE}" stroke-width="16" stroke-linecap="round"/>'
                + f'<path d="{head}" fill="{WHITE}"/>')
I["Replay"] = replay()
I["Sparkle"] = icon(p("M64 6 Q70 58 122 64 Q70 70 64 122 Q58 70 6 64 Q58 58 64 6 Z", "#FFF1A8", 6)
                    + p("M64 34 Q67 61 94 64 Q67 67 64 94 Q61 67 34 64 Q61 61 64 34 Z", "#FFFFFF", 0))
# ---- panels and frames (not square). The stretchable ones keep every corner
# and end inside their slice borders: Board 48 px all round, CoinBar and Tab
# 48 px left and right, Ribbon 110 px left and right.
I["Bubble"] = svg(200, 160, merged(['<rect x="10" y="10" width="180" height="112" rx="40"', '<path d="M44 110 L34 150 L86 116 Z"'], WHITE))
def ribbon():
    tail = "M10 52 L100 52 L100 124 L10 124 L36 88 Z"
    right = "M470 52 L380 52 L380 124 L470 124 L444 88 Z"
    return svg(480, 140, p(tail, RED_DARK) + p(right, RED_DARK)
               + p("M60 104 L100 124 L100 104 Z M420 104 L380 124 L380 104 Z", "#8E2A33", 6)
               + rr(56, 16, 368, 92, 14, RED) + shine(76, 26, 328, 12, 0.35))
I["Ribbon"] = ribbon()
# Board: a popup slices at 48 px, so the rim, shadow and corners all sit in the outer 48 px
I["Board"] = svg(400, 400, rr(4, 10, 392, 386, 40, O, 0) + rr(4, 4, 392, 384, 40, BLUE)
                 + rr(30, 28, 340, 336, 16, CREAM, 6) + shine(40, 10, 320, 8, 0.45))
def tab(fill, top):
    d = f"M6 96 L6 {top + 22} Q6 {top} 28 {top} L172 {top} Q194 {top} 194 {top + 22} L194 96"
    return svg(200, 100, p(d + " Z", fill) + shine(26, top + 10, 148, 10, 0.45))
I["Tab"] = tab(GREY, 20)
I["TabSelected"] = tab(GOLD, 6)
def tile(face, lip, extra=""):
    return svg(160, 160, rr(8, 8, 144, 144, 34, lip) + f'<rect x="12" y="12" width="136" height="122" rx="30" fill="{face}"/>'
               + shine(28, 20, 104, 14, 0.4) + extra)
I["LevelTile"] = tile(BLUE, BLUE_DARK)
I["LevelTileSkipped"] = tile(ORANGE, ORANGE_DARK,
                             p("M100 100 L116 112 L100 124 Z M116 100 L132 112 L116 124 Z", WHITE, 5))
I["LevelTileLocked"] = tile(GREY, GREY_DARK)
I["CoinBar"] = svg(260, 84, rr(6, 6, 248, 72, 36, "#FFF4D6") + shine(30, 14, 200, 10, 0.7))
def day(face, head, current):
    glow = (f'<rect x="4" y="4" width="152" height="192" rx="30" fill="none" stroke="{GOLD}" stroke-width="8"/>' if current else "")
    body = rr(14, 14, 132, 172, 22, face) + p("M14 60 L14 36 Q14 14 36 14 L124 14 Q146 14 146 36 L146 60 Z", head)
    body += shine(30, 22, 100, 10, 0.45)
    sp = ""
    if current:
        sp = (p("M140 150 Q142 164 156 166 Q142 168 140 182 Q138 168 124 166 Q138 164 140 150 Z", "#FFF1A8", 4)
              + p("M26 76 Q27 84 36 85 Q27 86 26 94 Q25 86 16 85 Q25 84 26 76 Z", "#FFFFFF", 4))
    return svg(160, 200, glow + body + sp)
I["Day"] = day(CREAM, BLUE, False)
I["DayCurrent"] = day("#FFF1A8", ORANGE, True)

os.makedirs(OUT, exist_ok=True)
for name, text in I.items():
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)
