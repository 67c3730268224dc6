// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/failed_action.hpp"

#include "text/lang.hpp"

namespace harnoly::ui {

QString failed_action_text(FailedAction action) {
    const bool en = lang::is_en();
    switch (action) {
        case FailedAction::load_day:
            return en ? QStringLiteral("Could not show the chosen day.")
                      : QStringLiteral("선택한 날짜를 불러오지 못했습니다.");
        case FailedAction::show_month:
            return en ? QStringLiteral("Could not show the month.")
                      : QStringLiteral("달력을 표시하지 못했습니다.");
        case FailedAction::save_note:
            return en ? QStringLiteral("Could not save the note. Your text is still in the box.")
                      : QStringLiteral("메모를 저장하지 못했습니다. 입력한 내용은 그대로 남아 있습니다.");
        case FailedAction::add_event:
            return en ? QStringLiteral("Could not add the event.")
                      : QStringLiteral("일정을 추가하지 못했습니다.");
        case FailedAction::edit_event:
            return en ? QStringLiteral("Could not change the event.")
                      : QStringLiteral("일정을 수정하지 못했습니다.");
        case FailedAction::delete_event:
            return en ? QStringLiteral("Could not delete the event.")
                      : QStringLiteral("일정을 삭제하지 못했습니다.");
        case FailedAction::switch_lang:
            return en ? QStringLiteral("Could not finish switching the language.")
                      : QStringLiteral("언어를 바꾸는 중 오류가 났습니다.");
        case FailedAction::switch_theme:
            return en ? QStringLiteral("Could not finish switching the theme.")
                      : QStringLiteral("테마를 바꾸는 중 오류가 났습니다.");
        case FailedAction::close_window:
            return en ? QStringLiteral(
                            "Could not save your text before closing. The window stays open so you can "
                            "copy it; close again to discard it.")
                      : QStringLiteral(
                            "닫기 전에 입력한 내용을 저장하지 못했습니다. 내용을 복사할 수 있도록 창을 "
                            "열어 둡니다. 다시 닫으면 저장하지 않고 닫습니다.");
        case FailedAction::search:
            return en ? QStringLiteral("Could not search the records.")
                      : QStringLiteral("기록을 찾지 못했습니다.");
        case FailedAction::daily_backup:
            return en ? QStringLiteral(
                            "Could not make today's backup copy of the records. The records themselves are "
                            "unchanged; earlier copies are kept.")
                      : QStringLiteral(
                            "오늘의 기록 백업 사본을 만들지 못했습니다. 기록은 그대로이고 이전 사본도 "
                            "남아 있습니다.");
        case FailedAction::export_calendar:
            return en ? QStringLiteral("Could not export the calendar. No file was written.")
                      : QStringLiteral("달력을 내보내지 못했습니다. 파일은 만들어지지 않았습니다.");
        case FailedAction::export_notes:
            return en ? QStringLiteral("Could not export the notes and sermons.")
                      : QStringLiteral("메모와 설교를 내보내지 못했습니다.");
        case FailedAction::print_sheet:
            return en ? QStringLiteral("Could not print.") : QStringLiteral("인쇄하지 못했습니다.");
        case FailedAction::preview_sheet:
            return en ? QStringLiteral("Could not show the print preview.")
                      : QStringLiteral("인쇄 미리 보기를 보여 주지 못했습니다.");
        case FailedAction::save_pdf:
            return en ? QStringLiteral("Could not save the PDF. No file was written.")
                      : QStringLiteral("PDF를 저장하지 못했습니다. 파일은 만들어지지 않았습니다.");
        case FailedAction::backup_now:
            return en ? QStringLiteral("Could not back up the records. The records themselves are unchanged.")
                      : QStringLiteral("기록을 백업하지 못했습니다. 기록은 그대로입니다.");
        case FailedAction::restore_backup:
            return en ? QStringLiteral("Could not restore the backup. The current records are unchanged.")
                      : QStringLiteral("백업을 복원하지 못했습니다. 지금 기록은 그대로입니다.");
        case FailedAction::show_church_year:
            return en ? QStringLiteral("Could not show the church year.")
                      : QStringLiteral("교회력을 보여 주지 못했습니다.");
        case FailedAction::start:
            return en ? QStringLiteral("Harnoly could not start.")
                      : QStringLiteral("하르놀리를 시작하지 못했습니다.");
        case FailedAction::read_readings:
            return en ? QStringLiteral(
                            "Could not read the lectionary: the readings are unavailable. Notes, sermons and "
                            "events work as usual.")
                      : QStringLiteral(
                            "성서정과 파일을 읽지 못해 본문을 표시할 수 없습니다. 메모, 설교, 일정은 그대로 "
                            "쓸 수 있습니다.");
    }
    return {};
}

}  // namespace harnoly::ui
