#!/usr/bin/env python3
"""Checks and sorts texts.tsv, and writes each language's text table from it.

"Congrats" and "Unlock" are spelt in tiles, a character each, so their Thai must have no combining marks.
"""
import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from common import LANGUAGES, RESOURCES, table, write

source = Path(__file__).with_name("texts.tsv")
rows = {}
for key, *texts in sorted(table(source)):
    if len(texts) != len(LANGUAGES) or not all(texts):
        sys.exit(f"{key}: needs {len(LANGUAGES)} texts")
    if len({frozenset(re.findall(r"\{\d+\}", text)) for text in texts}) > 1:
        sys.exit(f"{key}: the placeholders differ between languages")
    if rows.setdefault(key, texts) != texts:
        sys.exit(f"{key}: listed twice with different texts")

write(source, "".join("\t".join([key, *texts]) + "\n" for key, texts in [("# key", LANGUAGES), *rows.items()]))
for column, language in enumerate(LANGUAGES):
    document = {"localization": {key: texts[column].replace("\\n", "\n") for key, texts in rows.items()}}
    write(RESOURCES / "Localizations" / f"{language}.json", json.dumps(document, ensure_ascii=False, indent=1) + "\n")
print(f"{len(rows)} keys")
