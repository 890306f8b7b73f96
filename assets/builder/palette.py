"""The theme's colours by name, from palette.txt, and their shades."""

import colorsys
import re

from builder.errors import blame
from builder.jobs import place
from builder.statements import lines

HEX = re.compile(r"#[0-9a-fA-F]{6}")


def channels(color):
    if not HEX.fullmatch(str(color)):
        raise ValueError(f"'{color}' is neither a palette name nor #rrggbb")
    return tuple(bytes.fromhex(color[1:]))


def mix(first, second, amount):
    pairs = zip(channels(first), channels(second))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def light(color, amount):
    """Towards a warm white."""
    return mix(color, "#fffdf2", amount)


def dark(color, amount):
    """Darker and richer; yellows lean to orange, as they would otherwise turn olive."""
    hue, saturation, value = colorsys.rgb_to_hsv(*(channel / 255 for channel in channels(color)))
    if 0.06 < hue < 0.19:
        hue -= (hue - 0.04) * amount
    shade = colorsys.hsv_to_rgb(hue, min(1, saturation * (1 + amount * 0.7)), value * (1 - amount))
    return "#" + bytes(round(channel * 255) for channel in shade).hex()


def read(sources):
    path = sources / "palette.txt"
    colors = {}
    for number, line in lines(path):
        with blame(place(path, number)):
            name, color, *_ = line.split()
            channels(color)
            colors[name] = color
    return colors
