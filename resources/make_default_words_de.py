#!/usr/bin/env python3
"""Generate resources/defaultwords_de.txt, Tumblewick's built-in German word list.

Output: 18,750 lower-case German words of 4 to 8 letters (a letter is one
character: "ä" and "ß" count as one letter each, though each is two bytes
in UTF-8), sorted by byte value (so words starting with an umlaut come
after "z"), UTF-8 in Unicode NFC (precomposed "ä", never "a" plus a
combining mark), one word per line, every line ending in a single LF (the
last one too).  No word appears twice.

Source: the Debian package wngerman (/usr/share/dict/ngerman, version
20161207-11 in Debian 12), the German word list of igerman98 by Björn
Jacke, under the GNU GPL version 2 or 3 (see
/usr/share/doc/wngerman/copyright).  The generated file is a selection
from that list and is under the same licence.

The source holds every inflected form of a word ("Hund", "Hundes",
"Hunde", "Hunden"; "machen", "machst", "machtest") but lacks the
nominative of some nouns it has in other forms ("Feuers" but no "Feuer").
Such a nominative is taken back first (see Forms.lost_nominatives).

Filters, applied in this order (the script prints how many words each one
removes):
  1. letters only: no digits, hyphens, apostrophes or dots;
  2. letters of the German alphabet only (a-z, ä, ö, ü, ß): loan words
     with accents ("Café", "Señor") are left out, as the player could
     hardly type them;
  3. abbreviations: words with more than one capital ("ADAC", "GmbH",
     "AGs"), words without a vowel ("Kfz", "bzgl"), and the handful in
     LEFT_OUT below, which the source stores without their dot ("evtl",
     "inkl", "Dipl");
  4. length: 4 to 8 letters;
  5. playable: at least two different letters, so that a scramble can
     differ from the word;
  6. case: every word is lower-cased, so a capital never gives away the
     first letter of a noun; spellings that then coincide ("Feuer" and
     the imperative "feuer") become one word;
  7. inflected forms: kept are the base forms (a noun in the nominative
     singular, an infinitive, an adjective or adverb as a dictionary lists
     it) and, as the plural of a noun is as common a word as its singular,
     the nominative plural of nouns ("Hunde", "Bäume", "Väter").  Left out
     are genitives, dative plurals, plurals in "s" (they look just like
     the genitive of a name: "Autos", "Annas"), conjugated verb forms,
     participles of regular verbs and declined or compared adjectives.
Names of places and people stay, as in the English list.

The source has no part-of-speech tags, so step 7 tells forms apart by
their relatives in the whole source list: a present participle ("machend")
or a regular past ("höhlte") marks an infinitive; the verb's stem plus a
verb ending is a verb form ("machst", "machte", "gemacht", "fährst" via
"fahren", "gibt" via "geben"); a past stem with its past endings ("trieb",
"triebst", "trieben") is a past form; an ending joined to an adjective
that declines ("alt", "alte", "alten", "altem") makes a declined or
compared form ("alter", "älteste", "dunkles" via "dunkel"); a capitalised
word that a plural ending (or an umlaut) joins to a capitalised word is a
plural ("Hunde", "Väter"), and "s" or "es" on a noun makes a genitive.
The rules err both ways now and then (irregular forms such as "hinnimmt",
"blies" or "gegangen" stay, as does "höhlt", whose infinitive the source
lacks; "lauter" goes as a comparative of "laut"), which costs or adds a
word, never a wrong letter.  Everything is deterministic: the same source gives the same file.

Usage:  python3 resources/make_default_words_de.py   (run from anywhere;
needs the package wngerman: apt-get install wngerman)
"""

import collections
import os
import sys
import unicodedata

SOURCE = "/usr/share/dict/ngerman"
PACKAGE = "wngerman"
EXPECTED_ROWS = 18750  # from wngerman 20161207-11; another version gives another count

OUT_PATH = os.path.join(os.path.dirname(os.path.abspath(__file__)), "defaultwords_de.txt")

MIN_LEN, MAX_LEN = 4, 8
ALPHABET = frozenset("abcdefghijklmnopqrstuvwxyzäöüß")
VOWELS = frozenset("aeiouyäöü")

# Abbreviations the source stores without their dot, and fragments of
# Latin phrases that are no words on their own (compared in lower case).
LEFT_OUT = frozenset("""
    allg aufl bestnr betr cmos dipl einschl elektr engl entspr evtl galv
    hrsg incl inkl insbes msec nsec phil resp vergl vorl abzgl
    cetera clausus facto ipso rasa vivendi
""".split())

