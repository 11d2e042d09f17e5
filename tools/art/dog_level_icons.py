# Writes the dog game's level pictures for the chapter and level lists
# (content/IconLevel/1.svg ... 50.svg, resources "IconLevel/" + n): one small
# scene a level in the dog game's look (a dog under its drawn line, a hive and
# its bees, now and then a prop) with the level's number on a honey badge.
# Each chapter has its own sky and ground: meadow, beach, forest, sunset and
# night. The scenes vary with the level number only, so a rerun writes the
# same files. Run it again after editing: python3 tools/art/dog_level_icons.py
import math, os, sys
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from generator import content_dir
import dog_characters as chars
CONTENT = str(content_dir("The dog game's level pictures (IconLevel/1 to IconLevel/50)."))
O, SW = chars.O, chars.SW
f, svg, s, ell, blob = chars.f, chars.svg, chars.s, chars.ell, chars.blob
HONEY, HONEY_DARK, HONEY_LIGHT, WHITE = chars.HONEY, chars.HONEY_DARK, "#FFE08A", chars.WHITE
LEVELS, PER_CHAPTER = 50, 10
W, H = 240, 200

# sky top, sky bottom, far hills, ground, ground edge, extra ("clouds", "sun", "trees", "stars")
THEMES = [
    ("#8FD6F5", "#D8F2FC", "#B5E09C", "#8BD36A", "#5DAF45", "clouds"),   # meadow
    ("#9EE0F0", "#FFF1D0", "#7FD0E0", "#F4D79B", "#D9B36B", "sun"),      # beach
    ("#BFE7C8", "#E9F7E4", "#6FBF7A", "#5DAF45", "#3F8A34", "trees"),    # forest
    ("#FFB07A", "#FFE0B0", "#C58BC9", "#B97F5A", "#8C5A3C", "sun"),      # sunset
    ("#2E3F73", "#5867A3", "#3A4C80", "#4E6B58", "#34503F", "stars"),    # night
]


def save(p, text):  # via a temporary name, so a failed run never leaves half a file
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p + ".tmp", "w") as fh:
        fh.write(text)
    os.replace(p + ".tmp", p)


def rnd(n, k):
    """A number in 0..1 fixed by the level and a slot (no random module: the
    pictures must not change between runs)."""
    x = math.sin(n * 12.9898 + k * 78.233) * 43758.5453
    return x - math.floor(x)


# ---------------------------------------------------------------- digits
# Each digit is one stroke in a 1 x 1.6 box (y down), drawn twice: the cocoa
# outline, then white on top, like the menus' captions.
DIGITS = {
    "0": "M0.5 0 Q1 0 1 0.8 Q1 1.6 0.5 1.6 Q0 1.6 0 0.8 Q0 0 0.5 0 Z",
    "1": "M0.15 0.35 L0.6 0 L0.6 1.6",
    "2": "M0.05 0.38 Q0.1 0 0.5 0 Q0.95 0 0.95 0.42 Q0.95 0.78 0.05 1.6 L1 1.6",
    "3": "M0.05 0.22 Q0.3 0 0.55 0 Q0.95 0 0.95 0.38 Q0.95 0.75 0.45 0.75 Q1 0.75 1 1.15 Q1 1.6 0.5 1.6 Q0.15 1.6 0 1.35",
    "4": "M0.75 1.6 L0.75 0 L0 1.1 L1 1.1",
    "5": "M0.95 0 L0.15 0 L0.08 0.72 Q0.3 0.6 0.5 0.6 Q1 0.6 1 1.1 Q1 1.6 0.5 1.6 Q0.15 1.6 0 1.4",
    "6": "M0.9 0.15 Q0.7 0 0.5 0 Q0 0 0 0.9 Q0 1.6 0.5 1.6 Q1 1.6 1 1.1 Q1 0.62 0.5 0.62 Q0.1 0.62 0.02 1.0",
    "7": "M0 0 L1 0 L0.4 1.6",
    "8": "M0.5 0.75 Q0.08 0.75 0.08 0.38 Q0.08 0 0.5 0 Q0.92 0 0.92 0.38 Q0.92 0.75 0.5 0.75 Q0 0.75 0 1.18 Q0 1.6 0.5 1.6 Q1 1.6 1 1.18 Q1 0.75 0.5 0.75 Z",
    "9": "M0.1 1.45 Q0.3 1.6 0.5 1.6 Q1 1.6 1 0.7 Q1 0 0.5 0 Q0 0 0 0.5 Q0 0.98 0.5 0.98 Q0.9 0.98 0.98 0.6",
}


