#!/usr/bin/python3
"""The nine landscapes. Detail stays low in contrast and near the edges, so that the board reads over it."""
import math
import random

from svg import *

W, H = 1080, 1920
chance = random.Random(7)


def sky(*colours):
    return rect(0, 0, W, 1400, 0, down(*colours))


def sun(x, y, r, colour, halo=480):
    return circle(x, y, halo, radial((colour, .8), (colour, .28), (colour, 0))) + (circle(x, y, r, colour, opacity=.9) if r else "")


def clouds(colour="#fff", opacity=.2, places=((130, 330, 1.1), (930, 560, 1.3), (300, 800, .8))):
    shape = path("M-130 0a36 36 0 0 1 22-66a58 58 0 0 1 104-30a48 48 0 0 1 82 26a36 36 0 0 1 40 70Z", colour)
    return "".join(at(x, y, shape, scale=s, opacity=opacity) for x, y, s in places)


def stars(count, depth):
    return "".join(circle(chance.randrange(W), chance.randrange(depth), chance.uniform(1.5, 4), "#fff", opacity=chance.uniform(.2, .7)) for _ in range(count))


def mountains(colour, foot, snow=0, peaks=((150, 1030), (900, 1090), (520, 950))):
    out = ""
    for x, y in peaks:
        h = 1500 - y
        out += at(x, y, path(polygon([(0, 0), (h * .9, h), (-h * .9, h)]), down(colour, foot)),
                  path("M0 0L90 100L48 84L22 118L-10 86L-44 110L-56 82L-86 96Z", "#fff", opacity=snow),
                  path(polygon([(0, 0), (h * .9, h), (70, h), (-10, h * .5), (24, h * .25)]), "#1c3570", opacity=.08))
    return out


def hill(y, swing, phase, colour, plant=None, places=(), length=1150):
    def height(x):
        return y + swing * math.sin(x / length * 2 * math.pi + phase)
    ridge = polygon([*((x, height(x)) for x in range(0, W + 1, 15)), (W, H), (0, H)])
    plants = "".join(at(x, height(x) + 10, plant, scale=s) for x, s in places)
    return plants + path(ridge, down(colour, mix(colour, "#10304a", .2)))


def pine(colour):
    return line("M0-170L34-108H18L50-54H30L72 14H-72L-30-54H-50L-18-108H-34Z", colour, 6, colour)


def tree(crown, trunk):
    return (rect(-7, -80, 14, 84, 5, trunk) + circle(-36, -92, 38, crown) + circle(36, -94, 40, crown) + circle(0, -130, 50, crown)
            + circle(0, -92, 36, crown) + circle(-14, -142, 28, "#fff", opacity=.1))


def cactus(colour):
    return line("M0 0V-150", colour, 34) + line("M0-52H-22Q-44-52-44-76V-104M0-76H22Q44-76 44-100V-124", colour, 22)


def palm(colour):
    leaf = "M0 0Q70-64 150 10Q76-20 0 0Z"
    return line("M0 0Q0-150 50-270", colour, 18) + "".join(
        at(50, -270, tag("g", path(leaf, colour, transform=f"rotate({a})"), transform=f"scale({side} 1)")) for a in (-42, -4, 36) for side in (1, -1))


def specks(count, colour, top, bottom, size=6, stretch=1, opacity=.35):
    return "".join(at(chance.randrange(W), chance.randrange(top, bottom), ellipse(0, 0, size * stretch, size, colour), scale=chance.uniform(.6, 1.2),
                      turn=chance.randrange(180) if stretch < 3 else 0, opacity=opacity) for _ in range(count))


