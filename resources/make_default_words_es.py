#!/usr/bin/env python3
"""Generate resources/defaultwords_es.txt, Tumblewick's built-in Spanish word list.

Output: lower-case Spanish words of 4 to 8 letters (a letter is one
character: "á" and "ñ" count as one letter each, though each is two bytes
in UTF-8), sorted by byte value (so "ñ" and the accented letters come
after "z"), UTF-8 in Unicode NFC, one word per line, every line ending in
a single LF (the last one too).  No word appears twice.

Sources (Debian 12):
  hunspell-es 1:7.5.0-1  /usr/share/hunspell/es_ES.dic, .aff: the Spanish
      Hunspell dictionary of LibreOffice by Santiago Bosio, GPL-3+ or
      LGPL-3+ or MPL-1.1+ (/usr/share/doc/hunspell-es/copyright).  The
      words come from here.
  mythes-es 1:7.5.0-1    /usr/share/mythes/th_es_ES_v2.dat: the Spanish
      thesaurus by Marcelo Garrone, LGPL-2.1 (/usr/share/doc/mythes-es/
      copyright), in ISO-8859-1.  With the next, it decides which words
      are everyday words; no word is taken from it.
  dict-freedict-spa-eng 2022.04.21-1  /usr/share/dictd/freedict-spa-eng.index:
      the headwords of FreeDict's Spanish-English dictionary, GPL-2+
      (/usr/share/doc/dict-freedict-spa-eng/copyright).  A small
      bilingual dictionary lists everyday words, among them many that
      the thesaurus lacks ("camión", "isla", "hielo").
  hunspell-tools         unmunch, which expands a stem's flags.
The generated file is a selection from the dictionary and is under its
licence, taken as the MPL-1.1 or later (MPL-2.0).

What the dictionary's flags say, and what the list keeps:
  - a stem with a capital letter is a name of a person or a place or an
    abbreviation ("España", "ADSL") and is left out.
  - a stem in -ar, -er, -ir with conjugation flags is a verb, kept in the
    infinitive (its conjugated forms are not).
  - any other stem (nouns, adjectives, adverbs) is kept as it is, with
    the plural its flag S makes (casa, casas; camión, camiones; luz,
    luces).  The feminine form of the flag G (bueno: buena) is left out.
  - stems flagged forbidden, only-in-compounds or need-an-affix are no
    words of their own and are left out.
Then the filters of resources/wordlists/hunspell_words.py, in order (the
script prints how many words each removes, with examples): names the
dictionary marks; letters only; the Spanish alphabet (a-z, á é í ó ú ü
ñ); abbreviations; length; at least two different letters; the lemma known: a headword of
the bilingual dictionary, or named by at least 8 synsets of the
thesaurus (a headword line counting as one: a word that many synsets
name is a common one, "feliz", "mirar"); the lemma in the thesaurus
other than only as a rare word ("NoRAE": not in the Academy's
dictionary; "p. us.": little used); names and abbreviations read by hand
(NOT_WORDS below); obscure words read by hand (OBSCURE_WORDS below); the
blocklist resources/blocklist_es.txt (slurs, vulgar words, insults, read
by hand).

Usage:  python3 resources/make_default_words_es.py [--output FILE]
        (run from anywhere; needs the packages hunspell-es, mythes-es,
        dict-freedict-spa-eng and hunspell-tools: apt-get install
        hunspell-es mythes-es dict-freedict-spa-eng hunspell-tools)
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from wordlists import hunspell_words as hw  # noqa: E402


class Spanish(hw.Language):
    code = "es"
    dic = "/usr/share/hunspell/es_ES.dic"
    aff = "/usr/share/hunspell/es_ES.aff"
    thesaurus = "/usr/share/mythes/th_es_ES_v2.dat"
    packages = ("hunspell-es", "mythes-es", "hunspell-tools", "dict-freedict-spa-eng")
    alphabet = frozenset("abcdefghijklmnopqrstuvwxyzáéíóúüñ")
    vowels = frozenset("aeiouyáéíóúü")
    headwords = "/usr/share/dictd/freedict-spa-eng.index"
    # A lemma is known when the bilingual dictionary lists it, or when at
    # least min_uses synsets of the thesaurus name it.
    min_uses = 8
    known_source = ("the bilingual dictionary nor in %d synsets of the thesaurus"
                    % min_uses)
    expected_rows = 11741  # from the package versions above; another gives another count
    rare_labels = frozenset(["NoRAE", "p. us."])
    marked_name_kinds = frozenset(["name"])
    PLURAL = "S"

    def read_thesaurus(self):
        known = hw.Thesaurus(self.thesaurus, encoding="iso-8859-1", headwords=True)
        known.keep_common(self.min_uses)
        hw.require(self.headwords, self.packages[3])
        known.add_headwords(self.headwords)
        return known

    def kind(self, entry):
        stem, flags = entry.stem, entry.flags
        if stem[:1].isupper():
            return "name"
        if stem.endswith(("ar", "er", "ir", "ír")) and flags - {"S", "G", "N"}:
            return "verb"
        return "word"

    def flags_to_expand(self, entry, kind):
        return [self.PLURAL] if kind == "word" and self.PLURAL in entry.flags else []

    def words(self, entry, kind, forms):
        stem = entry.stem
        plurals = [f for f in forms.get(self.PLURAL, []) if f.endswith("s")]
        return ([(stem, (stem,), kind)]
                + [(f, (stem,), "plural") for f in plurals])

    def not_words(self):
        return frozenset(w.lower() for w in NOT_WORDS.split())

    def obscure_words(self):
        return frozenset(w.lower() for w in (OBSCURE_WORDS + ODD_PLURALS).split())

    def blocklist(self):
        return hw.read_word_file(os.path.join(HERE, "blocklist_es.txt"))


# Names, brands and abbreviations that the dictionary writes like common
# words (read by hand).
NOT_WORDS = """
    córdoba córdobas irlandas japón jereces perú rusia
"""

# Words the thesaurus lists that few players know: technical terms, rare
# and dated words (read by hand in samples of the list).
OBSCURE_WORDS = """
    abocetar acíbar agareno ajorca alamar almijar andana arúspice astenia
    babel badea bajel balbucir baldonar balitear barrón bergante boira
    butacón cachava cacumen calvero caramida chaira changar chola coba
    corajina cuadril cuscurro doladera embaular encentar enrabiar femíneo
    filfa galbana gracejo habón lenidad mancera manceras marro milocha
    mogrollo molondra momio oliscar paila patulea pernio procaz prosapia
    provecto raspajo redrojo refirmar rodera ropón rábida salud segur seise
    soflamar sonsaca vasar veinte viaticar volatín zuncho
"""

# Plurals the flags make that read wrong: of months, feasts and numbers
# ("janviers", "cincos"). Left out as words; their singulars stay.
ODD_PLURALS = """
    abriles agostos cincos cuatros doces doses julios mayos nueves ochos
    onces seises sietes treces
"""


if __name__ == "__main__":
    hw.main(Spanish(), os.path.join(HERE, "defaultwords_es.txt"))
