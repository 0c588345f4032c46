"""The few SVG pieces that all the art is made of."""
import json
import math
import subprocess
import sys
from functools import cache
from itertools import groupby
from pathlib import Path

from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from common import RESOURCES, package_json, write

INK = "#4a3423"
pending_defs = {}


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def tag(name, *children, **attributes):
    text = "".join(f' {key.replace("_", "-")}="{number(value)}"' for key, value in attributes.items() if value is not None)
    return f"<{name}{text}>{''.join(children)}</{name}>" if children else f"<{name}{text}/>"


def rect(x, y, w, h, r, fill, **more):
    return tag("rect", x=x, y=y, width=w, height=h, rx=r or None, fill=fill, **more)


def circle(x, y, r, fill, **more):
    return tag("circle", cx=x, cy=y, r=r, fill=fill, **more)


def ellipse(x, y, rx, ry, fill, **more):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **more)


def path(d, fill, **more):
    return tag("path", d=d, fill=fill, **more)


def line(d, colour, width, fill="none", **more):
    return path(d, fill, stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round", **more)


def at(x, y, *children, scale=1, turn=0, **more):
    return tag("g", *children, transform=f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({number(scale)})", **more)


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star_shape(outer, inner, points=5):
    radii = [outer, inner] * points
    return polygon((r * math.sin(i * math.pi / points), -r * math.cos(i * math.pi / points)) for i, r in enumerate(radii))


def define(name, *children, **attributes):
    key = tag(name, *children, **attributes)
    if key not in pending_defs:
        identifier = f"d{len(pending_defs)}"
        pending_defs[key] = identifier, tag(name, *children, id=identifier, **attributes)
    return f"url(#{pending_defs[key][0]})"


def take_defs():
    """The gradients and filters defined since the last call."""
    defs = [text for _, text in pending_defs.values()]
    pending_defs.clear()
    return tag("defs", *defs) if defs else ""


def stops(colours):
    """Evenly spaced stops; a colour may be a (colour, opacity) pair."""
    pairs = [c if isinstance(c, tuple) else (c, None) for c in colours]
    return [tag("stop", offset=i / (len(pairs) - 1), stop_color=c, stop_opacity=o) for i, (c, o) in enumerate(pairs)]


def down(*colours):
    return define("linearGradient", *stops(colours), x2=0, y2=1)


def across(*colours):
    return define("linearGradient", *stops(colours))


def radial(*colours):
    return define("radialGradient", *stops(colours))


def blur(amount):
    return define("filter", tag("feGaussianBlur", stdDeviation=amount), x="-50%", y="-50%", width="200%", height="200%")


def mix(a, b, share):
    channels = (round(int(a[i:i + 2], 16) * (1 - share) + int(b[i:i + 2], 16) * share) for i in (1, 3, 5))
    return "#" + "".join(f"{c:02x}" for c in channels)


def lettering(text, size, script_font="Latin.ttf"):
    """Path data of the text, centred on x = 0 with its baseline at y = 0, and its width."""
    placed, width = [], 0
    for is_latin, characters in groupby(text, str.isascii):
        file = RESOURCES / "Fonts" / ("Latin.ttf" if is_latin else script_font)
        font = TTFont(file)
        scale = size / font["head"].unitsPerEm
        for glyph in json.loads(subprocess.check_output(["hb-shape", "--output-format=json", "--no-glyph-names", file, "".join(characters)])):
            assert glyph["g"], f"{file.name} cannot draw {text}"
            placed.append((font, glyph["g"], scale, width + glyph["dx"] * scale, -glyph["dy"] * scale))
            width += glyph["ax"] * scale
    outline = ""
    for font, index, scale, x, y in placed:
        pen = SVGPathPen(font.getGlyphSet(), ntos=lambda value: f"{value:.1f}")
        pen.glyphSet[font.getGlyphName(index)].draw(TransformPen(pen, (scale, 0, 0, -scale, x - width / 2, y)))
        outline += pen.getCommands()
    return outline, width


@cache
def icon_collection(name):
    return package_json(f"@iconify-json/{name}/icons.json")


def iconify(collection, name, size):
    """An icon of an Iconify collection, filling the square from (0, 0) to (size, size)."""
    icons = icon_collection(collection)
    icon = icons["icons"][name]
    return at(0, 0, icon["body"].replace("currentColor", "#fff"), scale=f"{size / icon.get('width', icons.get('width')):g}")


def save(name, w, h, *children, pad=None, borders=None):
    """Writes a sprite whose body is w by h. The padding is added around it, and to its nine-slice borders."""
    left, top, right, bottom = margins = pad or (0, 0, 0, 0)
    width, height = w + left + right, h + top + bottom
    write(RESOURCES / f"{name}.svg", tag(
        "svg", "\n".join(["", *filter(None, [take_defs(), *children]), ""]), xmlns="http://www.w3.org/2000/svg",
        width=width, height=height, viewBox=f"{-left} {-top} {width} {height}",
        data_slice=borders and " ".join(str(b + m) for b, m in zip(borders, margins)),
        data_pad=pad and " ".join(map(str, pad))) + "\n")