# Endings that make a plural of a capitalised noun.  A plural in "s"
# ("Autos") looks just like the genitive of a name ("Annas"): neither is kept.
PLURAL_ENDINGS = ("e", "en", "n", "er", "ern", "nen", "se")
GENITIVE_ENDINGS = ("s", "es", "ns", "ens", "ses")
# Declension and comparison of adjectives.
ADJECTIVE_ENDINGS = ("e", "en", "em", "er", "es",
                     "ere", "eren", "erem", "erer", "eres",
                     "st", "ste", "sten", "stem", "ster", "stes",
                     "est", "este", "esten", "estem", "ester", "estes")
# Conjugation of verbs on the present stem, present participle included.
VERB_ENDINGS = ("e", "st", "est", "t", "et",
                "te", "test", "ten", "tet", "tete", "teten", "tetest", "tetet",
                "ete", "etest", "eten", "etet",
                "nd", "end", "ende", "enden", "ender", "endem", "endes")
# Endings of a past stem ("trieb"): indicative and subjunctive.
PAST_ENDINGS = ("", "st", "t", "en", "e", "est", "et")
# Declension after a participle ("gemacht", "gemachte", ...).
PARTICIPLE_ENDINGS = ("", "e", "en", "em", "er", "es")


def load():
    if not os.path.isfile(SOURCE):
        sys.exit("error: %s is missing; install the Debian package '%s' "
                 "(apt-get install %s)" % (SOURCE, PACKAGE, PACKAGE))
    with open(SOURCE, encoding="utf-8") as f:
        words = [line.rstrip("\n") for line in f if line.strip()]
    return [unicodedata.normalize("NFC", w) for w in words]


def unumlaut(word):
    """The word with its last umlaut taken back ("Väter" -> "Vater"), or None."""
    best = -1
    for umlaut in ("äu", "ä", "ö", "ü"):
        best = max(best, word.rfind(umlaut))
    if best < 0:
        return None
    if word.startswith("äu", best):
        return word[:best] + "au" + word[best + 2:]
    plain = {"ä": "a", "ö": "o", "ü": "u"}[word[best]]
    return word[:best] + plain + word[best + 1:]


def i_to_e(word):
    """Present forms with e -> i or ie ("gibt", "liest"), back to "e"."""
    out = []
    for vowel in ("ie", "i"):
        k = word.rfind(vowel)
        if k >= 0:
            out.append(word[:k] + "e" + word[k + len(vowel):])
    return out


