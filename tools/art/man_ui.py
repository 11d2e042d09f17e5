#!/usr/bin/env python3
"""The man game's interface pictures (content/Sprites/Man/UI/): dialog boards,
ribbon headers, buttons, stars, the coin, the lucky wheel and its pointer,
the daily reward's day cards, the coin packs. Flat vector with the bold ink
outline the three games share; the man game's own scheme is a dusk one:
navy ink #1D2440, coral #FF6B4A (the fuse), teal #1FB5A8 (the water), lime
#7BD148 for go, on a pale mint board #EAFBF6."""
import math
import sys
import pathlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
import generator  # noqa: E402

INK = "#1D2440"
CORAL, CORAL_DARK = "#FF6B4A", "#D9482C"
TEAL, TEAL_DARK = "#1FB5A8", "#13867C"
LIME, LIME_DARK = "#7BD148", "#56A52C"
GREY, GREY_DARK = "#A7AFC2", "#7C849A"
MINT = "#EAFBF6"
GOLD, GOLD_DARK = "#FFC83D", "#E59A12"
WHITE = "#FFFFFF"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{body}\n</svg>\n")


def button(face, dark):
    return svg(260, 110, f'<rect x="4" y="12" width="252" height="94" rx="34" fill="{dark}" stroke="{INK}" stroke-width="8"/>'
                         f'<rect x="4" y="4" width="252" height="88" rx="34" fill="{face}" stroke="{INK}" stroke-width="8"/>'
                         f'<path d="M30 24 L120 24" stroke="{WHITE}" stroke-opacity="0.55" stroke-width="8" stroke-linecap="round"/>')


def board():
    return svg(240, 240, f'<rect x="6" y="14" width="228" height="220" rx="46" fill="{TEAL_DARK}" stroke="{INK}" stroke-width="10"/>'
                         f'<rect x="6" y="6" width="228" height="214" rx="46" fill="{MINT}" stroke="{INK}" stroke-width="10"/>'
                         f'<rect x="24" y="24" width="192" height="178" rx="32" fill="none" stroke="{TEAL}" stroke-opacity="0.35" stroke-width="6" stroke-dasharray="14 12"/>')


def ribbon(face, dark):
    return svg(640, 170, f'<path d="M20 60 L90 60 L90 150 L55 128 L20 150 Z" fill="{dark}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
                         f'<path d="M620 60 L550 60 L550 150 L585 128 L620 150 Z" fill="{dark}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
                         f'<rect x="60" y="10" width="520" height="120" rx="28" fill="{face}" stroke="{INK}" stroke-width="9"/>'
                         f'<path d="M92 32 L300 32" stroke="{WHITE}" stroke-opacity="0.5" stroke-width="8" stroke-linecap="round"/>')


def star(fill, dark):
    pts = []
    for i in range(10):
        r = 92 if i % 2 == 0 else 42
        a = math.radians(-90 + 36 * i)
        pts.append(f"{100 + r * math.cos(a):.1f},{104 + r * math.sin(a):.1f}")
    p = " ".join(pts)
    return svg(200, 200, f'<polygon points="{p}" fill="{dark}" stroke="{INK}" stroke-width="9" stroke-linejoin="round" transform="translate(0 6)"/>'
                         f'<polygon points="{p}" fill="{fill}" stroke="{INK}" stroke-width="9" stroke-linejoin="round"/>')


def coin():
    return svg(120, 120, f'<circle cx="60" cy="64" r="52" fill="{GOLD_DARK}" stroke="{INK}" stroke-width="7"/>'
                         f'<circle cx="60" cy="58" r="52" fill="{GOLD}" stroke="{INK}" stroke-width="7"/>'
                         f'<circle cx="60" cy="58" r="32" fill="none" stroke="{GOLD_DARK}" stroke-width="7"/>'
                         f'<path d="M60 38 L60 78" stroke="{GOLD_DARK}" stroke-width="9" stroke-linecap="round"/>')


def icon_circle(face, dark, glyph):
    return svg(160, 160, f'<circle cx="80" cy="86" r="70" fill="{dark}" stroke="{INK}" stroke-width="8"/>'
                         f'<circle cx="80" cy="78" r="70" fill="{face}" stroke="{INK}" stroke-width="8"/>{glyph}')


