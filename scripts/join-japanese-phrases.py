#!/usr/bin/python3
"""Joins the characters of each Japanese phrase in a catalogue with U+2060 WORD
JOINER, so that Qt breaks a wrapped line only between phrases: never before a
kana that continues what precedes it (a particle, a verb ending), between the
kanji of one word, between the katakana of one word, or after an honorific
お/ご. A space, punctuation or a U+200B ZERO WIDTH SPACE marks a break that is
allowed. The fit check (tests/ui/mainwindow/bvUITextReading.cpp) holds wrapped
Japanese lines to the same rule.

Run it after adding or changing Japanese translations; joiners already there
are kept, so running it again changes nothing:
    ./scripts/join-japanese-phrases.py resources/translations/japanese.ts
"""
import re
import sys

JOINER = "\u2060"


def hiragana(c):
    return "\u3041" <= c <= "\u309f"


def katakana(c):
    return "\u30a0" <= c <= "\u30ff" or "\u31f0" <= c <= "\u31ff"


def kanji(c):
    return "\u4e00" <= c <= "\u9fff" or "\u3400" <= c <= "\u4dbf" or c == "\u3005"


def japanese(c):
    return hiragana(c) or katakana(c) or kanji(c)


# Punctuation that closes a clause, a sentence or a quote.
CLOSERS = "、。，．！？!?,.;:…)]」』）】"


def joined(before, drawn_before, after):
    """Whether a break between `before` and `after` would fall inside a phrase;
    drawn_before is the last character before any spaces."""
    if before == "\u200b" or (drawn_before or "") in CLOSERS:
        return False
    # A particle or an ending never starts a line, a space before it or not.
    if hiragana(after):
        return True
    if before.isspace():
        return False
    if before in "おご" and kanji(after):
        return True
    return (kanji(before) and kanji(after)) or (katakana(before) and katakana(after))


def join_phrases(escaped):
    """Joins the text of one translation as stored, tags escaped (&lt;b&gt;)."""
    pieces = re.split(r"(&lt;.*?&gt;|&[a-zA-Z#0-9]+;)", escaped)
    out = []
    before = drawn_before = None
    for index, piece in enumerate(pieces):
        if index % 2:
            out.append(piece)
            # Inline markup keeps a phrase going; a paragraph or line break ends it.
            if not re.match(r"&lt;/?(span|b|i|u|font)\b", piece):
                before = drawn_before = None
            continue
        for c in piece:
            if (before is not None and JOINER not in (before, c) and (japanese(before) or japanese(c))
                    and joined(before, drawn_before, c)):
                out.append(JOINER)
            out.append(c)
            before = c
            if not c.isspace() and c != JOINER:
                drawn_before = c
    return "".join(out)


def main(path):
    with open(path, encoding="utf-8") as catalogue:
        text = catalogue.read()
    joined_text = re.sub(r"(<translation[^>]*>)(.*?)(</translation>)",
                         lambda m: m.group(1) + join_phrases(m.group(2)) + m.group(3), text, flags=re.S)
    with open(path, "w", encoding="utf-8") as catalogue:
        catalogue.write(joined_text)
    print(f"{joined_text.count(JOINER) - text.count(JOINER)} joiners added to {path}")


if __name__ == "__main__":
    main(sys.argv[1])
