#!/usr/bin/env python3
"""Generate resources/defaultwords.txt, Tumblewick's built-in default word list.

Output: 29,394 lower-case ASCII words of 4 to 8 characters (2,521 of 4,
4,509 of 5, 6,634 of 6, 8,041 of 7 and 7,689 of 8), sorted by byte value,
one per row, rows separated by a single CR byte (no trailing separator),
219,625 bytes in all.  161 words appear twice in adjacent rows: a proper
name and an ordinary word that fold to the same lower-case form
("Bill"/"bill", "China"/"china").  The list begins "aaas", "aarhus",
"aaron", "ababa", "aback", ends "zorn", "zounds", "zucchini", "zurich",
"zygote", and holds the five punctuated rows "at&t", "it&t", "ph.d",
"u.s.a", "usc&gs" and the names "africa" and "alabama"; these rows are
fixed by hand (FIXED_ROWS).

Sources: the Debian word-list packages built from SCOWL (Spell Checker
Oriented Word Lists) by Kevin Atkinson, under a permissive MIT-like licence
(see /usr/share/doc/wamerican/copyright):
  level 1  wamerican-small, wbritish-small  (/usr/share/dict/*-english-small)
  level 2  wamerican, wbritish              (/usr/share/dict/*-english)
  level 3  wamerican-large, wbritish-large  (/usr/share/dict/*-english-large)
SCOWL sorts its words by how common they are: the smaller list holds the
commoner words.  A word's level is the smallest list that holds it in
either spelling; words that only one of the two spellings has ("color",
"colour") come after words both share at the same level.

The words a player should meet are everyday ones, so the selection is:
  1. ordinary words only: lower-case entries of plain ASCII letters;
     names, places and brands (entries SCOWL writes with a capital) stay
     out, except for the fixed rows and the names of the doubled rows;
  2. no Roman numerals ("viii", "xciv");
  3. no abbreviations: words without a vowel ("bldg", "tbsp") and the
     clipped forms in ABBREVIATIONS ("abbr", "acct", "govt");
  4. nothing from resources/blocklist_en.txt (slurs, profanity, insults,
     crude words);
  5. no rare words: the words in RARE, read by hand and found obscure,
     archaic or technical, and comparatives and superlatives of adjectives
     that take "more" and "most" ("absurder", "securest");
  6. from the large lists, only the words in FAMILIAR (read by hand);
  7. per length, words of level 1, then level 2, then level 3; within a
     level, base words before their inflected forms; ties are broken by a
     SHA-256 ordering of the word, which spreads the pick evenly over the
     alphabet instead of favouring early letters.
The 161 doubled rows are ordinary level-1 words whose capitalised form is a
name at level 1 or 2 in both spellings, taken in SHA-256 order from the
lengths that are shortest of words (four letters first).

Everything is deterministic: the same packages give the same file.  The
script prints how many words each filter removed.

Usage:  python3 resources/make_default_words.py [--output FILE]
(run from anywhere; without --output it rewrites resources/defaultwords.txt)
"""

import argparse
import collections
import hashlib
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DICT_DIR = "/usr/share/dict"
# (level, file, package)
SOURCES = [
    (1, "american-english-small", "wamerican-small"),
    (1, "british-english-small", "wbritish-small"),
    (2, "american-english", "wamerican"),
    (2, "british-english", "wbritish"),
    (3, "american-english-large", "wamerican-large"),
    (3, "british-english-large", "wbritish-large"),
]
PACKAGES = [p for _, _, p in SOURCES]

OUT_PATH = os.path.join(HERE, "defaultwords.txt")
BLOCKLIST_PATH = os.path.join(HERE, "blocklist_en.txt")

MIN_LEN, MAX_LEN = 4, 8
LENGTH_QUOTA = {4: 2521, 5: 4509, 6: 6634, 7: 8041, 8: 7689}
TOTAL_ROWS = sum(LENGTH_QUOTA.values())  # 29,394
DUPLICATE_ROWS = 161
FILE_SIZE = 219625

FIRST_ROWS = ["aaas", "aarhus", "aaron", "ababa", "aback"]
LAST_ROWS = ["zorn", "zounds", "zucchini", "zurich", "zygote"]
PUNCTUATED_ROWS = ["at&t", "it&t", "ph.d", "u.s.a", "usc&gs"]
NAMED_ROWS = ["africa", "alabama"]
FIXED_ROWS = FIRST_ROWS + LAST_ROWS + PUNCTUATED_ROWS + NAMED_ROWS

VOWELS = set("aeiouy")
ROMAN = re.compile(r"^m{0,4}(cm|cd|d?c{0,3})(xc|xl|l?x{0,3})(ix|iv|v?i{0,3})$")


def words_of(text):
    return set(text.split())


