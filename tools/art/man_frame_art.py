#!/usr/bin/env python3
"""The man game's frame pictures (content/Sprites/Man/Frame/; the dialogs' own are under Man/UI/): buttons, boards, stars, lock, coin, the time
bar with its fuse spark, the scene cover's halves and the home screen's
title man, plus the section and level pictures of the lists
(LevelConfig/SectionImg/<section>, LevelConfig/LevelImg/<section>/<scene>).

The man game's look: a lagoon scheme, teal #14B8A6 and coral #FF6B5B with
sun yellow #FFD23F on mint #E8FFF8, ink #1E2A3A outlines: flat shapes with the
bold outline the other two games share, rounder (pill buttons, a drop shade
under each shape) so it reads as its own game.
"""
import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from generator import content_dir  # noqa: E402

INK = "#1E2A3A"
TEAL, TEAL_DARK = "#14B8A6", "#0F766E"
CORAL, CORAL_DARK = "#FF6B5B", "#D9463A"
SUN, SUN_DARK = "#FFD23F", "#E0A800"
MINT = "#E8FFF8"
CREAM = "#FFFBF0"
GREY, GREY_DARK = "#B8C4CC", "#8A98A3"
WHITE = "#FFFFFF"

# The sections of the catalogue and the colours of their pictures (sky, ground).
SECTIONS = {"Garden": ("#9BE7FF", "#6CCB5F"), "Kitchen": ("#FFE3B8", "#C98B5A"), "Rooftop": ("#FFB38A", "#6B7A8F")}
SCENES = {"Garden": [1, 2, 3], "Kitchen": [1, 2, 3], "Rooftop": [1, 2, 3]}


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f"{body}\n</svg>\n")


def pill(w, h, face, shade, r=None):
    r = r if r is not None else (h - 14) / 2
    return svg(w, h, f'<rect x="5" y="12" width="{w - 10}" height="{h - 16}" rx="{r}" fill="{shade}" stroke="{INK}" stroke-width="8"/>'
                     f'<rect x="5" y="5" width="{w - 10}" height="{h - 18}" rx="{r}" fill="{face}" stroke="{INK}" stroke-width="8"/>'
                     f'<path d="M{r + 8} 20 L{w * 0.45:.0f} 20" stroke="{WHITE}" stroke-opacity="0.55" stroke-width="8" stroke-linecap="round"/>')


def star_points(cx, cy, ro, ri):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = ro if i % 2 == 0 else ri
        pts.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return " ".join(pts)


def star(face, shade):
    return svg(140, 140, f'<polygon points="{star_points(70, 76, 62, 28)}" fill="{shade}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
                         f'<polygon points="{star_points(70, 70, 62, 28)}" fill="{face}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>')


def man_figure(x, y, s=1.0, wet=False):
    """The little man with his bomb: a round head, a stick body and a lit fuse."""
    body = (f'<g transform="translate({x},{y}) scale({s})">'
            f'<line x1="0" y1="30" x2="0" y2="110" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
            f'<line x1="0" y1="60" x2="-40" y2="90" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
            f'<line x1="0" y1="60" x2="40" y2="40" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
            f'<line x1="0" y1="110" x2="-28" y2="160" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
            f'<line x1="0" y1="110" x2="28" y2="160" stroke="{INK}" stroke-width="12" stroke-linecap="round"/>'
            f'<circle cx="0" cy="0" r="34" fill="#FFD9B3" stroke="{INK}" stroke-width="8"/>'
            f'<circle cx="-11" cy="-4" r="5" fill="{INK}"/><circle cx="11" cy="-4" r="5" fill="{INK}"/>'
            f'<path d="M-12 14 Q0 22 12 14" fill="none" stroke="{INK}" stroke-width="5" stroke-linecap="round"/>'
            f'<circle cx="62" cy="34" r="26" fill="{INK}"/>'
            f'<path d="M70 10 Q80 -10 96 -6" fill="none" stroke="#8B5A2B" stroke-width="6"/>'
            f'<circle cx="98" cy="-8" r="9" fill="{SUN}" stroke="{CORAL}" stroke-width="4"/>')
    if wet:
        body += ''.join(f'<path d="M{dx} {dy} q6 12 0 18 q-6 -6 0 -18z" fill="#4FC3F7" stroke="{INK}" stroke-width="3"/>'
                        for dx, dy in ((-50, -40), (-30, -70), (40, -60)))
    return body + "</g>"


