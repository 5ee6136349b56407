#!/usr/bin/env python3
"""Checks a built-in word list as shipped in resources/.

Usage: python3 tests/wordlist_check.py LANG

For the language LANG (en, de, ...) it checks the list
resources/defaultwords.txt (English) or resources/defaultwords_LANG.txt:
  - no word of resources/blocklist_LANG.txt is in it;
  - at least 97% of the everyday words of tests/data/everyday_LANG.txt are
    in it (the share and the missing words are printed);
  - the generator resources/make_default_words[_LANG].py, run with
    --output, writes the shipped list byte for byte, when the Debian word
    lists it reads are installed (otherwise that part is skipped with a
    note and the check still passes);
  - the fixed properties of the list, for the languages that have them
    (PROPERTIES below): its size, rows per length, doubled rows, named
    rows, byte order and separators.
Exit status 0 when every check passes, 1 otherwise.
"""

import collections
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
EVERYDAY_SHARE = 0.97

# What each language's list looks like, and what its generator reads.
# "separator": the byte between rows; "trailing": whether the last row ends
# in one too. "sources": the files the generator reads and their packages.
LANGUAGES = {
    "en": {
        "separator": b"\r",
        "trailing": False,
        "sources": {
            "/usr/share/dict/american-english-small": "wamerican-small",
            "/usr/share/dict/british-english-small": "wbritish-small",
            "/usr/share/dict/american-english": "wamerican",
            "/usr/share/dict/british-english": "wbritish",
            "/usr/share/dict/american-english-large": "wamerican-large",
            "/usr/share/dict/british-english-large": "wbritish-large",
        },
    },
    "de": {
        "separator": b"\n",
        "trailing": True,
        "sources": {"/usr/share/dict/ngerman": "wngerman"},
    },
    "fr": {
        "separator": b"\n",
        "trailing": True,
        "sources": {
            "/usr/share/hunspell/fr.dic": "hunspell-fr-classical",
            "/usr/share/mythes/thes_fr.dat": "mythes-fr",
            "/usr/share/dictd/freedict-fra-eng.index": "dict-freedict-fra-eng",
            "/usr/bin/unmunch": "hunspell-tools",
        },
    },
    "es": {
        "separator": b"\n",
        "trailing": True,
        "sources": {
            "/usr/share/hunspell/es_ES.dic": "hunspell-es",
            "/usr/share/mythes/th_es_ES_v2.dat": "mythes-es",
            "/usr/share/dictd/freedict-spa-eng.index": "dict-freedict-spa-eng",
            "/usr/bin/unmunch": "hunspell-tools",
        },
    },
}

# Fixed properties of a list, where it has them.
PROPERTIES = {
    "en": {
        "rows": 29394,
        "bytes": 219625,
        "per_length": {4: 2521, 5: 4509, 6: 6634, 7: 8041, 8: 7689},
        "doubled": 161,
        "first": ["aaas", "aarhus", "aaron", "ababa", "aback"],
        "last": ["zorn", "zounds", "zucchini", "zurich", "zygote"],
        "punctuated": ["at&t", "it&t", "ph.d", "u.s.a", "usc&gs"],
        "contains": ["africa", "alabama"],
    },
}


class Checker:
    def __init__(self):
        self.failures = 0

    def expect(self, ok, message):
        if ok:
            print("ok   " + message)
        else:
            print("FAIL " + message)
            self.failures += 1


def list_path(lang):
    name = "defaultwords.txt" if lang == "en" else "defaultwords_%s.txt" % lang
    return os.path.join(ROOT, "resources", name)


def generator_path(lang):
    name = "make_default_words.py" if lang == "en" else "make_default_words_%s.py" % lang
    return os.path.join(ROOT, "resources", name)


