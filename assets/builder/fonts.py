"""Step: the outline fonts under the names that the game asks for, and its bitmap font."""

from functools import partial
from pathlib import Path

from PIL import Image

from builder import lettering, packing, painter, palette
from builder.errors import BuildError
from builder.jobs import Job

FACES = {
    "fonts/text.ttf": lettering.FACE,
    "fonts/FZChaoCuHei-M10S.ttf": lettering.FACE,
    "fonts/fallback.ttf": Path("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"),
}
BITMAP_FONT = "Font_UI"
SIZE = 30
LINE_HEIGHT = 40
BASE = 30
TRACKING = 1
CHARACTERS = [chr(code) for code in range(32, 127)] + list("×·…’é")
SCALE = 4  # Glyphs are drawn this much larger, then reduced.


def glyph(character, edge):
    """Gives the image, and its offset from the pen at the top of the line."""
    image = lettering.draw(character, SIZE * SCALE, "#ffffff", "#f3eee6", edge)
    pen_x, pen_y = SIZE * SCALE // 2, SIZE * SCALE * 5 // 4
    # Cropped so that the pen falls on a whole pixel after the reduction.
    image = image.crop((pen_x % SCALE, pen_y % SCALE, *image.size)).reduce(SCALE)
    bounds = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    return image.crop(bounds), (bounds[0] - pen_x // SCALE, bounds[1] - pen_y // SCALE + BASE)


def bitmap_font(edge):
    glyphs = {character: glyph(character, edge) for character in CHARACTERS}
    [page] = packing.pack({character: image.size for character, (image, _) in glyphs.items()})
    sheet = Image.new("RGBA", (page.width, page.height))
    lines = [f'info face="Quicksand" size={SIZE} bold=1 italic=0 unicode=1 padding=0,0,0,0 spacing=0,0',
             f"common lineHeight={LINE_HEIGHT} base={BASE} scaleW={page.width} scaleH={page.height} pages=1 packed=0",
             f'page id=0 file="{BITMAP_FONT}.png"',
             f"chars count={len(glyphs)}"]
    for character, (image, offset) in glyphs.items():
        x, y = page.corners[character]
        sheet.paste(image, (x, y))
        advance = round(lettering.font(SIZE * SCALE).getlength(character) / SCALE) + TRACKING
        lines.append(f"char id={ord(character)} x={x} y={y} width={image.width} height={image.height} "
                     f"xoffset={offset[0]} yoffset={offset[1]} xadvance={advance} page=0 chnl=15")
    return [("\n".join(lines) + "\n").encode(), painter.encode(sheet)]


def copy(face):
    return face.read_bytes()


def plan(context):
    for name, face in FACES.items():
        if not face.is_file():
            raise BuildError(f"the font {face} is not installed")
        yield Job([name], [face], partial(copy, face))
    edge = palette.read(context.sources)["ink"]
    yield Job([f"fonts/{BITMAP_FONT}.fnt", f"fonts/{BITMAP_FONT}.png"], [lettering.FACE, edge], partial(bitmap_font, edge))