class Forms:
    """Tells base forms from inflected ones using the whole source list."""

    def __init__(self, words):
        self.words = set(words)
        self._stems = {}

    def has(self, word):
        return word in self.words

    def infinitive(self, word):
        # A verb's present participle is its infinitive plus "d"; the list
        # lacks a few, so a regular verb is also known by its weak past.
        if not (word.islower() and word.endswith("n") and len(word) > 3):
            return False
        return self.has(word + "d") or (word.endswith("en") and self.weak_stem(word[:-2]))

    def weak_stem(self, stem):
        """The stem of a regular verb: "höhl" for "höhlt", "höhlte", "höhlst"."""
        return (len(stem) >= 2
                and (self.has(stem + "t") or self.has(stem + "et"))
                and (self.has(stem + "te") or self.has(stem + "ete"))
                and (self.has(stem + "st") or self.has(stem + "est")
                     or self.has(stem + "test") or self.has(stem + "etest")))

    def verb_stem(self, stem):
        """True if stem is the present stem of a verb ("mach", "sammel", "samml")."""
        if stem in self._stems:
            return self._stems[stem]
        found = self.infinitive(stem + "en") or self.weak_stem(stem)
        if not found and stem.endswith(("el", "er")):
            found = self.infinitive(stem + "n")
        if not found and stem.endswith(("l", "r")) and len(stem) > 2:
            found = self.infinitive(stem[:-1] + "e" + stem[-1] + "n")
        self._stems[stem] = found
        return found

    def past_stem(self, stem):
        """A strong past stem ("trieb"): the past endings, no infinitive, no weak past."""
        return (len(stem) >= 3 and self.has(stem)
                and self.has(stem + "en") and not self.infinitive(stem + "en")
                and (self.has(stem + "st") or self.has(stem + "est")
                     or self.has(stem + "t") or self.has(stem + "et"))
                and not self.has(stem + "te") and not self.has(stem + "ete")
                and not self.has(stem + "em"))

    def adjective(self, stem):
        return (len(stem) >= 3 and stem.islower() and self.has(stem)
                and self.has(stem + "e") and self.has(stem + "en")
                and (self.has(stem + "em") or self.has(stem + "es")))

    @staticmethod
    def splits(word, endings):
        for ending in endings:
            if ending == "":
                yield word, ending
            elif word.endswith(ending) and len(word) > len(ending):
                yield word[:-len(ending)], ending

    def verb_form(self, word):
        if self.infinitive(word):
            return False
        # The bare stem (an imperative such as "mach") is a verb form unless
        # the word also declines as an adjective ("kühl", "kühlem").
        declines = any(self.has(word + e) for e in ("em", "es", "er"))
        variants = [word] + [v for v in [unumlaut(word)] if v] + i_to_e(word)
        for v in variants:
            # Also with the vowel of the present: "hält" for "halt", "gib"
            # for "geb".
            if not declines and self.verb_stem(v):
                return True
            for stem, _ in self.splits(v, VERB_ENDINGS):
                if len(stem) >= 2 and self.verb_stem(stem):
                    return True
            for stem, _ in self.splits(v, PAST_ENDINGS):
                if self.past_stem(stem):
                    return True
        # A past with its full set of endings ("dachte", "dachten",
        # "dachtest"), where the infinitive is irregular or missing.
        for stem, _ in self.splits(word, ("te", "ten", "test", "tet")):
            if (len(stem) >= 2 and self.has(stem + "te") and self.has(stem + "ten")
                    and (self.has(stem + "test") or self.has(stem + "tet"))):
                return True
        # Participles: [prefix] ge stem (e)t/en [ending] ("gemacht",
        # "abgebaute", "getrieben").
        start = word.find("ge")
        while start >= 0:
            prefix, rest = word[:start], word[start + 2:]
            for body, _ in self.splits(rest, PARTICIPLE_ENDINGS):
                for stem, mark in self.splits(body, ("t", "et", "en")):
                    if len(stem) < 2:
                        continue
                    if mark != "en" and self.verb_stem(prefix + stem):
                        return True
                    if mark == "en" and self.past_stem(stem):
                        return True
            start = word.find("ge", start + 1)
        return False

    def adjective_form(self, word):
        variants = [word] + [v for v in [unumlaut(word)] if v]
        for v in variants:
            for stem, _ in self.splits(v, ADJECTIVE_ENDINGS):
                if stem != word and self.adjective(stem):
                    return True
                # The e of -el/-er drops: "dunkles", "teure", "finstrer".
                if (len(stem) >= 3 and stem[-1] in "lr" and stem[-2] not in VOWELS
                        and self.has(stem[:-1] + "e" + stem[-1])):
                    return True
        # Adjectives in -e take the endings without it: "müden", "müdem".
        for stem, _ in self.splits(word, ("n", "m", "s", "r")):
            if (len(stem) >= 3 and stem.endswith("e") and self.has(stem)
                    and self.has(stem + "m") and not self.infinitive(word)):
                return True
        return False

    def noun_kind(self, word):
        """'plural', 'other' (genitive, dative plural) or None for a base noun."""
        plural = self._plural_of(word)
        if plural:
            # A dative plural is a nominative plural plus "n" ("Hunden",
            # "Kindern"), unless it is the plural itself ("Frauen"); nouns in
            # -el/-er with a genitive in "s" have their plural without an
            # ending ("die Schüler", dative "den Schülern").
            if word.endswith("n") and self.has(word[:-1]) and self._plural_of(word[:-1]):
                return "other"
            if word.endswith(("eln", "ern")) and self.has(word[:-1] + "s"):
                return "other"
            return "plural"
        if self._genitive(word):
            return "other"
        return None

    def _genitive(self, word):
        for stem, ending in self.splits(word, GENITIVE_ENDINGS):
            if len(stem) < 2 or (len(stem) < 3 and ending == "s"):
                continue
            if ending == "s":
                # "Kurs" is no genitive of "Kur": a noun of its own declines.
                # The source lacks a few nominatives ("Lagers" without
                # "Lager"); their other forms tell.
                known = any(self.has(stem + e) for e in ("", "e", "en", "n", "es", "er"))
                if (known and not self.has(word + "e")
                        and not self.has(word + "es") and not self.has(word + "en")):
                    return True
            elif self.has(stem) or self.has(stem.lower()):
                return True
        return False

    def _plural_of(self, word):
        for stem, ending in self.splits(word, PLURAL_ENDINGS):
            if len(stem) < 3 or not stem[0].isupper() or not self.has(stem):
                continue
            return True
        plain = unumlaut(word)
        if plain and plain[0].isupper():
            for stem, _ in self.splits(plain, ("", "e", "er")):
                if len(stem) >= 3 and self.has(stem) and not self._genitive(stem):
                    return True
        return False

    def lost_nominatives(self):
        """Nouns the source has only as a genitive ("Feuers", no "Feuer"):
        the nominative taken back.  Only "s" after a consonant other than
        "s" counts ("Spatzes" is "Spatz" + "es", "Status" and "Kompass" are
        no genitives), only when the word itself does not decline ("Kurs",
        "Kurse"), and only when the same letters are a word in lower case
        ("feuer", "lager"), which shows they are a word at all ("Shorts"
        gives no "Short")."""
        out = set()
        for w in self.words:
            if (len(w) > 4 and w[0].isupper() and w.endswith("s")
                    and w[-2].lower() not in VOWELS and w[-2] not in "sß"
                    and not any(self.has(w + e) for e in ("e", "es", "en"))
                    and not self.has(w[:-1]) and self.has(w[:-1].lower())):
                out.add(w[:-1])
        return sorted(out)

    def tier(self, word):
        """0 base form, 1 plural of a noun, 2 any other inflected form."""
        if word[0].isupper():
            kind = self.noun_kind(word)
            return {None: 0, "plural": 1, "other": 2}[kind]
        if self.verb_form(word) or self.adjective_form(word):
            return 2
        return 0