def number(text, cx, cy, height):
    """The digits of `text` centred on (cx, cy), `height` pixels tall."""
    k = height / 1.6
    gap = 0.45
    width = len(text) + gap * (len(text) - 1)
    out = []
    for i, ch in enumerate(text):
        x0 = cx + (i * (1 + gap) - width / 2) * k
        y0 = cy - height / 2
        g = f'<g transform="translate({f(x0)} {f(y0)}) scale({f(k)})">'
        out.append(g + f'<path d="{DIGITS[ch]}" fill="none" stroke="{O}" stroke-width="{f(17 / k)}" stroke-linecap="round" stroke-linejoin="round"/></g>')
        out.append(g + f'<path d="{DIGITS[ch]}" fill="none" stroke="{WHITE}" stroke-width="{f(8 / k)}" stroke-linecap="round" stroke-linejoin="round"/></g>')
    return "".join(out)


def badge(n, right):
    cx, cy = (W - 40, 38) if right else (40, 38)
    r = 30 if n < 10 else 34
    return (ell(cx, cy + 4, r, r, HONEY_DARK, 6) + ell(cx, cy, r, r, HONEY, 6)
            + s(f"M{f(cx - r * 0.55)} {f(cy - r * 0.45)} Q{f(cx - r * 0.2)} {f(cy - r * 0.8)} {f(cx + r * 0.2)} {f(cy - r * 0.75)}", "none", 5, f'stroke="{HONEY_LIGHT}"')
            + number(str(n), cx, cy + 1, 30))


# ---------------------------------------------------------------- scene pieces
def backdrop(theme, n):
    top, bottom, hills, ground, edge, extra = theme
    out = [f'<rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="26" fill="{bottom}"/>',
           f'<path d="M4 30 Q4 4 30 4 L{W - 30} 4 Q{W - 4} 4 {W - 4} 30 L{W - 4} 90 Q{W / 2} 110 4 90 Z" fill="{top}"/>']
    if extra == "clouds":
        for k in range(2):
            x, y, r = 40 + 150 * k + 30 * rnd(n, k), 40 + 24 * rnd(n, k + 5), 14 + 4 * rnd(n, k + 9)
            out.append(blob(x, y, r * 1.6, r, WHITE) + blob(x + r, y - r * 0.5, r, r * 0.8, WHITE))
    elif extra == "sun":
        x = 70 + 100 * rnd(n, 1)
        out.append(f'<circle cx="{f(x)}" cy="62" r="24" fill="#FFF0B8"/><circle cx="{f(x)}" cy="62" r="17" fill="{HONEY_LIGHT}"/>')
    elif extra == "stars":
        out.append(f'<circle cx="{f(60 + 120 * rnd(n, 2))}" cy="46" r="16" fill="#F6F0C8"/>')
        for k in range(7):
            out.append(blob(20 + 200 * rnd(n, 10 + k), 18 + 70 * rnd(n, 20 + k), 2.5, 2.5, "#FFF6D0"))
    # far hills, then the ground strip the dog sits on
    hx = 60 * rnd(n, 3)
    out.append(f'<path d="M4 128 Q{f(50 + hx)} 96 {f(110 + hx)} 122 Q{f(170 + hx)} 92 {W - 4} 118 L{W - 4} {H - 30} L4 {H - 30} Z" fill="{hills}"/>')
    if extra == "trees":
        for k in range(3):
            x = 30 + 80 * k + 20 * rnd(n, 30 + k)
            out.append(s(f"M{f(x)} 132 L{f(x)} 112", "none", 6) + ell(x, 98, 18, 22, "#4F9A40", 5))
    out.append(s(f"M4 150 Q{W / 2} 140 {W - 4} 150 L{W - 4} {H - 30} Q{W - 4} {H - 4} {W - 30} {H - 4} L30 {H - 4} Q4 {H - 4} 4 {H - 30} Z", ground, 6))
    out.append(f'<path d="M20 160 L44 160 M{W - 70} 168 L{W - 44} 168" stroke="{edge}" stroke-width="5" stroke-linecap="round"/>')
    return "".join(out)


