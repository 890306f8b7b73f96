"""Reads the drawing of a map's road: platforms, one character each, joined by - and |."""

from dataclasses import dataclass

START, END, EMPTY = "@", "$", "o"


@dataclass
class Platform:
    mark: str
    grid: int  # Its number, as the game and the server know it.
    column: int
    row: int  # From the top.
    parent: "Platform" = None  # The neighbour on the way to the start.

    def way_back(self):
        return [self.parent, *self.parent.way_back()] if self.parent else []


def read(drawing):
    """The platforms, each after its parent. The road must be a tree, since the game searches every possible route."""
    signs = {(x, y): sign for y, line in enumerate(drawing) for x, sign in enumerate(line) if sign != " "}
    marks = [sign for sign in signs.values() if sign not in "-|" + EMPTY]
    if START not in marks or END not in marks or len(set(marks)) != len(marks):
        raise ValueError(f"a road needs one {START} and one {END}, and no letter twice")
    left, top = (min(place[axis] for place in signs) for axis in (0, 1))
    start = next(place for place, sign in signs.items() if sign == START)
    platforms = {}
    used = set()

    def visit(x, y, parent):
        if (x, y) in platforms:
            raise ValueError("the road has a loop")
        if signs.get((x, y), "-") in "-|":
            raise ValueError("a bridge leads nowhere")
        platform = platforms[x, y] = Platform(signs[x, y], len(platforms), (x - left) // 2, (y - top) // 2, parent)
        for dx, dy, bridge in [(0, -1, "|"), (0, 1, "|"), (-1, 0, "-"), (1, 0, "-")]:
            if signs.get((x + dx, y + dy)) == bridge and (x + dx, y + dy) not in used:
                used.add((x + dx, y + dy))
                visit(x + 2 * dx, y + 2 * dy, platform)

    visit(*start, None)
    if len(platforms) + len(used) != len(signs):
        raise ValueError(f"some of the road cannot be reached from {START}")
    return list(platforms.values())