def section_picture(name):
    sky, ground = SECTIONS[name]
    props = {
        "Garden": f'<circle cx="70" cy="70" r="34" fill="{SUN}" stroke="{INK}" stroke-width="6"/>'
                  f'<rect x="300" y="120" width="16" height="90" fill="#8B5A2B" stroke="{INK}" stroke-width="5"/>'
                  f'<circle cx="308" cy="110" r="44" fill="#3FA34D" stroke="{INK}" stroke-width="6"/>',
        "Kitchen": f'<rect x="30" y="40" width="110" height="80" rx="10" fill="{WHITE}" stroke="{INK}" stroke-width="6"/>'
                   f'<rect x="270" y="120" width="100" height="90" rx="8" fill="{GREY}" stroke="{INK}" stroke-width="6"/>'
                   f'<circle cx="320" cy="110" r="14" fill="{CORAL}" stroke="{INK}" stroke-width="5"/>',
        "Rooftop": f'<rect x="40" y="60" width="70" height="150" fill="#5B6B80" stroke="{INK}" stroke-width="6"/>'
                   f'<rect x="290" y="90" width="80" height="120" fill="#4A5668" stroke="{INK}" stroke-width="6"/>'
                   f'<path d="M130 60 q30 -30 60 0 q30 -30 60 0" fill="{WHITE}" stroke="{INK}" stroke-width="5"/>',
    }[name]
    return svg(400, 260, f'<rect x="4" y="4" width="392" height="252" rx="28" fill="{sky}" stroke="{INK}" stroke-width="8"/>'
                         f'<rect x="8" y="190" width="384" height="62" fill="{ground}"/>'
                         f'<rect x="4" y="4" width="392" height="252" rx="28" fill="none" stroke="{INK}" stroke-width="8"/>'
                         + props + man_figure(200, 70, 0.75))


def level_picture(section, n):
    sky, ground = SECTIONS[section]
    blocks = "".join(f'<rect x="{40 + 50 * i}" y="{150 - 28 * ((i + n) % 3)}" width="44" height="{40 + 28 * ((i + n) % 3)}" '
                     f'rx="6" fill="{[TEAL, CORAL, SUN][(i + n) % 3]}" stroke="{INK}" stroke-width="5"/>' for i in range(n + 1))
    return svg(240, 240, f'<rect x="4" y="4" width="232" height="232" rx="30" fill="{sky}" stroke="{INK}" stroke-width="8"/>'
                         f'<rect x="8" y="190" width="224" height="42" fill="{ground}"/>' + blocks +
                         f'<rect x="4" y="4" width="232" height="232" rx="30" fill="none" stroke="{INK}" stroke-width="8"/>'
                         + man_figure(175, 110, 0.45))


