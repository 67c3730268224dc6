// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The 66 books of the Protestant canon: Korean and English names as the
// readings write them, and the short forms people type.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace harnoly::bible {

// Holds fixed tables of the books, built at compile time, together with a function that rewrites
// Korean names in free text as English ones. kBooks and kChapterCounts are matched by position
// alone: index 18 is Psalm in the first and 150 chapters in the second. A row moved or inserted in
// one must therefore move in the other too, or every later book gets a wrong count. The views
// point at string literals, so they stay valid for the whole run.
struct Book {
    // The search key of english_book_names, compared as bytes, with longer names tried first:
    // 예레미야애가 is 18 bytes in UTF-8 and 예레미야 12. It must not be empty, since an empty key matches at
    // every position and the replacement loop would never end.
    std::string_view ko;                       // "요한복음"
    // Written in place of ko, so it has to read well before a chapter number: "시편 23" becomes
    // "Psalm 23", hence the singular.
    std::string_view en;                       // "John"
    // No two rows share a short form, but one can begin another: 요 is also the start of 요일, 요이 and
    // 요삼. Matching by prefix must try the longer ones first.
    std::string_view ko_short;                 // "요"
    // Slots a row leaves out are empty views, which a search has to skip or empty input would
    // match. Compare whole forms: "Jud" is Jude while "Judg" is Judges.
    std::array<std::string_view, 3> en_short;  // "Jn", "Joh"; empty where none
    // True for indices 0 to 38 and false from 39, Matthew, onward. Psalm counts as true, so this
    // flag alone can't tell a psalm from another Old Testament reading.
    bool old_testament;
};

