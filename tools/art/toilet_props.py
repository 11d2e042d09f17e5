# Writes the DrawToPee props (content/Sprites/Toilet/DrawToPee/*.svg): toilets,
# doors, paper, switch, monsters, obstacles, background, line looks and effect
# pieces. Same look as the characters: flat fills, #2B2B3A outlines.
import math, os, sys
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "Sprites", "Toilet", "DrawToPee")
def content_arg():
    # --content DIR writes into another content folder (the drift check's copy);
    # a function, so toilet_results.py can load this file's tables without it.
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    from generator import content_dir
    return str(content_dir())
if __name__ == "__main__":
    OUT = os.path.join(content_arg(), "Sprites", "Toilet", "DrawToPee")
O = "#2B2B3A"
BLUE, PINK, PURPLE = "#4D96FF", "#FF6FA5", "#A66CFF"
def svg(w, h, body): return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'
def p(d, fill, w=8, extra=""): return f'<path d="{d}" fill="{fill}" stroke="{O}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round" {extra}/>'
def write(name, text):
    os.makedirs(OUT, exist_ok=True)
    open(os.path.join(OUT, name + ".svg"), "w").write(text)
# gender signs drawn around (cx, cy), about 60 px tall, white figures
def man(cx, cy, k=1.0, fill="#FFFFFF"):
    return (f'<circle cx="{cx}" cy="{cy-20*k}" r="{9*k}" fill="{fill}"/>'
            f'<path d="M{cx-13*k} {cy-6*k} L{cx+13*k} {cy-6*k} L{cx+13*k} {cy+14*k} L{cx+6*k} {cy+14*k} L{cx+6*k} {cy+32*k} L{cx-6*k} {cy+32*k} L{cx-6*k} {cy+14*k} L{cx-13*k} {cy+14*k} Z" fill="{fill}"/>')
def woman(cx, cy, k=1.0, fill="#FFFFFF"):
    return (f'<circle cx="{cx}" cy="{cy-20*k}" r="{9*k}" fill="{fill}"/>'
            f'<path d="M{cx-6*k} {cy-6*k} L{cx+6*k} {cy-6*k} L{cx+17*k} {cy+20*k} L{cx+6*k} {cy+20*k} L{cx+6*k} {cy+32*k} L{cx-6*k} {cy+32*k} L{cx-6*k} {cy+20*k} L{cx-17*k} {cy+20*k} Z" fill="{fill}"/>')
def sign(cx, cy, kind, color, w=84, h=84):
    plate = f'<rect x="{cx-w/2}" y="{cy-h/2}" width="{w}" height="{h}" rx="16" fill="{color}" stroke="{O}" stroke-width="7"/>'
    if kind == "male": return plate + man(cx, cy - 2)
    if kind == "female": return plate + woman(cx, cy - 2)
    return plate + man(cx - 16, cy - 2, 0.8) + woman(cx + 16, cy - 2, 0.8)
COLORS = {"Male": (BLUE, "male", "#CFE3FF"), "Female": (PINK, "female", "#FFD6E7"), "Both": (PURPLE, "both", "#E5D6FF")}
def toilet(color, kind, light):
    return svg(360, 440,
        f'<rect x="196" y="20" width="140" height="210" rx="26" fill="#F7F9FC" stroke="{O}" stroke-width="9"/>'
        f'<rect x="210" y="34" width="112" height="30" rx="12" fill="{light}"/>'
        + p("M40 214 L300 214 Q312 214 312 228 Q308 320 220 340 L236 420 L104 420 L118 340 Q36 318 28 228 Q28 214 40 214 Z", "#F7F9FC", 9)
        + p("M22 196 Q22 176 44 176 L300 176 Q322 176 322 196 L322 206 Q322 226 300 226 L44 226 Q22 226 22 206 Z", color, 9)
        + f'<path d="M60 250 Q170 290 280 250" fill="none" stroke="{light}" stroke-width="12" stroke-linecap="round"/>'
        + f'<path d="M118 360 L222 360" stroke="{light}" stroke-width="10" stroke-linecap="round"/>'
        + sign(266, 126, kind, color, 96, 96))
