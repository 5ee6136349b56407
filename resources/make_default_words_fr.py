#!/usr/bin/env python3
"""Generate resources/defaultwords_fr.txt, Tumblewick's built-in French word list.

Output: lower-case French words of 4 to 8 letters (a letter is one
character: "é" and "œ" count as one letter each, though each is two bytes
in UTF-8), sorted by byte value (so words starting with an accented
letter come after "z"), UTF-8 in Unicode NFC, one word per line, every
line ending in a single LF (the last one too).  No word appears twice.

Sources (Debian 12):
  hunspell-fr-classical 1:7.0-1  /usr/share/hunspell/fr.dic, fr.aff: the
      French Hunspell dictionary of Dicollecte (Grammalecte), MPL-2.0
      (/usr/share/doc/hunspell-fr-classical/copyright).  The words come
      from here.  (hunspell-fr is the package that pulls it in.)
  mythes-fr 1:7.5.0-1            /usr/share/mythes/thes_fr.dat: the French
      thesaurus of LibreOffice, LGPL-2.1+ (/usr/share/doc/mythes-fr/
      copyright).  With the next, it decides which words are everyday
      words; no word is taken from it.
  dict-freedict-fra-eng 2022.04.21-1  /usr/share/dictd/freedict-fra-eng.index:
      the headwords of FreeDict's French-English dictionary, GPL-2+
      (/usr/share/doc/dict-freedict-fra-eng/copyright).  A small
      bilingual dictionary lists everyday words, among them many that
      the thesaurus lacks ("lune", "beurre", "lait").
  hunspell-tools                 unmunch, which expands a stem's flags.
The generated file is a selection from the dictionary and is under its
licence, the MPL-2.0.

What the dictionary says, and what the list keeps: each entry carries its
part of speech ("po:nom", "po:adj", "po:v1...", "po:adv", "po:npr" for a
name...) and its flags.
  - a noun ("po:nom") is kept in the singular with its plural, as its
    flags make it: S. and A. add -s (école, écoles), X. makes -x and -aux
    (jeu, jeux; cheval, chevaux; travail, travaux); a noun in -s, -x, -z
    is its own plural.  A feminine form a flag makes (chat: chatte) is
    left out: the dictionary gives feminine nouns as entries of their
    own where they are words of their own.
  - an adjective ("po:adj") is kept in the masculine singular; one that
    is also a noun (bleu, grand) keeps its plural as the noun does.
  - a plural the dictionary lists as a stem ("yeux", "ciseaux") is kept
    when its singular is known.
  - a verb ("po:v...") is kept in the infinitive, as the dictionary lists
    it; its conjugated forms are not.
  - an adverb, interjection, preposition, conjunction, pronoun or
    determiner is kept as it is ("jamais", "chacun").
  - a name of a person or a place, a first name or a title ("po:npr",
    "po:prn", "po:patr", "po:titr") and any stem with a capital letter
    is left out, as are numbers, prefixes, misspellings and pieces of
    locutions ("po:nb", "po:pfx", "po:err", "po:loc"...).
  - stems flagged forbidden are left out.  (The dictionary flags nearly
    every stem need-an-affix, its flags giving the stem with an empty
    ending: the flag does not mark a stem that is no word.)
Then the filters of resources/wordlists/hunspell_words.py, in order (the
script prints how many words each removes, with examples): names the
dictionary marks; letters only (no hyphen, no apostrophe); the French
alphabet (a-z and à â ä é è ê ë î ï ô ö ù û ü ÿ ç œ æ); abbreviations;
length; at least two different letters; the lemma known: a headword of
the bilingual dictionary, or named by at least 8 synsets of the
thesaurus (a headword line counting as one; the thesaurus marks no rare
word, but a word that many synsets name is a common one: "facile",
"pleurer", while "garbure" has five); names and abbreviations read by hand
(NOT_WORDS below); obscure words read by hand (OBSCURE_WORDS below); the
blocklist resources/blocklist_fr.txt (slurs, vulgar words, insults, read
by hand).

Usage:  python3 resources/make_default_words_fr.py [--output FILE]
        (run from anywhere; needs the packages hunspell-fr-classical,
        mythes-fr, dict-freedict-fra-eng and hunspell-tools: apt-get
        install hunspell-fr mythes-fr dict-freedict-fra-eng hunspell-tools)
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from wordlists import hunspell_words as hw  # noqa: E402


class French(hw.Language):
    code = "fr"
    dic = "/usr/share/hunspell/fr.dic"
    aff = "/usr/share/hunspell/fr.aff"
    thesaurus = "/usr/share/mythes/thes_fr.dat"
    packages = ("hunspell-fr-classical", "mythes-fr", "hunspell-tools", "dict-freedict-fra-eng")
    alphabet = frozenset("abcdefghijklmnopqrstuvwxyzàâäéèêëîïôöùûüÿçœæ")
    vowels = frozenset("aeiouyàâäéèêëîïôöùûüÿœæ")
    headwords = "/usr/share/dictd/freedict-fra-eng.index"
    # A lemma is known when the bilingual dictionary lists it, or when at
    # least min_uses synsets of the thesaurus name it.
    min_uses = 8
    known_source = ("the bilingual dictionary nor in %d synsets of the thesaurus"
                    % min_uses)
    expected_rows = 13607  # from the package versions above; another gives another count
    marked_name_kinds = frozenset(["name"])
    no_word_directives = ("ONLYINCOMPOUND",)

    # Names of people and places, first names, titles.
    NAME_PARTS = ("po:npr", "po:prn", "po:patr", "po:titr")
    # Numbers written in figures or Roman numerals, prefixes, misspellings
    # the dictionary keeps, pieces of locutions ("priori"), and infinitives
    # repeated with their elided pronouns ("po:infi": the verb's own entry
    # gives the infinitive).
    PIECE_PARTS = ("po:nb", "po:nbro", "po:err", "po:pfx", "po:loc", "po:infi")
    # The flags that make a noun's plural.
    PLURAL_FLAGS = frozenset(["S.", "S=", "X.", "A.", "I.", "F.", "Fs", "Fc", "Fe", "Gs",
                              "Gc", "Ge", "Go", "F+", "Fx", "W.", "Wx"])

    def read_thesaurus(self):
        known = hw.Thesaurus(self.thesaurus, headwords=True)
        known.keep_common(self.min_uses)
        hw.require(self.headwords, self.packages[3])
        known.add_headwords(self.headwords)
        return known

    def kind(self, entry):
        parts = entry.morph.split()
        pos = [p for p in parts if p.startswith("po:")]
        if entry.stem[:1].isupper() or any(p.startswith(self.NAME_PARTS) for p in pos):
            return "name"
        if any(p.startswith(self.PIECE_PARTS) for p in pos):
            return None
        if "is:pl" in parts and "is:sg" not in parts and "is:inv" not in parts:
            return "plural"
        if "po:nom" in pos:
            return "noun"
        if "po:adj" in pos:
            return "adjective"
        if any(p.startswith("po:v") for p in pos):
            # Only the infinitive is a stem of the verb; a conjugated form
            # listed as a stem ("ci-gît") is left out.
            return "verb" if entry.stem.endswith(("er", "ir", "re")) else None
        # Adverbs, prepositions, conjunctions, pronouns, determiners
        # ("jamais", "beaucoup", "chacun").
        return "other"

    def flags_to_expand(self, entry, kind):
        if kind == "noun":
            return sorted(entry.flags & self.PLURAL_FLAGS)
        return ()

    def words(self, entry, kind, forms):
        stem = entry.stem
        if kind == "plural":
            # A plural listed as a stem ("yeux", "ciseaux"): known when its
            # singular is.
            singular = {"yeux": "œil", "cieux": "ciel"}.get(stem, stem[:-1])
            return [(stem, (stem, singular), kind)]
        if kind != "noun":
            return [(stem, (stem,), kind)]
        # unmunch writes a form's own flags after it ("écoles/D'Q'|").
        made = {f.split("/")[0] for fs in forms.values() for f in fs}
        plurals = {stem + "s", stem + "x"}
        if stem.endswith("al"):
            plurals.add(stem[:-1] + "ux")
        if stem.endswith("ail"):
            plurals.add(stem[:-2] + "ux")
        return ([(stem, (stem,), "noun")]
                + [(f, (stem,), "noun plural") for f in sorted(made & plurals)])

    def not_words(self):
        return frozenset(w.lower() for w in NOT_WORDS.split())

    def obscure_words(self):
        return frozenset(w.lower() for w in (OBSCURE_WORDS + ODD_PLURALS).split())

    def blocklist(self):
        return hw.read_word_file(os.path.join(HERE, "blocklist_fr.txt"))


# Names, brands and abbreviations that the dictionary writes like common
# words (read by hand).
NOT_WORDS = """
    damas guinée japon
"""

# Words the thesaurus lists that few players know: technical terms, rare
# and dated words (read by hand in samples of the list).
OBSCURE_WORDS = """
    addendas affiquet ambon ares arum aède bais banne batoude benoîte bernes
    bousin clarines claveau colleter croskill crémone césiums dermes
    diaclase dols entours ergs exonder fagotin feuil flûteau galetas garbure
    giaour gorgeon grau gésine hasts lagopède lamier lemme lissages longane
    lusin malard malis nervis olivine onagres palude panteler plommée
    poutures praire prou pébroque pœcile quotités ravauder rhodoïd rochet
    rondache rossolis schahs sextuors sonal strume talmuds tantales thyade
    théurgie trimard tubipore turion uromètre verlans vibord zoïle éburnéen
    églogue œdicnème
"""

# Plurals the flags make that read wrong: of months, feasts and numbers
# ("janviers", "cincos"). Left out as words; their singulars stay.
ODD_PLURALS = """
    aoûts avrils févriers janviers juillets juins octobres ramadans
"""


if __name__ == "__main__":
    hw.main(French(), os.path.join(HERE, "defaultwords_fr.txt"))
