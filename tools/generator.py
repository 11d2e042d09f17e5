"""What every content generator under tools/ shares: where it writes.

A generator writes into the repository's content/ folder unless it is given
`--content DIR`; scripts/check-generated points it at a copy of content/ and
compares what it wrote with the committed files. A generator is listed, with
the files it writes, in tools/generated.txt."""
import argparse
import pathlib
import re

REPO = pathlib.Path(__file__).resolve().parents[1]
CONTENT = REPO / "content"


def parser(description):
    """An argument parser that knows `--content`; a generator adds its own arguments."""
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument("--content", type=pathlib.Path, default=CONTENT,
                    help="the content folder to read inputs from and write into (default: the repository's)")
    return ap


def content_dir(description=None):
    """The content folder of a generator that takes no other arguments."""
    return parser(description).parse_args().content


def cpp_constants(header, *names):
    """The values of `constexpr` constants of a C++ header (from the repository
    root), for a rule of the game the code keeps and a generator must lay out
    the same way (a number the code only reads back belongs in the template
    the generator writes, as a field of its component): a number, or a tuple for a braced list (`Vec2 k{0, 400}`,
    `std::array<int, 7> k = {...}`). The header stays the one place of the
    number; scripts/check-generated fails once the written files no longer
    agree with it."""
    path = REPO / header
    text = re.sub(r"//[^\n]*", "", path.read_text(encoding="utf-8"))
    values = []
    for name in names:
        m = re.search(r"\bconstexpr\b[^;]*?\b" + re.escape(name) + r"\s*(?:\[\d*\])?\s*(?:=\s*)?(\{[^{}]*\}|[-+.\w]+)", text)
        if not m:
            raise SystemExit(f"{header}: no constexpr constant {name} (a generator reads it)")
        raw = m.group(1)
        try:
            if raw.startswith("{"):
                values.append(tuple(_number(v) for v in raw[1:-1].split(",") if v.strip()))
            else:
                values.append(_number(raw))
        except ValueError:
            raise SystemExit(f"{header}: {name} = {raw} is not a number or a list of numbers") from None
    return values[0] if len(values) == 1 else tuple(values)


def _number(text):
    text = text.strip().rstrip("fF")
    return float(text) if any(c in text for c in ".eE") else int(text)