def door(color, kind, light):
    return svg(220, 320,
        p("M14 316 L14 30 Q14 10 34 10 L186 10 Q206 10 206 30 L206 316 Z", "#8B5A2B", 9)
        + p("M30 310 L30 36 Q30 26 40 26 L180 26 Q190 26 190 36 L190 310 Z", color, 8)
        + p("M48 150 L172 150 L172 290 L48 290 Z", light, 6)
        + f'<circle cx="166" cy="184" r="11" fill="#FFD166" stroke="{O}" stroke-width="6"/>'
        + sign(110, 86, kind, color, 92, 92).replace(f'fill="{color}" stroke', 'fill="#FFFFFF" stroke', 1).replace('fill="#FFFFFF"/>', f'fill="{color}"/>'))
for name, (c, kind, light) in COLORS.items():
    write("Toilet" + name, toilet(c, kind, light))
    write("Door" + name, door(c, kind, light))
write("ToiletPaper", svg(140, 130,
    p("M40 20 L110 20 Q130 20 130 65 Q130 110 110 110 L40 110 Z", "#FFFFFF", 8)
    + p("M110 110 L110 124 L24 124 L24 95", "none", 6) + p("M24 90 L40 110 L40 124 Z", "#FFFFFF", 0)
    + f'<ellipse cx="40" cy="65" rx="26" ry="45" fill="#F1F3F8" stroke="{O}" stroke-width="8"/>'
    + f'<ellipse cx="40" cy="65" rx="10" ry="18" fill="#C9A27A" stroke="{O}" stroke-width="6"/>'
    + '<path d="M70 40 L118 40 M70 90 L118 90" stroke="#C9D6E8" stroke-width="6" stroke-dasharray="8 8"/>'))
# floor switch: a plate with a button; Down = pressed
def switch(pressed):
    btn = "M36 56 Q36 50 44 50 L116 50 Q124 50 124 56 L124 72 L36 72 Z" if pressed else "M46 30 Q46 18 58 18 L102 18 Q114 18 114 30 L114 70 L46 70 Z"
    return svg(160, 100, p(btn, "#7BD389" if pressed else "#FF595E", 8)
        + p("M10 70 L150 70 Q156 70 156 78 L156 90 L4 90 L4 78 Q4 70 10 70 Z", "#8FA7C4", 8)
        + ('' if pressed else '<path d="M60 30 L74 30" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'))
write("SwitchUp", switch(False)); write("SwitchDown", switch(True))
def stripes(x, y, w, h, n):
    out = []
    for i in range(-2, n + 2):
        x0 = x + i * w / n
        out.append(f'<path d="M{x0} {y+h} L{x0+h} {y} L{x0+h+w/(2*n)} {y} L{x0+w/(2*n)} {y+h} Z" fill="#2B2B3A"/>')
    return f'<clipPath id="c"><rect x="{x}" y="{y}" width="{w}" height="{h}"/></clipPath><g clip-path="url(#c)">' + "".join(out) + '</g>'
write("SwitchDoorClosed", svg(80, 300,
    p("M10 10 L70 10 L70 290 L10 290 Z", "#FFD166", 8)
    + "".join(f'<path d="M10 {y} L70 {y+30}" stroke="{O}" stroke-width="12"/>' for y in range(30, 270, 50))
    + p("M10 10 L70 10 L70 290 L10 290 Z", "none", 8)
    + f'<circle cx="40" cy="150" r="16" fill="#FF595E" stroke="{O}" stroke-width="6"/>'))
write("SwitchDoorOpen", svg(80, 300,
    p("M10 10 L70 10 L70 290 L10 290 Z", "#FFD166", 6, 'fill-opacity="0.18" stroke-dasharray="16 12" stroke-opacity="0.45"')
    + p("M10 10 L70 10 L70 44 L10 44 Z", "#FFD166", 8)
    + f'<circle cx="40" cy="150" r="16" fill="#7BD389" stroke="{O}" stroke-width="6"/>'))
