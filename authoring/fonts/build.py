#!/usr/bin/python3
"""Installs the three fonts, cutting the CJK one down, and fails if a character in use has no glyph."""
import re
import shutil
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from common import ASSETS, NODE_MODULES, RESOURCES, ROOT

FONTS = RESOURCES / "Fonts"
SYSTEM = Path("/usr/share/fonts")


def characters_in_use():
    used = set()
    for path in [*ASSETS.rglob("*"), *(ROOT / "src").rglob("*")]:
        if path.suffix in {".txt", ".json", ".cpp", ".h"} and "licenses" not in path.parts:
            text = path.read_text(encoding="utf-8", errors="ignore")
            used |= set(map(ord, text))
            if path.suffix == ".json":
                used |= {int(code, 16) for code in re.findall(r"\\u([0-9a-fA-F]{4})", text)}
    return {code for code in used if chr(code).isprintable()}


def everyday_cjk():
    codes = {*range(0x3000, 0x3100), *range(0x3131, 0x3164), *range(0xFF01, 0xFF5F)}
    # The 2,350 common syllables are those that EUC-KR spells in two bytes.
    codes |= {code for code in range(0xAC00, 0xD7A4) if len(chr(code).encode("euc_kr")) == 2}
    # Grades 1 to 8 are the joyo kanji.
    kanjidic = Path("/usr/share/edict/kanjidic").read_text(encoding="euc_jp")
    return codes | {ord(line[0]) for line in kanjidic.splitlines() if re.search(r" G[1-8] ", line)}


def main():
    FONTS.mkdir(parents=True, exist_ok=True)
    shutil.copy(next((NODE_MODULES / "@expo-google-fonts/nunito").rglob("Nunito_800ExtraBold.ttf")), FONTS / "Latin.ttf")
    shutil.copy(SYSTEM / "truetype/noto/NotoSansThai-Bold.ttf", FONTS / "Thai.ttf")
    covered = {*TTFont(FONTS / "Latin.ttf").getBestCmap(), *TTFont(FONTS / "Thai.ttf").getBestCmap()}
    missing = characters_in_use() - covered

    font = TTFont(SYSTEM / "opentype/noto/NotoSansCJK-Bold.ttc", fontNumber=0, recalcTimestamp=False)
    cutter = subset.Subsetter(subset.Options(layout_features=["kern"], hinting=False, name_IDs=["*"]))
    cutter.populate(unicodes=everyday_cjk() | missing)
    cutter.subset(font)
    font.save(FONTS / "Cjk.otf")

    missing -= set(font.getBestCmap())
    if missing:
        sys.exit("No glyph for: " + " ".join(f"U+{code:04X}" for code in sorted(missing)))
    print(f"Cjk.otf holds {len(font.getBestCmap())} characters; every character in use has a glyph")


main()