def abbreviation(word):
    return (sum(1 for c in word if c.isupper()) > 1
            or not any(c in VOWELS for c in word.lower())
            or word.lower() in LEFT_OUT)


def build(source):
    forms = Forms(source)
    restored = forms.lost_nominatives()
    forms.words.update(restored)
    removed = collections.OrderedDict()
    steps = [
        ("not letters only", lambda w: w.isalpha()),
        ("letters outside the German alphabet", lambda w: set(w.lower()) <= ALPHABET),
        ("abbreviations", lambda w: not abbreviation(w)),
        ("fewer than %d or more than %d letters" % (MIN_LEN, MAX_LEN),
         lambda w: MIN_LEN <= len(w) <= MAX_LEN),
        ("fewer than two different letters", lambda w: len(set(w.lower())) >= 2),
    ]
    words = list(source) + restored
    for name, keep in steps:
        kept = [w for w in words if keep(w)]
        removed[name] = len(words) - len(kept)
        words = kept

    tiers = {}
    for w in words:
        key = w.lower()
        tiers[key] = min(tiers.get(key, 3), forms.tier(w))
    removed["same word once capitalised, once not"] = len(words) - len(tiers)
    rows = sorted((k for k, t in tiers.items() if t <= 1), key=lambda k: k.encode("utf-8"))
    removed["inflected forms other than noun plurals"] = len(tiers) - len(rows)
    return rows, removed, sum(1 for k in rows if tiers[k] == 1), restored


def check(rows):
    assert len(rows) == EXPECTED_ROWS, "%d words; is wngerman another version?" % len(rows)
    data = "".join(r + "\n" for r in rows).encode("utf-8")
    assert rows == sorted(rows, key=lambda r: r.encode("utf-8"))
    assert len(set(rows)) == len(rows)
    for r in rows:
        assert MIN_LEN <= len(r) <= MAX_LEN, r
        assert set(r) <= ALPHABET, r
        assert r == r.lower() and len(set(r)) >= 2, r
        assert unicodedata.normalize("NFC", r) == r
        assert not any(unicodedata.combining(c) for c in r), r
    return data


def main():
    source = load()
    rows, removed, plurals, restored = build(source)
    data = check(rows)
    with open(OUT_PATH, "wb") as f:
        f.write(data)
    print("source: %s, %d words" % (SOURCE, len(source)))
    print("  added   %7d  nominatives the source has only in other forms" % len(restored))
    for name, count in removed.items():
        print("  removed %7d  %s" % (count, name))
    print("wrote %s (%d words, %d of them noun plurals, %d bytes)"
          % (OUT_PATH, len(rows), plurals, len(data)))
    lengths = collections.Counter(len(r) for r in rows)
    print("  by length: " + ", ".join("%d: %d" % (n, lengths[n]) for n in sorted(lengths)))


if __name__ == "__main__":
    main()
