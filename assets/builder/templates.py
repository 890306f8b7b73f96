"""Fills the {{ expressions }} of an SVG source."""

import functools
import math
import random
import re
from dataclasses import dataclass

from builder import palette, statements
from builder.jobs import place

EXPRESSION = re.compile(r"\{\{(.*?)\}\}", re.DOTALL)
PARAMETERS = re.compile(r"<!--\s*parameters:(.*?)-->", re.DOTALL)
LOOP = re.compile(r'<for (\w+)="([^"]*)">(.*?)</for>', re.DOTALL)
CONDITION = re.compile(r'<if test="([^"]*)">(.*?)</if>', re.DOTALL)
FUNCTIONS = {"light": palette.light, "dark": palette.dark, "mix": palette.mix, "min": min, "max": max, "abs": abs,
             "round": round, "range": range, "sin": math.sin, "cos": math.cos, "pi": math.pi}


def value(text, colors):
    """A parameter as expressions see it: a number, a colour, or else the text."""
    for kind in (int, float):
        try:
            return kind(text)
        except ValueError:
            continue
    return colors.get(text, text)


@dataclass
class Template:
    path: object
    text: str
    defaults: dict

    def fill(self, size, options, colors):
        parameters = {name: value(text, colors) for name, text in (self.defaults | options).items()}
        chance = random.Random(parameters.get("seed", 0))
        names = {"__builtins__": {}, **FUNCTIONS, **colors, **parameters,
                 "w": size[0], "h": size[1], "between": lambda low, high: round(chance.uniform(low, high), 2)}

        def repeat(loop):
            items = self.evaluate(loop[2], names)
            return "".join(self.substitute(loop[3], names | {loop[1]: item}) for item in items)

        chosen = CONDITION.sub(lambda part: part[2] if self.evaluate(part[1], names) else "", self.text)
        return self.substitute(LOOP.sub(repeat, chosen), names)

    def substitute(self, text, names):
        return EXPRESSION.sub(lambda match: str(self.evaluate(match[1], names)), text)

    def evaluate(self, expression, names):
        try:
            return eval(compiled(expression), names)  # The sources are part of the project, like its code.
        except Exception as error:
            line = self.text.count("\n", 0, self.text.find(expression)) + 1
            raise ValueError(f"{place(self.path, line)}: {error}") from None


@functools.cache
def compiled(expression):
    return compile(f"({expression})", "expression", "eval")


@functools.cache
def load(path):
    text = path.read_text(encoding="utf-8")
    declared = PARAMETERS.search(text)
    return Template(path, text, statements.clause(declared[1].split()).options if declared else {})
