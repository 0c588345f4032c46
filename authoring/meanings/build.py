"""Writes the English meanings from senses.tsv. Needs Debian's wordnet-base (or its folder in $WORDNET).

Stops when a word of the English levels has no row, or when a meaning spells its own word.
"""
import json
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from common import ASSETS, RESOURCES, table, write
from wordnet import definition

PARTS = {"n": "noun", "v": "verb", "a": "adjective", "r": "adverb", "p": "pronoun", "e": "preposition"}
COMFORTABLE_LENGTH = 110


def level_words():
    levels = ASSETS / "levels" / "Levels"
    for line in (levels / "Normal" / "English.txt").read_text(encoding="utf-8").splitlines():
        yield from (numbered.split("_")[1] for numbered in line.split("---")[0].split(";"))
    for line in (levels / "Bible" / "English.txt").read_text(encoding="utf-8").splitlines():
        yield from line.split("---")[2].split(";")


def spells(text, word):
    return re.search(rf"\b{word}", text, re.IGNORECASE) is not None


def shortened(text, word):
    """A WordNet definition without its asides, and with only the clauses that fit a small dialog."""
    first, *rest = re.sub(r" ?\([^)]*\)", "", text).strip().split("; ")
    for clause in rest:
        if spells(clause, word) or len(first) + len(clause) > COMFORTABLE_LENGTH:
            break
        first += "; " + clause
    return first


def meaning(word, sense):
    if sense[1] == ":":
        return PARTS[sense[0]], sense[2:]
    lemma, _, place = sense.rpartition(".")
    return PARTS[place[0]], shortened(definition(lemma or word, place[0], int(place[1:])), word)


def entry(word, senses):
    groups = {}
    for part, text in (meaning(word, sense) for sense in senses):
        groups.setdefault(part, []).append(text)
    return {"Word": word, "PartOfSpeechMeanings": [{"PartOfSpeech": part, "MeaningList": texts} for part, texts in groups.items()]}


def main():
    senses = {word: rest for word, *rest in table(Path(__file__).with_name("senses.tsv"))}
    words = sorted({word.lower() for word in level_words()})
    if missing := [word for word in words if word not in senses]:
        sys.exit(f"senses.tsv lacks: {' '.join(missing)}")
    if spelled := [word for word in words if any(spells(meaning(word, sense)[1], word) for sense in senses[word])]:
        sys.exit(f"a meaning gives its word away: {' '.join(spelled)}")
    lines = (json.dumps(entry(word, senses[word])) for word in words)
    write(RESOURCES / "Mean" / "English.json", "[\n" + ",\n".join(lines) + "\n]\n")
    print(len(words), "words")


if __name__ == "__main__":
    main()
