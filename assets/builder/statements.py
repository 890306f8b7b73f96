"""The grammar that pictures and sounds share:  head words : clause | clause | ...

A word is plain or key=value, and may be quoted. An indented line continues the statement. Lists in braces, {a,b} or
{1..5}, repeat the statement, and advance together.
"""

import re
from dataclasses import dataclass

from builder.errors import blame
from builder.jobs import place

BRACES = re.compile(r"\{([^{}]*(?:,|\.\.)[^{}]*)\}")
WORD = re.compile(r'(?:"[^"]*"|[^\s"])+')


@dataclass
class Clause:
    words: list
    options: dict

    def allow(self, names):
        unknown = sorted(self.options.keys() - set(names))
        if unknown:
            raise ValueError(f"unknown option '{unknown[0]}' (known: {', '.join(names)})")


@dataclass
class Statement:
    where: str
    head: Clause
    body: list


def lines(path):
    """The numbered lines of a source, without blank lines and # comments."""
    with blame(place(path)):
        text = path.read_text(encoding="utf-8")
    numbered = enumerate(text.splitlines(), 1)
    return [(number, line) for number, line in numbered if line.strip() and not line.lstrip().startswith("#")]


def clause(words):
    result = Clause([], {})
    for word in words:
        option = re.fullmatch(r"(\w+)=(.*)", word)
        if option:
            result.options[option[1]] = option[2].replace('"', "")
        else:
            result.words.append(word.replace('"', ""))
    return result


def clauses(text, separators=("|",)):
    if text.count('"') % 2:
        raise ValueError("a quotation mark is not closed")
    groups = [[]]
    for word in WORD.findall(text):
        if word in separators:
            groups.append([])
        else:
            groups[-1].append(word)
    result = [clause(group) for group in groups]
    if not all(each.words for each in result):
        raise ValueError("expected a name at the start and after each ':' or '|'")
    return result


def choices(text):
    span = re.fullmatch(r"(\d+)\.\.(\d+)", text)
    if span:
        return [str(number).zfill(len(span[1])) for number in range(int(span[1]), int(span[2]) + 1)]
    return text.split(",")


def expand(text):
    counts = {len(choices(group)) for group in BRACES.findall(text)} or {1}
    if len(counts) > 1:
        raise ValueError("the lists in braces differ in length")
    return [BRACES.sub(lambda match: choices(match[1])[index], text) for index in range(counts.pop())]


def read(path):
    return parse(path, lines(path))


def parse(path, numbered):
    joined = []
    for number, line in numbered:
        if line[0].isspace() and joined:
            joined[-1][1] += " " + line
        else:
            joined.append([place(path, number), line])
    statements = []
    for where, line in joined:
        with blame(where):
            for text in expand(line):
                head, *body = clauses(text, (":", "|"))
                statements.append(Statement(where, head, body))
    return statements
