"""What a layer's options do to its pixels."""

import math

from PIL import Image, ImageChops, ImageEnhance, ImageFilter, ImageOps

SHADOW_COLOR = "#2a160c"
SHADOW_OPACITY = 0.45
GLOW_COLOR = "#fff3b0"


def faded(mask, factor):
    return mask.point(lambda level: min(255, round(level * factor)))


def silhouette(mask, color):
    image = Image.new("RGBA", mask.size, color)
    image.putalpha(mask)
    return image


def grown(mask, radius):
    """The mask widened evenly. It must have that much empty margin."""
    result = mask
    for step in range(24):
        angle = step * math.tau / 24
        moved = ImageChops.offset(mask, round(radius * math.cos(angle)), round(radius * math.sin(angle)))
        result = ImageChops.lighter(result, moved)
    return result


def recolored(image, options):
    colors = image.convert("RGB")
    if "hue" in options:
        hue, saturation, value = colors.convert("HSV").split()
        hue = hue.point(lambda level: round(level + options["hue"] * 256 / 360) % 256)
        colors = Image.merge("HSV", (hue, saturation, value)).convert("RGB")
    if "saturation" in options:
        colors = ImageEnhance.Color(colors).enhance(options["saturation"])
    if "tint" in options:
        colors = ImageOps.colorize(colors.convert("L"), "black", "white", mid=options["tint"], midpoint=150)
    if "brightness" in options:
        colors = ImageEnhance.Brightness(colors).enhance(options["brightness"])
    colors.putalpha(image.getchannel("A"))
    return colors


def turned(image, options):
    if "x" in options.get("flip", ""):
        image = ImageOps.mirror(image)
    if "y" in options.get("flip", ""):
        image = ImageOps.flip(image)
    if "rotate" in options:
        image = image.rotate(-options["rotate"], Image.Resampling.BICUBIC, expand=True)
    return image


def apply(image, options, scale):
    """Gives the changed image, grown equally on all sides where an effect needs room."""
    image = recolored(turned(image, options), options)
    blur, outline, shadow, glow = (options.get(name, 0) * scale for name in ("blur", "outline", "shadow", "glow"))
    image = ImageOps.expand(image, math.ceil(3 * blur + outline + 3 * shadow + 2 * glow))
    if blur:
        image = image.convert("RGBa").filter(ImageFilter.GaussianBlur(blur)).convert("RGBA")
    if outline:
        image = Image.alpha_composite(silhouette(grown(image.getchannel("A"), outline), options["outline_color"]), image)
    if shadow:
        mask = ImageChops.offset(image.getchannel("A"), 0, round(shadow)).filter(ImageFilter.GaussianBlur(shadow * 0.6))
        image = Image.alpha_composite(silhouette(faded(mask, SHADOW_OPACITY), SHADOW_COLOR), image)
    if glow:
        mask = image.getchannel("A").filter(ImageFilter.GaussianBlur(glow * 0.6))
        image = Image.alpha_composite(silhouette(faded(mask, 1.8), options.get("glow_color", GLOW_COLOR)), image)
    if "opacity" in options:
        image.putalpha(faded(image.getchannel("A"), options["opacity"]))
    return image
