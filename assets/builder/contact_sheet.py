"""Draws chosen pictures side by side with their names, for looking at."""

from fnmatch import fnmatchcase
from pathlib import Path

from PIL import Image, ImageDraw

from builder import art, icons, lettering, painter, recipes, runner
from builder.errors import BuildError
from builder.jobs import Context

WIDTH = 1600
GAP = 12
LARGEST = (780, 440)
ICON_SIZE = (96, 96)
CAPTION_SIZE = 13
BACKGROUND = "#76909c"


def icon_picture(name):
    layer = recipes.Layer("icon", name, ICON_SIZE, (0, 0), {})
    return recipes.Picture(name, name, "", "", recipes.Recipe(ICON_SIZE, [layer]))


def choose(sources, patterns):
    pictures = recipes.Library(Context(sources)).pictures()
    for pattern in patterns:
        if pattern.startswith("icon:"):
            yield from (icon_picture(name) for name in icons.names() if fnmatchcase(f"icon:{name}", pattern))
        else:
            yield from (picture for picture in pictures
                        if fnmatchcase(picture.name, pattern) or Path(picture.where).name.startswith(f"{pattern}:"))


def write(sources, patterns, path):
    jobs = {picture.name: art.picture_job(picture) for picture in choose(sources, patterns)}
    if not jobs:
        raise BuildError(f"nothing matches {' '.join(patterns)}")
    runner.run(jobs.values())
    font = lettering.font(CAPTION_SIZE)
    cells = []
    x = y = bottom = GAP
    for name, job in jobs.items():
        image = painter.decode(job.result())
        image.thumbnail(LARGEST)
        caption = name.removesuffix(".png")
        width = max(image.width, round(font.getlength(caption))) + GAP
        if x + width > WIDTH:
            x, y = GAP, bottom
        cells.append((caption, image, x, y))
        x, bottom = x + width, max(bottom, y + image.height + CAPTION_SIZE + 2 * GAP)
    sheet = Image.new("RGBA", (WIDTH, bottom), BACKGROUND)
    for caption, image, x, y in cells:
        ImageDraw.Draw(sheet).text((x, y), caption, "white", font)
        sheet.alpha_composite(image, (x, y + CAPTION_SIZE + GAP // 2))
    path.parent.mkdir(parents=True, exist_ok=True)
    sheet.save(path, "PNG")
