#!/usr/bin/python3
"""The five sprite sets, and the shared buttons and plain shapes that match them."""
from svg import *

# A finish is the top and bottom of a face, and the lip under it.
GREEN = "#7fd957", "#46b03a", "#2f8a2c"
BLUE = "#62b0f8", "#3585e2", "#1f60b6"
ORANGE = "#ffb340", "#f5881c", "#c9650c"
MINT = "#7fdfae", "#48bd86", "#2f9666"
CREAM = "#fffefa", "#f8e9c9", "#d6b583"
RED = "#ff7a70", "#e8464a", "#b42c36"
GREY = "#c9c6c2", "#a29e9b", "#7c7876"
GOLD = "#ffe680", "#ffbe26", "#dd9010"
SETS = [  # primary, secondary, accent, hint, tile, paper
    (GREEN, BLUE, ORANGE, MINT, CREAM, "#fffaee"),
    (("#5fd6a8", "#25ab80", "#17835f"), ("#b98af0", "#8a58d2", "#6339a6"), ("#ff9f5a", "#f26a35", "#bf4720"),
     ("#7fd0f0", "#45a5d8", "#2b7dad"), ("#fffcf7", "#fde4cc", "#dca988"), "#fff7ee"),
    (GREEN, ("#45c8d8", "#1799b8", "#0e7090"), ("#ff9a7a", "#f4654e", "#c04433"), MINT, ("#ffffff", "#e6f2f2", "#a3c4ca"), "#f8fdfb"),
    (("#9bd64e", "#62ab2b", "#44811c"), ("#cf9560", "#a8683a", "#7a4524"), ("#ffb83a", "#ea8a12", "#b5620a"),
     ("#6fd6c0", "#35ae98", "#218573"), ("#fffaea", "#f2dfb2", "#c6a268"), "#fff8e6"),
    (("#62dba6", "#2bb27c", "#1b875c"), ("#8f98f7", "#6168dc", "#4145aa"), ("#ff8fb8", "#ee5690", "#ba356b"),
     ("#72d3f2", "#3aa7db", "#257db0"), ("#fffdff", "#f1e5f5", "#bfa8d0"), "#fefaff"),
]
SHADOW_PAD = 16, 8, 16, 24
TILE_PAD = 8, 4, 8, 12


def raised(w, h, radius, finish, lip=12, sink=0, soft=6):
    """A face standing on its lip. A pressed one has sunk into it."""
    top, bottom, edge = finish
    if sink:
        top, bottom = mix(top, edge, .3), mix(bottom, edge, .25)
    return (rect(2, soft + 1 + sink, w - 4, h - sink * 1.5, radius, "#10203a", opacity=.3, filter=blur(soft))
            + rect(0, lip, w, h - lip, radius, edge)
            + rect(0, sink, w, h - lip, radius, down(top, bottom))
            + rect(2, sink + 2, w - 4, h - lip - 4, radius - 2, "none", stroke_width=4,
                   stroke=down(("#fff", .4), ("#fff", .06), ("#fff", 0), ("#fff", .08))))


def button(name, finish, sink=0):
    # Only two rows stretch: a taller middle would leave a step in the gradient when a low button squeezes it out.
    save(name, 192, 160, raised(192, 160, 54, finish, 14, sink), pad=SHADOW_PAD, borders=(60, 72, 60, 86))


def round_button(name, finish, *symbol, sink=0):
    top, bottom, edge = finish
    face = down(mix(top, edge, .3), mix(bottom, edge, .25)) if sink else down(top, bottom)
    save(name, 128, 128, circle(64, 72, 61, "#10203a", opacity=.32, filter=blur(6)), ellipse(64, 65 + sink / 2, 63, 63 - sink / 2, edge),
         ellipse(64, 60 + sink, 63, 60, face),
         ellipse(64, 60 + sink, 60.5, 58, "none", stroke=down(("#fff", .45), ("#fff", 0), ("#fff", .06)), stroke_width=4),
         *symbol, pad=SHADOW_PAD)


def sprite_set(folder, primary, secondary, accent, hint, tile, paper):
    for name, finish in ("tile", tile), ("tile_selected", accent), ("tile_hint", hint):
        save(f"{folder}/{name}", 160, 160, raised(160, 160, 30, finish, 11, soft=3), pad=TILE_PAD)
    for name, finish in ("primary", primary), ("secondary", secondary), ("accent", accent):
        button(f"{folder}/button_{name}", finish)
        button(f"{folder}/button_{name}_pressed", finish, sink=8)
    button(f"{folder}/button_grey", GREY)
    round_button(f"{folder}/button_round", secondary)
    round_button(f"{folder}/button_round_pressed", secondary, sink=5)
    save(f"{folder}/word_label", 128, 80, rect(1, 4, 126, 80, 39, "#10203a", opacity=.3, filter=blur(3)),
         rect(0, 0, 128, 80, 39, "#fff"), rect(5, 5, 118, 70, 34, down(*accent[:2])), pad=TILE_PAD, borders=(40, 39, 40, 39))
    save(f"{folder}/card", 128, 96, raised(128, 96, 28, tile, 8, soft=3), pad=TILE_PAD, borders=(32, 43, 32, 51))
    save(f"{folder}/panel", 224, 224, rect(4, 16, 216, 220, 64, "#10203a", opacity=.35, filter=blur(10)),
         rect(0, 16, 224, 208, 64, tile[2]), rect(0, 0, 224, 208, 64, paper),
         rect(3, 3, 218, 202, 61, "none", stroke="#fff", stroke_width=6), pad=(28, 16, 28, 44), borders=(80, 80, 80, 96))
    save(f"{folder}/title_plate", 192, 140, raised(192, 140, 50, secondary), pad=SHADOW_PAD, borders=(56, 63, 56, 75))


