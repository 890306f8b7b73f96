"""Builds the game's package from the sources in this folder. README.md describes them."""

import argparse
import sys
from pathlib import Path

from builder.errors import BuildError
from builder.state import State


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    command = parser.add_mutually_exclusive_group(required=True)
    command.add_argument("--out", type=Path, metavar="DIR", help="bring the package in DIR up to date")
    command.add_argument("--find", nargs="+", metavar="WORD", help="list the icons whose name holds one of the words")
    command.add_argument("--show", nargs="+", metavar="PATTERN",
                         help="draw a contact sheet of pictures ('ui_*'), art files (theme.art) or icons ('icon:*cat*')")
    parser.add_argument("--to", type=Path, default=Path("build/contact.png"), help="where --show writes (%(default)s)")
    parser.add_argument("--sources", type=Path, default=Path(__file__).parent, metavar="DIR", help="another sources folder")
    return parser.parse_args()


def run(arguments):
    # The imports are late so that the usual run, with nothing to do, loads no imaging library.
    sources = arguments.sources.resolve()
    if arguments.find:
        from builder import icons
        print("\n".join(name for name in icons.names() if any(word in name for word in arguments.find)))
    elif arguments.show:
        from builder import contact_sheet
        contact_sheet.write(sources, arguments.show, arguments.to)
        print(arguments.to)
    else:
        with State(sources, arguments.out.resolve()) as state:
            if not state.is_current():
                from builder import package
                package.build(state)


if __name__ == "__main__":
    try:
        run(parse_arguments())
    except (BuildError, OSError) as error:
        sys.exit(str(error))
