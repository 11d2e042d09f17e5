# Writes the boy and girl skeletons (content/Skeletons/Toilet/*.json) and their
# SVG parts (content/Sprites/Toilet/Characters/). Outfits are data here so a new
# skin is one table row; run it again after editing: python3 tools/art/toilet_characters.py
import json, os, sys
ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
OUT = ROOT + "/Sprites/Toilet/Characters"
def content_arg():
    # --content DIR writes into another content folder (the drift check's copy);
    # a function, so toilet_results.py can load this file's tables without it.
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    from generator import content_dir
    return str(content_dir())
O = "#2B2B3A"; SKIN = "#FFD3A5"; SW = 8
def svg(w, h, body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n{body}\n</svg>\n'
def save(p, text):  # via a temporary name, so a failed run never leaves half a file
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p + ".tmp", "w") as f: f.write(text)
    os.replace(p + ".tmp", p)
def save_json(p, doc): save(p, json.dumps(doc, indent=1) + "\n")
def write(rel, text):
    save(f"{OUT}/{rel}.svg", text)
    return "@Sprites/Toilet/Characters/" + rel
# head-centred pictures: head circle centre at (HX, HY), radius 88, y down
def head_svg(inner):  # 280x260 centred; wide enough for the girl's buns and bows
    return svg(280, 260, f'<g transform="translate(140 130)">{inner}</g>')
def hat_svg(inner):   # 280x320, head centre at (140,190)
    return svg(280, 320, f'<g transform="translate(140 190)">{inner}</g>')