# Clipped forms and abbreviations that SCOWL writes in lower case.
ABBREVIATIONS = words_of("""
abbr acct advt assn asst atty avdp bldg blvd chem comm conj cont corp dded dept diff excl
exec govt incs masc misc mkay natl pres pron ques recd resp secy subj tbsp ttys wkly xref xrefs
ftps ftpers ftping pwns pwned pwning ioctl stdio xterm regexps vars cols vols
""")

# Words of the small and regular lists that a player would hardly know:
# obscure, archaic, dialect, technical or odd forms.  Read by hand.
RARE = words_of("""
aery agar ague albs alts auks aver axon baas bast bate berg berm biff bilk blat boga bogy bola bole
boll bong bosh burg burs buss chit clew clop cloy cols corm cote craw cray curs dado dint dirk dray
drub duns dyer ells emos ergs ewer fain frag fums gads gens girt glop gonk gorp grep grok grue haws
hied hies hing hods iamb ibid idyl ilks jape john kens koan lams lase leas lees lief limn limy loci
loge lorn mewl mils mung nark oleo paps pawl pica pock pols pone poss rehi rhea rick rill rood sago
scad scag secs sere shat sims situ slue sols spec sups tams tats tike tiro toke tony tors tron tuns
tyro wadi wale weal wens yaws yeps yest yuks yups zebu zens
""")

# Words of the large lists that a player knows.  Read by hand.
FAMILIAR = words_of("""
brie bros capo ciao cuke cyan dang deco dibs drat egad faux fave filo ghee glam goth gran hiya java jean joey juju juke
kart keno lido luge luxe maxi mega meth midi miso mojo mosh naan ouzo orca orzo oryx phew pics pogo poly puce roux snog soba souk
spiv swot tiki tosh updo whee wonk yuan yurt zine ziti zonk oohs
blub coco coho comp cosh crit dada doge glom grot hoar hots joky kudu mage magi mako mana mics nans para pleb
prog rads ropy skua tach tarn yobs pacy chub bock bots mags macs vino boxy dozy giro loos gawp faff hols gaga goer
baht bolo brut busk caff cole cred dahl dhow dosh doss dreg hajj jiff joss kohl kola kudo lilo lino lulu lunk moue naff nowt oast
pong pouf rand rani rota ruck shiv suss toff trad trey tufa tuts twas yang
""")


def load(name, package):
    path = os.path.join(DICT_DIR, name)
    if not os.path.isfile(path):
        sys.exit("error: %s is missing; install the Debian package '%s' "
                 "(apt-get install %s)" % (path, package, " ".join(PACKAGES)))
    with open(path, encoding="utf-8") as f:
        return {line.rstrip("\n") for line in f if line.strip()}


def load_blocklist():
    with open(BLOCKLIST_PATH, encoding="utf-8") as f:
        return {line.split("#", 1)[0].strip() for line in f} - {""}


def spread(word):
    return hashlib.sha256(word.encode("ascii")).hexdigest()


def syllables(word):
    return len(re.findall(r"[aeiouy]+", word.rstrip("e")))


class Source:
    """The SCOWL lists: for each spelling, its level in each variant."""

    def __init__(self):
        self.level = {}  # spelling -> {variant: level}
        for level, name, package in SOURCES:
            variant = name.split("-")[0]
            for w in load(name, package):
                seen = self.level.setdefault(w, {})
                seen[variant] = min(seen.get(variant, 9), level)

    def best(self, w):
        """The smallest level that holds w, and whether both spellings do."""
        levels = self.level.get(w)
        if not levels:
            return None
        return min(levels.values()), len(levels) == 2

    def rank_level(self, w):
        level, shared = self.best(w)
        return 2 * level + (0 if shared else 1)

    def name_level(self, w):
        """Level of the capitalised spelling in both variants (9 if absent)."""
        levels = self.level.get(w[:1].upper() + w[1:], {})
        return max(levels.get("american", 9), levels.get("british", 9))


INFLECTIONS = ("s", "es", "ed", "d", "ing", "ies", "ied")


def base_of(key, known):
    """The word key is a regular inflection of, or None."""
    for suffix in INFLECTIONS:
        if key.endswith(suffix) and len(key) > len(suffix) + 2:
            stem = key[:-len(suffix)]
            options = [stem]
            if suffix in ("ing", "ed"):
                options.append(stem + "e")
                if len(stem) > 2 and stem[-1] == stem[-2]:
                    options.append(stem[:-1])
            if suffix in ("ies", "ied"):
                options = [stem + "y"]
            for s in options:
                if s in known:
                    return s
    return None


