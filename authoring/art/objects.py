#!/usr/bin/python3
"""The illustrated sprites: logo, coins, prizes, items, gift boxes, the tutorial hand, flags."""
from svg import *
from widgets import BLUE, CREAM, GOLD, GREEN, ORANGE, RED, SHADOW_PAD, raised

PURPLE = "#c08cf5", "#9257dc", "#6a37ad"
WOOD = "#c9854a", "#9c5a2b", "#6e3b1a"


def letter_tile(letter, finish, ink):
    return at(-80, -80, raised(160, 160, 30, finish, 11, soft=5), at(80, 114, path(lettering(letter, 112)[0], ink)))


def logo():
    top = [at(96 + i * 162, 94 + (0, -4, 2, -3, 1)[i], letter_tile(c, CREAM, INK), turn=(-5, 3, -2, 3, -3)[i]) for i, c in enumerate("QUILL")]
    low = [at(177 + i * 162, 266, letter_tile(c, ORANGE, "#fff"), turn=(3, -3, 2, -4)[i]) for i, c in enumerate("MOOR")]
    save("Sprites/logo", 840, 360, *low, *top, pad=SHADOW_PAD)
    hills = path("M0 170Q70 135 140 170T256 160V256H0Z", "#6cc29b") + path("M0 215Q120 175 256 215V256H0Z", "#3f9a72")
    save("Sprites/app_icon", 256, 256, tag("g", rect(0, 0, 256, 256, 0, down("#3f97ea", "#bfe4fb")), hills,
         clip_path=define("clipPath", rect(0, 0, 256, 256, 56, "#000"))), at(128, 126, letter_tile("Q", CREAM, INK), turn=-6, scale=1.05))


def coin():
    return (circle(0, 3, 60, "#cf830c") + circle(0, -2, 60, down("#ffe878", "#ffb81f")) + circle(0, -2, 44, down("#eda012", "#ffd84f"))
            + circle(0, -1, 40, down("#ffcb30", "#ffd84a")) + at(0, 3, line(star_shape(25, 12), "#fff0a0", 6, "#fff0a0"))
            + line(star_shape(25, 12), "#e8980e", 6, "#e8980e") + line("M-47-24A52 52 0 0 1-16-51", "#fff", 5, opacity=.75))


def stack(x, y, count):
    def flat(i):
        return at(x + (i * 7 % 5 - 2), y - i * 15, path("M-42 0v13a42 17 0 0 0 84 0V0Z", across("#f2a716", "#ffc933", "#c97d0a")),
                  ellipse(0, 0, 42, 17, "#ffe36b"), ellipse(0, 0, 29, 10.5, "#f9bf28"))
    return "".join(map(flat, range(count)))


def twinkle(x, y, size=1):
    return at(x, y, path("M0-16Q2-2 16 0Q2 2 0 16Q-2 2-16 0Q-2-2 0-16Z", "#fff6c2"), scale=size)


def heap(y, rows):
    """Coins piled up from y, with rows[i] of them in the i-th row from the bottom."""
    return "".join(at(128 + (i - (n - 1) / 2) * 33, y - row * 21 + i * 5 % 7, coin(), scale=.37, turn=i * 37 % 50 - 25)
                   for row, n in reversed(list(enumerate(rows))) for i in range(n))


def bag(finish):
    return (heap(66, [3, 2]) + path("M92 108L72 70Q128 90 184 70L164 108Z", finish[1])
            + path("M96 102C30 150 26 230 90 232H166C230 230 226 150 160 102Z", down(*finish))
            + line("M74 146Q58 168 60 194", "#fff", 7, opacity=.3) + line("M92 104Q128 114 164 104", "#ffd95a", 11)
            + at(128, 174, coin(), scale=.58))


def chest(finish, rows):
    gold = down(*GOLD[:2])
    return (rect(40, 40, 176, 110, 30, gold) + rect(52, 52, 152, 100, 20, finish[2]) + heap(130, rows)
            + rect(30, 138, 196, 92, 14, down(*finish[:2])) + line("M36 182H220M36 206H220", finish[2], 3, opacity=.5)
            + rect(28, 140, 26, 92, 8, gold) + rect(202, 140, 26, 92, 8, gold) + rect(22, 134, 212, 24, 9, gold)
            + rect(106, 146, 44, 50, 14, GOLD[2]) + rect(106, 142, 44, 50, 14, gold) + circle(128, 162, 7, WOOD[2]) + line("M128 164v14", WOOD[2], 6))