BOY_HEAD = f'''<ellipse cx="-86" cy="4" rx="18" ry="22" fill="{SKIN}" stroke="{O}" stroke-width="8"/>
<ellipse cx="86" cy="4" rx="18" ry="22" fill="{SKIN}" stroke="{O}" stroke-width="8"/>
<circle r="88" fill="{SKIN}" stroke="{O}" stroke-width="8"/>
<path d="M-86 -8 C-90 -78 -40 -104 2 -102 C50 -102 92 -74 86 -8 C74 -32 50 -48 30 -52 C40 -38 38 -28 36 -24 C16 -42 -20 -52 -50 -40 C-46 -48 -42 -54 -38 -58 C-58 -48 -76 -30 -86 -8 Z" fill="#6B3E26" stroke="{O}" stroke-width="8" stroke-linejoin="round"/>
<ellipse cx="-54" cy="34" rx="16" ry="10" fill="#FF8FA3" opacity="0.8"/>
<ellipse cx="54" cy="34" rx="16" ry="10" fill="#FF8FA3" opacity="0.8"/>'''
GIRL_HEAD = f'''<circle cx="-96" cy="-22" r="30" fill="#3B2A4A" stroke="{O}" stroke-width="8"/>
<circle cx="96" cy="-22" r="30" fill="#3B2A4A" stroke="{O}" stroke-width="8"/>
<circle r="88" fill="{SKIN}" stroke="{O}" stroke-width="8"/>
<path d="M-86 -4 C-92 -74 -46 -98 0 -98 C48 -98 94 -74 86 -4 C76 -26 66 -34 54 -38 C42 -26 20 -22 0 -36 C-18 -22 -44 -26 -56 -38 C-68 -32 -78 -22 -86 -4 Z" fill="#3B2A4A" stroke="{O}" stroke-width="8" stroke-linejoin="round"/>
<ellipse cx="-54" cy="36" rx="16" ry="10" fill="#FF8FA3" opacity="0.85"/>
<ellipse cx="54" cy="36" rx="16" ry="10" fill="#FF8FA3" opacity="0.85"/>
<path d="M-50 -16 L-42 -8 M50 -16 L42 -8" stroke="{O}" stroke-width="5" stroke-linecap="round"/>
<path d="M-126 -66 L-100 -50 L-122 -32 Z M-78 -70 L-100 -50 L-76 -36 Z" fill="#FF5C8A" stroke="{O}" stroke-width="6" stroke-linejoin="round"/>
<path d="M126 -66 L100 -50 L122 -32 Z M78 -70 L100 -50 L76 -36 Z" fill="#FF5C8A" stroke="{O}" stroke-width="6" stroke-linejoin="round"/>
<circle cx="-100" cy="-50" r="8" fill="#FF8FB1" stroke="{O}" stroke-width="5"/><circle cx="100" cy="-50" r="8" fill="#FF8FB1" stroke="{O}" stroke-width="5"/>'''
# eyes/mouth pictures are 140x60 / 80x50 pictures in head-centred coords
def eyes_svg(inner): return svg(140, 60, f'<g transform="translate(70 30)">{inner}</g>')
def mouth_svg(inner): return svg(80, 50, f'<g transform="translate(40 25)">{inner}</g>')
EYES = {
 "EyesOpen": f'<ellipse cx="-32" cy="0" rx="11" ry="15" fill="{O}"/><ellipse cx="32" cy="0" rx="11" ry="15" fill="{O}"/><circle cx="-28" cy="-6" r="4" fill="#FFFFFF"/><circle cx="36" cy="-6" r="4" fill="#FFFFFF"/>',
 "EyesClosed": f'<path d="M-44 2 Q-32 10 -20 2 M20 2 Q32 10 44 2" fill="none" stroke="{O}" stroke-width="7" stroke-linecap="round"/>',
 "EyesHappy": f'<path d="M-44 6 Q-32 -12 -20 6 M20 6 Q32 -12 44 6" fill="none" stroke="{O}" stroke-width="7" stroke-linecap="round"/>',
 "EyesSad": f'<ellipse cx="-32" cy="4" rx="10" ry="12" fill="{O}"/><ellipse cx="32" cy="4" rx="10" ry="12" fill="{O}"/><path d="M-48 -18 L-20 -10 M48 -18 L20 -10" stroke="{O}" stroke-width="6" stroke-linecap="round"/><path d="M-40 16 Q-44 26 -40 30 Q-34 26 -40 16 Z" fill="#6EC6FF" stroke="{O}" stroke-width="3"/>',
}
MOUTH = {
 "MouthSmile": f'<path d="M-22 -8 Q0 16 22 -8" fill="#FFFFFF" stroke="{O}" stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>',
 "MouthOpen": f'<path d="M-24 -10 Q0 -14 24 -10 Q22 18 0 18 Q-22 18 -24 -10 Z" fill="#FF6B6B" stroke="{O}" stroke-width="7" stroke-linejoin="round"/><path d="M-14 -8 L14 -8" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>',
 "MouthSad": f'<path d="M-20 10 Q0 -10 20 10" fill="none" stroke="{O}" stroke-width="7" stroke-linecap="round"/>',
}
# ---- hats (head centre at origin; head top at y=-88)
def s(d, fill, w=8, extra=""): return f'<path d="{d}" fill="{fill}" stroke="{O}" stroke-width="{w}" stroke-linejoin="round" stroke-linecap="round" {extra}/>'
HATS = {
 "Sweatband": s("M-88 -30 Q0 -62 88 -30 L84 -6 Q0 -40 -84 -6 Z", "#FFFFFF") + s("M-86 -20 Q0 -50 86 -20", "none", 6, 'stroke="#FF595E"').replace(f'stroke="{O}" ', '', 1),
 "Cap": s("M-84 -34 C-84 -110 84 -110 84 -34 Z", "#2EC4B6") + s("M10 -40 L120 -40 Q132 -30 118 -24 L10 -28 Z", "#2EC4B6") + '<circle cx="0" cy="-100" r="9" fill="#FFFFFF" stroke="#2B2B3A" stroke-width="6"/>' + s("M-40 -90 Q-30 -60 -34 -36", "none", 5),
 "Tricorn": s("M-120 -40 Q-80 -60 -60 -110 Q0 -140 60 -110 Q80 -60 120 -40 Q0 -70 -120 -40 Z", "#2B2B3A", 8) + '<circle cx="0" cy="-88" r="16" fill="#FFFFFF"/><circle cx="-6" cy="-90" r="4" fill="#2B2B3A"/><circle cx="6" cy="-90" r="4" fill="#2B2B3A"/><path d="M-18 -66 L18 -76 M-18 -76 L18 -66" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round"/>' + s("M-80 -30 L40 10", "none", 6) + '<ellipse cx="32" cy="6" rx="18" ry="15" fill="#2B2B3A"/>',
 "Bandana": s("M-88 -22 C-88 -106 88 -106 88 -22 Q0 -46 -88 -22 Z", "#E63946") + '<circle cx="-40" cy="-60" r="8" fill="#FFFFFF"/><circle cx="10" cy="-76" r="8" fill="#FFFFFF"/><circle cx="50" cy="-50" r="8" fill="#FFFFFF"/>' + s("M84 -30 L120 -10 L108 12 Z M84 -30 L126 -44 L124 -16 Z", "#E63946", 6),
 "Helmet": '<circle r="112" fill="#BDE7FF" fill-opacity="0.35" stroke="#2B2B3A" stroke-width="8"/>' + '<path d="M-70 -60 Q-50 -86 -20 -94" fill="none" stroke="#FFFFFF" stroke-width="12" stroke-linecap="round"/>' + s("M-100 80 Q0 124 100 80 L92 112 Q0 150 -92 112 Z", "#F1F3F8") + s("M0 -112 L0 -150", "none", 6) + '<circle cx="0" cy="-156" r="12" fill="#FF595E" stroke="#2B2B3A" stroke-width="6"/>',
 "Toque": s("M-60 -70 C-120 -90 -100 -180 -40 -160 C-30 -200 30 -200 40 -160 C100 -180 120 -90 60 -70 Z", "#FFFFFF") + s("M-66 -84 L66 -84 L66 -52 Q0 -66 -66 -52 Z", "#FFFFFF") + s("M-20 -130 L-16 -96 M20 -130 L16 -96", "none", 5, 'stroke="#C9D6E8"').replace(f'stroke="{O}" ', '', 1),
 "SmallToque": s("M-50 -74 C-100 -90 -86 -158 -34 -142 C-24 -176 24 -176 34 -142 C86 -158 100 -90 50 -74 Z", "#FFFFFF") + s("M-56 -86 L56 -86 L56 -60 Q0 -72 -56 -60 Z", "#FF8FB1"),
 "Mask": s("M-80 -12 Q-60 -34 0 -20 Q60 -34 80 -12 Q84 20 50 22 Q20 24 0 8 Q-20 24 -50 22 Q-84 20 -80 -12 Z M-50 0 A18 20 0 1 0 -14 0 A18 20 0 1 0 -50 0 Z M14 0 A18 20 0 1 0 50 0 A18 20 0 1 0 14 0 Z", "#E63946", 8, 'fill-rule="evenodd"') + s("M-80 -8 L-110 -20 L-104 4 Z", "#E63946", 6),
 "MaskPink": s("M-80 -12 Q-60 -34 0 -20 Q60 -34 80 -12 Q84 20 50 22 Q20 24 0 8 Q-20 24 -50 22 Q-84 20 -80 -12 Z M-50 0 A18 20 0 1 0 -14 0 A18 20 0 1 0 -50 0 Z M14 0 A18 20 0 1 0 50 0 A18 20 0 1 0 14 0 Z", "#C04CFD", 8, 'fill-rule="evenodd"') + s("M-24 -92 L0 -128 L24 -92 Z", "#FFD166", 6) + '<circle cx="0" cy="-104" r="6" fill="#FF5C8A"/>',
 "Cowboy": s("M-130 -40 Q-120 -20 -70 -36 Q0 -56 70 -36 Q120 -20 130 -40 Q120 -60 70 -60 L60 -120 Q30 -104 0 -118 Q-30 -104 -60 -120 L-70 -60 Q-120 -60 -130 -40 Z", "#A0522D") + s("M-68 -66 Q0 -80 68 -66 L66 -54 Q0 -68 -66 -54 Z", "#FFD166", 5),
 "CowboyPink": s("M-130 -40 Q-120 -20 -70 -36 Q0 -56 70 -36 Q120 -20 130 -40 Q120 -60 70 -60 L60 -120 Q30 -104 0 -118 Q-30 -104 -60 -120 L-70 -60 Q-120 -60 -130 -40 Z", "#FF8FB1") + '<path d="M0 -96 L6 -82 L20 -82 L9 -73 L13 -60 L0 -68 L-13 -60 L-9 -73 L-20 -82 L-6 -82 Z" fill="#FFD166" stroke="#2B2B3A" stroke-width="4" stroke-linejoin="round"/>',
 "Hood": s("M-92 0 C-100 -120 100 -120 92 0 L92 -22 L-92 -22 Z", "#2F3542") + s("M-92 22 L92 22 C96 90 -96 90 -92 22 Z", "#2F3542") + s("M-94 -34 L94 -34 L94 -16 L-94 -16 Z", "#E63946", 6) + s("M90 -28 L130 -10 L122 6 Z M90 -24 L134 -40 L132 -20 Z", "#E63946", 5),
 "HoodPurple": s("M-92 0 C-100 -120 100 -120 92 0 L92 -22 L-92 -22 Z", "#5B3F8C") + s("M-92 22 L92 22 C96 90 -96 90 -92 22 Z", "#5B3F8C") + s("M-94 -34 L94 -34 L94 -16 L-94 -16 Z", "#FF8FB1", 6) + s("M90 -28 L130 -10 L122 6 Z M90 -24 L134 -40 L132 -20 Z", "#FF8FB1", 5),
}
# ---- body: 180x200, neck at (90,10), hip at (90,190)
def body_boy(shirt, pants, deco="", collar=SKIN):
    return svg(180, 200, s("M36 18 Q90 0 144 18 L160 150 Q90 168 20 150 Z", shirt) + s("M66 12 Q90 36 114 12", collar, 7) + deco + s("M22 140 Q90 158 158 140 L164 190 Q90 204 16 190 Z", pants))
