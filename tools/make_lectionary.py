#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

"""Writes data/lectionary.json, the Korean RCL readings, from an English RCL table.

Usage: tools/make_lectionary.py RCL_EN_JSON [OUTPUT]   (OUTPUT defaults to data/lectionary.json)

The input holds {"A"|"B"|"C": {rcl_key: {"ot", "psalm", "epistle", "gospel", "alts"?, ...}}}
under the RCL's own names. The output is keyed the way the calendar engine keys its days.
Every reading is checked to render back to its English source when the Korean book names
are replaced by the English names the interface uses.
"""

import json
import re
import sys
from pathlib import Path

# Korean and English Bible book names as the interface translates them, longest Korean name
# first ("예레미야애가" before "예레미야"), the order in which they are replaced.
BIBLE_BOOKS = [
    ("데살로니가전서", "1 Thessalonians"), ("데살로니가후서", "2 Thessalonians"),
    ("예레미야애가", "Lamentations"),
    ("고린도전서", "1 Corinthians"), ("고린도후서", "2 Corinthians"), ("갈라디아서", "Galatians"),
    ("디모데전서", "1 Timothy"), ("디모데후서", "2 Timothy"), ("베드로전서", "1 Peter"),
    ("베드로후서", "2 Peter"), ("요한계시록", "Revelation"),
    ("사도행전", "Acts"), ("마태복음", "Matthew"), ("마가복음", "Mark"), ("누가복음", "Luke"),
    ("요한복음", "John"), ("에베소서", "Ephesians"), ("빌립보서", "Philippians"),
    ("골로새서", "Colossians"), ("빌레몬서", "Philemon"), ("히브리서", "Hebrews"),
    ("야고보서", "James"), ("요한일서", "1 John"), ("요한이서", "2 John"), ("요한삼서", "3 John"),
    ("출애굽기", "Exodus"), ("여호수아", "Joshua"), ("사무엘상", "1 Samuel"),
    ("사무엘하", "2 Samuel"), ("열왕기상", "1 Kings"), ("열왕기하", "2 Kings"),
    ("느헤미야", "Nehemiah"), ("예레미야", "Jeremiah"),
    ("로마서", "Romans"), ("디도서", "Titus"), ("유다서", "Jude"), ("창세기", "Genesis"),
    ("레위기", "Leviticus"), ("민수기", "Numbers"), ("신명기", "Deuteronomy"),
    ("사사기", "Judges"), ("역대상", "1 Chronicles"), ("역대하", "2 Chronicles"),
    ("에스라", "Ezra"), ("에스더", "Esther"), ("전도서", "Ecclesiastes"), ("이사야", "Isaiah"),
    ("에스겔", "Ezekiel"), ("다니엘", "Daniel"), ("호세아", "Hosea"), ("아모스", "Amos"),
    ("오바댜", "Obadiah"), ("하박국", "Habakkuk"), ("스바냐", "Zephaniah"),
    ("스가랴", "Zechariah"), ("말라기", "Malachi"),
    ("룻기", "Ruth"), ("욥기", "Job"), ("시편", "Psalm"), ("잠언", "Proverbs"),
    ("아가", "Song of Songs"), ("요엘", "Joel"), ("요나", "Jonah"), ("미가", "Micah"),
    ("나훔", "Nahum"), ("학개", "Haggai"),
]

# English spellings in the RCL tables that differ from the interface's English names.
ENGLISH_ALIASES = {"Song of Solomon": "Song of Songs"}

KOREAN_BY_ENGLISH = {en: ko for ko, en in BIBLE_BOOKS}
for alias, en in ENGLISH_ALIASES.items():
    KOREAN_BY_ENGLISH[alias] = KOREAN_BY_ENGLISH[en]

# Longest English name first, so "1 John" is never read as "John".
ENGLISH_NAMES = sorted(KOREAN_BY_ENGLISH, key=len, reverse=True)

READING_FIELDS = ("ot", "psalm", "epistle", "gospel")

# Alternatives the RCL joins with "or" follow the main reading, each a full reference.
ALTERNATIVE_SEPARATOR = "; "

ORDINALS = ["첫째", "둘째", "셋째", "넷째", "다섯째", "여섯째", "일곱째", "여덟째"]

CHAPTER_AND_VERSE = re.compile(r"[0-9][0-9abc:,;() \-]*")
HANGUL = re.compile(r"[\u1100-\u11ff\u3130-\u318f\uac00-\ud7a3]")