def pictures():
    ui = "Sprites/Man/Frame/"
    out = {
        ui + "ButtonTeal.svg": pill(260, 120, TEAL, TEAL_DARK),
        ui + "ButtonCoral.svg": pill(260, 120, CORAL, CORAL_DARK),
        ui + "ButtonSun.svg": pill(260, 120, SUN, SUN_DARK),
        ui + "ButtonGrey.svg": pill(260, 120, GREY, GREY_DARK),
        ui + "Board.svg": svg(240, 240, f'<rect x="5" y="14" width="230" height="220" rx="44" fill="{TEAL_DARK}" stroke="{INK}" stroke-width="8"/>'
                                        f'<rect x="5" y="5" width="230" height="220" rx="44" fill="{CREAM}" stroke="{INK}" stroke-width="8"/>'),
        ui + "Card.svg": svg(200, 200, f'<rect x="5" y="12" width="190" height="182" rx="34" fill="#BDEFE6" stroke="{INK}" stroke-width="7"/>'
                                       f'<rect x="5" y="5" width="190" height="180" rx="34" fill="{WHITE}" stroke="{INK}" stroke-width="7"/>'),
        ui + "StarOn.svg": star(SUN, SUN_DARK),
        ui + "StarOff.svg": star("#D5DEE4", GREY_DARK),
        ui + "Lock.svg": svg(120, 140, f'<path d="M30 62 V42 a30 30 0 0 1 60 0 V62" fill="none" stroke="{INK}" stroke-width="12"/>'
                                       f'<rect x="12" y="58" width="96" height="74" rx="16" fill="{SUN}" stroke="{INK}" stroke-width="8"/>'
                                       f'<circle cx="60" cy="92" r="10" fill="{INK}"/>'),
        ui + "Check.svg": svg(120, 120, f'<circle cx="60" cy="60" r="52" fill="{TEAL}" stroke="{INK}" stroke-width="8"/>'
                                        f'<path d="M34 62 L54 82 L88 40" fill="none" stroke="{WHITE}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>'),
        ui + "Coin.svg": svg(120, 120, f'<circle cx="60" cy="64" r="50" fill="{SUN_DARK}" stroke="{INK}" stroke-width="8"/>'
                                       f'<circle cx="60" cy="58" r="50" fill="{SUN}" stroke="{INK}" stroke-width="8"/>'
                                       f'<circle cx="60" cy="58" r="28" fill="none" stroke="{SUN_DARK}" stroke-width="8"/>'),
        ui + "BarBack.svg": pill(300, 70, "#2B3A4F", "#16202D", r=26),
        ui + "BarFill.svg": svg(300, 56, f'<rect x="0" y="0" width="300" height="56" rx="22" fill="{CORAL}"/>'
                                         f'<rect x="10" y="10" width="280" height="12" rx="6" fill="{WHITE}" fill-opacity="0.45"/>'),
        ui + "Spark.svg": svg(100, 100, f'<polygon points="{star_points(50, 50, 46, 20)}" fill="{SUN}" stroke="{CORAL}" stroke-width="6" stroke-linejoin="round"/>'
                                        f'<circle cx="50" cy="50" r="12" fill="{WHITE}"/>'),
        ui + "CoverTop.svg": svg(1080, 980, f'<rect x="0" y="0" width="1080" height="960" fill="{TEAL}"/>'
                                            + "".join(f'<circle cx="{90 + 180 * i}" cy="{120 + 240 * j + 60 * (i % 2)}" r="34" fill="{TEAL_DARK}"/>'
                                                      for i in range(6) for j in range(4)) +
                                            f'<rect x="0" y="940" width="1080" height="40" fill="{INK}"/>'),
        ui + "CoverBottom.svg": svg(1080, 980, f'<rect x="0" y="20" width="1080" height="960" fill="{TEAL}"/>'
                                               + "".join(f'<circle cx="{90 + 180 * i}" cy="{200 + 240 * j + 60 * (i % 2)}" r="34" fill="{TEAL_DARK}"/>'
                                                         for i in range(6) for j in range(4)) +
                                               f'<rect x="0" y="0" width="1080" height="40" fill="{INK}"/>'),
        ui + "TitleMan.svg": svg(360, 360, f'<circle cx="180" cy="190" r="160" fill="{WHITE}" stroke="{INK}" stroke-width="10"/>'
                                           + man_figure(160, 130, 1.0, wet=True)),
        ui + "Wave.svg": svg(1080, 260, f'<path d="M0 60 Q135 0 270 60 T540 60 T810 60 T1080 60 V260 H0 Z" fill="#4FC3F7" stroke="{INK}" stroke-width="8"/>'
                                        f'<path d="M0 130 Q135 80 270 130 T540 130 T810 130 T1080 130 V260 H0 Z" fill="#29A6E0"/>'),
        ui + "Music.svg": svg(100, 100, f'<path d="M38 70 V22 L80 14 V62" fill="none" stroke="{WHITE}" stroke-width="9" stroke-linejoin="round"/>'
                                        f'<circle cx="30" cy="72" r="13" fill="{WHITE}"/><circle cx="72" cy="64" r="13" fill="{WHITE}"/>'),
        ui + "Sound.svg": svg(100, 100, f'<path d="M14 38 H32 L56 18 V82 L32 62 H14 Z" fill="{WHITE}" stroke-linejoin="round"/>'
                                        f'<path d="M68 34 Q80 50 68 66 M76 24 Q96 50 76 76" fill="none" stroke="{WHITE}" stroke-width="7" stroke-linecap="round"/>'),
    }
    cross = f'<path d="M16 16 L84 84" stroke="{CORAL}" stroke-width="12" stroke-linecap="round"/>'
    out[ui + "MusicOff.svg"] = out[ui + "Music.svg"].replace("\n</svg>", cross + "\n</svg>")
    out[ui + "SoundOff.svg"] = out[ui + "Sound.svg"].replace("\n</svg>", cross + "\n</svg>")
    for name in SECTIONS:
        out[f"LevelConfig/SectionImg/{name}.svg"] = section_picture(name)
        for n in SCENES[name]:
            out[f"LevelConfig/LevelImg/{name}/{n}.svg"] = level_picture(name, n)
    slices = {ui + "ButtonTeal": [56, 56, 56, 56], ui + "ButtonCoral": [56, 56, 56, 56], ui + "ButtonSun": [56, 56, 56, 56],
              ui + "ButtonGrey": [56, 56, 56, 56], ui + "Board": [70, 70, 70, 70], ui + "Card": [56, 56, 56, 56],
              ui + "BarBack": [34, 30, 34, 30], ui + "BarFill": [24, 20, 24, 20]}
    for rel, border in slices.items():
        out[rel + ".slice"] = json.dumps({"border": border}) + "\n"
    return out


def main():
    content = content_dir(__doc__)
    for rel, text in pictures().items():
        path = pathlib.Path(content) / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        tmp = path.with_name(path.name + ".tmp")
        tmp.write_text(text, encoding="utf-8")
        tmp.replace(path)


if __name__ == "__main__":
    main()
