"""Step: maps/<name>.map becomes the tile map map/<name>.tmx. Places here are in tiles from the top left."""

import random
from xml.etree.ElementTree import Element, SubElement, indent, tostring

from builder import recipes, roads, stages
from builder.errors import blame
from builder.jobs import constant

TILE = 25
# The game stops at pieces of at least 4x4 tiles, and lets only those be tapped. Bridges stay below that.
WIDTH, HEIGHT = 8, 4
GAP_ACROSS, GAP_DOWN = 3, 4
BRIDGE = 2
MARGIN = 4
START_PLACE, EVENT_PLACE = 1, 2
# In the order in which they fall. Where a layer's name has a "b" or an "f", the game looks only at the top 100 points
# of its tiles to see which road piece they belong to: right for a platform with its crag, wrong for the others.
LAYERS = ["platforms", "crossings", "scenery"]


class TileMap:
    """A map being put together. Every picture is a tile set of its own."""

    def __init__(self, width, height, picture_size):
        self.width, self.height = width, height
        self.picture_size = picture_size
        self.tile_ids = {}
        self.layers = {name: [0] * (width * height) for name in LAYERS}
        self.groups = {"road": [], "event": []}

    def draw(self, layer, picture, x, y):
        """Centres a picture on a place, which may lie between tiles."""
        width, height = self.picture_size(picture)
        column, row = int(x), int(y)
        offset = round(width / 2 - (x - column) * TILE), round(height / 2 - (row + 1 - y) * TILE)
        tile = self.tile_ids.setdefault((picture, offset), len(self.tile_ids) + 1)
        self.layers[layer][row * self.width + column] = tile

    def mark(self, group, rect, **properties):
        self.groups[group].append((rect, properties))

    def xml(self):
        def add(parent, tag, **attributes):
            return SubElement(parent, tag, {name: str(value) for name, value in attributes.items()})

        def add_properties(parent, properties):
            holder = add(parent, "properties")
            for name, value in properties.items():
                add(holder, "property", name=name, value=value)

        root = add(Element("file"), "map", version="1.0", orientation="orthogonal", width=self.width,
                   height=self.height, tilewidth=TILE, tileheight=TILE)
        add_properties(root, {"plist1": "map/tiles.plist"})
        for (picture, (x, y)), tile in self.tile_ids.items():
            width, height = self.picture_size(picture)
            tile_set = add(root, "tileset", firstgid=tile, name=picture, tilewidth=width, tileheight=height)
            add(tile_set, "tileoffset", x=x, y=y)
            add(tile_set, "image", source=picture, width=width, height=height)
        for name, cells in self.layers.items():
            layer = add(root, "layer", name=name, width=self.width, height=self.height)
            add(layer, "data", encoding="csv").text = ",".join(map(str, cells))
        for name, objects in self.groups.items():
            group = add(root, "objectgroup", name=name)
            for rect, properties in objects:
                entry = add(group, "object", **dict(zip(("x", "y", "width", "height"), (TILE * each for each in rect))))
                if properties:
                    add_properties(entry, properties)
        indent(root)
        return tostring(root, encoding="UTF-8", xml_declaration=True)


def corner(platform):
    return MARGIN + platform.column * (WIDTH + GAP_ACROSS), MARGIN + platform.row * (HEIGHT + GAP_DOWN)


def add_bridge(tiles, look, platform):
    x, y = min(corner(platform), corner(platform.parent))
    if platform.row == platform.parent.row:
        way, rect = "across", (x + WIDTH, y + (HEIGHT - BRIDGE) // 2, GAP_ACROSS, BRIDGE)
    else:
        way, rect = "down", (x + (WIDTH - BRIDGE) // 2, y + HEIGHT, BRIDGE, GAP_DOWN)
    tiles.mark("road", rect)
    tiles.draw("crossings", f"tile_{look}_{way}.png", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2)


def add_platform(tiles, source, platform, chance):
    x, y = corner(platform)
    rect = (x, y, WIDTH, HEIGHT)
    kinds = source.kinds(platform.mark)
    tiles.mark("road", rect)
    if platform.mark == roads.START:
        # The hero's feet go a quarter of the way up this place.
        tiles.mark("event", (x, y - 1, WIDTH, HEIGHT), type=START_PLACE)
    else:
        tiles.mark("event", rect, type=EVENT_PLACE, id=platform.grid)
    if "talk" in kinds:
        tiles.mark("event", (x + WIDTH - 2, y + 1, 3, 2), type=EVENT_PLACE, id=platform.grid + stages.SEAT_OFFSET)

    def tile(name):
        return f"tile_{source.look}_{name}{chance.randint(1, 3)}.png"

    paved = platform.mark == roads.START or kinds & {"boss", "chest"}
    ground = f"tile_{source.look}_paved.png" if paved else tile("plain")
    tiles.draw("platforms", ground, x + WIDTH / 2, y + tiles.picture_size(ground)[1] / 2 / TILE)
    side = -1 if "talk" in kinds else chance.choice([-1, 1])
    tiles.draw("scenery", "tile_camp.png" if "talk" in kinds else tile("tall"), x + WIDTH / 2 + 2.5 * side, y - 0.4)
    if "talk" not in kinds:
        tiles.draw("scenery", tile("small"), x + WIDTH / 2 - 2.5 * side, y + 0.2)


def build(source, picture_size):
    right, bottom = (max(corner(each)[axis] for each in source.platforms) for axis in (0, 1))
    tiles = TileMap(right + WIDTH + MARGIN, bottom + HEIGHT + MARGIN, picture_size)
    chance = random.Random(source.name)
    for platform in source.platforms:
        if platform.parent:
            add_bridge(tiles, source.look, platform)
        add_platform(tiles, source, platform, chance)
    return tiles.xml()


def plan(context):
    paths = context.find("maps/*.map")
    pictures = recipes.Library(context).statements if paths else {}

    def picture_size(name):
        if name not in pictures:
            raise ValueError(f"no picture '{name}'")
        return recipes.parse_size(pictures[name].head.words[1])

    for source in map(stages.read, paths):
        with blame(source.where):
            yield constant(f"map/{source.name}.tmx", build(source, picture_size), source.where)
