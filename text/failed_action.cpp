// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/failed_action.hpp"

#include "core/system/enum_table.hpp"
#include "text/lang.hpp"

#include <QStringView>

namespace harnoly::ui {

namespace {

// Gives the first line of an error message from a fixed table that has one row for each
// FailedAction, in English and in Korean. failed_action_text() finds the row by its action, then
// picks the column by the current language. The rows stand in the order of the enum and a
// compile-time check guards that order, so a new enumerator needs its row at the matching place.
struct FailureText {
    // Repeats the row's own position so that the order can be checked: load_day has the value 0
    // and stands in row 0, save_note has 2 and stands in row 2.
    FailedAction action;
    // Both texts are views of string literals, which last as long as the program. That lets the
    // table be constexpr and own no memory.
    QStringView en;
    QStringView ko;
};

// In FailedAction's order.
constexpr FailureText kFailureTexts[] = {
    {FailedAction::load_day, u"Could not show the chosen day.", u"선택한 날짜를 불러오지 못했습니다."},
    {FailedAction::show_month, u"Could not show the month.", u"달력을 표시하지 못했습니다."},
    {FailedAction::save_note, u"Could not save the note. Your text is still in the box.",
     u"메모를 저장하지 못했습니다. 입력한 내용은 그대로 남아 있습니다."},
    {FailedAction::add_event, u"Could not add the event.", u"일정을 추가하지 못했습니다."},
    {FailedAction::edit_event, u"Could not change the event.", u"일정을 수정하지 못했습니다."},
    {FailedAction::delete_event, u"Could not delete the event.", u"일정을 삭제하지 못했습니다."},
    {FailedAction::switch_lang, u"Could not finish switching the language.",
     u"언어를 바꾸는 중 오류가 났습니다."},
    {FailedAction::switch_theme, u"Could not finish switching the theme.",
     u"테마를 바꾸는 중 오류가 났습니다."},
    {FailedAction::close_window,
     u"Could not save your text before closing. The window stays open so you can copy it; close again to "
     u"discard it.",
     u"닫기 전에 입력한 내용을 저장하지 못했습니다. 내용을 복사할 수 있도록 창을 열어 둡니다. 다시 닫으면 "
     u"저장하지 않고 닫습니다."},
    {FailedAction::daily_backup,
     u"Could not make today's backup copy of the records. The records themselves are unchanged; earlier "
     u"copies are kept.",
     u"오늘의 기록 백업 사본을 만들지 못했습니다. 기록은 그대로이고 이전 사본도 남아 있습니다."},
    {FailedAction::search, u"Could not search the records.", u"기록을 찾지 못했습니다."},
    {FailedAction::export_calendar, u"Could not export the calendar. No file was written.",
     u"달력을 내보내지 못했습니다. 파일은 만들어지지 않았습니다."},
    {FailedAction::export_notes, u"Could not export the notes and sermons.",
     u"메모와 설교를 내보내지 못했습니다."},
    {FailedAction::print_sheet, u"Could not print.", u"인쇄하지 못했습니다."},
    {FailedAction::preview_sheet, u"Could not show the print preview.",
     u"인쇄 미리 보기를 보여 주지 못했습니다."},
    {FailedAction::save_pdf, u"Could not save the PDF. No file was written.",
     u"PDF를 저장하지 못했습니다. 파일은 만들어지지 않았습니다."},
    {FailedAction::backup_now, u"Could not back up the records. The records themselves are unchanged.",
     u"기록을 백업하지 못했습니다. 기록은 그대로입니다."},
    {FailedAction::restore_backup, u"Could not restore the backup. The current records are unchanged.",
     u"백업을 복원하지 못했습니다. 지금 기록은 그대로입니다."},
    {FailedAction::show_church_year, u"Could not show the church year.", u"교회력을 보여 주지 못했습니다."},
    {FailedAction::start, u"Harnoly could not start.", u"하르놀리를 시작하지 못했습니다."},
    {FailedAction::read_readings,
     u"Could not read the lectionary: the readings are unavailable. Notes, sermons and events work as usual.",
     u"성서정과 파일을 읽지 못해 본문을 표시할 수 없습니다. 메모, 설교, 일정은 그대로 쓸 수 있습니다."},
    {FailedAction::offer_drafts,
     u"Could not offer back the text kept when Harnoly last ended without saving it. The drafts file is "
     u"left as it is.",
     u"지난번 종료 때 저장하지 못해 보관한 글을 되돌려 드리지 못했습니다. 보관 파일은 그대로 둡니다."},
    {FailedAction::import_calendar, u"Could not import the calendar. Nothing was imported.",
     u"달력을 가져오지 못했습니다. 아무것도 가져오지 않았습니다."},
    {FailedAction::show_history, u"Could not show the preaching history.",
     u"설교 이력을 보여 주지 못했습니다."},
    {FailedAction::save_series, u"Could not save the sermon series. The records are unchanged.",
     u"설교 시리즈를 저장하지 못했습니다. 기록은 그대로입니다."},
    {FailedAction::export_map, u"Could not export the preaching map. No file was written.",
     u"설교 이력 지도를 내보내지 못했습니다. 파일은 만들어지지 않았습니다."},
    {FailedAction::show_agenda, u"Could not show the agenda.", u"일정 목록을 표시하지 못했습니다."},
};

// show_agenda is named here because it is the enum's last enumerator. When another is added after
// it, its row goes at the end of the table and its name replaces show_agenda here.
static_assert(indexed_by_enum(kFailureTexts, &FailureText::action, FailedAction::show_agenda));

}  // namespace

QString failed_action_text(FailedAction action) {
    const FailureText* text = entry_of(kFailureTexts, action);
    // Without a row for the action the caller gets an empty string, not an exception.
    if (text == nullptr)
        return {};
    // The language is read at the time of the call. toString() copies the chosen view, so the
    // result does not depend on the table.
    return (lang::is_en() ? text->en : text->ko).toString();
}

}  // namespace harnoly::ui
