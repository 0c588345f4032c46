#!/usr/bin/env python3
"""Checks the packaged levels, meanings and dictionaries against the content rules, and prints a count per language.

The packer only refuses what would break a level; this looks for what would make a poor one. It exits non-zero
when a rule is broken, naming the level. Run it after any of the authoring scripts:

    python3 check.py [LANGUAGE:WORDLIST ...]

Each word list is a file of words, one a line, that the bonus dictionary of that language must not hold.
"""
import json
import re
import sys
import unicodedata
from collections import Counter

from common import ASSETS, LANGUAGES, RESOURCES

LEVELS = ASSETS / "levels"
W, H = 640, 355
LABEL_HEIGHT, MARGIN = 34, 3
SYLLABIC = {"Japanese", "Korean"}

# Sizes that the level plan asks of the daily challenge's range (index 100 on): at least 31 levels of each.
DAILY_FROM = 100
DAILY_BANDS = {"7-8": range(7, 9), "9-10": range(9, 11), "10+": range(10, 100)}

problems = []


def fault(where, text):
    problems.append(f"{where}: {text}")


def reversed_word(word):
    return word[::-1]


def label_box(word, position, language):
    # The same size that labels.js gives a label when it places it.
    width = 24 + len(word) * (24 if language in SYLLABIC else 15)
    x = W / 2 + position["x"] - width / 2
    y = H / 2 - position["y"] - LABEL_HEIGHT / 2
    return x, y, width, LABEL_HEIGHT


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def normal_levels(language):
    text = (LEVELS / "Levels" / "Normal" / f"{language}.txt").read_text(encoding="utf-8")
    for line in filter(None, re.split(r"[\r\n]+", text)):
        words, tip = line.split("---")
        yield [piece.split("_", 1)[1] for piece in words.split(";") if piece], tip


def check_normal(language, pictures):
    levels = list(normal_levels(language))
    if len(levels) != 200:
        fault(language, f"{len(levels)} picture levels, not 200")
    shortest = 2 if language in SYLLABIC else 3
    bands = Counter()
    for index, (words, tip) in enumerate(levels):
        where = f"{language} level {index} ({tip})"
        for word in words:
            if not shortest <= len(word) <= 8:
                fault(where, f"{word} has {len(word)} letters")
            if not all(char.isalpha() or unicodedata.category(char).startswith("M") for char in word):
                fault(where, f"{word} is not one word")
        for word, count in Counter(words).items():
            if count > 1:
                fault(where, f"{word} stands {count} times")
        for a in words:
            for b in words:
                if a != b and (a in b or reversed_word(a) in b):
                    fault(where, f"{a} is part of {b}")
        if index < 50 and (max(map(len, words)) > 6 or sum(map(len, words)) > 30):
            fault(where, "too long for the first 50 levels")
        if index >= DAILY_FROM:
            for band, sizes in DAILY_BANDS.items():
                bands[band] += len(words) in sizes
        positions = pictures.get(tip, {}).get("datas", {}).get(language, {}).get("wordDatas", {})
        boxes = []
        for word in words:
            if word.upper() not in positions:
                fault(where, f"{word} has no position")
                continue
            box = label_box(word, positions[word.upper()]["body"], language)
            if box[0] < 0 or box[1] < 0 or box[0] + box[2] > W or box[1] + box[3] > H:
                fault(where, f"the label of {word} leaves the picture")
            for other_word, other in boxes:
                if overlaps(box, other):
                    fault(where, f"the labels of {word} and {other_word} overlap")
            boxes.append((word, box))
    for band, count in bands.items():
        if count < 31:
            fault(language, f"only {count} daily levels of {band} words")
    for index in (0, 10):
        if not (LEVELS / "Presets" / language / "Normal" / f"Level_{index}.json").exists():
            fault(language, f"no preset board for level {index}")
    sizes = Counter(len(words) for words, _ in levels)
    print(f"{language}: {len(levels)} levels, words per level {dict(sorted(sizes.items()))}, daily {dict(bands)}")
    return {word for words, _ in levels for word in words}


def check_bible(language):
    path = LEVELS / "Levels" / "Bible" / f"{language}.txt"
    if not path.exists():
        return set()
    lines = [line for line in path.read_text(encoding="utf-8").split("\n") if line.strip()]
    if len(lines) != 100:
        fault(f"{language} Bible", f"{len(lines)} levels, not 100")
    words = set()
    for index, line in enumerate(lines):
        tip, verse, hidden = line.rstrip("\r").split("---")
        hidden = [word for word in hidden.split(";") if word]
        where = f"{language} Bible level {index}"
        if not 50 <= len(verse) <= 140:
            fault(where, f"the verse has {len(verse)} characters")
        if not 3 <= len(hidden) <= 8:
            fault(where, f"{len(hidden)} hidden words")
        for word in hidden:
            if not re.search(rf"(?<!\w){re.escape(word)}(?!\w)", verse, re.IGNORECASE):
                fault(where, f"{word} is not in its verse")
        words.update(hidden)
    print(f"{language} Bible: {len(lines)} levels")
    return words


def check_meanings(words):
    entries = json.loads((RESOURCES / "Mean" / "English.json").read_text(encoding="utf-8"))
    senses = {}
    for entry in entries:
        senses.setdefault(entry["Word"], []).extend(
            meaning for group in entry["PartOfSpeechMeanings"] for meaning in group["MeaningList"] if meaning
        )
    for word in sorted({word.lower() for word in words}):
        meanings = senses.get(word)
        if not meanings:
            fault("English meanings", f"{word} has none")
        elif len(meanings) > 3:
            fault("English meanings", f"{word} has {len(meanings)}")
        elif any(re.search(rf"\b{re.escape(word)}\b", meaning, re.IGNORECASE) for meaning in meanings):
            fault("English meanings", f"a meaning of {word} spells it")
    print(f"English meanings: {len(senses)} words, {sum(map(len, senses.values()))} senses")


def check_dictionaries(blocked):
    for language in LANGUAGES:
        words = (RESOURCES / "Dict" / f"{language}.txt").read_text(encoding="utf-8").split()
        found = sorted(blocked.get(language, set()) & set(words))
        if found:
            fault(f"{language} dictionary", "holds " + ", ".join(found))
        if any(word != word.lower() for word in words):
            fault(f"{language} dictionary", "holds words with capitals")
        print(f"{language} dictionary: {len(words)} words")


def main():
    pictures = {path.stem: json.loads(path.read_text(encoding="utf-8")) for path in (LEVELS / "Pictures").glob("*.json")}
    english = set()
    for language in LANGUAGES:
        level_words = check_normal(language, pictures)
        bible_words = check_bible(language)
        if language == "English":
            english = level_words | bible_words
    check_meanings(english)
    # Each argument is LANGUAGE:FILE, a list of words that must not count as bonus words in that language.
    blocked = {}
    for argument in sys.argv[1:]:
        language, path = argument.split(":", 1)
        lines = open(path, encoding="utf-8").read().split()
        blocked.setdefault(language, set()).update(line.lower() for line in lines)
    check_dictionaries(blocked)
    for problem in problems:
        print(problem)
    print(f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
