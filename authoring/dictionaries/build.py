#!/usr/bin/env python3
"""Writes the bonus dictionaries: lower-case words of at most nine letters, without names, slurs or obscenities.

With --blocked it prints what the filter took out. With --again it only runs the packaged lists through filter.tsv
once more, which needs none of the source packages: a quick way to block a word found later. Inflections go along
only by a pattern, since the packaged lists hold no stems.
"""
import gzip
import re
import subprocess
import sys
import tempfile
import unicodedata
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from common import NODE_MODULES, RESOURCES, package_json, table, write

SHARE = Path("/usr/share")


def spelt_with(pattern, words):
    return set(filter(re.compile(pattern).fullmatch, words))


def common_words(code):
    """The words frequent enough in print for Tesseract to know them."""
    with tempfile.TemporaryDirectory() as folder:
        for command in (["combine_tessdata", "-u", SHARE / f"tesseract-ocr/5/tessdata/{code}.traineddata", "x."],
                        ["dawg2wordlist", "x.lstm-unicharset", "x.lstm-word-dawg", "words"]):
            subprocess.run(command, cwd=folder, check=True, capture_output=True)
        return set(Path(folder, "words").read_text(encoding="utf-8").split())


def hunspell_entries(name):
    text = unicodedata.normalize("NFC", (SHARE / f"hunspell/{name}.dic").read_text(encoding="utf-8"))
    return [line.split()[0].partition("/")[::2] for line in text.splitlines()[1:] if line.strip()]


def hunspell_stems(name, words):
    """Each correctly spelt word with its stems. A name in lower case is not correctly spelt."""
    answer = subprocess.check_output(["hunspell", "-i", "utf-8", "-d", name, "-s"], input="\n".join(words), encoding="utf-8")
    stems = {}
    for word, *stem in map(str.split, filter(None, answer.splitlines())):
        if stem:
            stems.setdefault(word, set()).update(stem)
    return stems


# Each of the following answers a map from a word to the words it may be a form of.

def english():
    words = set()
    for file in (SHARE / "dict/scowl").glob("*-words.*"):
        if file.name.split("-")[0] in {"english", "american", "british"} and int(file.suffix[1:]) <= 60:
            words |= set(file.read_text(encoding="utf-8").split())
    words = spelt_with("(?=.*[aeiouy])[a-z]{3,9}", words) - set((SHARE / "dict/scowl/special-roman-numerals.35").read_text().split())
    return {word: {re.sub("s$", "", word), re.sub("ies$", "y", word), re.sub("(?<=[sxoh])es$", "", word)} for word in words}


def romance(name, code, letters, endings):
    """Every headword and common word, and the everyday forms of the short ones, which boards throw up most."""
    shape = f"(?![ivxlcdm]+$)(?=.*[aeiouyáàâéèêíîïóôúû])[a-z{letters}]{{3,9}}"
    heads = spelt_with(shape, (word for word, _ in hunspell_entries(name)))
    common = spelt_with(shape, {word.lower() for word in common_words(code)} | {"mil", "civil", "vil", "vid", "midi", "ici", "dix", "cil"})
    forms = {re.sub("([aei]r|re|[aeo])$", "", head) + ending for head in heads for ending in endings.split()}
    forms |= {head + "s" for head in heads}
    return hunspell_stems(name, common | {w for w in heads if len(w) <= 8} | {w for w in spelt_with(shape, forms) if len(w) <= 6})


