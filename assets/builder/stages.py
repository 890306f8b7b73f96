"""Reads maps/*.map, and gives the tables through which the server knows their stages. See maps/README.md."""

import re
from dataclasses import dataclass, field

from builder import roads, rows, statements
from builder.errors import blame
from builder.jobs import place

COLUMNS = {
    "Stage": "stage name about level power rounds guide music",
    "StageEvent": "stage grid kind amount guard guide seat",
    "StageFoe": "stage grid monster",
    "StagePrize": "stage grid kind dataId quality chance",
    "StageLine": "stage grid moment style figure speaker text",
    "StageStar": "stage item",
}
# The server's enumerations, in their order.
EVENTS = ["coins", "lesson", "secret", "talk", "fight", "boss", "chest"]
MOMENTS = ["before", "during", "after"]
STYLES = ["says", "narrates", "calls", "thinks"]
PRIZES = {"item": 4, "pet": 5}
FIRST_TIME_ONLY = 0
HERO = -1
MOST_FOES = 5
SEAT_OFFSET = 100  # A talker stands on a grid of its own, at the side of the platform.


@dataclass
class Map:
    name: str
    where: str
    look: str = ""
    platforms: list = field(default_factory=list)
    stages: list = field(default_factory=list)  # Each a stage's statement, and its events' statements by mark.

    def kinds(self, mark):
        return {events[mark].head.words[1] for _, events in self.stages if mark in events}


def read(path):
    result = Map(path.stem, place(path))
    numbered = statements.lines(path)
    with blame(result.where):
        result.platforms = roads.read([line[1:] for _, line in numbered if line.startswith(">")])
    for statement in statements.parse(path, [each for each in numbered if not each[1].startswith(">")]):
        first, *rest = statement.head.words
        with blame(statement.where):
            if first == "look" and len(rest) == 1:
                result.look = rest[0]
            elif first == "stage" and len(rest) == 2:
                result.stages.append((statement, {}))
            elif result.stages and rest and rest[0] in EVENTS and first not in result.stages[-1][1]:
                result.stages[-1][1][first] = statement
            else:
                raise ValueError(f"expected a look, a stage, or a new mark with one of: {', '.join(EVENTS)}")
    return result


def read_cast(sources):
    """Everybody who can fight or speak, by the one word that names them: their figure and their full name."""
    cast = {"hero": (HERO, "")}
    for table in ("Monster", "Townsfolk"):
        for row in rows.read(sources / f"database/{table}.txt").rows:
            cast[row.cells["name"].split()[-1]] = (int(row.cells["id"]), row.cells["name"])
    return cast


class Tables:
    """Gathers the rows of all stages."""

    def __init__(self, cast):
        self.cast = cast
        self.tables = {name: rows.Table(name, "assets/maps", columns.split()) for name, columns in COLUMNS.items()}

    def add(self, name, where, *values):
        table = self.tables[name]
        table.rows.append(rows.Row(where, dict(zip(table.columns, map(str, values), strict=True))))

    def person(self, word):
        if word not in self.cast:
            raise ValueError(f"nobody is called '{word}'")
        return self.cast[word]

    def add_stage(self, platforms, statement, events):
        head = statement.head
        with blame(statement.where):
            head.allow(["level", "power", "rounds", "stars", "guide", "music"])
            options = {"guide": -1, "music": "level.mp3"} | head.options
            number = re.fullmatch(r"(\d+)-(\d+)", head.words[1])
            if not number or len(options) != 6 or len(statement.body) != 1:
                raise ValueError('expected: stage 1-2 "Name" level= power= rounds= stars= : "About it."')
            if differing := events.keys() ^ {each.mark for each in platforms} - {roads.START, roads.EMPTY}:
                raise ValueError(f"the road and the events differ in '{min(differing)}'")
        stage = int(number[1]) << 16 | int(number[2])
        self.add("Stage", statement.where, stage, head.words[2], statement.body[0].words[0],
                 *(options[name] for name in ("level", "power", "rounds", "guide", "music")))
        for item in options["stars"].split(","):
            self.add("StageStar", statement.where, stage, item)
        fights = [mark for mark, event in events.items() if event.head.words[1] in ("fight", "boss")]
        for platform in platforms:
            if event := events.get(platform.mark):
                guard = next((each.grid for each in platform.way_back() if each.mark in fights), -1)
                with blame(event.where):
                    self.add_event(stage, platform, guard, event)

    def add_event(self, stage, platform, guard, event):
        event.head.allow(["guide"])
        _, kind, *words = event.head.words
        key = (event.where, stage, platform.grid)
        if (kind == "chest") != (platform.mark == roads.END):
            raise ValueError(f"the chest, and only the chest, stands at {roads.END}")
        amount = 0
        if kind in ("fight", "boss"):
            if not 1 <= len(words) <= MOST_FOES:
                raise ValueError(f"a fight takes 1 to {MOST_FOES} foes")
            for word in words:
                self.add("StageFoe", *key, self.person(word)[0])
        elif words:
            amount = int(words[0])
        self.add("StageEvent", *key, EVENTS.index(kind), amount, guard, event.head.options.get("guide", -1),
                 platform.grid + SEAT_OFFSET)

        moment = 0
        for clause in event.body:
            first, *rest = clause.words
            clause.allow(["chance", "quality"] if first in PRIZES else [])
            if first in MOMENTS and not rest:
                moment = MOMENTS.index(first)
            elif first in PRIZES and len(rest) == 1:
                self.add("StagePrize", *key, PRIZES[first], int(rest[0]), clause.options.get("quality", 0),
                         clause.options.get("chance", FIRST_TIME_ONLY))
            elif len(rest) == 2 and rest[0] in STYLES:
                self.add("StageLine", *key, moment, STYLES.index(rest[0]), *self.person(first), rest[1])
            else:
                raise ValueError(f"cannot read '{' '.join(clause.words)}'")


def tables(sources, paths):
    gathered = Tables(read_cast(sources))
    for each in map(read, paths):
        for statement, events in each.stages:
            gathered.add_stage(each.platforms, statement, events)
    gathered.tables["Stage"].key = ["stage"]
    return list(gathered.tables.values())
