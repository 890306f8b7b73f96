"""Reads art/*.art into recipes: checked, self-contained descriptions of pictures, which painter.py draws."""

import re
from dataclasses import dataclass

from builder import icons, palette, statements, templates
from builder.errors import BuildError, blame

NUMBERS = ["rotate", "hue", "saturation", "brightness", "opacity", "blur", "outline", "shadow", "glow", "clip"]
COLORS = ["tint", "outline_color", "glow_color"]
EFFECTS = ["size", "at", "flip", *NUMBERS, *COLORS]
LETTERING = ["color", "edge", "ink"]
PLACE = re.compile(r'<place x="([^"]*)" y="([^"]*)">(.*?)</place>', re.DOTALL)
MAX_DEPTH = 8


@dataclass
class Layer:
    kind: str  # "icon", "text", "digits", "svg" or "picture"
    content: object  # An icon's name, a text, the pieces of an SVG (texts and placed layers), or a Recipe.
    size: tuple
    at: tuple
    options: dict


@dataclass
class Recipe:
    size: tuple
    layers: list


@dataclass
class Picture:
    name: str
    where: str
    sheet: str  # Empty for a file of its own.
    insets: str
    recipe: Recipe


def parse_size(text):
    match = re.fullmatch(r"([1-9]\d*)(?:x([1-9]\d*))?", text)
    if not match:
        raise ValueError(f"expected a size such as 96 or 120x48, not '{text}'")
    return int(match[1]), int(match[2] or match[1])


def parse_numbers(text, count):
    numbers = tuple(float(part) for part in text.split(","))
    if len(numbers) != count:
        raise ValueError(f"expected {count} numbers with commas, not '{text}'")
    return numbers


def parse_insets(text, size):
    left, top, right, bottom = map(int, parse_numbers(text, 4) if "," in text else parse_numbers(text, 1) * 4)
    if left + right >= size[0] or top + bottom >= size[1]:
        raise ValueError("the insets leave no middle to stretch")
    return f"{left} {top} {right} {bottom}"


class Library:
    """All the pictures of a sources folder."""

    def __init__(self, context):
        self.sources = context.sources
        self.colors = palette.read(context.sources)
        self.statements = {}
        self.sheets = {}
        for path in context.find("art/*.art"):
            self.read(path)

    def read(self, path):
        sheet = f"images/{path.stem}"
        folders = False
        for statement in statements.read(path):
            name, *rest = statement.head.words
            if name == "sheet" and rest[1:] in ([], ["folders"]) and rest:
                # With "folders", the names that have one are frames of the sheet too.
                sheet, folders = rest[0], rest[1:] == ["folders"]
            elif name in self.statements:
                raise BuildError(f"{statement.where}: {name} is already defined at {self.statements[name].where}")
            else:
                self.statements[name] = statement
                self.sheets[name] = sheet if folders or "/" not in name else ""

    def pictures(self):
        return [self.picture(statement, self.sheets[name]) for name, statement in self.statements.items()]

    def picture(self, statement, sheet):
        head = statement.head
        with blame(statement.where):
            head.allow(["insets"])
            recipe = self.recipe(statement, 0)
            if not head.words[0].endswith(".png" if sheet else (".png", ".jpg")):
                raise ValueError("a picture's name ends in .png, or in .jpg if it has a folder")
            if "insets" in head.options and not sheet:
                raise ValueError("only a frame of a sheet can carry insets")
            insets = parse_insets(head.options["insets"], recipe.size) if "insets" in head.options else ""
            return Picture(head.words[0], statement.where, sheet, insets, recipe)

    def recipe(self, statement, depth):
        if len(statement.head.words) != 2 or not statement.body:
            raise ValueError("expected 'name.png size : layer | layer'")
        size = parse_size(statement.head.words[1])
        return Recipe(size, [self.layer(clause, size, depth) for clause in statement.body])

    def layer(self, clause, canvas, depth):
        if depth > MAX_DEPTH:
            raise ValueError("a picture contains itself")
        kind, *arguments = clause.words
        if len(arguments) != (kind in ("icon", "text", "digits", "svg", "picture")):
            raise ValueError(f"cannot read the layer '{' '.join(clause.words)}'")
        size = parse_size(clause.options["size"]) if "size" in clause.options else canvas
        options = self.effects(clause.options)
        if kind == "icon":
            clause.allow(EFFECTS)
            icons.check(arguments[0])
            content = arguments[0]
        elif kind in ("text", "digits"):
            clause.allow(EFFECTS + LETTERING)
            content = arguments[0]
            options |= self.lettering(clause.options)
        elif kind == "picture":
            clause.allow(EFFECTS)
            if arguments[0] not in self.statements:
                raise ValueError(f"no picture '{arguments[0]}'")
            content = self.recipe(self.statements[arguments[0]], depth + 1)
        else:
            path = f"art/{arguments[0]}" if kind == "svg" else f"templates/{kind}.svg"
            kind, content = "svg", self.svg(path, clause, size, depth)
        return Layer(kind, content, size, parse_numbers(clause.options.get("at", "0,0"), 2), options)

    def color(self, text):
        color = self.colors.get(text, text)
        palette.channels(color)
        return color

    def effects(self, given):
        options = {name: float(given[name]) for name in NUMBERS if name in given}
        options |= {name: self.color(given[name]) for name in COLORS if name in given}
        options["flip"] = given.get("flip", "no")
        if options["flip"] not in ("x", "y", "xy", "no"):
            raise ValueError("flip is x, y, xy or no")
        if "outline" in options:
            options.setdefault("outline_color", self.color("ink"))
        return options

    def lettering(self, given):
        color = self.color(given.get("color", "white"))
        edge = self.color(given.get("edge", "ink"))
        return {"color": color, "edge": edge, "ink": float(given.get("ink", 1))}

    def svg(self, name, clause, size, depth):
        if not (self.sources / name).is_file():
            raise ValueError(f"there is no {name}")
        template = templates.load(self.sources / name)
        clause.allow([*template.defaults, *EFFECTS])
        parameters = {key: text for key, text in clause.options.items() if key in template.defaults}
        first, *rest = PLACE.split(template.fill(size, parameters, self.colors))
        pieces = [first]
        for x, y, layer, text in zip(rest[0::4], rest[1::4], rest[2::4], rest[3::4]):
            placed = self.layer(statements.clauses(layer)[0], size, depth + 1)
            pieces += [(float(x), float(y), placed), text]
        return pieces