def shared_widgets():
    round_button("Sprites/button_close", RED, line("M44 40l40 40m0-40l-40 40", "#fff", 13))
    round_button("Sprites/button_plus", GREEN, line("M64 33v54M37 60h54", "#fff", 14))
    save("Sprites/badge", 64, 64, rect(1, 4, 62, 62, 31, "#10203a", opacity=.3, filter=blur(3)), rect(0, 0, 64, 64, 31, "#fff"),
         rect(5, 5, 54, 54, 26, down(*RED[:2])), pad=TILE_PAD, borders=(31, 31, 31, 31))
    save("Sprites/progress_fill", 96, 48, rect(0, 0, 96, 48, 23, down(*GOLD[:2])), rect(14, 7, 68, 10, 5, "#fff", opacity=.45),
         borders=(24, 23, 24, 23))
    # The picture goes on top, 18 inside the face.
    save("Sprites/picture_frame", 160, 160, raised(160, 160, 44, ("#ffffff", "#fffaee", CREAM[2]), 10),
         pad=SHADOW_PAD, borders=(52, 52, 52, 62))
    save("Sprites/picture_frame_locked", 160, 160, raised(160, 160, 44, ("#e2d6bf", "#d5c7ad", "#b5a585"), 10),
         pad=SHADOW_PAD, borders=(52, 52, 52, 62))
    save("Sprites/padlock", 128, 128, line("M38 58V38a26 26 0 0 1 52 0V58", "#9c8b6e", 15),
         rect(14, 58, 100, 66, 20, "#9c8b6e"), rect(14, 52, 100, 64, 20, down("#dccfb6", "#c2b293")),
         circle(64, 78, 10, "#7a6a50"), line("M64 82V98", "#7a6a50", 9))
    save("Sprites/highlight", 96, 96, rect(3, 3, 90, 90, 33, "#ffe9a3", stroke="#ffb340", stroke_width=6), borders=(40,) * 4)


def white_shapes():
    save("Sprites/rounded", 132, 132, rect(0, 0, 132, 132, 64, "#fff"), borders=(64,) * 4)
    save("Sprites/rounded_outline", 132, 132, rect(4, 4, 124, 124, 60, "none", stroke="#fff", stroke_width=8), borders=(64,) * 4)
    save("Sprites/circle", 256, 256, circle(128, 128, 127.5, "#fff"))
    save("Sprites/ring", 256, 256, circle(128, 128, 118, "none", stroke="#fff", stroke_width=18))
    save("Sprites/shadow", 144, 144, rect(0, 0, 144, 144, 44, "#fff", filter=blur(11)), pad=(32,) * 4, borders=(64,) * 4)
    save("Sprites/glow", 256, 256, circle(128, 128, 128, radial(*[("#fff", o) for o in (1, .8, .45, .17, .04, 0)])))
    fade = define("radialGradient", *stops([("#fff", 1), ("#fff", .6), ("#fff", 0)]), gradientUnits="userSpaceOnUse", cx=0, cy=0, r=256)
    save("Sprites/rays", 512, 512, at(256, 256, *(at(0, 0, path("M0 0L-34-256H34Z", fade), turn=a) for a in range(0, 360, 30))))
    save("Sprites/sparkle", 96, 96, path("M48 0Q53 43 96 48Q53 53 48 96Q43 53 0 48Q43 43 48 0Z", "#fff"))
    save("Sprites/light_sweep", 128, 256, rect(0, 0, 128, 256, 0, across(*[("#fff", o) for o in (0, .25, .9, .25, 0)])))
    save("Sprites/triangle", 96, 64, line("M48 6L90 58H6Z", "#fff", 12, "#fff"))
    save("Sprites/spinner", 128, 128, *(at(64, 64, line("M0-32V-56", "#fff", 12), turn=i * 30, opacity=(i + 1) / 12) for i in range(12)))
    save("Sprites/ribbon", 320, 112, path("M0 24H64V112H0L22 68ZM320 24H256V112H320L298 68Z", "#d4d4d4"),
         path("M40 88H64V112ZM280 88H256V112Z", "#999"), rect(40, 0, 240, 90, 8, down("#fff", "#eee")), borders=(72, 0, 72, 0))


if __name__ == "__main__":
    for index, colours in enumerate(SETS):
        sprite_set(f"Themes/UI/UI{index}", *colours)
    shared_widgets()
    white_shapes()
