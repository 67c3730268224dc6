// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// harnoly-bulletin-sample FILE: a records file holding Easter week 2027 as a
// congregation might fill it (events with times and places, the sermon, the
// announcements), for the bulletin's screenshots (scripts/screenshots.sh).
#include "core/records/announcements.hpp"
#include "core/records/database.hpp"

#include <exception>
#include <iostream>

namespace {

using harnoly::date::make;
namespace database = harnoly::database;

// Writes one sample week, Sunday 28 March to Saturday 3 April 2027, through the records functions,
// with the sermon and announcements under that same Sunday. It opens nothing itself: main must
// have chosen and initialised the file first, and an exception from any call goes up to main,
// which turns it into exit status 1.
void fill() {
    const harnoly::Date sunday = make(2027, 3, 28);
    // Pairs each event with its day, since the day is a separate argument of add_event. A field
    // left out of an initializer keeps its default, as the retreat's times do.
    struct Event {
        harnoly::Date date;
        database::EventFields fields;
    };
    const Event events[] = {
        {sunday, {.title = "부활절 새벽예배", .start_time = "06:00", .end_time = "07:00", .place = "본당"}},
        {sunday, {.title = "부활절 연합예배", .start_time = "11:00", .end_time = "12:30", .place = "본당"}},
        {sunday, {.title = "새가족 환영회", .start_time = "14:00", .end_time = "15:00", .place = "친교실"}},
        {make(2027, 3, 30), {.title = "구역장 모임", .start_time = "10:30", .place = "소예배실"}},
        {make(2027, 3, 31),
         {.title = "수요기도회", .start_time = "19:30", .end_time = "21:00", .place = "본당"}},
        {make(2027, 4, 2),
         {.title = "금요 찬양예배", .start_time = "20:00", .end_time = "21:30", .place = "본당"}},
        {make(2027, 4, 3), {.title = "청년부 수련회", .place = "가평 수양관"}},
    };
    for (const Event& event : events)
        database::add_event(event.date, event.fields);
    database::save_sermon(sunday, "빈 무덤의 아침", "요한복음 20:1-18");
    // The date must stay a Sunday, as a weekday's announcements cannot be stored. Item 3 repeats
    // the 14:00 welcome and its room from the events above, so change both together.
    database::save_announcements(sunday,
                                 "1. 부활절 계란 나눔: 예배 후 친교실에서 계란을 나눕니다.\n"
                                 "2. 성가대는 토요일 오후 3시에 연습합니다.\n"
                                 "3. 새가족 환영회가 주일 오후 2시 친교실에서 있습니다. 새로 오신 분들을 "
                                 "환영합니다.\n"
                                 "4. 다음 주일부터 여름 성경학교 교사를 모집합니다.");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: harnoly-bulletin-sample FILE\n";
        return 2;
    }
    try {
        // The order matters: the path is chosen before init_db prepares the records there, and
        // fill needs them ready.
        database::use_file(argv[1]);
        database::init_db();
        fill();
    } catch (const std::exception& e) {
        std::cerr << "harnoly-bulletin-sample: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