def coins():
    save("Sprites/coin", 128, 128, at(64, 63, coin()))
    def loose(x, y, scale=.5):
        return at(x, y, coin(), scale=scale, turn=x % 30 - 12)
    packs = [
        lambda: stack(102, 180, 3) + loose(160, 172, .72),
        lambda: stack(150, 168, 6) + stack(86, 192, 4) + loose(174, 186, .66),
        lambda: stack(126, 168, 9) + stack(62, 194, 5) + stack(194, 192, 6) + loose(128, 198, .64),
        lambda: bag(("#e6b578", "#c48a4c", "#9a6230")) + loose(206, 212, .42),
        lambda: bag(RED) + stack(48, 214, 4) + stack(208, 214, 3),
        lambda: chest(WOOD, [5, 4]),
        lambda: chest(PURPLE, [5, 5, 4, 3, 2]) + stack(46, 220, 3) + loose(216, 220) + loose(180, 230, .38),
    ]
    for index, draw in enumerate(packs):
        save(f"Sprites/coin_pack{index}", 256, 256, draw(), twinkle(46, 110 - index * 12), twinkle(216, 76 - index * 7, .7))


def outlined(d, finish, width=8, lip=5):
    return at(0, lip, line(d, finish[2], width, finish[2])) + line(d, down(*finish[:2]), width, down(*finish[:2]))


def prizes():
    save("Sprites/star", 128, 128, at(64, 66, outlined(star_shape(55, 29), GOLD, 14), line("M-14-22L-2-44", "#fff", 6, opacity=.7)))
    save("Sprites/star_empty", 128, 128, at(64, 66, outlined(star_shape(55, 29), ("#ddd5c6", "#c6bba8", "#a2957f"), 14)))
    save("Sprites/crown", 128, 128, outlined("M24 100L14 42L42 64L64 26L86 64L114 42L104 100Z", GOLD),
         *(circle(x, y, 9, down(*GOLD[:2])) for x, y in ((13, 38), (64, 21), (115, 38))), rect(19, 94, 90, 17, 7, down("#f7ae1b", GOLD[2])),
         circle(64, 74, 10, down(*RED[:2])), circle(36, 80, 6, BLUE[1]), circle(92, 80, 6, BLUE[1]))
    save("Sprites/trophy", 256, 256, iconify("noto", "trophy", 256))
    save("Sprites/no_ads", 256, 256, circle(128, 134, 118, RED[2]), circle(128, 124, 118, down(*RED[:2])), circle(128, 124, 94, "#fffaee"),
         at(128, 153, path(lettering("ADS", 80)[0], INK)), line("M58 54L198 194", "#f05a58", 17))
    save("Sprites/video", 128, 128, outlined("M14 48H114V106H14Z", PURPLE, 14),
         at(6, 24, rect(0, 0, 114, 22, 6, "#4b2a85"), *(path(f"M{x} 0h16l-10 22h-16Z", "#fff") for x in (20, 54, 88)), turn=-8),
         line("M54 62V94L81 78Z", "#fff", 7, "#fff"))


def items():
    save("Sprites/item_hint", 192, 192, line("M24 70H10M182 70H168M42 24L32 14M150 24L160 14", "#ffd23e", 9),
         rect(80, 160, 32, 26, 12, "#62708a"), rect(68, 132, 56, 42, 12, across("#dfe6f0", "#9aa8be")), line("M71 152H121M71 163H121", "#7c8aa3", 3),
         outlined("M72 132C72 110 42 102 42 66A54 54 0 0 1 150 66C150 102 120 110 120 132Z", GOLD),
         line("M88 130V98L76 80L96 88L116 80L104 98V130", "#e8900e", 6), line("M58 62A38 38 0 0 1 86 28", "#fff", 9, opacity=.8))
    save("Sprites/item_magnifier", 192, 192, line("M116 116L140 140", "#b97a12", 18), line("M138 141L168 171", RED[2], 32), line("M138 137L168 167", "#f25d58", 30),
         circle(78, 82, 70, GOLD[2]), circle(78, 76, 70, down(*GOLD[:2])), circle(78, 76, 52, down("#dcf5ff", "#62b8f5"), stroke=GOLD[2], stroke_width=3),
         line("M42 74A36 36 0 0 1 72 41", "#fff", 10))
    def swerve(d, head, finish):
        return (at(0, 6, line(d, finish[2], 26), line(head, finish[2], 10, finish[2]))
                + line(d, mix(*finish[:2], .5), 26) + line(head, mix(*finish[:2], .5), 10, mix(*finish[:2], .5)))
    save("Sprites/item_shuffle", 192, 192, swerve("M20 52H38C84 52 84 134 130 134H144", "M144 104L182 134L144 164Z", GREEN),
         swerve("M20 134H38C84 134 84 52 130 52H144", "M144 22L182 52L144 82Z", ORANGE))


