"""A built-in word list read from a Hunspell dictionary and a thesaurus.

One pipeline for every language; a language is a small configuration
(`Language`) over it.  The Hunspell dictionary (.dic and .aff) says what
each stem is and which forms it takes: its flags give the part of speech
and the endings, and `unmunch` (Debian package hunspell-tools) expands a
stem with a flag into the forms that flag makes.  Nothing is guessed from
the look of a word.

The thesaurus (a MyThes .dat file, as LibreOffice reads it) holds the
everyday vocabulary of a language with usage labels ("ugs.", "fachspr.",
"veraltet", "vulg."...).  A word is kept only when its lemma (the noun in
the singular for a plural) is in the thesaurus in an ordinary sense: not
only as a technical term, a dated word, a regional word, a foreign phrase
or a brand.  This keeps the ordinary words and drops most obscure ones.

The output is lower-case, one word per line with LF after each (the last
too), UTF-8 in Unicode NFC, sorted by byte value, no word twice.  The
pipeline is deterministic: the same packages give the same bytes.
"""

import collections
import os
import re
import subprocess
import sys
import tempfile
import unicodedata


def nfc(text):
    return unicodedata.normalize("NFC", text)


def require(path, package):
    if not os.path.isfile(path):
        sys.exit("error: %s is missing; install the Debian package '%s' "
                 "(apt-get install %s)" % (path, package, package))


class Affixes:
    """What the pipeline needs from an .aff file: how flags are written
    and which flags mark a stem that is no word on its own."""

    def __init__(self, path):
        self.path = path
        self.flag_mode = "char"
        self.special = {}
        with open(path, encoding="utf-8", errors="replace") as f:
            for line in f:
                parts = line.split()
                if len(parts) < 2:
                    continue
                if parts[0] == "FLAG":
                    self.flag_mode = parts[1]
                elif parts[0] in ("FORBIDDENWORD", "ONLYINCOMPOUND", "NEEDAFFIX",
                                  "NOSUGGEST", "KEEPCASE", "CIRCUMFIX"):
                    self.special[parts[0]] = parts[1]

    def flags(self, text):
        """The flags of a .dic entry ("EPSTm"), as a frozenset."""
        if self.flag_mode == "long":
            return frozenset(text[i:i + 2] for i in range(0, len(text), 2))
        if self.flag_mode == "num":
            return frozenset(t for t in text.split(",") if t)
        return frozenset(text)

    def has(self, flags, directive):
        flag = self.special.get(directive)
        return flag is not None and flag in flags


# morph: the morphological fields after the flags ("po:nom is:fem"), where
# the dictionary gives them.
Entry = collections.namedtuple("Entry", "stem flags morph", defaults=("",))


def read_dic(path, affixes):
    """The entries of a .dic file in file order: (stem, frozenset of flags,
    morphological fields)."""
    entries = []
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for line in lines[1:]:
        # Comment and blank lines; a morphological description after a
        # tab or a space is not part of the entry.
        if not line.strip() or line[0] in "\t#":
            continue
        field = line.split("\t")[0].split(" ")[0]
        morph = " ".join(line[len(field):].split())
        # "/" starts the flags; "\/" is a slash in the word.
        m = re.match(r"((?:[^/\\]|\\.)*)(?:/(.*))?$", field)
        stem = m.group(1).replace("\\/", "/")
        entries.append(Entry(nfc(stem), affixes.flags(m.group(2) or ""), morph))
    return entries


def expand(aff_path, requests):
    """Forms of stems under single flags, as unmunch makes them.

    requests: a list of (stem, flag).  Returns a list, in the same order,
    of the forms each flag makes from its stem (the stem itself left out).
    All requests go to one run of unmunch, each entry followed by a
    marker entry so that its forms can be told apart."""
    marker = "\u00a7MARK\u00a7"  # no stem holds a section sign
    with tempfile.TemporaryDirectory() as tmp:
        dic = os.path.join(tmp, "words.dic")
        with open(dic, "w", encoding="utf-8") as f:
            f.write("%d\n" % (2 * len(requests)))
            for stem, flag in requests:
                f.write("%s/%s\n%s\n" % (stem, flag, marker))
        run = subprocess.run(["unmunch", dic, aff_path], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, check=True)
    out = run.stdout.decode("utf-8").split("\n")
    groups, current = [], []
    for line in out:
        if line == marker:
            groups.append(current)
            current = []
        elif line:
            current.append(nfc(line))
    if len(groups) != len(requests):
        sys.exit("error: unmunch gave %d groups for %d stems" % (len(groups), len(requests)))
    forms = []
    for (stem, _), group in zip(requests, groups):
        if not group or group[0] != stem:
            sys.exit("error: unmunch did not start %r with its stem" % stem)
        forms.append([w for w in group[1:] if w != stem])
    return forms


