"""Arranges rectangles on pages, in shelves."""

from dataclasses import dataclass, field

MAX_SIDE = 2048
MARGIN = 2  # Around every rectangle: room to repeat its edge, so that filtering never picks up a neighbour.


@dataclass
class Page:
    width: int = 0
    height: int = 0
    corners: dict = field(default_factory=dict)  # Name -> (x, y) from the top left.


def pack(sizes):
    """Takes name -> (width, height), each of which must fit a page, and gives the pages."""
    cells = {name: (width + 2 * MARGIN, height + 2 * MARGIN) for name, (width, height) in sizes.items()}
    square = int(sum(width * height for width, height in cells.values()) ** 0.5 * 1.15)
    limit = min(MAX_SIDE, max(square, *(width for width, _ in cells.values())))
    pages = [Page()]
    x = y = 0
    for name in sorted(cells, key=lambda name: (-cells[name][1], name)):
        width, height = cells[name]
        if x + width > limit:
            x, y = 0, pages[-1].height
        if y + height > MAX_SIDE:
            pages.append(Page())
            x = y = 0
        page = pages[-1]
        page.corners[name] = (x + MARGIN, y + MARGIN)
        x += width
        page.width, page.height = max(page.width, x), max(page.height, y + height)
    return pages