def body_girl(dress, deco="", collar=SKIN):
    return svg(180, 200, s("M58 16 Q90 2 122 16 L130 70 L172 184 Q90 204 8 184 L50 70 Z", dress) + s("M70 10 Q90 34 110 10", collar, 7) + deco)
def arm(sleeve, long=False, hand=SKIN, cuff=None):
    sl = "M16 110 L16 26 Q16 6 35 6 Q54 6 54 26 L54 110 Z" if long else "M16 58 L16 26 Q16 6 35 6 Q54 6 54 26 L54 58 Z"
    c = f'<rect x="14" y="100" width="42" height="16" rx="6" fill="{cuff}" stroke="{O}" stroke-width="6"/>' if cuff else ""
    return svg(70, 160, f'<rect x="16" y="6" width="38" height="120" rx="19" fill="{SKIN}" stroke="{O}" stroke-width="8"/>' + s(sl, sleeve) + c + f'<circle cx="35" cy="130" r="22" fill="{hand}" stroke="{O}" stroke-width="8"/>')
def leg(trouser, shoe, short=False, boot=False, sock=None, stripe="#FFFFFF"):
    top = f'<rect x="24" y="4" width="42" height="130" rx="18" fill="{SKIN if short else trouser}" stroke="{O}" stroke-width="8"/>'
    if short: top += s("M20 4 L70 4 L70 60 L20 60 Z", trouser)
    if sock: top += f'<rect x="24" y="90" width="42" height="40" fill="{sock}" stroke="{O}" stroke-width="6"/>'
    if boot: sh = s("M18 150 L20 96 L70 96 L70 124 Q86 128 86 154 L86 170 L12 170 Z", shoe)
    else: sh = s("M10 150 Q10 124 42 124 L62 124 Q86 126 86 154 L86 170 L10 170 Z", shoe) + f'<path d="M12 158 L84 158" stroke="{stripe}" stroke-width="6"/>'
    return svg(90, 180, top + sh)
def star(cx, cy, r, fill="#FFD166"):
    import math
    pts = []
    for i in range(10):
        a = -math.pi/2 + i*math.pi/5; rr = r if i % 2 == 0 else r*0.45
        pts.append(f"{cx+rr*math.cos(a):.1f} {cy+rr*math.sin(a):.1f}")
    return s("M" + " L".join(pts) + " Z", fill, 5)