# One use of a word in the thesaurus: the usage labels it carries there
# ("ugs.", "veraltet"; "Oberbegriff" when the synset names it as the
# broader term of its words) and the broader terms the synset names.
Use = collections.namedtuple("Use", "labels broader")


class Thesaurus:
    """The one-word terms of a MyThes thesaurus, each with its uses.

    A synset is a line "-|term|term|..."; a term is a word or phrase with
    labels in brackets: "Köter (ugs.)", "Edukt (veraltet)", "Staat
    (Oberbegriff)".  Phrases are skipped: only single words are looked up.
    Some thesauri start a synset with its part of speech instead of "-"
    ("(Nom)|chanvre|jute") and do not repeat the headword ("abaca|1")
    in its synsets: with headwords=True each headword is a use too,
    without labels.  encoding: the .dat file's, as its first line says."""

    LABEL = re.compile(r"\s*\(([^()]*)\)\s*")
    BROADER = "Oberbegriff"

    HEADWORD = re.compile(r"([^|(]+)\|[0-9]+$")

    def __init__(self, path, encoding="utf-8", headwords=False):
        self.uses = collections.defaultdict(list)
        with open(path, encoding=encoding, errors="replace") as f:
            lines = f.read().split("\n")
        if headwords:
            for line in sorted(set(lines)):
                m = self.HEADWORD.match(line)
                if m and " " not in m.group(1).strip():
                    self.uses[nfc(m.group(1).strip()).lower()].append(Use(frozenset(), frozenset()))
        # Each synset is listed under each of its words: read it once.
        for line in sorted({line for line in lines if line.startswith(("-|", "(")) and "|" in line}):
            terms = []
            for term in line.split("|")[1:]:
                labels = set()
                for group in self.LABEL.findall(term):
                    labels.update(t.strip() for t in group.split(","))
                terms.append((nfc(self.LABEL.sub(" ", term).strip()), frozenset(labels)))
            broader = frozenset(w for w, labels in terms if self.BROADER in labels)
            for word, labels in terms:
                if word and " " not in word:
                    # In any case: the list is lower-case, and the thesaurus
                    # has "Gelb" but no adjective "gelb" (it lists no word
                    # without a synonym).
                    self.uses[word.lower()].append(Use(labels, broader))

    def keep_common(self, min_uses):
        """Forgets the words found in fewer than min_uses synsets (the
        headword line counting as one): a word that many synsets name is
        a common one ("difficile", "feliz"), one that only its own entry
        names is most often a rare one ("garbure")."""
        self.uses = collections.defaultdict(
            list, {w: u for w, u in self.uses.items() if len(u) >= min_uses})

    def add_headwords(self, path):
        """Counts the headwords of a dictd index (a bilingual dictionary's,
        "lune<TAB>offset<TAB>length") as uses without labels: a small
        bilingual dictionary lists the everyday words that a thesaurus
        may lack ("lune", "semana")."""
        with open(path, encoding="utf-8") as f:
            for line in f:
                word = nfc(line.split("\t")[0].strip())
                if word and " " not in word and not word.startswith("00database"):
                    self.uses[word.lower()].append(Use(frozenset(), frozenset()))

    def forms(self, word):
        """The uses of a word, in any case."""
        return self.uses.get(word.lower(), [])