def dog(cx, base, skin):
    """A sitting puppy's head and shoulders, about 70 px tall, feet at `base`."""
    _, fur, light, ear, ears, collar, marks, _ = skin
    out = [s(f"M{f(cx - 34)} {f(base)} Q{f(cx - 38)} {f(base - 40)} {f(cx)} {f(base - 42)} Q{f(cx + 38)} {f(base - 40)} {f(cx + 34)} {f(base)} Z", fur, 6)]
    hy = base - 54
    if ears == "up":
        for sx in (-1, 1):
            out.append(s(f"M{f(cx + sx * 34)} {f(hy - 4)} L{f(cx + sx * 30)} {f(hy - 40)} L{f(cx + sx * 10)} {f(hy - 22)} Z", ear, 5))
    elif ears == "round":
        for sx in (-1, 1):
            out.append(ell(cx + sx * 30, hy - 24, 12, 12, ear, 5))
    out.append(ell(cx, hy, 36, 30, fur, 6))
    if marks == "panda":
        out += [blob(cx - 14, hy - 4, 9, 8, ear), blob(cx + 14, hy - 4, 9, 8, ear)]
    if marks == "mask":
        out.append(f'<path d="M{f(cx - 34)} {f(hy - 6)} Q{f(cx)} {f(hy - 36)} {f(cx + 34)} {f(hy - 6)} Q{f(cx + 14)} {f(hy - 12)} {f(cx)} {f(hy - 4)} Q{f(cx - 14)} {f(hy - 12)} {f(cx - 34)} {f(hy - 6)} Z" fill="{ear}"/>')
    if ears == "flop":
        for sx in (-1, 1):
            out.append(s(f"M{f(cx + sx * 26)} {f(hy - 24)} Q{f(cx + sx * 48)} {f(hy - 18)} {f(cx + sx * 42)} {f(hy + 10)} Q{f(cx + sx * 32)} {f(hy + 14)} {f(cx + sx * 28)} {f(hy - 6)} Z", ear, 5))
    muzzle = "#5A4636" if marks == "muzzle" else light
    out.append(ell(cx, hy + 12, 17, 12, muzzle, 4))
    out.append(blob(cx, hy + 6, 6, 4, O))
    out += [blob(cx - 13, hy - 6, 4, 5, O), blob(cx + 13, hy - 6, 4, 5, O), blob(cx - 12, hy - 8, 1.5, 1.5, WHITE), blob(cx + 14, hy - 8, 1.5, 1.5, WHITE)]
    out += [blob(cx - 24, hy + 8, 5, 3, "#FF9AA2"), blob(cx + 24, hy + 8, 5, 3, "#FF9AA2")]
    out.append(s(f"M{f(cx - 24)} {f(base - 36)} Q{f(cx)} {f(base - 28)} {f(cx + 24)} {f(base - 36)}", "none", 7, f'stroke="{collar}"'))
    return "".join(out)


def bee(x, y, facing):
    """A bee about 26 px long facing -x (facing -1) or +x (facing 1)."""
    t = f'<g transform="translate({f(x)} {f(y)}) scale({facing * -1} 1)">'
    body = (ell(2, -10, 7, 6, "#DDF3FF", 3) + ell(0, 0, 13, 10, HONEY, 4)
            + f'<path d="M1 -9 L1 9 M7 -8 L7 8" stroke="{O}" stroke-width="4"/>'
            + blob(-7, -2, 2.5, 2.5, O) + s("M13 0 L18 0", "none", 3))
    return t + body + "</g>"


def hive(x, y):
    """A hive hanging from a branch, about 50 px across, its centre at (x, y)."""
    return (f'<path d="M{f(x - 30)} {f(y - 34)} L{f(x + 30)} {f(y - 34)}" stroke="#8C5A3C" stroke-width="8" stroke-linecap="round"/>'
            + f'<path d="M{f(x)} {f(y - 34)} L{f(x)} {f(y - 24)}" stroke="{O}" stroke-width="5"/>'
            + s(f"M{f(x - 12)} {f(y - 24)} Q{f(x)} {f(y - 28)} {f(x + 12)} {f(y - 24)} Q{f(x + 26)} {f(y - 12)} {f(x + 26)} {f(y + 4)} Q{f(x + 26)} {f(y + 22)} {f(x)} {f(y + 24)} Q{f(x - 26)} {f(y + 22)} {f(x - 26)} {f(y + 4)} Q{f(x - 26)} {f(y - 12)} {f(x - 12)} {f(y - 24)} Z", HONEY, 5)
            + "".join(s(f"M{f(x - w)} {f(y + dy)} Q{f(x)} {f(y + dy + 6)} {f(x + w)} {f(y + dy)}", "none", 4) for dy, w in ((-8, 20), (6, 24)))
            + ell(x, y + 12, 7, 5, "#5A3A1E", 4))