def pointers():
    # The fingertip is at (72, 8).
    hand = ("M52 28A20 20 0 0 1 92 28V84C98 70 122 72 124 92C132 80 152 84 154 103C164 94 182 100 182 120V158C182 186 168 198 164 214H74"
            "C66 196 34 174 12 136C2 116 26 102 40 120L52 136Z")
    save("Sprites/hand", 192, 256, at(2, 8, path(hand, "#10203a", opacity=.3, filter=blur(5))), line(hand, INK, 6, down("#fff", "#fff", "#e4e9f2")),
         line("M92 84V116M124 92V120M154 103V126", INK, 5), rect(64, 208, 110, 40, 14, down(*BLUE[:2]), stroke=INK, stroke_width=6), pad=(12, 4, 12, 4))
    arrow = "M64 12L116 72H86V146H42V72H12Z"
    save("Sprites/arrow", 128, 160, line(arrow, "#fff", 22), line(arrow, down("#ffd24a", ORANGE[1]), 8, down("#ffd24a", ORANGE[1])))


def gift(name, box, band):
    def body():
        return (rect(48, 122, 160, 112, 14, down(*box[:2])) + path("M48 214h160v6q0 14-14 14H62q-14 0-14-14Z", box[2], opacity=.6)
                + "".join(circle(x, y, 6, "#fff", opacity=.3) for x, y in ((68, 166), (92, 186), (70, 202), (188, 166), (164, 186), (186, 202)))
                + rect(111, 122, 34, 112, 0, down(*band[:2])))
    def bow():
        return outlined("M0 0C-14-48-70-62-66-22C-64-2-26 0 0 0Z", band, 4, 3) + path("M-8-5C-22-28-48-36-48-20C-46-10-24-6-8-5Z", band[2])
    save(f"{name}_shadow", 256, 256, ellipse(128, 232, 96, 11, "#10203a", opacity=.35, filter=blur(5)))
    save(f"{name}_body", 256, 256, body(), rect(48, 132, 160, 16, 0, "#000", opacity=.16))
    save(f"{name}_body_open", 256, 256, body(), line("M51 130L66 106H190L205 130Z", box[0], 6, down(mix(box[2], "#000000", .35), box[2])),
         ellipse(128, 112, 72, 34, radial(("#fff6b8", 1), ("#ffe066", .5), ("#ffe066", 0))))
    save(f"{name}_lid", 256, 256, at(128, 90, bow(), tag("g", bow(), transform="scale(-1 1)")), rect(34, 96, 188, 42, 12, box[2]),
         rect(34, 90, 188, 42, 12, down(mix(box[0], "#ffffff", .15), box[1])), rect(108, 90, 40, 48, 0, down(*band[:2])),
         rect(111, 68, 34, 30, 12, down(*band[:2]), stroke=band[2], stroke_width=2))


if __name__ == "__main__":
    logo(), coins(), prizes(), items(), pointers()
    for index, colours in enumerate([(RED, GOLD), (BLUE, ("#ffffff", "#e3ecf8", "#a9bcd8")), (PURPLE, GOLD)]):
        gift(f"Sprites/gift{index}", *colours)
    for index, country in enumerate(["gb", "es", "fr", "de", "jp", "kr", "th"]):
        save(f"Flags/flag{index}", 128, 128, circle(64, 64, 64, "#fff"), at(5, 5, iconify("circle-flags", country, 118)))
