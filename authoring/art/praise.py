#!/usr/bin/python3
"""The six praise call-outs of each language, lettered from the keys Praise1 to Praise6."""
from svg import *
from common import LANGUAGES

FONTS = {"Japanese": "Cjk.otf", "Korean": "Cjk.otf", "Thai": "Thai.ttf"}
COLOURS = [("#a6ee6e", "#3fae36", "#226e22"), ("#7fd0ff", "#2f7fe0", "#194c98"), ("#ffd24a", "#f5801c", "#a34c08"),
           ("#dcaaff", "#9050dc", "#55289a"), ("#ffa6c4", "#ec4a80", "#9c2050"), ("#6eecd8", "#14a8a8", "#0b6670")]

for language in LANGUAGES:
    texts = json.loads((RESOURCES / "Localizations" / f"{language}.json").read_text(encoding="utf-8"))["localization"]
    for n, (top, bottom, edge) in enumerate(COLOURS, 1):
        outline, width = lettering(texts[f"Praise{n}"].replace("！", "!"), 104, FONTS.get(language, "Latin.ttf"))
        face = down(top, bottom)
        save(f"LocalizationImages/{language}/jiangli{n}", 600, 200,
             at(300, 134, at(0, 6, line(outline, edge, 30, edge)), line(outline, edge, 30, edge), line(outline, "#fff", 20, "#fff"),
                line(outline, face, 3, face), scale=min(1, 550 / width), turn=-3))
