"""Reads a table of the database from its source file. database/README.md describes the form."""

import itertools
import re
from dataclasses import dataclass, field

from builder import statements
from builder.errors import blame
from builder.jobs import place

DIRECTIVE = re.compile(r"(columns|key|message|cells|set):(.*)")
SPAN = re.compile(r"(\d+)\.\.(\d+)")
FORMULA = re.compile(r"\{\{(.*?)\}\}")


@dataclass
class Row:
    where: str
    cells: dict  # Name -> text. Empty cells are left out.


@dataclass
class Table:
    name: str
    where: str
    columns: list = field(default_factory=list)
    key: list = field(default_factory=list)
    message: str = ""
    rows: list = field(default_factory=list)


def value(text):
    """A cell as a number, if it is one."""
    if re.fullmatch(r"-?\d+", text):
        return int(text)
    return float(text) if re.fullmatch(r"-?\d+\.\d+", text) else text


def split(text):
    return [cell.strip() for cell in text.split("|")]


def choices(text):
    span = SPAN.fullmatch(text)
    return [str(number) for number in range(int(span[1]), int(span[2]) + 1)] if span else [text]


def calculate(cells):
    """Fills in the formulas. Each sees the plain cells, and the formulas before it."""
    names = {name: value(text) for name, text in cells.items()}

    def result(formula):
        try:
            return str(eval(formula[1], {"__builtins__": {}}, names))  # The rows are part of the project.
        except Exception as error:
            raise ValueError(f"{formula[0]}: {error}") from None

    filled = {}
    for name, text in cells.items():
        filled[name] = FORMULA.sub(result, text)
        names[name] = value(filled[name])
    return filled


def expand(names, shared, line):
    """The rows that one line stands for."""
    texts = split(line)
    if len(texts) != len(names):
        raise ValueError(f"expected {len(names)} cells ({' | '.join(names)}), found {len(texts)}")
    own = {name: text for name, text in zip(names, texts) if text}
    cells = own | {name: text for name, text in shared.items() if text and name not in own}
    return [calculate(dict(zip(cells, chosen))) for chosen in itertools.product(*map(choices, cells.values()))]


def read(path):
    table = Table(path.stem, place(path))
    names = None
    shared = {}
    for number, line in statements.lines(path):
        where = place(path, number)
        directive = DIRECTIVE.fullmatch(line)
        with blame(where):
            if not directive:
                table.rows += [Row(where, cells) for cells in expand(names or table.columns, shared, line)]
            elif directive[1] == "cells":
                names = split(directive[2])
            elif directive[1] == "set":
                for name, _, text in (pair.partition("=") for pair in split(directive[2])):
                    shared[name.strip()] = text.strip()
            elif directive[1] == "message":
                table.message = directive[2].strip()
            else:
                setattr(table, directive[1], split(directive[2]))
    return table