GLYPHS = {
    "Close": f'<path d="M54 52 L106 104 M106 52 L54 104" stroke="{WHITE}" stroke-width="18" stroke-linecap="round"/>',
    "Sound": f'<path d="M40 62 L62 62 L88 40 L88 116 L62 94 L40 94 Z" fill="{WHITE}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>'
             f'<path d="M102 58 Q118 78 102 98" fill="none" stroke="{WHITE}" stroke-width="9" stroke-linecap="round"/>',
    "Music": f'<path d="M62 104 L62 46 L112 36 L112 94" fill="none" stroke="{WHITE}" stroke-width="10" stroke-linejoin="round"/>'
             f'<circle cx="52" cy="106" r="14" fill="{WHITE}"/><circle cx="102" cy="96" r="14" fill="{WHITE}"/>',
    "Off": f'<path d="M36 36 L124 124" stroke="{CORAL}" stroke-width="14" stroke-linecap="round"/>',
    "Video": f'<rect x="34" y="50" width="70" height="56" rx="12" fill="{WHITE}"/><path d="M104 70 L128 56 L128 100 L104 86 Z" fill="{WHITE}"/>',
    "Home": f'<path d="M40 80 L80 44 L120 80 L120 116 L40 116 Z" fill="{WHITE}" stroke="{INK}" stroke-width="5" stroke-linejoin="round"/>',
    "Levels": f'<rect x="42" y="42" width="30" height="30" rx="6" fill="{WHITE}"/><rect x="88" y="42" width="30" height="30" rx="6" fill="{WHITE}"/>'
              f'<rect x="42" y="86" width="30" height="30" rx="6" fill="{WHITE}"/><rect x="88" y="86" width="30" height="30" rx="6" fill="{WHITE}"/>',
    "Retry": f'<path d="M110 78 A32 32 0 1 1 96 52" fill="none" stroke="{WHITE}" stroke-width="12" stroke-linecap="round"/>'
             f'<path d="M86 36 L112 46 L96 68 Z" fill="{WHITE}"/>',
    "Lock": f'<rect x="46" y="74" width="68" height="50" rx="10" fill="{WHITE}"/>'
            f'<path d="M58 76 L58 60 A22 22 0 0 1 102 60 L102 76" fill="none" stroke="{WHITE}" stroke-width="10"/>',
    "Hint": f'<circle cx="80" cy="70" r="28" fill="{WHITE}"/><rect x="68" y="98" width="24" height="16" rx="4" fill="{WHITE}"/>',
}

WHEEL_COLOURS = [CORAL, TEAL, GOLD, LIME, "#8E7CFF", "#FF9ECF", TEAL_DARK, CORAL_DARK]


def wheel(n=8):
    parts = [f'<circle cx="300" cy="300" r="292" fill="{INK}"/>']
    for i in range(n):
        # Segment i is centred at 360/n * (i + 0.5) degrees clockwise from the top,
        # the angle the wheel turns back to land it under the pointer.
        a0 = math.radians(-90 + 360 / n * i)
        a1 = math.radians(-90 + 360 / n * (i + 1))
        x0, y0 = 300 + 270 * math.cos(a0), 300 + 270 * math.sin(a0)
        x1, y1 = 300 + 270 * math.cos(a1), 300 + 270 * math.sin(a1)
        parts.append(f'<path d="M300 300 L{x0:.1f} {y0:.1f} A270 270 0 0 1 {x1:.1f} {y1:.1f} Z" '
                     f'fill="{WHEEL_COLOURS[i % len(WHEEL_COLOURS)]}" stroke="{INK}" stroke-width="6"/>')
    for i in range(n * 2):
        a = math.radians(-90 + 360 / (n * 2) * i)
        parts.append(f'<circle cx="{300 + 281 * math.cos(a):.1f}" cy="{300 + 281 * math.sin(a):.1f}" r="7" fill="{GOLD}"/>')
    parts.append(f'<circle cx="300" cy="300" r="52" fill="{MINT}" stroke="{INK}" stroke-width="8"/>')
    return svg(600, 600, "".join(parts))


def pointer():
    return svg(120, 150, f'<path d="M60 144 L14 44 A50 50 0 1 1 106 44 Z" fill="{CORAL}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
                         f'<circle cx="60" cy="50" r="16" fill="{WHITE}" stroke="{INK}" stroke-width="5"/>')