# monsters
write("MonsterBlob", svg(180, 150,
    p("M14 136 Q4 70 40 36 Q90 -4 140 36 Q176 70 166 136 Q150 124 136 136 Q122 124 108 136 Q94 124 80 136 Q66 124 52 136 Q38 124 28 136 Q20 130 14 136 Z", "#7BD389", 8)
    + '<ellipse cx="60" cy="40" rx="14" ry="8" fill="#FFFFFF" opacity="0.6"/>'
    + f'<circle cx="66" cy="76" r="18" fill="#FFFFFF" stroke="{O}" stroke-width="6"/><circle cx="116" cy="76" r="18" fill="#FFFFFF" stroke="{O}" stroke-width="6"/>'
    + f'<circle cx="70" cy="80" r="8" fill="{O}"/><circle cx="112" cy="80" r="8" fill="{O}"/>'
    + p("M50 52 L80 62 M132 52 L102 62", "none", 7)
    + p("M72 108 Q91 96 110 108", "none", 7)))
def spikes(cx, cy, r0, r1, n, fill):
    pts = []
    for i in range(2 * n):
        a = i * math.pi / n; r = r1 if i % 2 == 0 else r0
        pts.append(f"{cx + r*math.cos(a):.1f} {cy + r*math.sin(a):.1f}")
    return p("M" + " L".join(pts) + " Z", fill, 7)
write("MonsterSpikeBall", svg(200, 200,
    spikes(100, 100, 66, 94, 12, "#C9D6E8") + f'<circle cx="100" cy="100" r="62" fill="#8E7CC3" stroke="{O}" stroke-width="8"/>'
    + '<ellipse cx="78" cy="70" rx="16" ry="10" fill="#FFFFFF" opacity="0.5"/>'
    + f'<path d="M62 88 L92 100 M138 88 L108 100" stroke="{O}" stroke-width="8" stroke-linecap="round"/>'
    + f'<circle cx="80" cy="106" r="8" fill="{O}"/><circle cx="120" cy="106" r="8" fill="{O}"/>'
    + p("M78 136 L88 126 L100 136 L112 126 L122 136", "none", 7)))
write("SpikeBallChain", svg(30, 100, "".join(f'<ellipse cx="15" cy="{y}" rx="10" ry="14" fill="none" stroke="{O}" stroke-width="10"/><ellipse cx="15" cy="{y}" rx="10" ry="14" fill="none" stroke="#C9D6E8" stroke-width="4"/>' for y in (16, 50, 84))))
write("SpikeBallAnchor", svg(60, 60, f'<circle cx="30" cy="30" r="22" fill="#8FA7C4" stroke="{O}" stroke-width="8"/><circle cx="30" cy="30" r="7" fill="{O}"/>'))
def bat(up):
    wing = ("M86 70 Q60 10 10 22 Q26 40 20 56 Q36 52 42 70 Q56 62 70 80 Z" if up else
            "M86 72 Q50 70 10 110 Q30 110 36 124 Q46 110 60 116 Q66 96 82 92 Z")
    mirror = f'<g transform="translate(220 0) scale(-1 1)">{p(wing, "#6A4C93", 8)}</g>'
    return svg(220, 150, p(wing, "#6A4C93", 8) + mirror
        + p("M88 40 L94 18 L104 36 L116 36 L126 18 L132 40 Z", "#6A4C93", 7)
        + f'<ellipse cx="110" cy="76" rx="36" ry="40" fill="#8E6CC8" stroke="{O}" stroke-width="8"/>'
        + f'<circle cx="96" cy="68" r="12" fill="#FFD166" stroke="{O}" stroke-width="5"/><circle cx="124" cy="68" r="12" fill="#FFD166" stroke="{O}" stroke-width="5"/>'
        + f'<circle cx="98" cy="70" r="5" fill="{O}"/><circle cx="122" cy="70" r="5" fill="{O}"/>'
        + p("M98 94 Q110 102 122 94", "none", 6) + '<path d="M102 96 L104 104 L108 97 M112 97 L116 104 L118 96" fill="#FFFFFF" stroke="#2B2B3A" stroke-width="3" stroke-linejoin="round"/>')
