"""Draws a recipe."""

import base64
import io

from PIL import Image, ImageChops

from builder import effects, icons, lettering, programs

# Pictures up to this area are drawn at twice their size, for smooth outlines and icon shading.
SUPERSAMPLED_AREA = 512 * 512
JPEG_QUALITY = 92


def encode(image, name=".png"):
    stream = io.BytesIO()
    if name.endswith(".jpg"):
        image.convert("RGB").save(stream, "JPEG", quality=JPEG_QUALITY, subsampling=0)
    else:
        image.save(stream, "PNG", compress_level=3)
    return stream.getvalue()


def decode(content):
    return Image.open(io.BytesIO(content)).convert("RGBA")


def rasterize(svg, box):
    return decode(programs.run(["rsvg-convert", "--unlimited", "-w", str(box[0]), "-h", str(box[1])], svg))


def assemble(pieces, scale):
    """Joins the pieces of an SVG, with its placed layers drawn and embedded."""
    drawn = {}
    text = ""
    for piece in pieces:
        if isinstance(piece, str):
            text += piece
            continue
        x, y, layer = piece
        if repr(layer) not in drawn:
            image = paint_layer(layer, 2 * scale).reduce(2) if scale == 1 else paint_layer(layer, scale)
            drawn[repr(layer)] = image.width / scale, image.height / scale, base64.b64encode(encode(image)).decode()
        width, height, data = drawn[repr(layer)]
        text += (f'<image x="{round(x - width / 2)}" y="{round(y - height / 2)}" width="{width}" height="{height}" '
                 f'href="data:image/png;base64,{data}"/>')
    return text.encode()


def paint_layer(layer, scale):
    box = (layer.size[0] * scale, layer.size[1] * scale)
    if layer.kind == "icon":
        image = rasterize(icons.svg(layer.content), (min(box), min(box)))
    elif layer.kind == "svg":
        image = rasterize(assemble(layer.content, scale), box)
    elif layer.kind == "text":
        image = lettering.caption(layer.content, box, layer.options)
    elif layer.kind == "digits":
        image = lettering.strip(layer.content, box, layer.options)
    else:
        image = paint_layers(layer.content, scale).resize(box, Image.Resampling.LANCZOS)
    return effects.apply(image, layer.options, scale)


def paint_layers(recipe, scale):
    canvas = Image.new("RGBA", (recipe.size[0] * scale, recipe.size[1] * scale))
    for layer in recipe.layers:
        image = paint_layer(layer, scale)
        placed = Image.new("RGBA", canvas.size)
        placed.paste(image, (round((canvas.width - image.width) / 2 + layer.at[0] * scale),
                             round((canvas.height - image.height) / 2 + layer.at[1] * scale)))
        if layer.options.get("clip"):
            placed.putalpha(ImageChops.multiply(placed.getchannel("A"), canvas.getchannel("A")))
        canvas.alpha_composite(placed)
    return canvas


def paint(recipe, name):
    """Gives the bytes of the image file of that name."""
    scale = 2 if recipe.size[0] * recipe.size[1] <= SUPERSAMPLED_AREA else 1
    return encode(paint_layers(recipe, scale).reduce(scale), name)
