#!/usr/bin/python3
"""Joins the characters of each Japanese word in a catalogue with U+2060 WORD
JOINER, so that Qt breaks a wrapped line only between words. Qt would break
between any two kanji or kana; a reader expects a break only between phrases:
a content word together with the particles, endings and suffixes that follow
it, a compound noun whole ("保護データ"), a prefix with its word ("お試し"), a
number with its counter ("2分後"), a list of numbers ("1、2分後"), a
negation with the particle before it ("安全ではない"), and a name quoted in
「」 ("「地域を選択」").

The words come from MeCab's analysis with the IPA dictionary (Debian's mecab
and mecab-ipadic-utf8), grouped by the rule in `joins_previous`; the fit check
(tests/ui/mainwindow/bvUIJapaneseWords.cpp) groups them by the same rule and
fails on a catalogue text that Qt could break inside a word.

Run it after adding or changing Japanese translations; it removes the joiners
it finds and joins again, so running it twice changes nothing:
    ./scripts/join-japanese-phrases.py resources/translations/japanese.ts
"""
import html
import re
import subprocess
import sys

JOINER = "\u2060"
ZERO_WIDTH_SPACE = "\u200b"
NO_BREAK_SPACE = "\u00a0"
DICTIONARY = "/var/lib/mecab/dic/ipadic-utf8"

# Names of several words and amounts with their units: each stays on one line,
# its spaces no-break spaces, as the catalogue check requires of every language.
WHOLE = re.compile(r"Brevanto Quenta VPN|Pelko VPN|Marvo VPN|(?<![\w.,])(?:\d+(?:[.,]\d+)?|XXX) (?:MB|GB)\b")

# Markup inside a paragraph; any other tag ends one.
INLINE_TAGS = re.compile(r"</?(span|b|strong|i|u|font|a)\b", re.I)


class Morpheme:
    def __init__(self, start, end, features):
        self.start, self.end = start, end
        self.pos = features[0]
        self.sub = features[1] if len(features) > 1 else "*"
        self.base = features[6] if len(features) > 6 else "*"


def analyse(paragraphs):
    """MeCab's morphemes of each paragraph, with their places in it."""
    lines = [p.replace("\n", " ") for p in paragraphs]
    out = subprocess.run(["mecab", "-d", DICTIONARY], input="".join(line + "\n" for line in lines),
                         capture_output=True, text=True, check=True).stdout
    results = []
    current, at, index = [], 0, 0
    for row in out.split("\n"):
        if row == "EOS":
            results.append(current)
            current, at, index = [], 0, index + 1
            continue
        if not row:
            continue
        surface, _, features = row.partition("\t")
        start = lines[index].index(surface, at)
        current.append(Morpheme(start, start + len(surface), features.split(",")))
        at = start + len(surface)
    return results


def joins_previous(before_previous, previous, morpheme, spaced):
    """Whether `morpheme` belongs to the word of `previous`; `spaced` when
    white space stands between them."""
    # A particle, an ending or a suffix (a counter) never starts a line, a space
    # before it or not.
    if morpheme.pos in ("助詞", "助動詞") or (morpheme.pos == "名詞" and morpheme.sub == "接尾"):
        return True
    if morpheme.pos == "記号" and morpheme.sub in ("句点", "読点", "括弧閉"):
        return True
    if spaced:
        return False
    if previous.pos == "接頭詞" or (previous.pos == "記号" and previous.sub == "括弧開"):
        return True
    if morpheme.sub in ("接尾", "非自立", "特殊"):
        return True
    # A compound noun, a noun with its する or できる, and a verb or noun with
    # the honorific verb that serves it as an ending (お試しください).
    if previous.pos == "名詞" and morpheme.pos == "名詞":
        return True
    if previous.pos == "名詞" and morpheme.pos == "動詞" and morpheme.base in ("する", "できる"):
        return True
    if morpheme.pos == "動詞" and morpheme.base in ("くださる", "いただく", "いただける"):
        return True
    # A negation with the particle before it ("安全ではない", "よくはない").
    if morpheme.pos == "形容詞" and morpheme.base == "ない" and previous.pos == "助詞":
        return True
    # A list of numbers ("1、2分").
    return (morpheme.sub == "数" and previous.sub == "読点" and before_previous is not None and
            before_previous.sub == "数")