write("MonsterBat", bat(True)); write("MonsterBatFlap", bat(False))
# obstacles
write("WallBlock", svg(100, 100,
    f'<rect x="4" y="4" width="92" height="92" rx="10" fill="#8FA7C4" stroke="{O}" stroke-width="8"/>'
    + '<path d="M8 36 L92 36 M8 66 L92 66 M40 8 L40 36 M66 36 L66 66 M34 66 L34 92" stroke="#6F87A6" stroke-width="6"/>'
    + '<path d="M14 14 L30 14" stroke="#C9D6E8" stroke-width="6" stroke-linecap="round"/>'))
write("Crate", svg(120, 120,
    f'<rect x="6" y="6" width="108" height="108" rx="8" fill="#E0A458" stroke="{O}" stroke-width="8"/>'
    + f'<rect x="22" y="22" width="76" height="76" fill="#F2C98A" stroke="{O}" stroke-width="6"/>'
    + p("M26 26 L94 94", "none", 12) + '<path d="M26 26 L94 94" stroke="#E0A458" stroke-width="4"/>'
    + "".join(f'<circle cx="{x}" cy="{y}" r="4" fill="{O}"/>' for x in (14, 106) for y in (14, 106))))
write("Cactus", svg(140, 180,
    p("M56 170 L56 30 Q56 10 70 10 Q84 10 84 30 L84 170 Z", "#4CAF50", 8)
    + p("M56 104 L34 104 Q18 104 18 88 L18 56 Q18 46 28 46 Q38 46 38 56 L38 84 L56 84", "#4CAF50", 8)
    + p("M84 120 L108 120 Q122 120 122 106 L122 70 Q122 60 112 60 Q102 60 102 70 L102 100 L84 100", "#4CAF50", 8)
    + "".join(f'<path d="M{x} {y} l{dx} -4" stroke="{O}" stroke-width="4" stroke-linecap="round"/>' for x, y, dx in ((70, 40, 0), (64, 70, -8), (76, 96, 8), (64, 130, -8), (28, 66, -8), (112, 84, 8)))
    + p("M40 170 L100 170 L94 150 L46 150 Z", "#E0A458", 7) + '<circle cx="70" cy="14" r="8" fill="#FF8FB1" stroke="#2B2B3A" stroke-width="4"/>'))
write("SpikeTrap", svg(160, 80,
    "".join(p(f"M{10+i*28} 60 L{24+i*28} 8 L{38+i*28} 60 Z", "#C9D6E8", 6) for i in range(5))
    + f'<rect x="4" y="56" width="152" height="20" rx="6" fill="#57606F" stroke="{O}" stroke-width="7"/>'))
# background: soft bathroom tiles, low contrast so lines and props stand out
tiles = "".join(f'<path d="M0 {y} L540 {y}"/>' for y in range(80, 800, 80)) + "".join(f'<path d="M{x} 0 L{x} 800"/>' for x in range(90, 540, 90))
write("Background", svg(540, 960,
    '<rect width="540" height="960" fill="#E8F4F8"/>'
    f'<g stroke="#D5E9F0" stroke-width="4">{tiles}</g>'
    '<rect x="0" y="560" width="540" height="240" fill="#DCEFF5"/>'
    f'<g stroke="#CBE3EC" stroke-width="4">' + "".join(f'<path d="M0 {y} L540 {y}"/>' for y in range(600, 800, 40)) + '</g>'
    '<rect x="0" y="552" width="540" height="12" fill="#BFDCE6"/>'
    '<rect x="0" y="800" width="540" height="160" fill="#F3E3C3"/>'
    '<g stroke="#E8D3AA" stroke-width="4">' + "".join(f'<path d="M{x} 800 L{x-40} 960"/>' for x in range(60, 640, 120)) + '</g>'
    '<rect x="0" y="796" width="540" height="10" fill="#D9C49A"/>'
    '<g opacity="0.5"><circle cx="80" cy="140" r="14" fill="#FFFFFF"/><circle cx="104" cy="120" r="9" fill="#FFFFFF"/><circle cx="460" cy="300" r="12" fill="#FFFFFF"/><circle cx="440" cy="326" r="7" fill="#FFFFFF"/></g>'))