def stripes(x0, x1, ys, color="#FFFFFF", w=10): return "".join(f'<path d="M{x0} {y} L{x1} {y}" stroke="{color}" stroke-width="{w}"/>' for y in ys)
BOY = {
 "classic": dict(body=body_boy("#4D96FF", "#34495E", star(90, 80, 26)), arm=arm("#4D96FF"), leg=leg("#34495E", "#FF6B4A")),
 "sporty": dict(body=body_boy("#FF595E", "#2EC4B6", s("M40 30 L60 24 L66 140 L46 142 Z M140 30 L120 24 L114 140 L134 142 Z", "#FFFFFF", 5) + '<circle cx="90" cy="84" r="24" fill="#FFFFFF" stroke="#2B2B3A" stroke-width="6"/>' + s("M80 74 L94 70 L94 100", "none", 6)), arm=arm("#FF595E", cuff="#FFFFFF"), leg=leg("#2EC4B6", "#FFD166", short=True, sock="#FFFFFF")),
 "pirate": dict(body=body_boy("#FFFFFF", "#8B5A2B", stripes(30, 150, [40, 70, 100, 130], "#E63946", 12) + s("M36 18 L70 30 L74 150 L20 150 Z M144 18 L110 30 L106 150 L160 150 Z", "#6B3E26", 6) + s("M24 136 Q90 152 156 136 L156 150 Q90 166 24 150 Z", "#FFD166", 5)), arm=arm("#FFFFFF", long=True, cuff="#E63946"), leg=leg("#8B5A2B", "#2B2B3A", boot=True)),
 "astronaut": dict(body=body_boy("#F1F3F8", "#F1F3F8", s("M60 54 L120 54 L120 104 L60 104 Z", "#4D96FF", 6) + '<circle cx="74" cy="70" r="6" fill="#FF595E"/><circle cx="90" cy="70" r="6" fill="#FFD166"/><circle cx="106" cy="70" r="6" fill="#7BD389"/>' + stripes(22, 158, [124], "#FF9F1C", 12), collar="#C9D6E8"), arm=arm("#F1F3F8", long=True, hand="#C9D6E8", cuff="#FF9F1C"), leg=leg("#F1F3F8", "#8FA7C4", boot=True)),
 "chef": dict(body=body_boy("#FFFFFF", "#5A6270", "".join(f'<circle cx="{x}" cy="{y}" r="6" fill="#2B2B3A"/>' for x in (72, 108) for y in (60, 90, 120)) + s("M62 14 L90 40 L118 14 L110 44 L90 36 L70 44 Z", "#E63946", 6)), arm=arm("#FFFFFF", long=True), leg=leg("#5A6270", "#2B2B3A")),
 "hero": dict(body=body_boy("#3A86FF", "#E63946", s("M90 46 L124 80 L90 114 L56 80 Z", "#FFD166", 6) + star(90, 80, 16, "#E63946") + s("M22 132 L158 132 L160 146 L20 146 Z", "#FFD166", 5)), arm=arm("#3A86FF", long=True, hand="#E63946"), leg=leg("#3A86FF", "#E63946", boot=True)),
 "cowboy": dict(body=body_boy("#FF9F1C", "#3A6EA5", stripes(30, 150, [46, 86, 126], "#C0392B", 8) + ''.join(f'<path d="M{x} 18 L{x} 150" stroke="#C0392B" stroke-width="8"/>' for x in (60, 90, 120)) + s("M56 12 L90 58 L124 12 Z", "#E63946", 6) + s("M28 136 L152 136 L152 150 L28 150 Z", "#6B3E26", 5) + s("M78 134 L102 134 L102 152 L78 152 Z", "#FFD166", 5)), arm=arm("#FF9F1C", long=True, cuff="#C0392B"), leg=leg("#3A6EA5", "#8B5A2B", boot=True)),
 "ninja": dict(body=body_boy("#2F3542", "#2F3542", s("M50 20 L130 150 M130 20 L50 150", "none", 6, 'stroke-opacity="0.5"') + s("M22 124 L158 124 L160 142 L20 142 Z", "#E63946", 6), collar="#2F3542"), arm=arm("#2F3542", long=True, cuff="#E63946"), leg=leg("#2F3542", "#57606F", sock="#FFFFFF")),
}
BOY_HAT = {"classic": None, "sporty": "Sweatband", "pirate": "Tricorn", "astronaut": "Helmet", "chef": "Toque", "hero": "Mask", "cowboy": "Cowboy", "ninja": "Hood"}
GIRL = {
 "classic": dict(body=body_girl("#FF8FB1", s("M50 76 Q90 92 130 76", "none", 7) + '<circle cx="60" cy="130" r="9" fill="#FFFFFF"/><circle cx="102" cy="150" r="9" fill="#FFFFFF"/><circle cx="126" cy="118" r="9" fill="#FFFFFF"/>'), arm=arm("#FF8FB1"), leg=leg("#FFD3A5", "#C04CFD", short=True, stripe="#FFD166")),
 "sporty": dict(body=body_girl("#2EC4B6", s("M60 20 L50 180 M120 20 L130 180", "none", 8, 'stroke="#FFFFFF"').replace(f'stroke="{O}" ', '', 1) + star(90, 60, 18, "#FFFFFF")), arm=arm("#2EC4B6", cuff="#FFFFFF"), leg=leg("#C04CFD", "#FFFFFF", stripe="#2EC4B6")),
 "pirate": dict(body=body_girl("#2B2B3A", stripes(40, 140, [], "#FFFFFF") + s("M58 16 Q90 2 122 16 L130 70 L50 70 Z", "#FFFFFF", 7) + stripes(56, 124, [30, 50], "#E63946", 9) + s("M44 70 L136 70 L138 86 L42 86 Z", "#E63946", 5)), arm=arm("#FFFFFF", long=True, cuff="#E63946"), leg=leg("#FFD3A5", "#2B2B3A", short=True, boot=True)),
 "astronaut": dict(body=body_girl("#F1F3F8", s("M66 50 L114 50 L114 92 L66 92 Z", "#FF8FB1", 6) + '<circle cx="80" cy="64" r="6" fill="#C04CFD"/><circle cx="100" cy="64" r="6" fill="#FFD166"/>' + stripes(22, 158, [160], "#C04CFD", 12), collar="#C9D6E8"), arm=arm("#F1F3F8", long=True, hand="#C9D6E8", cuff="#FF8FB1"), leg=leg("#F1F3F8", "#FF8FB1", boot=True)),
 "chef": dict(body=body_girl("#FFFFFF", s("M60 70 L120 70 L150 182 Q90 196 30 182 Z", "#FF8FB1", 6) + '<circle cx="90" cy="40" r="6" fill="#2B2B3A"/><circle cx="90" cy="58" r="6" fill="#2B2B3A"/>' + s("M72 120 L108 120 L108 146 L72 146 Z", "#FFFFFF", 5)), arm=arm("#FFFFFF", long=True), leg=leg("#FFD3A5", "#E63946", short=True, sock="#FFFFFF")),
 "hero": dict(body=body_girl("#C04CFD", star(90, 74, 28) + s("M46 96 L134 96 L138 112 L42 112 Z", "#FFD166", 5)), arm=arm("#C04CFD", long=True, hand="#FFD166"), leg=leg("#C04CFD", "#FFD166", boot=True)),
 "cowboy": dict(body=body_girl("#3A6EA5", s("M58 16 L76 12 L80 90 L50 96 Z M122 16 L104 12 L100 90 L130 96 Z", "#A0522D", 6) + ''.join(f'<path d="M{x} 96 L{x} 110" stroke="#A0522D" stroke-width="5"/>' for x in (52, 60, 68, 112, 120, 128)) + star(90, 140, 14)), arm=arm("#FF8FB1", long=True, cuff="#A0522D"), leg=leg("#FFD3A5", "#A0522D", short=True, boot=True)),
 "ninja": dict(body=body_girl("#5B3F8C", s("M58 16 L130 150 M122 16 L50 150", "none", 6, 'stroke-opacity="0.5"') + s("M46 84 L134 84 L138 102 L42 102 Z", "#FF8FB1", 6), collar="#5B3F8C"), arm=arm("#5B3F8C", long=True, cuff="#FF8FB1"), leg=leg("#5B3F8C", "#2F3542", sock="#FF8FB1")),
}
GIRL_HAT = {"classic": None, "sporty": "Cap", "pirate": "Bandana", "astronaut": "Helmet", "chef": "SmallToque", "hero": "MaskPink", "cowboy": "CowboyPink", "ninja": "HoodPurple"}
CAPES = {"boy_hero": "#E63946", "girl_hero": "#FF8FB1"}
def cape(color):  # 220x240, neck at (110,20)
    return svg(220, 240, s("M70 14 L150 14 L206 226 Q110 244 14 226 Z", color) + s("M70 14 L150 14", "none", 10))