class Language:
    """A language's settings over the shared pipeline.

    A subclass gives the paths, the alphabet, the labels and the lists
    read by hand, and says what the dictionary's flags mean: what a stem
    is (`kind`), which of its flags to expand (`flags_to_expand`) and
    which words the stem and those forms give the list (`words`)."""

    code = None
    dic = aff = thesaurus = None
    packages = ()  # the dictionary's, the thesaurus's, unmunch's
    alphabet = frozenset()
    vowels = frozenset()
    min_len, max_len = 4, 8
    # Usage labels that mark a word a player need not know, and labels of
    # names and brands.
    rare_labels = frozenset()
    name_labels = frozenset()
    # Broader terms in the thesaurus that make a word of one of the
    # name_kinds (parts of speech, as `words` gives them) a name.
    place_kinds = frozenset()
    name_kinds = frozenset()
    # Kinds of stem (as `kind` gives them) that the dictionary itself marks
    # as names of people and places or abbreviations.
    marked_name_kinds = frozenset()
    # Flags that mark a stem that is no word on its own.  (The French
    # dictionary puts "need an affix" on nearly every stem, whose flags
    # then give the stem itself with an empty ending.)
    no_word_directives = ("ONLYINCOMPOUND", "NEEDAFFIX")
    expected_rows = None
    # What decides that a lemma is known, for the report.
    known_source = "the thesaurus"

    def prepare(self, entries, affixes, thesaurus):
        """Called once with the whole dictionary before any other method."""
        self.affixes = affixes
        self.known = thesaurus

    def kind(self, entry):
        """What a stem is ("noun", "adjective", "verb", "other", or a kind
        of the language's own), or None for an inflected form of another
        word that the dictionary lists as a stem."""
        raise NotImplementedError

    def flags_to_expand(self, entry, kind):
        """The flags whose forms `words` needs (noun plurals)."""
        return ()

    def words(self, entry, kind, forms):
        """The words an entry gives: a list of (word, lemmas, what), where
        lemmas are the words the thesaurus is asked for (the word is known
        when one of them is) and `what` says what it is for the report.
        forms: {flag: [forms that flag makes]} for flags_to_expand."""
        return [(entry.stem, (entry.stem,), kind)]

    def not_words(self):
        """Lower-case words left out by hand: names, places, brands,
        abbreviations that the sources do not mark."""
        return frozenset()

    def obscure_words(self):
        """Lower-case words left out by hand as words few players know,
        which the thesaurus lists without a label."""
        return frozenset()

    def blocklist(self):
        return frozenset()

    def read_thesaurus(self):
        return Thesaurus(self.thesaurus)


def read_word_file(path):
    """A hand-read list: one word a line, "#" starts a comment."""
    words = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            word = line.split("#", 1)[0].strip()
            if word:
                words.add(nfc(word.lower()))
    return frozenset(words)


class Report:
    """What each step removed: counts, a few examples, and for each word
    (lower-case) the steps that removed a form of it, for --why."""

    def __init__(self):
        self.steps = collections.OrderedDict()
        self.examples = collections.defaultdict(list)
        self.why = collections.defaultdict(list)
        self.kinds = collections.Counter()

    def drop(self, step, word):
        self.steps[step] = self.steps.get(step, 0) + 1
        self.why[word.lower()].append("%s: %s" % (word, step))
        if len(self.examples[step]) < 12:
            self.examples[step].append(word)


# lemma: the lemmas that make the word known (a tuple).
Candidate = collections.namedtuple("Candidate", "word lemma kind")


def build(lang, report=None):
    """The list's rows for a language, and a report of what each step removed."""
    for path, package in ((lang.dic, lang.packages[0]), (lang.aff, lang.packages[0]),
                          (lang.thesaurus, lang.packages[1])):
        require(path, package)
    report = report or Report()
    affixes = Affixes(lang.aff)
    entries = read_dic(lang.dic, affixes)
    thesaurus = lang.read_thesaurus()

    # 1. Stems that are no word of their own, and inflected forms that the
    # dictionary lists as stems.
    lang.prepare(entries, affixes, thesaurus)
    lemmas = []
    for e in entries:
        if affixes.has(e.flags, "FORBIDDENWORD"):
            report.drop("forbidden spellings", e.stem)
            continue
        if any(affixes.has(e.flags, d) for d in lang.no_word_directives):
            report.drop("stems that exist only inside compounds or with an ending", e.stem)
            continue
        kind = lang.kind(e)
        if kind is None:
            report.drop("inflected forms listed as stems", e.stem)
            continue
        lemmas.append((e, kind))

    # 2. The forms of the flags the language reads (noun plurals), as
    # unmunch makes them, and the words each entry gives.
    requests = [(e.stem, flag) for e, kind in lemmas for flag in lang.flags_to_expand(e, kind)]
    made = iter(expand(lang.aff, requests) if requests else [])
    candidates = []
    counts = collections.Counter()
    for e, kind in lemmas:
        forms = {flag: next(made) for flag in lang.flags_to_expand(e, kind)}
        for word, lemma, what in lang.words(e, kind, forms):
            candidates.append(Candidate(word, tuple(lemma), what))
            counts[what] += 1
    report.kinds = counts
    report.steps["words read from the dictionary"] = -len(candidates)

    def step(name, keep):
        nonlocal candidates
        kept = []
        for c in candidates:
            if keep(c):
                kept.append(c)
            else:
                report.drop(name, c.word)
        candidates = kept

    step("names and abbreviations (the dictionary marks them)",
         lambda c: c.kind not in lang.marked_name_kinds)
    step("not letters only", lambda c: c.word.isalpha())
    step("letters outside the alphabet", lambda c: set(c.word.lower()) <= lang.alphabet)
    step("abbreviations", lambda c: not abbreviation(c.word, lang))
    step("fewer than %d or more than %d letters" % (lang.min_len, lang.max_len),
         lambda c: lang.min_len <= len(c.word) <= lang.max_len)
    step("fewer than two different letters", lambda c: len(set(c.word.lower())) >= 2)

    def uses(c):
        return [use for lemma in c.lemma for use in thesaurus.forms(lemma)]

    def place(c):
        # Every synset of the word, where it is no broader term, files it
        # under a kind of place or a god: "Ruanda" under "Staat".
        own = [u for u in uses(c) if thesaurus.BROADER not in u.labels]
        return bool(own) and all(u.broader & lang.place_kinds for u in own)

    step("lemma not in %s" % lang.known_source, lambda c: bool(uses(c)))
    step("lemma in the thesaurus only as a brand or a name (labelled %s)"
         % ", ".join(sorted(lang.name_labels)),
         lambda c: any(not (u.labels & lang.name_labels) for u in uses(c)))
    step("lemma in the thesaurus only as a rare word (labelled %s)"
         % ", ".join(sorted(lang.rare_labels)),
         lambda c: any(not (u.labels & (lang.rare_labels | lang.name_labels)) for u in uses(c)))
    step("names of places and gods (the thesaurus files them only under %s)"
         % ", ".join(sorted(lang.place_kinds)),
         lambda c: not (c.kind in lang.name_kinds and place(c)))
    not_words = lang.not_words()
    step("names, places and abbreviations (read by hand)",
         lambda c: c.word.lower() not in not_words
         and not any(lemma.lower() in not_words for lemma in c.lemma))
    obscure = lang.obscure_words()
    step("obscure words (read by hand)",
         lambda c: c.word.lower() not in obscure
         and not any(lemma.lower() in obscure for lemma in c.lemma))
    blocked = lang.blocklist()
    step("blocklist (slurs, vulgar words, insults)",
         lambda c: c.word.lower() not in blocked
         and not any(lemma.lower() in blocked for lemma in c.lemma))

    rows = sorted({nfc(c.word.lower()) for c in candidates}, key=lambda w: w.encode("utf-8"))
    report.steps["same word twice (once capitalised, once not; or from two stems)"] = \
        len(candidates) - len(rows)
    return rows, report, thesaurus


