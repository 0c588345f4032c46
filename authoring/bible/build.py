#!/usr/bin/env python3
"""Writes the Bible level lists from verses.tsv and Debian's King James and Reina-Valera 1909 texts."""
import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from common import ASSETS, table, write

# Headings, stray markup, and 1909 spellings that would look like mistakes today.
SPANISH_FIXES = [
    (r"^(Al Músico principal: )?Salmo de David\. |^Cántico gradual(: de David)?\. |^NUN\. |<\w+> ", ""),
    (r"\b[A-ZÁÉÍÓÚ]{2,}\b", lambda match: match[0].capitalize()),
    (r"\bá\b", "a"), (r"\bé\b", "e"), (r"\bó\b", "o"), (r"\bfué\b", "fue"), (r"\breir\b", "reír"),
    (r"^El (?=ama|da|cuenta)", "Él "), ("socorrovienede", "socorro viene de"), ("! más", "! Más")]


def verses(module):
    parts = re.split(r"^\$\$\$(.*)\n", subprocess.check_output(["mod2imp", module, "-s"], text=True), flags=re.M)
    return dict(zip(parts[1::2], parts[2::2]))


def tidy(text, fixes):
    text = " ".join(text.replace("¶", "").split())
    for pattern, replacement in fixes:
        text = re.sub(pattern, replacement, text)
    return text if text[-1] in ".!?" else text.rstrip(",;:") + "."


def faults(text, words):
    if not (50 <= len(text) <= 140 and 3 <= len(words) <= 8):
        yield f"{len(text)} characters and {len(words)} words"
    for word in words:
        if not 3 <= len(word) <= 8:
            yield f"{word} has {len(word)} letters"
        # Only the first occurrence is hidden, so a second one would give the word away.
        if re.findall(rf"\b{word}\b", text, re.I) != [word]:
            yield f"{word} must occur exactly once"
        if sum(word.lower() in other.lower() or word.lower()[::-1] in other.lower() for other in words) > 1:
            yield f"{word} is part of another word"


problems = []
for column, (language, module, fixes) in enumerate([("English", "engKJV2006eb", []), ("Spanish", "spaRV1909eb", SPANISH_FIXES)]):
    bible, lines = verses(module), []
    for reference, picture, *hidden in table(Path(__file__).with_name("verses.tsv")):
        text, words = tidy(bible[reference], fixes), hidden[column].split()
        problems += [f"{language} {reference}: {fault}" for fault in faults(text, words)]
        lines.append(f"bible_{picture}---{text}---{';'.join(words)}\n")
    write(ASSETS / "levels/Levels/Bible" / f"{language}.txt", "".join(lines))
    print(language, len(lines))
sys.exit("\n".join(problems) or None)