def comparative_base(key, known):
    """The adjective of a comparative or superlative form, or None."""
    for suffix, other in (("er", "est"), ("est", "er")):
        if key.endswith(suffix) and key[:-len(suffix)] + other in known:
            stem = key[:-len(suffix)]
            for s in (stem, stem + "e", stem[:-1] + "y" if stem.endswith("i") else None,
                      stem[:-1] if len(stem) > 2 and stem[-1] == stem[-2] else None):
                if s and s in known:
                    return s
            return stem
    return None


def odd_comparative(key, known):
    """A comparative or superlative of an adjective that takes "more"."""
    base = comparative_base(key, known)
    if base is None:
        return False
    return syllables(base) > 1 and not base.endswith(("y", "le", "ow", "er"))


def build(report):
    source = Source()
    blocked = load_blocklist()
    removed = collections.Counter()

    lower = {w for w in source.level
             if w.isascii() and w.isalpha() and w.islower()
             and MIN_LEN <= len(w) <= MAX_LEN and FIRST_ROWS[-1] < w < LAST_ROWS[0]}
    names = {w.lower() for w in source.level
             if w.isascii() and w.isalpha() and not w.islower()
             and MIN_LEN <= len(w) <= MAX_LEN and FIRST_ROWS[-1] < w.lower() < LAST_ROWS[0]}
    removed["names (written with a capital only)"] = len(names - lower - set(FIXED_ROWS))

    def reason(w):
        if ROMAN.match(w):
            return "roman numerals"
        if not VOWELS & set(w) or w in ABBREVIATIONS:
            return "abbreviations"
        if w in blocked:
            return "blocklist"
        if w in RARE or odd_comparative(w, lower):
            return "rare (hand-read list, odd comparatives)"
        if source.best(w)[0] == 3 and w not in FAMILIAR:
            return "rare (large lists only, not hand-picked)"
        return None

    pool = set()
    for w in sorted(lower):
        why = reason(w)
        if why:
            removed[why] += 1
        else:
            pool.add(w)

    # The doubled rows: ordinary level-1 words whose capitalised form is a
    # name both spellings know at level 1 or 2.
    pairs = [w for w in pool if source.best(w) == (1, True) and source.name_level(w) <= 3]
    pairs.sort(key=lambda w: (len(w), source.name_level(w), spread(w)))
    doubled = set(pairs[:DUPLICATE_ROWS])
    assert len(doubled) == DUPLICATE_ROWS, "not enough case-folding pairs"

    def rank(w):
        return (source.rank_level(w), base_of(w, pool) is not None, spread(w))

    rows = []
    for length, quota in LENGTH_QUOTA.items():
        fixed = [w for w in FIXED_ROWS if len(w) == length]
        dups = [w for w in doubled if len(w) == length]
        need = quota - len(fixed) - 2 * len(dups)
        candidates = sorted((w for w in pool if len(w) == length and w not in doubled
                             and w not in FIXED_ROWS), key=rank)
        assert need <= len(candidates), "length %d: %d words short" % (length, need - len(candidates))
        chosen = candidates[:need]
        if report:
            levels = collections.Counter(source.best(w)[0] for w in chosen)
            print("length %d: %d fixed, %d doubled, %d chosen (level 1: %d, 2: %d, 3: %d), "
                  "%d left over" % (length, len(fixed), len(dups), len(chosen), levels[1],
                                    levels[2], levels[3], len(candidates) - need))
        rows.extend(fixed + dups + dups + chosen)
    rows.sort()
    if report:
        for why, n in sorted(removed.items()):
            print("removed %6d  %s" % (n, why))
    return rows


def check(rows):
    data = "\r".join(rows).encode("ascii")
    counts = collections.Counter(rows)
    assert len(rows) == TOTAL_ROWS, len(rows)
    assert len(data) == FILE_SIZE, len(data)
    assert rows == sorted(rows)
    assert all(r and r == r.lower() and "\t" not in r and "\n" not in r and "\r" not in r
               for r in rows)
    assert collections.Counter(len(r) for r in rows) == collections.Counter(LENGTH_QUOTA)
    assert sum(1 for c in counts.values() if c == 2) == DUPLICATE_ROWS
    assert max(counts.values()) == 2
    assert sorted(r for r in rows if not r.isalpha()) == sorted(PUNCTUATED_ROWS)
    assert rows[:5] == FIRST_ROWS and rows[-5:] == LAST_ROWS
    assert all(k in counts for k in FIXED_ROWS)
    assert not load_blocklist() & set(rows)
    return data


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--output", default=OUT_PATH, help="where to write the list")
    parser.add_argument("--quiet", action="store_true", help="print nothing but errors")
    args = parser.parse_args()
    data = check(build(report=not args.quiet))
    with open(args.output, "wb") as f:
        f.write(data)
    if not args.quiet:
        print("wrote %s (%d rows, %d bytes)" % (args.output, data.count(b"\r") + 1, len(data)))


if __name__ == "__main__":
    main()