def anims():
    def rot(*kv, curve=None):
        keys = []
        for t, a in kv:
            k = {"time": t, "angle": a}
            if curve: k["curve"] = curve
            keys.append(k)
        return {"rotate": keys}
    def tr(*kv):
        return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in kv]}
    E = [0.42, 0, 0.58, 1]
    run = {"duration": 0.5, "bones": {
        "hip": tr((0, 0, 0), (0.125, 0, 14), (0.25, 0, 0), (0.375, 0, 14), (0.5, 0, 0)),
        "torso": rot((0, -4), (0.25, 4), (0.5, -4)),
        "head": rot((0, 3), (0.25, -3), (0.5, 3)),
        # Front view: the feet take turns lifting and kicking outwards.
        "legL": rot((0, -16), (0.25, 0), (0.5, -16), curve=E) | tr((0, 0, 22), (0.25, 0, 0), (0.5, 0, 22)),
        "legR": rot((0, 0), (0.25, 16), (0.5, 0), curve=E) | tr((0, 0, 0), (0.25, 0, 22), (0.5, 0, 0)),
        "armL": rot((0, 10), (0.25, -45), (0.5, 10), curve=E), "armR": rot((0, 45), (0.25, -10), (0.5, 45), curve=E)},
        "slots": {"mouth": {"attachment": [{"time": 0, "name": "open"}]}, "eyes": {"attachment": [{"time": 0, "name": "open"}]}}}
    idle = {"duration": 1.6, "bones": {
        "hip": tr((0, 0, 0), (0.8, 0, -5), (1.6, 0, 0)),
        "torso": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": E}, {"time": 0.8, "x": 1.03, "y": 0.97, "curve": E}, {"time": 1.6, "x": 1, "y": 1}]},
        "head": rot((0, 0), (0.8, 3), (1.6, 0), curve=E),
        "armL": rot((0, 0), (0.8, -5), (1.6, 0), curve=E), "armR": rot((0, 0), (0.8, 5), (1.6, 0), curve=E)},
        "slots": {"eyes": {"attachment": [{"time": 0, "name": "open"}, {"time": 1.2, "name": "closed"}, {"time": 1.32, "name": "open"}]},
                  "mouth": {"attachment": [{"time": 0, "name": "smile"}]}}}
    lose = {"duration": 1.0, "bones": {
        "hip": tr((0, 0, 0), (0.3, 0, -18)),
        "torso": rot((0, 0), (0.3, -6)),
        "head": rot((0, 0), (0.3, -14), (0.6, -10)) | tr((0, 0, 0), (0.3, 0, -10)),
        "armL": rot((0, 0), (0.3, 20), (0.6, 16)), "armR": rot((0, 0), (0.3, -20), (0.6, -16)),
        "legL": rot((0, 0), (0.3, -6)), "legR": rot((0, 0), (0.3, 6))},
        "slots": {"eyes": {"attachment": [{"time": 0, "name": "sad"}]}, "mouth": {"attachment": [{"time": 0, "name": "sad"}]}}}
    win1 = {"duration": 0.8, "bones": {
        "hip": tr((0, 0, 0), (0.1, 0, -12), (0.4, 0, 70), (0.7, 0, 0), (0.8, 0, 0)),
        "torso": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.1, "x": 1.08, "y": 0.9}, {"time": 0.3, "x": 0.95, "y": 1.06}, {"time": 0.7, "x": 1.06, "y": 0.93}, {"time": 0.8, "x": 1, "y": 1}]},
        "armL": rot((0, -115), (0.4, -135), (0.8, -115)), "armR": rot((0, 115), (0.4, 135), (0.8, 115)),
        "legL": rot((0, 0), (0.4, -14), (0.7, 0)), "legR": rot((0, 0), (0.4, 14), (0.7, 0))},
        "slots": {"eyes": {"attachment": [{"time": 0, "name": "happy"}]}, "mouth": {"attachment": [{"time": 0, "name": "open"}]}}}
    win2 = {"duration": 1.2, "bones": {
        "hip": tr((0, 0, 0), (0.3, 0, 8), (0.6, 0, 0), (0.9, 0, 8), (1.2, 0, 0)),
        "torso": rot((0, -8), (0.6, 8), (1.2, -8), curve=E),
        "head": rot((0, 8), (0.6, -8), (1.2, 8), curve=E),
        "armR": rot((0, 140), (0.3, 170), (0.6, 140), (0.9, 170), (1.2, 140), curve=E),
        "armL": rot((0, -20), (0.6, -50), (1.2, -20), curve=E),
        "legL": rot((0, 0), (0.6, -10), (1.2, 0)), "legR": rot((0, 10), (0.6, 0), (1.2, 10))},
        "slots": {"eyes": {"attachment": [{"time": 0, "name": "happy"}, {"time": 0.6, "name": "open"}, {"time": 0.7, "name": "happy"}]},
                  "mouth": {"attachment": [{"time": 0, "name": "open"}]}}}
    return {"Idle": idle, "Run": run, "Lose": lose, "Win 1": win1, "Win 2": win2}