def line(kind, cx, base):
    """The player's drawn line guarding the dog: a dome, a slant or a zigzag."""
    top = base - 84
    if kind == 0:
        d = f"M{f(cx - 52)} {f(base - 6)} Q{f(cx - 56)} {f(top)} {f(cx)} {f(top - 4)} Q{f(cx + 56)} {f(top)} {f(cx + 52)} {f(base - 6)}"
    elif kind == 1:
        d = f"M{f(cx - 56)} {f(top + 10)} L{f(cx + 50)} {f(top - 10)} L{f(cx + 54)} {f(base - 8)}"
    else:
        d = f"M{f(cx - 54)} {f(base - 10)} L{f(cx - 44)} {f(top + 4)} L{f(cx - 10)} {f(top - 6)} L{f(cx + 22)} {f(top + 2)} L{f(cx + 50)} {f(top - 4)} L{f(cx + 54)} {f(base - 12)}"
    return f'<path d="{d}" fill="none" stroke="#3D2B1F" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>'


def prop(kind, x, base):
    if kind == "spikes":
        return "".join(s(f"M{f(x - 24 + 16 * i)} {f(base)} L{f(x - 16 + 16 * i)} {f(base - 22)} L{f(x - 8 + 16 * i)} {f(base)} Z", "#D6DEE8", 4) for i in range(3))
    if kind == "crate":
        return (f'<rect x="{f(x - 18)}" y="{f(base - 36)}" width="36" height="36" rx="4" fill="#E0A458" stroke="{O}" stroke-width="5"/>'
                + f'<path d="M{f(x - 12)} {f(base - 30)} L{f(x + 12)} {f(base - 6)} M{f(x + 12)} {f(base - 30)} L{f(x - 12)} {f(base - 6)}" stroke="{O}" stroke-width="4" stroke-linecap="round"/>')
    if kind == "stone":
        return f'<rect x="{f(x - 20)}" y="{f(base - 34)}" width="40" height="34" rx="6" fill="#A9B4C2" stroke="{O}" stroke-width="5"/>'
    if kind == "balloon":
        return (f'<path d="M{f(x)} {f(base - 40)} Q{f(x + 4)} {f(base - 20)} {f(x)} {f(base)}" fill="none" stroke="{O}" stroke-width="3"/>'
                + s(f"M{f(x)} {f(base - 40)} Q{f(x - 16)} {f(base - 48)} {f(x - 15)} {f(base - 62)} Q{f(x - 14)} {f(base - 76)} {f(x)} {f(base - 76)} Q{f(x + 14)} {f(base - 76)} {f(x + 15)} {f(base - 62)} Q{f(x + 16)} {f(base - 48)} {f(x)} {f(base - 40)} Z", "#F25C54", 4))
    return ""


PROPS = ["", "spikes", "crate", "", "stone", "balloon", "", "spikes", "crate", "stone"]


def icon(n):
    c, i = (n - 1) // PER_CHAPTER, (n - 1) % PER_CHAPTER
    theme = THEMES[c]
    hive_right = (n % 2) == 0
    base = H - 34
    dog_x = 122 + (-18 if hive_right else 18) + 12 * (rnd(n, 40) - 0.5)
    hive_x = W - 44 if hive_right else 44
    hive_y = 76 + 10 * rnd(n, 41)
    skin = chars.SKINS[(n - 1) % len(chars.SKINS)]
    out = [backdrop(theme, n), line((n + c) % 3, dog_x, base), dog(dog_x, base, skin)]
    kind = PROPS[i]
    if kind:
        out.append(prop(kind, W - 34 if not hive_right else 34, base + 2))
    out.append(hive(hive_x, hive_y))
    bees = 1 + i % 3 + (1 if c >= 3 else 0)
    facing = -1 if hive_right else 1
    for k in range(bees):
        # above the line, between the hive and the dog: the line holds them off
        bx = min(W - 24, max(24, hive_x + facing * (36 + 28 * k + 8 * rnd(n, 50 + k))))
        by = hive_y - 8 + 20 * rnd(n, 60 + k) - 6 * k
        out.append(bee(bx, by, facing))
    out.append(f'<rect x="4" y="4" width="{W - 8}" height="{H - 8}" rx="26" fill="none" stroke="{O}" stroke-width="{SW}"/>')
    out.append(badge(n, not hive_right))
    return svg(W, H, "".join(out))


if __name__ == "__main__":
    for n in range(1, LEVELS + 1):
        save(f"{CONTENT}/IconLevel/{n}.svg", icon(n))
