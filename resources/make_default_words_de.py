#!/usr/bin/env python3
"""Generate resources/defaultwords_de.txt, Tumblewick's built-in German word list.

Output: lower-case German words of 4 to 8 letters (a letter is one
character: "ä" and "ß" count as one letter each, though each is two bytes
in UTF-8), sorted by byte value (so words starting with an umlaut come
after "z"), UTF-8 in Unicode NFC, one word per line, every line ending in
a single LF (the last one too).  No word appears twice.

Sources (Debian 12):
  hunspell-de-de 20161207-11  /usr/share/hunspell/de_DE.dic, .aff: the
      German Hunspell dictionary of igerman98 by Björn Jacke, GPL-2+
      (/usr/share/doc/hunspell-de-de/copyright).  The words come from here.
  mythes-de 20160424-4        /usr/share/mythes/th_de_DE_v2.dat: the
      OpenThesaurus data, LGPL (/usr/share/doc/mythes-de/copyright).  It
      decides which words are everyday words; no word is taken from it.
  hunspell-tools              unmunch, which expands a stem's flags.
The generated file is a selection from the dictionary and is under its
licence, the GPL.

What the dictionary's flags say, and what the list keeps:
  - a capitalised stem is a noun ("Hund/EPST"), kept in the singular with
    its nominative plural from its plural flags: E (Hund-e, with P making
    the dative Hund-en), R (Kind-er), p (Haus -> Häuser), q (Zeugnis-se);
    without those, N and P (Frage-n, Frau-en), except on a noun in -el,
    -er, -en or Ge- -e with a genitive in -s, whose plural is its
    singular ("die Lehrer", "die Gebäude"), so that N makes only the
    dative ("Lehrern", "Gebäuden").  E makes only
    the old dative singular ("dem Kopfe") when the noun's plural is
    another (R, p, or a plural listed as a stem: "Köpfe") or for the few
    nouns read by hand in E_NOT_PLURAL ("Staat": "Staaten").  F makes
    the female form and its plural (Lehrer-in, Lehrer-innen).  An umlaut
    plural the dictionary lists as a stem of its own ("Väter", "Hände")
    is kept, its dative ("Vätern") is not.
  - a lower-case stem with the adjective flag A is an adjective, kept in
    its base form ("leicht", "schlecht"); a comparative or superlative
    listed as a stem ("älter", "größte") is left out.
  - a lower-case stem in -n with a conjugation flag (I, X) is an
    infinitive; one with conjugation flags but no infinitive's ending is a
    verb form the dictionary lists as a stem ("ging", "gibt", "läuft"), and
    is left out, as is any stem with the past flag Z ("aß", "aufäße").
  - any other lower-case stem (adverbs, conjunctions) is kept as it is.
  - stems flagged forbidden, only-in-compounds or need-an-affix are no
    words of their own and are left out.
Then the filters of resources/wordlists/hunspell_words.py, in order (the
script prints how many words each removes, with examples): letters only;
the German alphabet only (a-z, ä, ö, ü, ß; loan words with accents are
left out, as the player could hardly type them); abbreviations; length;
at least two different letters; the lemma in the thesaurus; the lemma in
the thesaurus other than only as a brand, or only as a rare word
(technical, dated, regional, foreign); names of places and gods (nouns
without a plural that the thesaurus files only under "Staat",
"Hauptstadt", "Fluss"...); names and abbreviations read by hand
(NOT_WORDS below); obscure words read by hand (OBSCURE_WORDS below); the
blocklist resources/blocklist_de.txt (slurs, vulgar words, insults, read
by hand).  Every word is lower-cased, so a capital never gives away a
noun; spellings that then coincide ("Essen", "essen") are one word.

Usage:  python3 resources/make_default_words_de.py [--output FILE]
        python3 resources/make_default_words_de.py --why WORD...
        (--why tells which steps removed a word, and writes nothing)
        (run from anywhere; needs the packages hunspell-de-de, mythes-de
        and hunspell-tools: apt-get install hunspell-de-de mythes-de
        hunspell-tools)
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from wordlists import hunspell_words as hw  # noqa: E402


class German(hw.Language):
    code = "de"
    dic = "/usr/share/hunspell/de_DE.dic"
    aff = "/usr/share/hunspell/de_DE.aff"
    thesaurus = "/usr/share/mythes/th_de_DE_v2.dat"
    packages = ("hunspell-de-de", "mythes-de", "hunspell-tools")
    alphabet = frozenset("abcdefghijklmnopqrstuvwxyzäöüß")
    vowels = frozenset("aeiouyäöü")
    expected_rows = 11332  # from the package versions above; another gives another count
    # A word known only as one of these is a word a player need not know.
    rare_labels = frozenset("""
        fachspr. veraltet veraltend geh. lat. engl. franz. ital. span. griech.
        regional schweiz. österr. süddt. norddeutsch bair. ruhrdt. rheinisch
        berlinerisch sächsisch schwäbisch alemannisch fränkisch hessisch
        westfälisch selten Amtsdeutsch historisch
        bot. botanisch zool. zoologisch medizinisch fachsprachlich
    """.split())
    name_labels = frozenset(["Markenname", "Eigenname"])
    # Nouns without a plural that the thesaurus files under these only.
    place_kinds = frozenset("""
        Land Staat Nation Nationalstaat Bundesland Königreich Hauptstadt
        Kapitale Stadt Großstadt Metropole Millionenstadt Weltstadt
        Metropolis Kontinent Erdteil Meer Ozean Weltmeer Fluss Strom
        Gebirge Insel Planet Gott Gottheit
    """.split())
    name_kinds = frozenset(["singular noun"])

    VERB_FLAGS = frozenset("IXYZWODBV")
    GENITIVE = frozenset("ST")      # Hund-s, Hund-es: a masculine or neuter noun
    PLURAL_FLAGS = frozenset("ERpqNP")
    FEMALE = "F"                    # Lehrer-in, Lehrer-innen
    UMLAUTS = {"ä": "a", "ö": "o", "ü": "u", "Ä": "A", "Ö": "O", "Ü": "U"}

    def prepare(self, entries, affixes, thesaurus):
        super().prepare(entries, affixes, thesaurus)
        self.NO_WORD = frozenset(affixes.special[d] for d in
                                 ("FORBIDDENWORD", "ONLYINCOMPOUND", "NEEDAFFIX"))
        self.adjectives = {e.stem: e for e in entries
                           if "A" in e.flags and not e.flags & self.NO_WORD}
        self.nouns = {}
        for e in entries:
            if e.stem[:1].isupper() and not e.flags & self.NO_WORD:
                self.nouns.setdefault(e.stem, e)
        # Nouns whose plural the dictionary lists as a stem of its own
        # ("Wünsche" for "Wunsch/EST").
        self.listed_plural = {}
        for e in entries:
            if e.flags & self.NO_WORD:
                continue
            singular = self.singular_of(e)
            if singular:
                self.listed_plural[e.stem] = singular
        self.has_listed_plural = set(self.listed_plural.values())

    def kind(self, entry):
        stem, flags = entry.stem, entry.flags
        if stem[:1].isupper():
            return "plural" if stem in self.listed_plural else "noun"
        if "A" in flags:
            return None if self.compared(entry) else "adjective"
        if flags & self.VERB_FLAGS:
            if "Z" not in flags and stem.endswith("n") and flags & frozenset("IX"):
                return "verb"
            return None
        return "other"

    def compared(self, entry):
        """True for a comparative or superlative that the dictionary lists
        as a stem, as it does when the comparison takes an umlaut ("älter",
        "größte", "kürzer" beside "alt/A", "groß/A", "kurz/A", which have
        no comparison flag C)."""
        stem = entry.stem
        # Not "st" alone: "längst", "jüngst", "höchst" are adverbs.
        for ending in ("er", "ste", "este"):
            if not stem.endswith(ending):
                continue
            base = stem[:-len(ending)]
            plain = {base}
            last = max(base.rfind(u) for u in self.UMLAUTS)
            if last >= 0:
                plain.add(base[:last] + self.UMLAUTS[base[last]] + base[last + 1:])
            for b in plain:
                other = self.adjectives.get(b)
                if other is not None and "C" not in other.flags:
                    return True
        return False

    def singular_of(self, entry):
        """The noun whose plural this stem is, when the dictionary lists an
        umlaut plural as a stem of its own ("Väter/N" beside "Vater/S",
        "Hände/N" beside "Hand", "Wörter/N" beside "Wort"); None for any
        other stem.  Such a stem has an umlaut and no genitive.  A noun in
        -e is taken for a singular ("Tribüne" beside "Tribun", "Säge"
        beside "Sage") unless the thesaurus does not know it: it lists
        singulars, and the plurals in -e it lists ("Söhne") are few."""
        stem, flags = entry.stem, entry.flags
        if not stem[:1].isupper() or flags & self.GENITIVE:
            return None
        if stem.endswith("e") and self.known.forms(stem):
            return None
        last = max(stem.rfind(u) for u in self.UMLAUTS)
        if last < 0:
            return None
        plain = stem[:last] + self.UMLAUTS[stem[last]] + stem[last + 1:]
        for ending in ("er", "e", ""):  # "Schlösser": "Schloss", not "Schlosser"
            if plain.endswith(ending):
                singular = plain[:len(plain) - len(ending)]
                # Only nouns in -el, -er, -en make a plural with the
                # umlaut alone ("Väter", "Äpfel", "Gärten"; not "Bär").
                if ending == "" and not singular.endswith(("el", "er", "en")):
                    continue
                if singular != stem and singular in self.nouns:
                    return singular
        return None

    def flags_to_expand(self, entry, kind):
        if kind in ("noun", "plural"):
            return sorted(entry.flags & (self.PLURAL_FLAGS | {self.FEMALE}))
        return ()

    def words(self, entry, kind, forms):
        stem, flags = entry.stem, entry.flags
        female = [f for f in forms.get(self.FEMALE, []) if f[1:].islower()]  # not "LehrerIn"
        if kind == "plural":
            # Its N makes the dative ("Vätern"); its F the female forms of
            # the singular ("Ärzte/F": "Ärztin", "Ärztinnen").
            lemmas = (self.listed_plural[stem], stem)
            return ([(stem, lemmas, "noun plural")]
                    + [(f, lemmas, "female noun") for f in female])
        if kind != "noun":
            return [(stem, (stem,), kind)]

        def nominative(flag):
            # R, p and q make a plural and its dative: Kinder, Kindern;
            # Häuser, Häusern; Zeugnisse, Zeugnissen.
            made = forms.get(flag, [])
            return [f for f in made if not (f.endswith("n") and f[:-1] in made)]

        # E makes the plural in -e when P makes its dative (Hund-e,
        # Hund-en), or when the noun has no other plural (Ort-e); else
        # only the old dative singular ("dem Kopfe", "dem Staate"), which
        # the list leaves out.  Some nouns of the second kind are read by
        # hand: those whose plural is in -en or who have none.
        other_plural = flags & frozenset("Rpq") or stem in self.has_listed_plural
        e_plural = ("E" in flags and stem.lower() not in E_NOT_PLURAL
                    and ("P" in flags or not other_plural))
        plurals = []
        if "E" in flags and "S" not in flags and not self.known.forms(stem) \
                and any(self.known.forms(f) for f in forms["E"]):
            # A stem that is no word, E making the singular and P the
            # plural: "Katz/EP" is "Katze", "Katzen"; "Aug/EPT" is "Auge",
            # "Augen", "Auges".  The thesaurus, which lists singulars,
            # knows "Katze", not "Katz".
            singular = forms["E"][0]
            words = [(singular, (singular,), "noun")]
            plurals = forms.get("P", [])
        else:
            singular = stem
            if flags & self.PLURAL_FLAGS:
                words = [(stem, (stem,), "noun")]
            else:
                # No plural flag: a name ("Ruanda/S"), a mass noun
                # ("Butter") or a noun with its plural listed ("Vater").
                words = [(stem, (stem,), "singular noun")]
            if e_plural:
                plurals = forms["E"]
                # R then makes another noun ("Heft": "Hefter") or a second
                # plural ("Dinger"): kept when the thesaurus knows it.
                words += [(f, (f,), "noun") for f in nominative("R")]
            elif "E" in flags:
                # The form in -e can be a noun of its own, with P its plural
                # ("Deck": "Decke", "Decken"; "Mark": "Marke", "Marken").
                for f in forms["E"]:
                    if self.known.forms(f):
                        words.append((f, (f,), "noun"))
                        plurals += [p for p in forms.get("P", []) if p == f + "n"]
                if stem.lower() in E_NOT_PLURAL:
                    plurals += [p for p in forms.get("P", []) if p[:-1] not in forms["E"]
                                or not self.known.forms(p[:-1])]
            if not e_plural:
                for flag in "Rpq":
                    plurals += nominative(flag)
            same_plural = "S" in flags and (
                stem.endswith(("el", "er", "en", "chen", "lein"))
                or (stem.startswith("Ge") and stem.endswith("e")))
            if not (plurals or same_plural or "E" in flags):
                # N and P make the plural (Frage-n, Frau-en), but a noun in
                # -el, -er, -en, or in Ge- -e, with a genitive in -s has its
                # singular for a plural ("die Lehrer", "die Gebäude"), and N
                # makes the dative ("den Lehrern", "den Gebäuden").
                plurals += forms.get("N", []) + forms.get("P", [])
        words += [(f, (singular,), "noun plural") for f in plurals]
        words += [(f, (singular,), "female noun") for f in female]
        return words

    def not_words(self):
        return frozenset(w.lower() for w in NOT_WORDS.split())

    def obscure_words(self):
        return frozenset(w.lower() for w in OBSCURE_WORDS.split())

    def blocklist(self):
        return hw.read_word_file(os.path.join(HERE, "blocklist_de.txt"))


# Nouns whose flag E makes only the old dative singular in -e ("dem
# Staate"), not a plural: their plural is in -en (Staaten, Ohren,
# Schmerzen) or they have none (Mut, Gebrüll).  Read by hand from the
# nouns with E whose plural the dictionary lists nowhere else.
E_NOT_PLURAL = frozenset("""
    adressat bub lorbeer mann nut ohr schmerz staat tür typ zins
    coup deck drang dress gebrüll gedröhn gelaber geplärr gestöhn mut ries
    schall schmelz schutz schweiß spann verzug