def abbreviation(word, lang):
    return (sum(1 for ch in word if ch.isupper()) > 1
            or not any(ch in lang.vowels for ch in word.lower()))


def encode(rows, lang):
    """The file's bytes, after checking every row."""
    assert rows == sorted(rows, key=lambda r: r.encode("utf-8"))
    assert len(set(rows)) == len(rows)
    for r in rows:
        assert lang.min_len <= len(r) <= lang.max_len, r
        assert set(r) <= lang.alphabet, r
        assert r == r.lower() and len(set(r)) >= 2, r
        assert nfc(r) == r, r
    return "".join(r + "\n" for r in rows).encode("utf-8")


def main(lang, default_output, argv=None):
    import argparse
    parser = argparse.ArgumentParser(description="Write the built-in %s word list." % lang.code)
    parser.add_argument("--output", default=default_output,
                        help="file to write (default: %(default)s)")
    parser.add_argument("--quiet", action="store_true", help="print nothing but errors")
    parser.add_argument("--why", nargs="+", metavar="WORD",
                        help="tell whether each word is in the list, or which steps removed "
                        "it, and write nothing")
    args = parser.parse_args(argv)
    rows, report, _ = build(lang)
    if args.why:
        kept = set(rows)
        for word in args.why:
            word = nfc(word.lower())
            print("%s: %s" % (word, "in the list" if word in kept else "not in the list"))
            for line in report.why.get(word, []):
                print("  removed " + line)
        return
    data = encode(rows, lang)
    if lang.expected_rows is not None and len(rows) != lang.expected_rows:
        sys.exit("error: %d words, expected %d; are the packages (%s) another version?"
                 % (len(rows), lang.expected_rows, ", ".join(lang.packages)))
    with open(args.output, "wb") as f:
        f.write(data)
    if not args.quiet:
        print("sources: %s, %s, %s" % (lang.dic, lang.aff, lang.thesaurus))
        for name, count in report.steps.items():
            if count < 0:
                print("  read    %7d  %s: %s" % (-count, name, ", ".join(
                    "%d %s" % (n, k) for k, n in sorted(report.kinds.items()))))
            else:
                print("  removed %7d  %s" % (count, name))
                if report.examples.get(name):
                    print("                   e.g. " + ", ".join(report.examples[name][:8]))
        lengths = collections.Counter(len(r) for r in rows)
        print("wrote %s (%d words, %d bytes)" % (args.output, len(rows), len(data)))
        print("  by length: " + ", ".join("%d: %d" % (n, lengths[n]) for n in sorted(lengths)))