def build(who, table, hats, head):
    W = who.capitalize()
    base = f"{W}"
    headRef = write(f"{W}/Head", head_svg(head))
    eyes = {k: write(f"Face/{k}", eyes_svg(v)) for k, v in EYES.items()}
    mouth = {k: write(f"Face/{k}", mouth_svg(v)) for k, v in MOUTH.items()}
    bones = [{"name": "root"}, {"name": "hip", "parent": "root", "y": 165},
             {"name": "torso", "parent": "hip", "length": 180},
             {"name": "head", "parent": "torso", "y": 180},
             {"name": "armL", "parent": "torso", "x": -62, "y": 160, "rotation": -12, "length": 130},
             {"name": "armR", "parent": "torso", "x": 62, "y": 160, "rotation": 12, "length": 130},
             {"name": "legL", "parent": "hip", "x": -30, "length": 160},
             {"name": "legR", "parent": "hip", "x": 30, "length": 160}]
    slots = [{"name": "back", "bone": "torso", "attachment": "cape"},
             {"name": "legL", "bone": "legL", "attachment": "leg"}, {"name": "legR", "bone": "legR", "attachment": "leg"},
             {"name": "body", "bone": "torso", "attachment": "body"},
             {"name": "armL", "bone": "armL", "attachment": "arm"}, {"name": "armR", "bone": "armR", "attachment": "arm"},
             {"name": "head", "bone": "head", "attachment": "head"},
             {"name": "eyes", "bone": "head", "attachment": "open"}, {"name": "mouth", "bone": "head", "attachment": "smile"},
             {"name": "hat", "bone": "head", "attachment": "hat"}]
    skins = {}
    hatRefs = {}
    for key, parts in table.items():
        d = {"body": write(f"{W}/{key.capitalize()}/Body", parts["body"]),
             "arm": write(f"{W}/{key.capitalize()}/Arm", parts["arm"]),
             "leg": write(f"{W}/{key.capitalize()}/Leg", parts["leg"])}
        skin = {"body": {"body": {"sprite": d["body"], "y": 90}},
                "armL": {"arm": {"sprite": d["arm"], "y": -62}}, "armR": {"arm": {"sprite": d["arm"], "y": -62}},
                "legL": {"leg": {"sprite": d["leg"], "y": -80}}, "legR": {"leg": {"sprite": d["leg"], "y": -80}}}
        h = hats[key]
        if h:
            ref = hatRefs.get(h) or write(f"Hats/{h}", hat_svg(HATS[h])); hatRefs[h] = ref
            skin["hat"] = {"hat": {"sprite": ref, "y": 127}}
        name = f"{who}_{key}"
        if name in CAPES:
            skin["back"] = {"cape": {"sprite": write(f"{W}/{key.capitalize()}/Cape", cape(CAPES[name])), "y": 80}}
        skins[name] = skin
    default = json.loads(json.dumps(skins[f"{who}_classic"]))
    default["head"] = {"head": {"sprite": headRef, "y": 97}}
    default["eyes"] = {"open": {"sprite": eyes["EyesOpen"], "y": 91}, "closed": {"sprite": eyes["EyesClosed"], "y": 91},
                       "happy": {"sprite": eyes["EyesHappy"], "y": 91}, "sad": {"sprite": eyes["EyesSad"], "y": 91}}
    default["mouth"] = {"smile": {"sprite": mouth["MouthSmile"], "y": 50}, "open": {"sprite": mouth["MouthOpen"], "y": 50},
                        "sad": {"sprite": mouth["MouthSad"], "y": 50}}
    allSkins = {"default": default} | skins
    doc = {"bones": bones, "slots": slots, "skins": allSkins, "animations": anims()}
    os.makedirs(ROOT + "/Skeletons/Toilet", exist_ok=True)
    save_json(f"{ROOT}/Skeletons/Toilet/{W}.json", doc)
    return allSkins

# ---- side view, for the modes where the character runs to the right (CutToPee)
# The same parts on other bones: legs and arms hang from one hip and one
# shoulder and swing forwards and backwards, the body is drawn narrower, the
# face sits towards the right. Back limbs are shaded so the two sides read.
SIDE_BODY_SCALE = [0.72, 1]
SIDE_FACE_X = {"eyes": 24, "mouth": 34}
SIDE_BACK_TINT = "#C8C8D4"
# how far the hip drops to sit (px): the seat's top then lies 82 px above the root
SIDE_SEAT_DROP = -72
# hats tied at the side: mirrored, so the knot flies behind the runner
SIDE_MIRRORED_HATS = ("Hood", "Bandana")
def side_anims():
    E = [0.42, 0, 0.58, 1]
    def rot(*kv, curve=E):
        return {"rotate": [{"time": t, "angle": a, "curve": curve} for t, a in kv[:-1]] + [{"time": kv[-1][0], "angle": kv[-1][1]}]}
    def tr(*kv):
        return {"translate": [{"time": t, "x": x, "y": y} for t, x, y in kv]}
    def face(eyes, mouth):
        return {"eyes": {"attachment": [{"time": t, "name": n} for t, n in eyes]}, "mouth": {"attachment": [{"time": 0, "name": mouth}]}}
    # Positive angles swing a hanging limb's end forwards (to the right).
    idle = {"duration": 1.6, "bones": {
        "hip": tr((0, 0, 0), (0.8, 0, -5), (1.6, 0, 0)),
        "torso": {"scale": [{"time": 0, "x": 1, "y": 1, "curve": E}, {"time": 0.8, "x": 1.03, "y": 0.97, "curve": E}, {"time": 1.6, "x": 1, "y": 1}]},
        "head": rot((0, 0), (0.8, 3), (1.6, 0)),
        "armFront": rot((0, 4), (0.8, 8), (1.6, 4)), "armBack": rot((0, -6), (0.8, -10), (1.6, -6)),
        "legFront": rot((0, 6), (1.6, 6)), "legBack": rot((0, -6), (1.6, -6)),
        "cape": rot((0, -4), (0.8, -8), (1.6, -4))},
        "slots": face([(0, "open"), (1.2, "closed"), (1.32, "open")], "smile")}
    # Two strides a pass; the hip is lowest when the feet are furthest apart,
    # and the leg swinging forwards lifts its foot on the way.
    run = {"duration": 0.5, "bones": {
        "hip": tr((0, 0, -12), (0.125, 0, 6), (0.25, 0, -12), (0.375, 0, 6), (0.5, 0, -12)),
        "torso": rot((0, -10), (0.125, -13), (0.25, -10), (0.375, -13), (0.5, -10)),
        "head": rot((0, 6), (0.25, 3), (0.5, 6)),
        "legFront": rot((0, 38), (0.25, -38), (0.5, 38)) | tr((0, 0, 0), (0.25, 0, 0), (0.375, 0, 22), (0.5, 0, 0)),
        "legBack": rot((0, -38), (0.25, 38), (0.5, -38)) | tr((0, 0, 0), (0.125, 0, 22), (0.25, 0, 0), (0.5, 0, 0)),
        "armFront": rot((0, -45), (0.25, 50), (0.5, -45)), "armBack": rot((0, 50), (0.25, -45), (0.5, 50)),
        "cape": rot((0, -38), (0.125, -28), (0.25, -40), (0.375, -28), (0.5, -38))},
        "slots": face([(0, "open")], "open")}
    # Crying: slumps, bows the head and wipes the eyes with the front hand while
    # the shoulders sob; played once it holds the last pose.
    lose = {"duration": 1.0, "bones": {
        "hip": tr((0, 0, 0), (0.3, 0, -16), (1.0, 0, -16)),
        "torso": rot((0, 0), (0.3, -8), (1.0, -8)) | {"scale": [{"time": t, "x": 1, "y": y} for t, y in ((0, 1), (0.4, 1), (0.5, 0.96), (0.6, 1), (0.7, 0.96), (0.8, 1), (0.9, 0.96), (1.0, 1))]},
        "head": rot((0, 0), (0.3, -14), (0.6, -10), (1.0, -12)),
        "armFront": rot((0, 4), (0.3, 158), (0.5, 146), (0.7, 158), (0.85, 146), (1.0, 156)),
        "armBack": rot((0, -6), (0.3, 18), (1.0, 14)),
        "legFront": rot((0, 6), (0.3, 10), (1.0, 10)), "legBack": rot((0, -6), (0.3, -10), (1.0, -10)),
        "cape": rot((0, -4), (0.3, 2), (1.0, 0))},
        "slots": face([(0, "sad")], "sad")}
    win1 = {"duration": 0.8, "bones": {
        "hip": tr((0, 0, 0), (0.1, 0, -12), (0.4, 0, 70), (0.7, 0, 0), (0.8, 0, 0)),
        "torso": {"scale": [{"time": 0, "x": 1, "y": 1}, {"time": 0.1, "x": 1.08, "y": 0.9}, {"time": 0.3, "x": 0.95, "y": 1.06}, {"time": 0.7, "x": 1.06, "y": 0.93}, {"time": 0.8, "x": 1, "y": 1}]},
        "armFront": rot((0, 105), (0.4, 130), (0.8, 105)), "armBack": rot((0, -125), (0.4, -150), (0.8, -125)),
        "legFront": rot((0, 0), (0.4, 24), (0.7, 0), (0.8, 0)), "legBack": rot((0, 0), (0.4, -18), (0.7, 0), (0.8, 0)),
        "cape": rot((0, -4), (0.4, 10), (0.8, -4))},
        "slots": face([(0, "happy")], "open")}
    # Sits on the toilet at last: the hip drops onto the seat (the root placed
    # 0.15 right of and 0.1 below the centre of a toilet picture at 300 px a
    # unit, mirrored so its tank is behind, with the skeleton at scale 0.003),
    # the legs stick out and kick, the front hand waves beside the face (the
    # big head leaves no room above it for the short arm); played once it holds.
    win2 = {"duration": 1.2, "bones": {
        "hip": tr((0, 0, 0), (0.2, 0, SIDE_SEAT_DROP + 10), (0.3, 0, SIDE_SEAT_DROP), (1.2, 0, SIDE_SEAT_DROP)),
        "torso": rot((0, 0), (0.3, 6), (0.75, 10), (1.2, 6)),
        "head": rot((0, 0), (0.3, 4), (0.75, -6), (1.2, 4)),
        "armFront": rot((0, 4), (0.3, 100), (0.6, 128), (0.9, 100), (1.2, 124)),
        "armBack": rot((0, -6), (0.3, -120), (0.75, -145), (1.2, -125)),
        "legFront": rot((0, 6), (0.3, 78), (0.6, 64), (0.9, 80), (1.2, 70)),
        "legBack": rot((0, -6), (0.3, 66), (0.6, 82), (0.9, 64), (1.2, 76)),
        "cape": rot((0, -4), (0.3, -14), (1.2, -10))},
        "slots": face([(0, "happy"), (0.6, "open"), (0.7, "happy")], "open")}
    anims = {"Idle": idle, "Run": run, "Lose": lose, "Win 1": win1, "Win 2": win2}
    return anims | slice_anims(rot, tr, face, E)

