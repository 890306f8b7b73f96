"""Step: texts/*.txt are merged into the text tables."""

import plistlib
import re

from builder.errors import blame
from builder.jobs import constant, place
from builder.statements import lines

TABLES = ["tips", "update"]
SECTION = re.compile(r"\[(\w+)\]")
ENTRY = re.compile(r"([^\s=\[]+)(?:\[(\w+)\])?\s*=\s*(.*)")


def unescape(text):
    if len(text) > 1 and text[0] == text[-1] == '"':
        text = text[1:-1]
    if re.search(r"[\x00-\x08\x0b-\x1f]", text):
        raise ValueError("the text holds a control character")
    return text.replace("\\n", "\n")


def add(table, line, where, origins):
    match = ENTRY.fullmatch(line)
    if not match:
        raise ValueError(f"expected 'Key = text' or one of the sections {TABLES}")
    key, number, text = match.groups()
    if (key, number) in origins or (key in table and isinstance(table[key], dict) != bool(number)):
        raise ValueError(f"{key} is already defined at {origins.get((key, number)) or origins[key]}")
    origins[key, number] = origins[key] = where
    if number:
        table.setdefault(key, {})[number] = unescape(text)
    else:
        table[key] = unescape(text)


def plan(context):
    tables = {name: {} for name in TABLES}
    origins = {name: {} for name in TABLES}
    for path in context.find("texts/*.txt"):
        name = TABLES[0]
        for number, line in lines(path):
            section = SECTION.fullmatch(line.strip())
            if section and section[1] in TABLES:
                name = section[1]
                continue
            with blame(place(path, number)):
                add(tables[name], line.strip(), place(path, number), origins[name])
    for name, table in tables.items():
        yield constant(f"{name}_zhCN.plist", plistlib.dumps(table))