// In canonical order.
inline constexpr std::array<Book, 66> kBooks{{
    {"창세기", "Genesis", "창", {"Gen", "Gn"}, true},
    {"출애굽기", "Exodus", "출", {"Exod", "Ex"}, true},
    {"레위기", "Leviticus", "레", {"Lev", "Lv"}, true},
    {"민수기", "Numbers", "민", {"Num", "Nm"}, true},
    {"신명기", "Deuteronomy", "신", {"Deut", "Dt"}, true},
    {"여호수아", "Joshua", "수", {"Josh", "Jos"}, true},
    {"사사기", "Judges", "삿", {"Judg", "Jdg"}, true},
    {"룻기", "Ruth", "룻", {"Ru", "Rth"}, true},
    {"사무엘상", "1 Samuel", "삼상", {"1 Sam", "1Sam", "1 Sm"}, true},
    {"사무엘하", "2 Samuel", "삼하", {"2 Sam", "2Sam", "2 Sm"}, true},
    {"열왕기상", "1 Kings", "왕상", {"1 Kgs", "1Kgs", "1 Ki"}, true},
    {"열왕기하", "2 Kings", "왕하", {"2 Kgs", "2Kgs", "2 Ki"}, true},
    {"역대상", "1 Chronicles", "대상", {"1 Chr", "1Chr", "1 Chron"}, true},
    {"역대하", "2 Chronicles", "대하", {"2 Chr", "2Chr", "2 Chron"}, true},
    {"에스라", "Ezra", "스", {"Ezr"}, true},
    {"느헤미야", "Nehemiah", "느", {"Neh"}, true},
    {"에스더", "Esther", "에", {"Esth", "Est"}, true},
    {"욥기", "Job", "욥", {"Jb"}, true},
    {"시편", "Psalm", "시", {"Ps", "Pss", "Psalms"}, true},
    {"잠언", "Proverbs", "잠", {"Prov", "Prv"}, true},
    {"전도서", "Ecclesiastes", "전", {"Eccl", "Ecc", "Qoh"}, true},
    {"아가", "Song of Songs", "아", {"Song", "Song of Solomon", "Cant"}, true},
    {"이사야", "Isaiah", "사", {"Isa", "Is"}, true},
    {"예레미야", "Jeremiah", "렘", {"Jer"}, true},
    {"예레미야애가", "Lamentations", "애", {"Lam"}, true},
    {"에스겔", "Ezekiel", "겔", {"Ezek", "Ez"}, true},
    {"다니엘", "Daniel", "단", {"Dan", "Dn"}, true},
    {"호세아", "Hosea", "호", {"Hos"}, true},
    {"요엘", "Joel", "욜", {"Jl"}, true},
    {"아모스", "Amos", "암", {"Am"}, true},
    {"오바댜", "Obadiah", "옵", {"Obad", "Ob"}, true},
    {"요나", "Jonah", "욘", {"Jon"}, true},
    {"미가", "Micah", "미", {"Mic"}, true},
    {"나훔", "Nahum", "나", {"Nah"}, true},
    {"하박국", "Habakkuk", "합", {"Hab"}, true},
    {"스바냐", "Zephaniah", "습", {"Zeph", "Zep"}, true},
    {"학개", "Haggai", "학", {"Hag"}, true},
    {"스가랴", "Zechariah", "슥", {"Zech", "Zec"}, true},
    {"말라기", "Malachi", "말", {"Mal"}, true},
    {"마태복음", "Matthew", "마", {"Matt", "Mt"}, false},
    {"마가복음", "Mark", "막", {"Mk", "Mrk"}, false},
    {"누가복음", "Luke", "눅", {"Lk", "Luk"}, false},
    {"요한복음", "John", "요", {"Jn", "Joh"}, false},
    {"사도행전", "Acts", "행", {"Ac"}, false},
    {"로마서", "Romans", "롬", {"Rom", "Rm"}, false},
    {"고린도전서", "1 Corinthians", "고전", {"1 Cor", "1Cor"}, false},
    {"고린도후서", "2 Corinthians", "고후", {"2 Cor", "2Cor"}, false},
    {"갈라디아서", "Galatians", "갈", {"Gal"}, false},
    {"에베소서", "Ephesians", "엡", {"Eph"}, false},
    {"빌립보서", "Philippians", "빌", {"Phil", "Php"}, false},
    {"골로새서", "Colossians", "골", {"Col"}, false},
    {"데살로니가전서", "1 Thessalonians", "살전", {"1 Thess", "1Thess", "1 Th"}, false},
    {"데살로니가후서", "2 Thessalonians", "살후", {"2 Thess", "2Thess", "2 Th"}, false},
    {"디모데전서", "1 Timothy", "딤전", {"1 Tim", "1Tim"}, false},
    {"디모데후서", "2 Timothy", "딤후", {"2 Tim", "2Tim"}, false},
    {"디도서", "Titus", "딛", {"Tit"}, false},
    {"빌레몬서", "Philemon", "몬", {"Phlm", "Philem"}, false},
    {"히브리서", "Hebrews", "히", {"Heb"}, false},
    {"야고보서", "James", "약", {"Jas", "Jm"}, false},
    {"베드로전서", "1 Peter", "벧전", {"1 Pet", "1Pet", "1 Pt"}, false},
    {"베드로후서", "2 Peter", "벧후", {"2 Pet", "2Pet", "2 Pt"}, false},
    {"요한일서", "1 John", "요일", {"1 Jn", "1Jn"}, false},
    {"요한이서", "2 John", "요이", {"2 Jn", "2Jn"}, false},
    {"요한삼서", "3 John", "요삼", {"3 Jn", "3Jn"}, false},
    {"유다서", "Jude", "유", {"Jud"}, false},
    {"요한계시록", "Revelation", "계", {"Rev", "Rv"}, false},
}};

// The chapters of each book, in kBooks' order.
inline constexpr std::array<int, 66> kChapterCounts{
    50, 40, 27, 36, 34, 24, 21, 4, 31, 24, 22, 25, 29, 36, 10, 13, 10, 42, 150, 31, 12, 8,
    66, 52, 5,  48, 12, 14, 3,  9, 1,  4,  7,  3,  3,  3,  2,  14, 4,  28, 16,  24, 21, 28,
    16, 16, 13, 6,  6,  4,  4,  5, 3,  6,  4,  3,  1,  13, 5,  5,  3,  5,  1,   1,  1,  22,
};

// No chapter holds more verses than Psalm 119's 176.
inline constexpr int kMostVerses = 176;

// Every Korean book name replaced by its English one: "이사야 9:2-7" ->
// "Isaiah 9:2-7"; the rest of the text is left as it is.
std::string english_book_names(std::string_view text);

}  // namespace harnoly::bible
