#!/usr/bin/python3
"""The pictures that go with the Bible levels. They show the band from y = 900 to 1500 of a landscape."""
import io

from PIL import Image

from backgrounds import FAR, ROW, clouds, hill, mountains, palm, pine, specks, sun, tree
from svg import *
from common import ASSETS


def sky(*colours):
    return rect(0, 900, 1080, 600, 0, down(*colours, colours[-1]))


def thing(name, x, foot, size, shadow=True):
    return (ellipse(x, foot - size * .03, size * .38, size * .06, "#000", opacity=.14) if shadow else "") + at(x - size / 2, foot - size, iconify("noto", name, size))


def plants(name, size, *places):
    return "".join(thing(name, x, y, size, False) for x, y in places)


def day():
    return sky("#58b2f4", "#d4f0ff") + clouds(opacity=.9, places=((330, 1030, .7), (880, 1010, .55)))


def beams(x, y):
    return "".join(at(x, y, path("M0 0L-70-900H70Z", "#fff", opacity=.12), turn=a) for a in range(-90, 91, 20))


def town(colour):
    houses = [(-170, 70, 60), (-105, 80, 100), (-30, 64, 150), (30, 90, 90), (115, 70, 64)]
    return "".join(rect(x, -h, w, h + 40, 3, mix(colour, "#ffffff", i % 2 * .12)) + (path(f"M{x + 6} {1 - h}a{w / 2 - 6} 30 0 0 1 {w - 12} 0Z", colour) if i % 2 == 0 else "")
                   + rect(x + w / 2 - 9, 18 - h, 18, 28, 8, "#ffd96a") for i, (x, w, h) in enumerate(houses))


SCENES = {
    "garden": lambda: [day(), hill(1230, 25, 1, "#a5dc8a", tree("#6dbb62", "#8a6a44"), FAR), hill(1320, 20, 4, "#74c653"), thing("deciduous-tree", 560, 1380, 380),
                       plants("red-apple", 40, (490, 1160), (620, 1190), (570, 1100)), plants("tulip", 120, (90, 1460), (300, 1470), (880, 1480)),
                       plants("rose", 130, (195, 1430), (990, 1450)), thing("rabbit", 740, 1450, 130), plants("butterfly", 85, (250, 1210))],
    "pasture": lambda: [day(), sun(130, 1000, 52, "#ffe680", 200), hill(1190, 35, 3, "#a9de8e"), hill(1280, 28, 5.4, "#7ccb58"), thing("deciduous-tree", 930, 1310, 270),
                        ellipse(130, 1490, 330, 90, down("#9fdcf8", "#58b2ec")), thing("ewe", 330, 1320, 110), thing("ewe", 560, 1420, 190), thing("ewe", 790, 1470, 140), plants("blossom", 60, (980, 1470))],
    "sea": lambda: [day(), sun(140, 1020, 55, "#ffe680", 220), path("M720 1230Q860 1110 950 1150Q1020 1110 1080 1130V1230Z", "#83c7a8"), hill(1220, 0, 0, "#5cc6ea"),
                    specks(22, "#fff", 1235, 1350, 3, 10, .4), thing("sailboat", 520, 1385, 330, False), hill(1368, 9, 0, "#38a9e0", length=200), hill(1440, 10, 2, "#2690d0", length=260), plants("dove", 110, (800, 1130))],
    "stars": lambda: [sky("#131c52", "#5a5fae"), specks(70, "#fff", 900, 1250, 2.6, opacity=.8), sun(700, 1010, 0, "#fff2b8", 230), at(700, 1010, path(star_shape(84, 15, 4), "#fff6cf"), at(0, 0, path(star_shape(44, 14, 4), "#fff6cf"), turn=45)),
                      at(700, 1280, town("#3b4690")), hill(1310, 25, .9, "#34448a"), at(110, 1420, palm("#1a2558")), hill(1410, 20, 4, "#222f6a"), thing("ewe", 370, 1460, 120), thing("ewe", 500, 1480, 84)],
    "dawn": lambda: [sky("#f08a7e", "#ffe2a0"), beams(540, 1230), sun(540, 1220, 130, "#fff4c8"), clouds("#fff0e0", .6, ((190, 1050, .7), (900, 1080, .6))),
                     hill(1250, 30, 4.7, "#d8b474", tree("#c09a62", "#a8804e"), FAR), hill(1340, 28, 2, "#93b858"), hill(1430, 20, 4, "#68a048"), plants("sunflower", 150, (110, 1490), (240, 1510), (970, 1490))],
    "dove": lambda: [day(), *(circle(540, 1440, 470 - i * 22, "none", stroke=c, stroke_width=23) for i, c in enumerate(["#ff8078", "#ffb060", "#ffe478", "#8edc82", "#78b8f4", "#b094ec"])),
                     hill(1360, 30, 4.7, "#a5dc8a", tree("#6dbb62", "#8a6a44"), FAR), hill(1440, 18, 2, "#74c653"), sun(540, 1240, 0, "#6cb8f4", 230), plants("dove", 250, (540, 1370))],
    "harvest": lambda: [day(), sun(620, 1030, 55, "#ffe680", 220), hill(1200, 28, 2, "#b8d884", tree("#7fb45c", "#8a6a44"), FAR), hill(1270, 20, 5, "#f6d670"), hill(1370, 14, 1, "#eebb4c"),
                        plants("sheaf-of-rice", 190, (80, 1440), (190, 1490), (900, 1490), (1010, 1440)), thing("basket", 540, 1440, 220), thing("bread", 385, 1470, 130), thing("grapes", 690, 1472, 120)],
    "mountain": lambda: [day(), mountains("#7c9fd8", "#b4d0ec", .95, ((200, 1060), (880, 1080), (560, 970))), hill(1350, 22, 1, "#6fba8a", pine("#4f9f78"), [(x, s * .55) for x, s in ROW]),
                         hill(1430, 22, 4, "#72c058"), thing("evergreen-tree", 100, 1470, 260), thing("evergreen-tree", 990, 1480, 220), thing("deer", 690, 1475, 170)],
    "lamp": lambda: [sky("#2b2a66", "#7a5a9a"), specks(40, "#fff", 900, 1200, 2.4, opacity=.7), at(840, 1250, town("#4a4086"), scale=.8), hill(1270, 20, 0, "#433c80"),
                     rect(0, 1370, 1080, 130, 0, down("#b57a48", "#7c4a28")), rect(0, 1370, 1080, 8, 0, "#d69a62"), sun(300, 1170, 0, "#ffd98a", 330), thing("candle", 300, 1440, 310), ellipse(600, 1438, 150, 16, "#000", opacity=.2), plants("open-book", 260, (600, 1475))],
}

folder = ASSETS / "levels/Pictures"
folder.mkdir(parents=True, exist_ok=True)
for name, draw in SCENES.items():
    scene = tag("svg", *draw(), take_defs(), xmlns="http://www.w3.org/2000/svg", width=640, height=355, viewBox="0 900 1080 599", preserveAspectRatio="none")
    png = subprocess.check_output(["rsvg-convert"], input=scene.encode())
    Image.open(io.BytesIO(png)).convert("RGB").save(folder / f"bible_{name}.jpg", quality=90, subsampling=0)