def korean_reference(english):
    """'Isaiah 2:1-5' -> '이사야 2:1-5'; chapter and verse text is kept as written."""
    for name in ENGLISH_NAMES:
        if english.startswith(name + " "):
            rest = english[len(name) + 1:]
            if not CHAPTER_AND_VERSE.fullmatch(rest):
                raise ValueError(f"unexpected chapter and verse in {english!r}")
            return f"{KOREAN_BY_ENGLISH[name]} {rest}"
    raise ValueError(f"unknown book in {english!r}")


def english_rendering(korean):
    """The interface's English: every Korean book name replaced, longest first."""
    for ko, en in BIBLE_BOOKS:
        korean = korean.replace(ko, en)
    return korean


def expected_english(english):
    for alias, en in ENGLISH_ALIASES.items():
        english = english.replace(alias, en)
    return english


def reading(entry, field, where):
    options = [entry[field], *entry.get("alts", {}).get(field, [])]
    korean = ALTERNATIVE_SEPARATOR.join(korean_reference(o) for o in options)
    rendered = english_rendering(korean)
    if HANGUL.search(rendered) or rendered != expected_english(ALTERNATIVE_SEPARATOR.join(options)):
        raise ValueError(f"{where}/{field}: {korean!r} renders as {rendered!r}")
    return korean


def titled_keys():
    """(engine key, RCL key, Korean title) for every Sunday and feast, in calendar order.

    Weekdays read the Sunday or feast before them, so no key is a weekday's alone."""
    yield from ((f"advent_{n}", f"advent_{n}", f"대림절 {ORDINALS[n - 1]} 주일") for n in range(1, 5))
    yield "christmas", "christmas", "성탄절"
    yield "christmas_1", "christmas_1", "성탄절 후 첫째 주일"
    yield "christmas_2", "christmas_2", "성탄절 후 둘째 주일"
    yield "epiphany", "epiphany", "주현절"
    yield "baptism_of_lord", "baptism_of_lord", "주님의 세례 주일"
    # The engine's epiphany_{n+1} is the RCL's n-th Sunday after the Epiphany; the RCL's
    # ninth never gets a Sunday of its own.
    yield from ((f"epiphany_{n + 1}", f"epiphany_{n}", f"주현절 후 {ORDINALS[n - 1]} 주일")
                for n in range(2, 9))
    yield "transfiguration", "transfiguration", "주님의 산상 변모 주일"
    yield "ash_wednesday", "ash_wednesday", "재의 수요일"
    yield from ((f"lent_{n}", f"lent_{n}", f"사순절 {ORDINALS[n - 1]} 주일") for n in range(1, 6))
    yield "palm_sunday", "palm_sunday", "종려주일 (고난주일)"
    yield "holy_monday", "holy_monday", "고난주간 월요일"
    yield "holy_tuesday", "holy_tuesday", "고난주간 화요일"
    yield "holy_wednesday", "holy_wednesday", "고난주간 수요일"
    yield "maundy_thursday", "maundy_thursday", "세족 목요일"
    yield "good_friday", "good_friday", "성 금요일"
    yield "holy_saturday", "holy_saturday", "성 토요일"
    yield "easter", "easter", "부활주일"
    yield from ((f"easter_{n}", f"easter_{n}", f"부활절 {ORDINALS[n - 1]} 주일") for n in range(2, 8))
    yield "ascension", "ascension", "주님의 승천일"
    yield "pentecost", "pentecost", "성령강림주일"
    yield "trinity", "trinity", "삼위일체 주일"
    yield from ((f"proper_{n}", f"proper_{n}", f"성령강림절 후 고유 {n}") for n in range(3, 29))
    yield "christ_the_king", "christ_the_king", "왕이신 그리스도 주일"


def korean_year(rcl_year, letter):
    year = {}
    for key, rcl_key, title in titled_keys():
        source = rcl_year[rcl_key]
        entry = {"title": title}
        for field in READING_FIELDS:
            entry[field] = reading(source, field, f"/{letter}/{rcl_key}")
        year[key] = entry
    return year


def main(argv):
    if len(argv) not in (2, 3):
        sys.exit(__doc__)
    rcl = json.loads(Path(argv[1]).read_text(encoding="utf-8"))
    output = Path(argv[2]) if len(argv) == 3 else Path(__file__).resolve().parent.parent / "data" / "lectionary.json"
    korean = {letter: korean_year(rcl[letter], letter) for letter in ("A", "B", "C")}
    output.write_text(json.dumps(korean, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv)
