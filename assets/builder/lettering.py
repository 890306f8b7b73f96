"""The theme's display lettering: heavy, rounded, outlined, lighter towards the top."""

import functools
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont, ImageOps

from builder import effects, palette

FACE = Path("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")
# As fractions of the font size.
WEIGHT = 0.022
EDGE = 0.095
DROP = 0.04
CAP_HEIGHT = 0.7

SKETCH_SIZE = 160  # Lettering is drawn this large, then scaled down into its box.


@functools.cache
def font(size):
    if not FACE.is_file():
        raise ValueError(f"the font {FACE} is not installed")
    return ImageFont.truetype(str(FACE), size, layout_engine=ImageFont.Layout.BASIC)


def draw(text, size, top, bottom, edge):
    """Gives an image in which the pen starts at (size / 2, size * 1.25), on the baseline."""
    box = (round(font(size).getlength(text)) + size, size * 2)
    baseline = size * 5 // 4

    def mask(stroke, drop=0):
        result = Image.new("L", box)
        ImageDraw.Draw(result).text((size // 2, baseline + round(drop * size)), text, 255, font(size), "ls",
                                    stroke_width=round(stroke * size))
        return result

    ramp = Image.new("L", box)
    ramp.paste(255, (0, baseline, *box))
    cap_height = round(size * CAP_HEIGHT)
    ramp.paste(Image.linear_gradient("L").resize((box[0], cap_height)), (0, baseline - cap_height))
    fill = ImageOps.colorize(ramp, top, bottom)
    fill.putalpha(mask(WEIGHT))
    image = effects.silhouette(mask(EDGE, DROP), edge)
    image.alpha_composite(effects.silhouette(mask(EDGE), edge))
    image.alpha_composite(fill)
    return image


def sketch(text, options):
    color = options["color"]
    return draw(text, SKETCH_SIZE, palette.light(color, 0.7), palette.dark(color, 0.04), options["edge"])


def caption(text, box, options):
    """One line, as large as fits the box."""
    image = sketch(text, options)
    return ImageOps.contain(image.crop(image.getchannel("A").getbbox()), box, Image.Resampling.LANCZOS)


def strip(characters, box, options):
    """The characters in equal cells on one baseline, each using at most the share `ink` of its cell's width."""
    glyphs = [sketch(character, options) for character in characters]
    bounds = [glyph.getchannel("A").getbbox() or (0, SKETCH_SIZE, 1, SKETCH_SIZE + 1) for glyph in glyphs]
    top, bottom = min(bound[1] for bound in bounds), max(bound[3] for bound in bounds)
    cell = box[0] / len(characters)
    widest = max(bound[2] - bound[0] for bound in bounds)
    factor = min((cell - 2) * options["ink"] / widest, (box[1] - 2) / (bottom - top))
    image = Image.new("RGBA", box)
    for index, (glyph, bound) in enumerate(zip(glyphs, bounds)):
        glyph = ImageOps.scale(glyph.crop((bound[0], top, bound[2], bottom)), factor, Image.Resampling.LANCZOS)
        image.paste(glyph, (round((index + 0.5) * cell - glyph.width / 2), (box[1] - glyph.height) // 2))
    return image