def german():
    """WikDict's headwords, and those of their regular inflections that are seen in print."""
    names = re.compile(r"[Vv]orname|Nachname|Familienname|^(\w+ ){0,3}(\w*[Ss]tadt|Staat|\w+staat|Land|Bundesland|Fluss|\w+fluss|Gemeinde|Ort|Ortsteil|Insel|Region|Provinz|Kanton)(,| in| im| an| auf| von| der| des)")
    endings = {"n": "e en n er ern es s", "adj": "e em en er es ere ste sten", "v": "e t st et est te ten test tet end"}
    common, words = {word.lower() for word in common_words("deu")}, {}
    for target in "fra", "spa":
        text = gzip.open(SHARE / f"dictd/freedict-deu-{target}.dict.dz", "rt", encoding="utf-8").read()
        for head, kind, translation, sense in re.findall(r"^(\w+) (?:/.*/ )?<(\w+)[^>]*>\n(.*)\n(?=(.*))", text, re.M):
            # French and Spanish capitalise only names.
            if kind in {"pn", "abbreviation", "letter"} or head.isupper() or re.match(r"(1\. )?[A-ZÀ-Ý]", translation) or names.search(sense):
                continue
            head = head.lower()
            stem = re.sub("e?n$", "", head) if kind == "v" else head
            umlaut = re.sub("(au|[aou])(?=[^aeiou]*(e[lrn])?$)", lambda m: {"a": "ä", "o": "ö", "u": "ü", "au": "äu"}[m[0]], stem, count=1)
            forms = {base + ending for base in (stem, umlaut) for ending in ["", *endings.get(kind, "").split()]}
            forms |= {f"ge{stem}t", f"ge{head}"} if kind == "v" else set()
            for word in {head} | forms & common:
                words.setdefault(word, set()).add(head)
    words |= {word: set() for row in RULES if row[:2] == ["German", "add"] for word in row[2].split()}
    return {word: words[word] for word in spelt_with("[a-zäöüß]{3,9}", words)}


def japanese():
    """The readings of EDICT's common words, and its other short nouns."""
    words = set()
    for line in (SHARE / "edict/edict").read_text(encoding="euc_jp").splitlines()[1:]:
        head, reading, gloss = re.match(r"(\S+) (?:\[(\S+)\] )?(.*)", line).groups()
        word = reading or head
        is_name = re.match(r"/(\([^)]*\) )*[A-Z]", gloss)
        if not is_name and not re.search(r"\((vulg|derog|sens|X|arch|obs|obsc|ok|ik|sl)\)", gloss):
            if "(P)" in gloss or (len(word) <= 4 and gloss.startswith("/(n)")):
                words.add(word)
    return dict.fromkeys(spelt_with("[ぁ-ん][ぁ-んー]{1,8}|[ァ-ヴ][ァ-ヴー]{1,8}", words), set())


def korean():
    """Words of up to four of the common syllables that the font holds."""
    words = spelt_with("[가-힣]{2,4}", (word for word, flags in hunspell_entries("ko") if flags != "4"))
    return dict.fromkeys((word for word in words if len(word.encode("euc_kr")) == 2 * len(word)), set())


def thai():
    return dict.fromkeys(spelt_with("[ก-ฮะ-ูเ-ๅ็-์]{3,9}", (word for word, _ in hunspell_entries("th_TH"))), set())


def offensive(language, code):
    words = {word.lower() for word in package_json(f"naughty-words/{code}.json")}
    cuss = NODE_MODULES / "cuss" / ("index.js" if code == "en" else f"{code}.js")
    if cuss.exists():
        words |= set(re.findall(r"^  '?(\w+)'?: 2", cuss.read_text(encoding="utf-8"), re.M))
    rules = {kind: [word for row in RULES if row[:2] == [language, kind] for word in row[2].split()] for kind in ("block", "allow", "pattern")}
    allowed = set(rules["allow"])
    words = (words | set(rules["block"])) - allowed
    pattern = re.compile("|".join(rules["pattern"]) or "$^")
    return lambda word, stems: word not in allowed and (word in words or stems & words or pattern.search(word))


RULES = table(Path(__file__).with_name("filter.tsv"))
SOURCES = {
    ("English", "en"): english,
    ("Spanish", "es"): lambda: romance("es_ES", "spa", "áéíóúüñ", "o a e os as es an en é ó í ía ad ed id ado ada ido ida aba amos"),
    ("French", "fr"): lambda: romance("fr", "fra", "àâçéèêëîïôùûüœ", "e es s t x é ée és ées ez ons ent a as ai ais ait ant i is it ie u us ue"),
    ("German", "de"): german, ("Japanese", "ja"): japanese, ("Korean", "ko"): korean, ("Thai", "th"): thai}

def packaged(language):
    return {word: set() for word in (RESOURCES / "Dict" / f"{language}.txt").read_text(encoding="utf-8").split()}


for (language, code), source in SOURCES.items():
    words = packaged(language) if "--again" in sys.argv else source()
    is_offensive = offensive(language, code)
    blocked = {word for word, stems in words.items() if is_offensive(word, stems)}
    write(RESOURCES / "Dict" / f"{language}.txt", "".join(word + "\n" for word in sorted(words.keys() - blocked)))
    print(language, len(words) - len(blocked), "words,", len(blocked), "blocked")
    if "--blocked" in sys.argv:
        print(*sorted(blocked))
