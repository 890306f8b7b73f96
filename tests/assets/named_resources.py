"""Fails when a string literal in the game's code names a text, picture or sound that the package lacks.

Usage: named_resources.py CODE_FOLDER PACKAGE_FOLDER. Names that the code puts together are left to the journeys.
"""

import json
import plistlib
import re
import sys
from pathlib import Path

TEXT_KEY = re.compile(r"[A-Z]\w+(\.[A-Z0-9]\w*)+")
MEDIA = re.compile(r"[A-Za-z][\w/-]*\.(png|jpg|mp3|fnt|ttf)")
COMMENT_OR_LITERAL = re.compile(r"//.*|'(?:\\.|[^'\\\n])'|(\+\s*)?\"((?:\\.|[^\"\\\n])*)\"(\s*\+)?")
# The keys of the user's defaults look like those of texts.
NOT_TEXTS = ("Setting.",)


def packaged_names(package):
    index = json.loads((package / "resource_list.json").read_text())
    names = set(index["file_name"]) | set(index["texture_name"])
    for table in ("tips_zhCN.plist", "update_zhCN.plist"):
        names |= plistlib.loads((package / table).read_bytes()).keys()
    return names


def named_resources(source):
    code = source.read_text()
    for match in COMMENT_OR_LITERAL.finditer(code):
        is_suffix, literal, is_prefix = match.groups()
        if not literal or literal.startswith(NOT_TEXTS):
            continue
        if (MEDIA.fullmatch(literal) and not is_suffix) or (TEXT_KEY.fullmatch(literal) and not is_prefix):
            yield code.count("\n", 0, match.start()) + 1, literal


def main(code, package):
    packaged = packaged_names(package)
    named = [(source, *found) for source in sorted(code.rglob("*")) if source.suffix in (".h", ".cpp")
             for found in named_resources(source)]
    missing = [f"{source}:{line}: the package has no {name}" for source, line, name in named if name not in packaged]
    print(*missing, f"{len(named)} names, {len(missing)} missing", sep="\n")
    return 1 if missing or not named else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]), Path(sys.argv[2])))