def read_words(check, path):
    """The words of a hand-written list: one a line, '#' starts a comment."""
    check.expect(os.path.isfile(path), "%s is there" % os.path.relpath(path, ROOT))
    if not os.path.isfile(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [w for w in (line.split("#", 1)[0].strip() for line in f) if w]


def split_rows(data, language):
    sep = language["separator"]
    if language["trailing"]:
        if not data.endswith(sep):
            return None
        data = data[:-len(sep)]
    return data.decode("utf-8").split(sep.decode("ascii"))


def check_properties(check, data, rows, props):
    check.expect(len(rows) == props["rows"], "%d rows (expected %d)" % (len(rows), props["rows"]))
    check.expect(len(data) == props["bytes"],
                 "%d bytes (expected %d)" % (len(data), props["bytes"]))
    check.expect(b"\n" not in data and b"\t" not in data and not data.endswith(b"\r"),
                 "rows separated by CR alone: no LF, no tab, no separator at the end")
    check.expect(all(rows), "no empty row")
    check.expect(all(r.isascii() and r == r.lower() for r in rows), "ASCII, lower case")
    per_length = collections.Counter(len(r) for r in rows)
    check.expect(per_length == collections.Counter(props["per_length"]),
                 "rows per length %s (expected %s)" % (dict(sorted(per_length.items())),
                                                       props["per_length"]))
    encoded = [r.encode("utf-8") for r in rows]
    check.expect(encoded == sorted(encoded), "sorted by byte value")
    counts = collections.Counter(rows)
    doubled = [w for w, n in counts.items() if n == 2]
    adjacent = sum(1 for a, b in zip(rows, rows[1:]) if a == b)
    check.expect(len(doubled) == props["doubled"] and adjacent == props["doubled"]
                 and max(counts.values()) == 2,
                 "%d words twice, in adjacent rows (expected %d)" % (adjacent, props["doubled"]))
    check.expect(rows[:5] == props["first"], "first rows %s" % rows[:5])
    check.expect(rows[-5:] == props["last"], "last rows %s" % rows[-5:])
    punctuated = [r for r in rows if not r.isalpha()]
    check.expect(punctuated == props["punctuated"], "rows with punctuation %s" % punctuated)
    missing = [w for w in props["contains"] if w not in counts]
    check.expect(not missing, "holds %s" % ", ".join(props["contains"]))


def check_reproducible(check, lang, language, data):
    missing = sorted({pkg for path, pkg in language["sources"].items() if not os.path.isfile(path)})
    if missing:
        print("SKIP reproducibility: package %s missing" % ", ".join(missing))
        return
    generator = generator_path(lang)
    with open(generator, encoding="utf-8") as f:
        takes_output = "--output" in f.read()
    # A generator without the option would overwrite the shipped list.
    check.expect(takes_output, "the generator takes --output")
    if not takes_output:
        return
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "list.txt")
        run = subprocess.run([sys.executable, generator, "--output", out],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            print(run.stdout)
            check.expect(False, "the generator runs (exit status %d)" % run.returncode)
            return
        with open(out, "rb") as f:
            made = f.read()
    check.expect(made == data, "the generator writes the shipped list byte for byte")


def main():
    if len(sys.argv) != 2 or sys.argv[1] not in LANGUAGES:
        sys.exit("usage: wordlist_check.py %s" % "|".join(sorted(LANGUAGES)))
    lang = sys.argv[1]
    language = LANGUAGES[lang]
    check = Checker()

    with open(list_path(lang), "rb") as f:
        data = f.read()
    rows = split_rows(data, language)
    check.expect(rows is not None, "the list ends as its form says")
    if rows is None:
        return 1
    words = set(rows)

    blocked = read_words(check, os.path.join(ROOT, "resources", "blocklist_%s.txt" % lang))
    hits = sorted(words.intersection(blocked))
    check.expect(not hits, "no word of the blocklist (%d words)%s"
                 % (len(blocked), ": found " + ", ".join(hits) if hits else ""))

    everyday = read_words(check, os.path.join(ROOT, "tests", "data", "everyday_%s.txt" % lang))
    absent = [w for w in everyday if w not in words]
    share = 1 - len(absent) / len(everyday) if everyday else 0
    print("     everyday words in the list: %d of %d (%.1f%%)%s"
          % (len(everyday) - len(absent), len(everyday), 100 * share,
             "; missing: " + ", ".join(absent) if absent else ""))
    check.expect(share >= EVERYDAY_SHARE, "at least %d%% of the everyday words"
                 % round(100 * EVERYDAY_SHARE))

    if lang in PROPERTIES:
        check_properties(check, data, rows, PROPERTIES[lang])

    check_reproducible(check, lang, language, data)

    print("%s: %s" % (lang, "FAILED (%d)" % check.failures if check.failures else "passed"))
    return 1 if check.failures else 0


if __name__ == "__main__":
    sys.exit(main())