FAR = (60, .55), (135, .42), (905, .45), (990, .6)
NEAR = (50, 1.15), (160, .8), (1030, 1.05)
ROW = [(x, .6 + x * 7 % 11 / 22) for x in range(10, W + 60, 67)]
SCENES = {
    "Meadow": lambda: [sky("#3b94e8", "#62aef0", "#8fc9f5", "#c4e6fa"), sun(830, 1070, 0, "#fff3c4"), clouds(), mountains("#8db9e6", "#9fcbe6", .35),
                       hill(1340, 50, 3.4, "#79c3ac", tree("#68b79f", "#5ba892"), FAR), hill(1490, 60, 5.2, "#58ad89", tree("#4aa17c", "#3f8f6e"), [(60, .9), (1020, 1)]),
                       hill(1700, 60, 3.3, "#3f9470", length=2300), specks(22, "#d8f5c8", 1730, H, 4, opacity=.2)],
    "Sunset": lambda: [sky("#4b3a96", "#9a54a8", "#e8748a", "#ffb873"), stars(24, 420), sun(720, 1130, 130, "#ffe0a0", 620), clouds("#ffc9b8"),
                       mountains("#b9649a", "#d9809a", 0, ((980, 1150), (60, 1050), (340, 1120))), hill(1370, 40, 1, "#94528f"),
                       hill(1520, 55, 4, "#6c3f82", pine("#6c3f82"), NEAR), hill(1720, 50, .5, "#482e6b", length=1900)],
    "Ocean": lambda: [sky("#1f8fd6", "#45b0e4", "#7fd0ec", "#c8f0f0"), sun(260, 960, 70, "#fffbe0", 400), clouds(),
                      path("M700 1190Q800 1090 880 1120Q980 1040 1080 1090V1190Z", "#5fb5c4"), hill(1180, 0, 0, "#38b4cf"),
                      at(170, 1215, path("M0-14V-110L58-14ZM-8-14V-84L-46-14Z", "#fff", opacity=.75), path("M-52-6H62L44 14H-36Z", "#20789c")),
                      specks(26, "#fff", 1200, 1400, 3, 12, .22), at(1020, 1460, palm("#167c8c"), scale=1.25, turn=-24), path("M820 1470Q960 1370 1080 1390V1470Z", "#e6d3a0"),
                      hill(1450, 14, 0, "#239fc2", length=360), hill(1600, 18, 2, "#1886b0", length=450), hill(1760, 22, 4, "#106c9a", length=540)],
    "Forest": lambda: [sky("#21797c", "#3f9c8e", "#7cbf9c", "#d0e8b4"), sun(380, 980, 0, "#fbf7c8", 560), clouds(opacity=.12), mountains("#66ad9a", "#93c8a6"),
                       hill(1290, 35, 1, "#5aa585", pine("#5aa585"), ROW), hill(1490, 45, 4, "#3a8a6c", pine("#3a8a6c"), [(x, s * 1.3) for x, s in ROW[::2]]),
                       hill(1720, 40, 2, "#236a55", pine("#236a55"), [(30, 2.6), (170, 1.5), (1050, 2.4)]), specks(20, "#f4ffb0", 1300, H, 4)],
    "Blossom": lambda: [sky("#7d78d8", "#b08ade", "#e5a0d0", "#fdd3da"), sun(250, 1050, 0, "#fff0e6"), clouds(), mountains("#a98fd4", "#dbb0da", .6, ((660, 960),)),
                        hill(1350, 40, 2, "#c795c8", tree("#eaa6cc", "#a878b0"), FAR), hill(1520, 50, 5, "#9f7cbb", tree("#f5a3c7", "#70508c"), [(x, s * 1.5) for x, s in NEAR]),
                        hill(1720, 45, 2.4, "#7560a4", length=1800), specks(44, "#ffe0ee", 200, H, 6, 1.8)],
    "Desert": lambda: [sky("#2f86b8", "#62a5c0", "#d0b096", "#fbc888"), sun(300, 1040, 90, "#fff0c4"), clouds(opacity=.14),
                       line("M600 1400L690 1110H830L860 1200H920L940 1150H1030L1100 1400ZM-40 1400L20 1170H130L210 1400Z", "#d4906c", 20, down("#d4906c", "#e8aa78")),
                       hill(1340, 40, .4, "#e0a05e", cactus("#b98a56"), FAR[1:3]), hill(1510, 60, 3.6, "#cb8245", cactus("#71804a"), [(80, 1.3), (1000, 1)]),
                       hill(1720, 55, 1, "#a96335", length=1700), specks(20, "#7c4424", 1760, H, 4, 4, .25)],
    "Winter": lambda: [sky("#35609f", "#5888c4", "#8db2dc", "#cfe0f2"), sun(820, 1020, 0, "#fff"), clouds(opacity=.14), mountains("#88a6d4", "#aec6e6", .75),
                       hill(1350, 40, 4, "#a8c4e6", pine("#7aa0ca"), FAR), hill(1520, 50, 1, "#86a9d6", pine("#4a7aa6"), NEAR),
                       hill(1720, 45, 3.8, "#648cc2", length=1900), specks(90, "#fff", 0, H, 5, opacity=.45)],
    "Autumn": lambda: [sky("#a8524e", "#cf7350", "#e89e5c", "#fad590"), sun(760, 1060, 100, "#fff0bc"), clouds("#ffe6c4", .16), mountains("#cf8c6c", "#e6ac74", 0, ((80, 1080), (400, 1020))),
                       hill(1350, 45, 2.6, "#cf8a44", tree("#d9783a", "#a86434"), FAR), hill(1520, 50, 5.6, "#ad6434", tree("#c9482e", "#6e3a24"), [(x, s * 1.35) for x, s in NEAR]),
                       hill(1720, 50, 3, "#82452b", length=2000), specks(30, "#ffc45a", 300, H, 7, 1.9)],
    "Night": lambda: [sky("#101845", "#1f2c6c", "#35458f", "#6a6cb4"), stars(130, 1150), sun(880, 900, 0, "#b9c4ff", 300), path("M890 830A72 72 0 1 0 950 925A62 62 0 0 1 890 830Z", "#fff6d6"),
                      mountains("#3c4890", "#4c56a0", .18), hill(1360, 40, 3, "#2e3c7e", pine("#2e3c7e"), FAR), hill(1520, 55, 5, "#212e66", pine("#212e66"), NEAR),
                      hill(1720, 50, 3.3, "#16204e", length=2200), specks(18, "#ffeea0", 1450, H, 4, opacity=.55)],
}

if __name__ == "__main__":
    for index, draw in enumerate(SCENES.values()):
        save(f"Themes/Backgrounds/background{index}", W, H, *draw())