""".split())


# Names of people and places, brands and abbreviations that the
# dictionary writes like nouns and the thesaurus lists (read by hand).
NOT_WORDS = """
    aachener arabien adenauer adonis adria alster amor amrum arktis atlant audi baltrum
    balkan bambi benjamin benz berlin bonn borkum bukarest casanova
    charlie christus damaskus dolly dracula einstein elbe england erika
    fernost fortuna fritz goethe golgatha hades hannover himalaja irland
    java juist jupiter kanaan karibik krim langeoog lolita loreley louis
    lübeck maghreb mekka merkur merlin mohammed mülheim nahost nikolaus
    olympia oscar passau pentagon python rhein roger ruhr rühe schumi
    sirius sylt thor tibet verdi völler wagner walhalla waterloo weichsel
    zeus
    bafög cmos euratom expo fortran gestapo linux nato stasi telekom vopo
    vietcong benelux khmer wienerin
"""


# Words the thesaurus lists without a label that few players know:
# technical terms and rare loan words (read by hand in samples of the list).
OBSCURE_WORDS = """
    apertur edukt hardlock inferenz realiter semiotik stack ultima zeolith
    zwölften zykloide
    binderin dämonin eignerin fixerin freierin geberin geiferin gigantin
    hauerin kickerin legerin lenkerin mixerin nagerin öffnerin reglerin
    reißerin schützin senderin setzerin teufelin titanin treterin
    zählerin zauderin zensorin zipfelin zünderin userin wanderin
    ästhetin germanin hellenin osmanin tatarin teutonin semitin täuferin
"""


if __name__ == "__main__":
    hw.main(German(), os.path.join(HERE, "defaultwords_de.txt"))