# The SliceToPee moves. Loops start and end on the same pose, so a move that
# is played once ("Fly", "Falling") holds a pose that also reads as the loop.
# "Carry" and "Attack" play on track 1 over the walk: they key only the arms
# (and the punch's lean), so the legs keep the walk of track 0.
def slice_anims(rot, tr, face, E):
    def scale(*kv): return {"scale": [{"time": t, "x": x, "y": y} for t, x, y in kv]}
    # Blown by the wind: arms spread out level, legs apart, the body bobbing
    # and the limbs fluttering.
    fly = {"duration": 0.6, "bones": {
        "hip": tr((0, 0, 0), (0.3, 0, 12), (0.6, 0, 0)),
        "torso": rot((0, 4), (0.3, 8), (0.6, 4)),
        "head": rot((0, 6), (0.3, 2), (0.6, 6)),
        "armFront": rot((0, 100), (0.15, 112), (0.3, 96), (0.45, 110), (0.6, 100)),
        "armBack": rot((0, -104), (0.15, -92), (0.3, -112), (0.45, -96), (0.6, -104)),
        "legFront": rot((0, 32), (0.3, 22), (0.6, 32)), "legBack": rot((0, -28), (0.3, -38), (0.6, -28)),
        "cape": rot((0, -70), (0.15, -56), (0.3, -74), (0.45, -58), (0.6, -70))},
        "slots": face([(0, "open")], "open")}
    # Dropping: arms flung up and waving, legs pedalling, mouth wide open.
    falling = {"duration": 0.4, "bones": {
        "torso": rot((0, 0), (0.2, 3), (0.4, 0)),
        "head": rot((0, 4), (0.2, -2), (0.4, 4)),
        "armFront": rot((0, 122), (0.1, 140), (0.2, 122), (0.3, 140), (0.4, 122)),
        "armBack": rot((0, -150), (0.1, -130), (0.2, -150), (0.3, -130), (0.4, -150)),
        "legFront": rot((0, 24), (0.2, -4), (0.4, 24)) | tr((0, 0, 10), (0.2, 0, 0), (0.4, 0, 10)),
        "legBack": rot((0, -4), (0.2, 24), (0.4, -4)) | tr((0, 0, 0), (0.2, 0, 10), (0.4, 0, 0)),
        "cape": rot((0, 160), (0.2, 150), (0.4, 160))},
        "slots": face([(0, "open")], "open")}
    # Crawl stroke at the surface: the body tips forwards from the hip, the
    # arms turn full circles half a turn apart and the legs flutter.
    swim = {"duration": 0.8, "bones": {
        "hip": rot((0, -52), (0.4, -48), (0.8, -52)) | tr((0, 0, -70), (0.4, 0, -62), (0.8, 0, -70)),
        "head": rot((0, 40), (0.4, 34), (0.8, 40)),
        "armFront": rot((0, 0), (0.4, 180), (0.8, 360), curve="linear"),
        "armBack": rot((0, 180), (0.4, 360), (0.8, 540), curve="linear"),
        "legFront": rot((0, 14), (0.2, -14), (0.4, 14), (0.6, -14), (0.8, 14)),
        "legBack": rot((0, -14), (0.2, 14), (0.4, -14), (0.6, 14), (0.8, -14)),
        "cape": rot((0, -14), (0.4, -24), (0.8, -14))},
        "slots": face([(0, "happy")], "open")}
    # Up a ladder in front of the climber: hands reach forwards and up in
    # turns while the opposite knee lifts, the hip rising with each pull.
    climb = {"duration": 0.6, "bones": {
        "hip": tr((0, 0, 0), (0.15, 0, 14), (0.3, 0, 0), (0.45, 0, 14), (0.6, 0, 0)),
        "torso": rot((0, -6), (0.6, -6)),
        "head": rot((0, 10), (0.3, 6), (0.6, 10)),
        "armFront": rot((0, 150), (0.3, 118), (0.6, 150)),
        "armBack": rot((0, 118), (0.3, 150), (0.6, 118)),
        "legFront": rot((0, 10), (0.3, 52), (0.6, 10)) | tr((0, 0, 0), (0.3, 0, 20), (0.6, 0, 0)),
        "legBack": rot((0, 52), (0.3, 10), (0.6, 52)) | tr((0, 0, 20), (0.3, 0, 0), (0.6, 0, 20)),
        "cape": rot((0, -6), (0.3, -12), (0.6, -6))},
        "slots": face([(0, "open")], "smile")}
    # The bomb held above the head: both arms up, stretched to reach past the
    # big head, the hands at both sides of the bomb's lower half (about 120 px
    # out, 520 px up), bobbing a little. The bomb's anchor is 650 px above the
    # feet, its picture drawn behind the character, so the top of the head
    # hides the bomb's bottom and the hands are in front of it.
    carry = {"duration": 0.5, "bones": {
        "armFront": rot((0, 150), (0.25, 146), (0.5, 150)) | scale((0, 1, 1.8), (0.5, 1, 1.8)),
        "armBack": rot((0, -150), (0.25, -146), (0.5, -150)) | scale((0, 1, 1.8), (0.5, 1, 1.8))},
        "slots": face([(0, "open")], "open")}
    # A tug at the cage or rope: leaning back with both hands forwards, pulling
    # twice a pass; the prisoner plays it too, shaking the bars from inside.
    rescue = {"duration": 0.5, "bones": {
        "hip": tr((0, 0, -10), (0.25, -14, -14), (0.5, 0, -10)),
        "torso": rot((0, 6), (0.25, 16), (0.5, 6)),
        "head": rot((0, -4), (0.25, -10), (0.5, -4)),
        "armFront": rot((0, 84), (0.25, 100), (0.5, 84)),
        "armBack": rot((0, 76), (0.25, 94), (0.5, 76)),
        "legFront": rot((0, 26), (0.5, 26)), "legBack": rot((0, -22), (0.5, -22)),
        "cape": rot((0, -10), (0.25, -20), (0.5, -10))},
        "slots": face([(0, "closed")], "open")}
    # A punch: the front arm draws back, then shoots out level (stretched) and
    # comes back; the body leans into it. Played once on track 1.
    attack = {"duration": 0.4, "bones": {
        "torso": rot((0, 0), (0.08, 6), (0.16, -14), (0.4, 0)),
        "armFront": rot((0, 4), (0.08, -50), (0.16, 92), (0.28, 92), (0.4, 4)) | scale((0, 1, 1), (0.08, 1, 1), (0.16, 1, 1.35), (0.28, 1, 1.35), (0.4, 1, 1)),
        "armBack": rot((0, -6), (0.08, 30), (0.16, -40), (0.4, -6))},
        "slots": face([(0, "closed"), (0.14, "open")], "open")}
    return {"Fly": fly, "Falling": falling, "Swimming": swim, "Climb": climb, "Carry": carry,
            "Rescue": rescue, "Attack": attack}