# line looks: a round blue stroke (valid) and a red dashed one (invalid)
write("LineValid", svg(64, 32, '<rect x="2" y="4" width="60" height="24" rx="12" fill="#3A86FF" stroke="#1D4E9E" stroke-width="4"/><path d="M14 12 L50 12" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="4" stroke-linecap="round"/>'))
write("LineInvalid", svg(64, 32, '<rect x="2" y="6" width="24" height="20" rx="8" fill="#FF4D4D" stroke="#9E1D1D" stroke-width="4"/><rect x="38" y="6" width="24" height="20" rx="8" fill="#FF4D4D" stroke="#9E1D1D" stroke-width="4"/>'))
# effect pieces: white so the particle colour tints them
write("ConfettiPiece", svg(24, 14, f'<rect x="1.5" y="1.5" width="21" height="11" rx="2" fill="#FFFFFF" stroke="{O}" stroke-width="2"/>'))
def star(cx, cy, r):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5; rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr*math.cos(a):.1f} {cy + rr*math.sin(a):.1f}")
    return "M" + " L".join(pts) + " Z"
write("Star", svg(64, 64, p(star(32, 34, 28), "#FFFFFF", 4)))
write("Puff", svg(64, 64, p("M18 46 Q4 44 8 30 Q10 16 24 18 Q28 6 40 10 Q54 10 54 24 Q62 30 56 42 Q52 52 40 50 Q30 58 18 46 Z", "#FFFFFF", 4)))
# goal highlights: the toilet's and the door's silhouette as a thick glow, on
# the same canvas as the picture so both share position and pixelsPerUnit
GLOW = 'fill="none" stroke="#FFE066" stroke-width="34" stroke-linejoin="round"'
write("ToiletOutline", svg(360, 440,
    f'<g {GLOW}><rect x="196" y="20" width="140" height="210" rx="26"/>'
    '<path d="M40 214 L300 214 Q312 214 312 228 Q308 320 220 340 L236 420 L104 420 L118 340 Q36 318 28 228 Q28 214 40 214 Z"/>'
    '<path d="M22 196 Q22 176 44 176 L300 176 Q322 176 322 196 L322 206 Q322 226 300 226 L44 226 Q22 226 22 206 Z"/></g>'
    '<g fill="none" stroke="#FFFFFF" stroke-width="8" stroke-opacity="0.8" stroke-linejoin="round"><rect x="196" y="20" width="140" height="210" rx="26"/>'
    '<path d="M40 214 L300 214 Q312 214 312 228 Q308 320 220 340 L236 420 L104 420 L118 340 Q36 318 28 228 Q28 214 40 214 Z"/>'
    '<path d="M22 196 Q22 176 44 176 L300 176 Q322 176 322 196 L322 206 Q322 226 300 226 L44 226 Q22 226 22 206 Z"/></g>'))
write("DoorOutline", svg(220, 320,
    '<path d="M14 316 L14 30 Q14 10 34 10 L186 10 Q206 10 206 30 L206 316 Z" fill="none" stroke="#FFE066" stroke-width="24" stroke-linejoin="round"/>'
    '<path d="M14 316 L14 30 Q14 10 34 10 L186 10 Q206 10 206 30 L206 316 Z" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-opacity="0.8" stroke-linejoin="round"/>'))
# hint: a dot for dotted example paths and a pointing hand
write("HintDot", svg(32, 32, f'<circle cx="16" cy="16" r="11" fill="#FFFFFF" stroke="{O}" stroke-width="4"/>'))
write("HintHand", svg(120, 150,
    p("M44 20 Q44 6 56 6 Q68 6 68 20 L68 70 L98 76 Q114 80 112 98 L106 128 Q102 144 86 144 L54 144 Q40 144 34 132 L12 92 Q6 80 16 74 Q26 68 34 78 L44 92 Z", "#FFD3A5", 7)
    + p("M68 70 L68 96 M86 74 L86 98", "none", 5)
    + '<path d="M30 18 L16 8 M26 36 L10 36 M82 18 L96 8" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round"/>'))
