"""Reads the database files of Debian's wordnet-base."""
import os
import re
from functools import cache
from pathlib import Path

FOLDER = Path(os.environ.get("WORDNET", "/usr/share/wordnet"))
FILES = {"n": "noun", "v": "verb", "a": "adj", "r": "adv"}


@cache
def _index(pos):
    rows = (line.split() for line in (FOLDER / f"index.{FILES[pos]}").read_text().splitlines() if line[0] != " ")
    return {row[0]: row[-int(row[2]):] for row in rows}


@cache
def _data(pos):
    return {line[:8]: line for line in (FOLDER / f"data.{FILES[pos]}").read_text().splitlines()}


def definition(lemma, pos, number):
    """The text of a numbered sense, without its example sentences."""
    gloss = _data(pos)[_index(pos)[lemma][number - 1]].split(" | ", 1)[1]
    return re.split(r'[;:]? *"', gloss)[0].strip(" ;")