def build_side(who, front):
    # Every skin of the front view, with its parts moved to the side-view slots.
    SLOT = {"legL": "legBack", "legR": "legFront", "armL": "armBack", "armR": "armFront"}
    bones = [{"name": "root"}, {"name": "hip", "parent": "root", "y": 165},
             {"name": "torso", "parent": "hip", "length": 180},
             {"name": "head", "parent": "torso", "x": 10, "y": 180},
             {"name": "cape", "parent": "torso", "x": -8, "y": 178},
             {"name": "armBack", "parent": "torso", "x": -6, "y": 156, "length": 130},
             {"name": "armFront", "parent": "torso", "x": 6, "y": 156, "length": 130},
             {"name": "legBack", "parent": "hip", "x": -8, "length": 160},
             {"name": "legFront", "parent": "hip", "x": 8, "length": 160}]
    slots = [{"name": "back", "bone": "cape", "attachment": "cape"},
             {"name": "armBack", "bone": "armBack", "attachment": "arm", "color": SIDE_BACK_TINT},
             {"name": "legBack", "bone": "legBack", "attachment": "leg", "color": SIDE_BACK_TINT},
             {"name": "legFront", "bone": "legFront", "attachment": "leg"},
             {"name": "body", "bone": "torso", "attachment": "body"},
             {"name": "head", "bone": "head", "attachment": "head"},
             {"name": "eyes", "bone": "head", "attachment": "open"}, {"name": "mouth", "bone": "head", "attachment": "smile"},
             {"name": "hat", "bone": "head", "attachment": "hat"},
             {"name": "armFront", "bone": "armFront", "attachment": "arm"}]
    skins = {}
    for name, skin in front.items():
        side = {}
        for slot, atts in skin.items():
            side[SLOT.get(slot, slot)] = {k: dict(v) for k, v in atts.items()}
        if "body" in side: side["body"]["body"]["scale"] = SIDE_BODY_SCALE
        if "back" in side:  # the cape hangs from the neck, 100 px above its centre
            side["back"]["cape"].update(y=-100, scale=[0.6, 1])
        for slot, x in SIDE_FACE_X.items():
            for att in side.get(slot, {}).values(): att["x"] = x
        for att in side.get("hat", {}).values():  # masks go where the eyes went
            if "/Hats/Mask" in att["sprite"]: att["x"] = SIDE_FACE_X["eyes"]
            if any(f"/Hats/{h}" in att["sprite"] for h in SIDE_MIRRORED_HATS): att["scale"] = [-1, 1]
        skins[name] = side
    doc = {"bones": bones, "slots": slots, "skins": skins, "animations": side_anims()}
    save_json(f"{ROOT}/Skeletons/Toilet/{who.capitalize()}Side.json", doc)

if __name__ == "__main__":
    ROOT = content_arg(); OUT = ROOT + "/Sprites/Toilet/Characters"
    build_side("boy", build("boy", BOY, BOY_HAT, BOY_HEAD))
    build_side("girl", build("girl", GIRL, GIRL_HAT, GIRL_HEAD))