def joined_places(text, morphemes):
    """The places in `text` (an index i: between text[i-1] and text[i]) that fall
    inside a word."""
    places = set()
    word_start = None
    # A name quoted in 「」 (a menu item, a button) reads as one phrase.
    quoted = False
    for i, morpheme in enumerate(morphemes):
        previous = morphemes[i - 1] if i else None
        spaced = previous is not None and previous.end < morpheme.start
        if previous is None or (not quoted and
                                not joins_previous(morphemes[i - 2] if i > 1 else None, previous, morpheme, spaced)):
            word_start = morpheme.start
        places.update(range(word_start + 1, morpheme.end))
        surface = text[morpheme.start:morpheme.end]
        if "「" in surface:
            quoted = True
        if "」" in surface:
            quoted = False
    return {p for p in places if needs_joiner(text, p)}


def needs_joiner(text, place):
    before, after = text[place - 1], text[place]
    if after.isspace() or ZERO_WIDTH_SPACE in (before, after):
        return False
    # Qt never breaks inside a Latin word or a number; a placeholder (%1) and a
    # mnemonic (&U) must stay as they are.
    if before.isascii() and before.isalnum() and after.isascii() and after.isalnum():
        return False
    return before not in "%&"


def joined_character(text, place, places):
    """The character at `place` with what joins it to the one before."""
    c = text[place]
    # Qt's layout breaks after a space whatever follows it: inside a phrase
    # ("%1 に") the space does not break.
    if c == " " and place + 1 in places:
        return NO_BREAK_SPACE
    return (JOINER if place in places and text[place - 1] != " " else "") + c


def keep_whole(text):
    return WHOLE.sub(lambda m: m.group(0).replace(" ", NO_BREAK_SPACE), text)


def paragraphs_of(translation):
    """The translation's text split at its markup: (paragraphs, pieces), each
    paragraph a list of (piece index, text) for its text pieces."""
    pieces = re.split(r"(<[^>]*>)", translation)
    paragraphs, current = [], []
    for index, piece in enumerate(pieces):
        if index % 2:
            if not INLINE_TAGS.match(piece):
                paragraphs.append(current)
                current = []
            continue
        for n, line in enumerate(piece.split("\n")):
            if n:
                paragraphs.append(current)
                current = []
            current.append((index, line))
    paragraphs.append(current)
    return paragraphs, pieces


def escape(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


def join_translations(stored):
    """The translations as stored in the catalogue, each joined afresh."""
    texts = [html.unescape(s).replace(JOINER, "").replace(NO_BREAK_SPACE, " ") for s in stored]
    layouts = [paragraphs_of(t) for t in texts]
    flat = ["".join(line for _, line in paragraph) for paragraphs, _ in layouts for paragraph in paragraphs]
    analyses = iter(analyse(flat))
    joined = []
    for (paragraphs, pieces), original in zip(layouts, stored):
        if escape(html.unescape(original)) != original:
            sys.exit(f"cannot keep the escaping of: {original!r}")
        lines = {}
        for paragraph in paragraphs:
            text = "".join(line for _, line in paragraph)
            places = joined_places(text, next(analyses))
            at = 0
            for index, line in paragraph:
                out = "".join(joined_character(text, at + i, places) for i in range(len(line)))
                lines.setdefault(index, []).append(out)
                at += len(line)
        rebuilt = [("\n".join(lines[i]) if i in lines else piece) for i, piece in enumerate(pieces)]
        joined.append(escape(keep_whole("".join(rebuilt))))
    return joined


def main(path):
    with open(path, encoding="utf-8") as catalogue:
        text = catalogue.read()
    pattern = re.compile(r"(<translation[^>]*>)(.*?)(</translation>)", re.S)
    stored = [m.group(2) for m in pattern.finditer(text)]
    joined = iter(join_translations(stored))
    new_text = pattern.sub(lambda m: m.group(1) + next(joined) + m.group(3), text)
    with open(path, "w", encoding="utf-8") as catalogue:
        catalogue.write(new_text)
    print(f"{new_text.count(JOINER)} joiners in {path} (were {text.count(JOINER)})")


if __name__ == "__main__":
    main(sys.argv[1])
