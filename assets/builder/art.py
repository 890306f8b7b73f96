"""Step: art/*.art become image files and sprite sheets."""

import plistlib
from collections import defaultdict
from functools import partial
from pathlib import PurePosixPath

from PIL import Image

from builder import packing, painter, recipes
from builder.errors import BuildError
from builder.jobs import Job, constant


def picture_job(picture):
    outputs = [] if picture.sheet else [picture.name]
    inputs = [picture.recipe, PurePosixPath(picture.name).suffix]
    return Job(outputs, inputs, partial(painter.paint, picture.recipe, picture.name), picture.where)


def paste_extruded(sheet, image, x, y):
    """Pastes the image, and repeats its outermost pixels once around it."""
    right, bottom = x + image.width, y + image.height
    sheet.paste(image, (x, y))
    sheet.paste(sheet.crop((x, y, x + 1, bottom)), (x - 1, y))
    sheet.paste(sheet.crop((right - 1, y, right, bottom)), (right, y))
    sheet.paste(sheet.crop((x - 1, y, right + 1, y + 1)), (x - 1, y - 1))
    sheet.paste(sheet.crop((x - 1, bottom - 1, right + 1, bottom)), (x - 1, bottom))


def draw_sheet(page, jobs):
    sheet = Image.new("RGBA", (page.width, page.height))
    for job, corner in zip(jobs, page.corners.values()):
        paste_extruded(sheet, painter.decode(job.result()), *corner)
    return painter.encode(sheet)


def frame(picture, corner):
    entry = dict(zip(("x", "y", "width", "height"), corner + picture.recipe.size))
    return entry | ({"insets": picture.insets} if picture.insets else {})


def sheet_jobs(context, sheet, pictures):
    pages = packing.pack({name: picture.recipe.size for name, picture in pictures.items()})
    for number, page in enumerate(pages, 1):
        path = sheet if number == 1 else f"{sheet}-{number}"
        jobs = [picture_job(pictures[name]) for name in page.corners]
        frames = {name: frame(pictures[name], corner) for name, corner in page.corners.items()}
        context.frames |= dict.fromkeys(frames, path)
        table = {"texture": PurePosixPath(path).name + ".png", "frames": frames}
        yield constant(path + ".plist", plistlib.dumps(table), jobs[0].where)
        yield Job([path + ".png"], [page, *jobs], partial(draw_sheet, page, jobs), jobs[0].where)


def plan(context):
    sheets = defaultdict(dict)
    for picture in recipes.Library(context).pictures():
        if not picture.sheet:
            yield picture_job(picture)
        elif max(picture.recipe.size) + 2 * packing.MARGIN > packing.MAX_SIDE:
            raise BuildError(f"{picture.where}: too large for a sheet; give its name a folder")
        else:
            sheets[picture.sheet][picture.name] = picture
    for sheet, pictures in sheets.items():
        yield from sheet_jobs(context, sheet, pictures)
