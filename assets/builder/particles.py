"""Step: each line of particles/*.txt, "path.plist : picture key=value ...", becomes a particle file."""

import plistlib

from builder import statements
from builder.errors import blame
from builder.jobs import constant

NUMBERS = ["rate", "duration"]
VARIED = ["life", "angle", "speed", "spin", "startSize", "endSize"]
VECTORS = ["spread", "gravity"]
COLORS = ["startColor", "endColor"]


def entries(key, text):
    if key in VARIED:
        return dict(zip((key, key + "Variance"), map(float, text.split("~"))))
    if key in VECTORS:
        return {key: "{%g,%g}" % tuple(map(float, text.split(",")))}
    if key in COLORS:
        return {key: "{%d,%d,%d,%d}" % tuple(bytes.fromhex(text.lstrip("#").ljust(8, "f")))}
    return {key: text == "1" if key == "additive" else int(text) if key == "burst" else float(text)}


def plan(context):
    for path in context.find("particles/*.txt"):
        for statement in statements.read(path):
            with blame(statement.where):
                (emitter,) = statement.body
                emitter.allow(["additive", "burst", *NUMBERS, *VARIED, *VECTORS, *COLORS])
                table = {"picture": emitter.words[0]}
                for key, text in emitter.options.items():
                    table |= entries(key, text)
            yield constant(statement.head.words[0], plistlib.dumps(table), statement.where)
