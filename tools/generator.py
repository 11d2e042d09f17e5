"""What every content generator under tools/ shares: where it writes.

A generator writes into the repository's content/ folder unless it is given
`--content DIR`; scripts/check-generated points it at a copy of content/ and
compares what it wrote with the committed files. A generator is listed, with
the files it writes, in tools/generated.txt."""
import argparse
import pathlib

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