def day_card(face, edge):
    return svg(220, 260, f'<rect x="6" y="14" width="208" height="240" rx="30" fill="{edge}" stroke="{INK}" stroke-width="8"/>'
                         f'<rect x="6" y="6" width="208" height="234" rx="30" fill="{face}" stroke="{INK}" stroke-width="8"/>')


def coin_pack(n):
    coins = "".join(f'<g transform="translate({40 + (i % 3) * 46} {140 - (i // 3) * 34 - (i % 2) * 10})">'
                    f'<ellipse cx="40" cy="30" rx="40" ry="20" fill="{GOLD_DARK}" stroke="{INK}" stroke-width="6"/>'
                    f'<ellipse cx="40" cy="22" rx="40" ry="20" fill="{GOLD}" stroke="{INK}" stroke-width="6"/></g>'
                    for i in range(n))
    return svg(240, 220, coins)


def shine():
    rays = "".join(f'<path d="M150 150 L{150 + 150 * math.cos(math.radians(a - 8)):.1f} {150 + 150 * math.sin(math.radians(a - 8)):.1f} '
                   f'L{150 + 150 * math.cos(math.radians(a + 8)):.1f} {150 + 150 * math.sin(math.radians(a + 8)):.1f} Z" fill="{GOLD}" fill-opacity="0.45"/>'
                   for a in range(0, 360, 30))
    return svg(300, 300, rays)


def backdrop():
    return svg(16, 16, f'<rect width="16" height="16" fill="{INK}"/>')


def bar(face):
    return svg(200, 60, f'<rect x="4" y="4" width="192" height="52" rx="26" fill="{face}" stroke="{INK}" stroke-width="7"/>')


def main():
    content = generator.content_dir(__doc__)
    out = content / "Sprites" / "Man" / "UI"
    out.mkdir(parents=True, exist_ok=True)
    files = {
        "Board": board(), "RibbonCoral": ribbon(CORAL, CORAL_DARK), "RibbonTeal": ribbon(TEAL, TEAL_DARK),
        "ButtonLime": button(LIME, LIME_DARK), "ButtonCoral": button(CORAL, CORAL_DARK),
        "ButtonTeal": button(TEAL, TEAL_DARK), "ButtonGrey": button(GREY, GREY_DARK), "ButtonGold": button(GOLD, GOLD_DARK),
        "Star": star(GOLD, GOLD_DARK), "StarEmpty": star("#C9D2E3", GREY_DARK), "Coin": coin(),
        "Wheel": wheel(), "WheelPointer": pointer(), "Shine": shine(), "Backdrop": backdrop(),
        "DayToday": day_card(GOLD, GOLD_DARK), "DayClaimed": day_card("#C9D2E3", GREY_DARK),
        "DayFuture": day_card(MINT, TEAL_DARK), "CoinPack1": coin_pack(2), "CoinPack2": coin_pack(4),
        "CoinPack3": coin_pack(6), "CoinPack4": coin_pack(9), "BarBack": bar("#C9D2E3"), "BarFill": bar(TEAL),
    }
    for name, glyph in GLYPHS.items():
        face, dark = (CORAL, CORAL_DARK) if name in ("Close", "Off") else (TEAL, TEAL_DARK)
        files["Icon" + name] = icon_circle(face, dark, glyph)
    slices = {"Board": [60, 60, 60, 60], "ButtonLime": [40, 40, 40, 40], "ButtonCoral": [40, 40, 40, 40],
              "ButtonTeal": [40, 40, 40, 40], "ButtonGrey": [40, 40, 40, 40], "ButtonGold": [40, 40, 40, 40],
              "BarBack": [28, 28, 28, 28], "BarFill": [28, 28, 28, 28], "DayToday": [40, 40, 40, 40],
              "DayClaimed": [40, 40, 40, 40], "DayFuture": [40, 40, 40, 40]}
    for name, text in files.items():
        (out / f"{name}.svg").write_text(text, encoding="utf-8")
    for name, border in slices.items():
        (out / f"{name}.slice").write_text('{"border": %s}\n' % (border,), encoding="utf-8")


if __name__ == "__main__":
    main()
