// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "text/lang.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace harnoly::lang {

// Serves the interface text in Korean or English. STRINGS holds one map of entries for each of the
// two languages, and a single switch shared by all callers says which map is read. t() looks in
// the current language, then in Korean, then gives back the key itself, and fills {name}
// placeholders when values are passed. The date and month formatters use the same switch together
// with the weekday and month names. Results are finished strings, so a caller has to ask again
// after toggle() to get the other language.
const QStringList MONTHS_EN{u"January"_s,   u"February"_s, u"March"_s,    u"April"_s,
                            u"May"_s,       u"June"_s,     u"July"_s,     u"August"_s,
                            u"September"_s, u"October"_s,  u"November"_s, u"December"_s};

// Both maps hold the same keys in the same order.
const std::map<QString, StringMap> STRINGS{
    {u"ko"_s,
     {
         {u"app_title"_s, u"\u271D  Veskara Harnoly"_s},
         {u"dark_mode"_s, u"\U0001F319 다크 모드"_s},
         {u"light_mode"_s, u"\u2600\uFE0F 라이트 모드"_s},
         {u"lang_btn"_s, u"English"_s},
         {u"today_btn"_s, u"오늘"_s},
         {u"today_mark"_s, u" (오늘)"_s},
         {u"select_date"_s, u"날짜를 선택하세요"_s},
         {u"sec_liturgical"_s, u"절기 정보"_s},
         {u"sec_lectionary"_s, u"성서정과 (RCL)"_s},
         {u"sec_events"_s, u"교회 일정"_s},
         {u"sec_notes"_s, u"목회 메모"_s},
         {u"season_prefix"_s, u"절기: "_s},
         {u"lect_year"_s, u"성서정과 {y}년도"_s},
         {u"no_lect"_s, u"(성서정과 정보 없음)"_s},
         {u"readings_unavailable"_s, u"성서정과 파일을 읽지 못했습니다 (본문 없음)"_s},
         {u"add_event"_s, u"+ 일정 추가"_s},
         {u"delete"_s, u"삭제"_s},
         {u"save_note"_s, u"메모 저장"_s},
         {u"saved"_s, u"저장됨 \u2713"_s},
         {u"saving"_s, u"저장 중…"_s},
         {u"not_saved"_s, u"저장 안 됨"_s},
         {u"conflict_title"_s, u"다른 곳에서 바뀐 글"_s},
         {u"conflict_note"_s, u"{date}의 메모"_s},
         {u"conflict_sermon"_s, u"{date}의 설교"_s},
         {u"conflict_question"_s,
          u"{what}: 이 창에서 불러온 뒤 다른 곳에서 저장되었습니다. 어느 글을 남길까요?"_s},
         {u"conflict_stored"_s, u"다른 곳에서 저장된 글"_s},
         {u"conflict_mine"_s, u"이 창의 글"_s},
         {u"keep_both"_s, u"둘 다 남기기"_s},
         {u"keep_mine"_s, u"이 창의 글 남기기"_s},
         {u"keep_stored"_s, u"저장된 글 남기기"_s},
         {u"close_unsaved"_s, u"저장하지 못한 글이 있습니다. 창을 닫으면 이 글은 사라집니다."_s},
         {u"keep_open"_s, u"창 열어 두기"_s},
         {u"close_anyway"_s, u"저장하지 않고 닫기"_s},
         {u"note_placeholder"_s, u"설교 준비, 심방 메모, 당회 안건 등을 자유롭게 입력하세요..."_s},
         {u"sec_sermon"_s, u"설교 본문"_s},
         {u"sermon_placeholder"_s, u"예: 마태복음 5:1-12, 요한복음 3:16..."_s},
         {u"save_sermon"_s, u"설교 본문 저장"_s},
         {u"dlg_title"_s, u"일정 추가"_s},
         {u"dlg_event_lbl"_s, u"일정 제목:"_s},
         {u"dlg_event_ph"_s, u"예: 구역예배, 당회, 심방..."_s},
         {u"dlg_color_lbl"_s, u"색상:"_s},
         {u"dlg_color_btn"_s, u"다른 색…"_s},
         {u"dlg_add"_s, u"추가"_s},
         {u"dlg_cancel"_s, u"취소"_s},
         {u"weekdays"_s, QStringList{u"일"_s, u"월"_s, u"화"_s, u"수"_s, u"목"_s, u"금"_s, u"토"_s}},
         {u"ot"_s, u"구약"_s},
         {u"psalm"_s, u"시편"_s},
         {u"epistle"_s, u"서신서"_s},
         {u"gospel"_s, u"복음서"_s},
         {u"status_easter"_s, u"{year}년 부활절: {month}월 {day}일"_s},
         {u"status_season"_s, u"현재 절기: {season}"_s},
         {u"status_lect"_s, u"성서정과 {y}년도"_s},
         {u"status_color"_s, u"예전 색상: {color}"_s},
         {u"menu_view"_s, u"보기(&V)"_s},
         {u"show_lunar"_s, u"음력 날짜 표시(&L)"_s},
         {u"view_month"_s, u"월 보기(&M)"_s},
         {u"view_week"_s, u"주 보기(&W)"_s},
         {u"view_agenda"_s, u"일정 목록(&A)"_s},
         {u"week_range"_s, u"{from} – {to}"_s},
         {u"week_day_head"_s, u"{month}/{day} ({weekday})"_s},
         {u"week_more"_s, u"+{n}개 더"_s},
         {u"tip_prev_week"_s, u"이전 주 (PgUp)"_s},
         {u"tip_next_week"_s, u"다음 주 (PgDn)"_s},
         {u"menu_help"_s, u"도움말(&H)"_s},
         {u"menu_about"_s, u"하르놀리 정보(&A)"_s},
         {u"about_title"_s, u"하르놀리 정보"_s},
         {u"about_version"_s, u"버전 {version}"_s},
         {u"about_license"_s, u"사용 허가: {license} (GNU 일반 공중 사용 허가서 3판 이상)"_s},
         {u"about_files"_s, u"사용 중인 데이터 파일"_s},
         {u"about_denom"_s, u"교단 설정: {path}"_s},
         {u"about_lectionary"_s, u"성서정과: {path}"_s},
         {u"about_database"_s, u"데이터베이스: {path}"_s},
         {u"about_close"_s, u"닫기"_s},
         {u"about_rcl"_s,
          u"성서정과 본문 목록: Revised Common Lectionary, Copyright © 1992 Consultation on Common Texts. "
          u"프로그램의 GPL 사용 허가는 이 목록에 미치지 않습니다."_s},
         {u"tip_prev_year"_s, u"이전 해 (Ctrl+PgUp)"_s},
         {u"tip_prev_month"_s, u"이전 달 (PgUp)"_s},
         {u"tip_next_month"_s, u"다음 달 (PgDn)"_s},
         {u"tip_next_year"_s, u"다음 해 (Ctrl+PgDn)"_s},
         {u"tip_today"_s, u"오늘로 가기 (Home)"_s},
         {u"dlg_adds_to"_s, u"{date}에 추가합니다"_s},
         {u"dlg_edit_title"_s, u"일정 수정"_s},
         {u"dlg_edits_on"_s, u"{date}의 일정"_s},
         {u"dlg_save"_s, u"저장"_s},
         {u"dlg_time"_s, u"시간:"_s},
         {u"all_day"_s, u"종일"_s},
         {u"dlg_until_time"_s, u"끝:"_s},
         {u"dlg_days"_s, u"기간:"_s},
         {u"dlg_until_day"_s, u"여러 날, 마지막 날:"_s},
         {u"dlg_place"_s, u"장소:"_s},
         {u"dlg_details"_s, u"내용:"_s},
         {u"dlg_repeat"_s, u"반복:"_s},
         {u"repeat_none"_s, u"반복 안 함"_s},
         {u"repeat_daily"_s, u"매일"_s},
         {u"repeat_weekly"_s, u"매주 (요일 선택)"_s},
         {u"repeat_monthly_day"_s, u"매월 {day}일"_s},
         {u"repeat_monthly_nth"_s, u"매월 {n}번째 {weekday}"_s},
         {u"repeat_monthly_last"_s, u"매월 마지막 {weekday}"_s},
         {u"repeat_yearly"_s, u"매년"_s},
         {u"repeat_custom"_s, u"직접 정한 규칙 (그대로 둠)"_s},
         {u"repeat_every"_s, u"간격 (몇 번째마다):"_s},
         {u"end_never"_s, u"끝없이"_s},
         {u"end_until"_s, u"이 날까지"_s},
         {u"end_count"_s, u"횟수만큼"_s},
         {u"err_blank_title"_s, u"일정 제목을 입력하세요."_s},
         {u"err_long_title"_s, u"일정 제목은 {max}자까지 쓸 수 있습니다."_s},
         {u"err_end_before_start"_s, u"끝나는 시간이 시작 시간보다 빠릅니다."_s},
         {u"err_repeat"_s, u"저장할 수 없는 일정입니다: {why}"_s},
         {u"edit_event"_s, u"수정"_s},
         {u"ask_delete"_s, u"‘{title}’ 일정을 삭제할까요?"_s},
         {u"ask_scope_edit"_s, u"‘{title}’은(는) 반복 일정입니다. 무엇을 수정할까요?"_s},
         {u"ask_scope_delete"_s, u"‘{title}’은(는) 반복 일정입니다. 무엇을 삭제할까요?"_s},
         {u"scope_this"_s, u"이 일정만"_s},
         {u"scope_series"_s, u"반복 일정 전체"_s},
         {u"scope_following"_s, u"이 일정과 이후 일정"_s},
         {u"ask_scope_move"_s, u"‘{title}’은(는) 반복 일정입니다. 무엇을 {date}(으)로 옮길까요?"_s},
         {u"dlg_date"_s, u"날짜:"_s},
         {u"repeat_start_note"_s,
          u"이 반복 규칙 자체는 {date}에 해당하지 않지만, 일정은 그날 처음 열리고 그 뒤로 규칙을 따릅니다."_s},
         {u"act_undo_event"_s, u"일정 변경 되돌리기"_s},
         {u"undo_done"_s, u"마지막 일정 변경을 되돌렸습니다."_s},
         {u"undo_nothing"_s, u"되돌릴 일정 변경이 없습니다."_s},
         {u"undo_changed_since"_s, u"그 뒤에 일정이 다시 바뀌어 되돌릴 수 없습니다."_s},
         {u"sermon_title_ph"_s, u"설교 제목"_s},
         {u"search_title"_s, u"기록 찾기"_s},
         {u"search_ph"_s, u"찾을 말 (메모, 설교, 일정) 입력 후 Enter"_s},
         {u"search_note"_s, u"메모"_s},
         {u"search_sermon"_s, u"설교"_s},
         {u"search_event"_s, u"일정"_s},
         {u"search_none"_s, u"찾은 것이 없습니다."_s},
         {u"search_count"_s, u"{n}건을 찾았습니다. 누르면 그 날로 갑니다."_s},
         {u"search_more_than"_s, u"{n}건이 넘게 찾아 처음 {n}건을 보입니다. 누르면 그 날로 갑니다."_s},
         {u"search_show_more"_s, u"더 보기"_s},
         {u"first_reading"_s, u"첫째 독서"_s},
         {u"or"_s, u" 또는 "_s},
         {u"sheet_church_year"_s, u"{from}–{to} 교회력"_s},
         {u"sheet_page"_s, u"{n} / {total} 쪽"_s},
         {u"sheet_date"_s, u"{month}월 {day}일 ({weekday})"_s},
         {u"sheet_col_date"_s, u"날짜"_s},
         {u"sheet_col_day"_s, u"주일·절기"_s},
         {u"sheet_col_color"_s, u"예전 색"_s},
         {u"sheet_col_readings"_s, u"성서정과"_s},
         {u"sheet_col_sermon"_s, u"설교 제목"_s},
         {u"menu_file"_s, u"파일(&F)"_s},
         {u"act_export_ics"_s, u"달력 내보내기(iCalendar)…"_s},
         {u"act_export_notes"_s, u"메모·설교 내보내기…"_s},
         {u"act_print"_s, u"인쇄…"_s},
         {u"act_preview"_s, u"인쇄 미리 보기…"_s},
         {u"act_save_pdf"_s, u"PDF로 저장…"_s},
         {u"act_backup"_s, u"지금 백업…"_s},
         {u"act_restore"_s, u"백업에서 복원…"_s},
         {u"act_import_ics"_s, u"달력 가져오기…"_s},
         {u"done_import"_s,
          u"{file}에서 일정을 가져왔습니다: 새로 {added}, 바뀜 {updated}, 그대로 {unchanged}, 건너뜀 {skipped}."_s},
         {u"import_details"_s, u"가져오지 못한 것 (건너뛴 일정과 남기지 않은 항목):"_s},
         {u"ok_btn"_s, u"확인"_s},
         {u"act_overview"_s, u"교회력 한눈에 보기"_s},
         {u"act_quit"_s, u"끝내기(&Q)"_s},
         {u"search_reading"_s, u"성서정과"_s},
         {u"reading_tip"_s, u"누르면 이 본문을 읽는 다른 날을 찾습니다"_s},
         {u"range_from"_s, u"시작 날짜"_s},
         {u"range_to"_s, u"끝 날짜"_s},
         {u"err_range_reversed"_s, u"끝 날짜가 시작 날짜보다 앞섭니다."_s},
         {u"ics_title"_s, u"달력 내보내기"_s},
         {u"ics_church_year"_s, u"교회력 주일과 절기"_s},
         {u"ics_events"_s, u"교회 일정"_s},
         {u"ics_lang"_s, u"언어"_s},
         {u"ics_lang_ko"_s, u"한국어"_s},
         {u"ics_lang_en"_s, u"영어"_s},
         {u"err_nothing_chosen"_s, u"내보낼 것을 하나 이상 고르세요."_s},
         {u"ics_filter"_s, u"iCalendar 파일 (*.ics)"_s},
         {u"done_ics"_s, u"달력을 {file}에 저장했습니다."_s},
         {u"sheet_dialog_title"_s, u"인쇄할 내용"_s},
         {u"sheet_kind_month"_s, u"{month} 달력 (A4 가로)"_s},
         {u"sheet_kind_year"_s, u"교회력 한 해 (A4 세로)"_s},
         {u"sheet_year_label"_s, u"교회력"_s},
         {u"pdf_filter"_s, u"PDF 파일 (*.pdf)"_s},
         {u"done_pdf"_s, u"PDF를 {file}에 저장했습니다."_s},
         {u"notes_title"_s, u"메모·설교 내보내기"_s},
         {u"notes_folder"_s, u"저장할 폴더"_s},
         {u"notes_choose"_s, u"고르기…"_s},
         {u"err_no_folder"_s, u"저장할 폴더를 고르세요."_s},
         {u"done_notes"_s, u"Markdown 파일 {n}개를 {dir}에 썼습니다."_s},
         {u"notes_skipped"_s, u"날짜가 아닌 키에 저장된 글 {n}건은 내보내지 않았습니다: {keys}"_s},
         {u"backup_filter"_s, u"하르놀리 백업 (*.db)"_s},
         {u"done_backup"_s, u"기록을 {file}에 백업했습니다."_s},
         {u"ask_replace"_s, u"{file} 파일이 이미 있습니다. 새 파일로 바꿀까요?"_s},
         {u"replace_btn"_s, u"바꾸기"_s},
         {u"ask_restore"_s,
          u"지금 기록을 {file}의 기록으로 바꿉니다. 지금 기록은 먼저 안전 사본으로 따로 보관합니다. 복원할까요?"_s},
         {u"restore_btn"_s, u"복원"_s},
         {u"done_restore"_s, u"{file}에서 기록을 복원했습니다. 이전 기록은 {safety}에 있습니다."_s},
         {u"overview_year"_s, u"교회력"_s},
         {u"overview_hint"_s, u"줄을 누르거나 Enter를 누르면 그 날로 갑니다."_s},
         {u"updating_title"_s, u"기록 파일 새 형식으로 바꾸기"_s},
         {u"updating_records"_s,
          u"{file}을(를) 형식 {from}에서 {to}(으)로 바꾸고 있습니다. 큰 파일은 시간이 걸립니다. 끝나면 "
          u"달력이 "
          u"열립니다."_s},
         {u"records_being_updated"_s,
          u"다른 하르놀리가 지금 기록 파일 {file}을(를) 새 형식으로 바꾸고 있습니다. 그 창에 달력이 나타난 "
          u"뒤 "
          u"다시 시작하세요."_s},
         {u"read_only_records"_s,
          u"이 기록 파일은 더 새로운 하르놀리가 썼습니다(형식 {found}, 이 프로그램은 {known}까지 압니다). "
          u"읽기 전용으로 열었습니다: 자동 저장은 꺼져 있고, 고친 내용은 저장할 수 없습니다."_s},
         {u"records_cleaned"_s, u"기록 파일에서 이 프로그램이 만들지 않은 것을 없앴습니다"_s},
         {u"sec_history"_s, u"이전에 이 본문으로"_s},
         {u"history_same_readings"_s, u"같은 성서정과 (이전 주기)"_s},
         {u"history_shared_passage"_s, u"같은 구절: {passage}"_s},
         {u"history_none"_s, u"이 본문으로 전한 설교가 아직 없습니다."_s},
         {u"history_untitled"_s, u"(제목 없음)"_s},
         {u"history_series"_s, u"설교 시리즈 {name}: {n}주 중 {week}주째 · {passage}"_s},
         {u"history_series_crossing"_s, u"⚠ 오늘은 {day}: 보통 그 날의 본문으로 설교합니다."_s},
         {u"act_preaching_map"_s, u"설교 이력"_s},
         {u"map_title"_s, u"설교 이력 지도"_s},
         {u"map_from"_s, u"시작 연도"_s},
         {u"map_to"_s, u"끝 연도"_s},
         {u"map_unpreached"_s, u"이 기간에 설교하지 않은 책 ({n}권): {books}"_s},
         {u"map_all_preached"_s, u"이 기간에 모든 책을 설교했습니다."_s},
         {u"map_cell"_s, u"{year}년 {book}: 설교 {n}편"_s},
         {u"map_hint"_s,
          u"칸을 누르면 그 해에 그 책으로 전한 설교가 나옵니다. 설교를 두 번 누르면 그 날로 갑니다."_s},
         {u"map_export_png"_s, u"PNG로 내보내기…"_s},
         {u"map_export_pdf"_s, u"PDF로 내보내기…"_s},
         {u"png_filter"_s, u"PNG 그림 (*.png)"_s},
         {u"done_png"_s, u"그림을 {file}에 저장했습니다."_s},
         {u"series_section"_s, u"설교 시리즈"_s},
         {u"series_name"_s, u"이름"_s},
         {u"series_first"_s, u"첫 주일"_s},
         {u"series_sundays"_s, u"주일 수"_s},
         {u"series_passage"_s, u"책 또는 본문"_s},
         {u"series_add"_s, u"시리즈 계획"_s},
         {u"series_line"_s, u"{name} · {passage} · {first}부터 {n}주"_s},
         {u"series_crossing"_s, u"{date} {day}: 이 날은 보통 그 날의 본문으로 설교합니다."_s},
         {u"series_no_crossing"_s, u"특별 주일이나 절기와 겹치지 않습니다."_s},
         {u"series_empty_name"_s, u"시리즈 이름을 적으세요."_s},
         {u"series_long_name"_s, u"시리즈 이름은 {n}자까지입니다."_s},
         {u"series_not_sunday"_s, u"첫 주일은 일요일이어야 합니다."_s},
         {u"series_sundays_range"_s, u"주일 수는 1에서 {n} 사이입니다."_s},
         {u"series_no_passage"_s, u"성경의 책 하나나 본문 하나를 적으세요 (예: 로마서, 요한복음 20-21)."_s},
         {u"act_settings"_s, u"환경 설정(&P)…"_s},
         {u"settings_title"_s, u"환경 설정"_s},
         {u"settings_church"_s, u"교회 이름 (창 제목, 인쇄물, 내보낸 달력의 이름)"_s},
         {u"settings_denom"_s, u"교단 설정 파일: {path}"_s},
         {u"settings_choose_denom"_s, u"교단 설정 파일 고르기…"_s},
         {u"settings_sundays"_s, u"특별 주일 (고치면 자료 폴더의 사본 {path}에 저장합니다)"_s},
         {u"settings_col_key"_s, u"키"_s},
         {u"settings_col_name_ko"_s, u"이름"_s},
         {u"settings_col_name_en"_s, u"영어 이름"_s},
         {u"settings_col_month"_s, u"월"_s},
         {u"settings_col_nth"_s, u"몇째"_s},
         {u"settings_col_type"_s, u"방식 (nth/last)"_s},
         {u"settings_col_colour"_s, u"색 키"_s},
         {u"settings_add"_s, u"특별 주일 추가"_s},
         {u"settings_remove"_s, u"고른 주일 삭제"_s},
         {u"settings_lectionary"_s, u"성서정과 파일: {path}"_s},
         {u"settings_choose_lectionary"_s, u"성서정과 파일 고르기…"_s},
         {u"settings_colour"_s, u"새 일정의 색"_s},
         {u"settings_json_filter"_s, u"JSON 파일 (*.json)"_s},
         {u"settings_refused"_s, u"설정을 적용하지 않았습니다: {cause}"_s},
         {u"settings_ok"_s, u"적용"_s},
         {u"dlg_alerts"_s, u"알림:"_s},
         {u"alert_at_start"_s, u"시작할 때"_s},
         {u"alert_10_min"_s, u"10분 전"_s},
         {u"alert_30_min"_s, u"30분 전"_s},
         {u"alert_1_hour"_s, u"1시간 전"_s},
         {u"alert_1_day"_s, u"1일 전"_s},
         {u"alert_custom"_s, u"직접 입력"_s},
         {u"alert_custom_suffix"_s, u"분 전"_s},
         {u"alert_all_day_note"_s, u"종일 일정은 그날 0시를 기준으로 알립니다."_s},
         {u"alert_kept"_s, u"가져온 알림도 그대로 둡니다: {list}"_s},
         {u"alert_minutes_before"_s, u"{n}분 전"_s},
         {u"alert_minutes_after"_s, u"{n}분 후"_s},
         {u"alert_starts"_s, u"{date} {time} 시작"_s},
         {u"alert_starts_all_day"_s, u"{date} 종일"_s},
         {u"alert_missed"_s, u"놓친 알림: {title}"_s},
         {u"alert_missed_more"_s, u"놓친 알림이 {count}개 더 있습니다."_s},
         {u"alert_open"_s, u"열기"_s},
         {u"sec_announcements"_s, u"교회 소식"_s},
         {u"announcements_placeholder"_s, u"이 주일 주보에 실을 교회 소식…"_s},
         {u"conflict_announcements"_s, u"{date}의 교회 소식"_s},
         {u"act_bulletin"_s, u"주보 인쇄…"_s},
         {u"bulletin_dialog_title"_s, u"주보"_s},
         {u"bulletin_from"_s, u"이 날이나 그 뒤의 주일"_s},
         {u"bulletin_for"_s, u"{date} · {name}"_s},
         {u"bulletin_a4"_s, u"A4 한 장"_s},
         {u"bulletin_folded"_s, u"A4 가로 한 장을 반으로 접은 A5 두 면"_s},
         {u"bulletin_sermon"_s, u"설교"_s},
         {u"bulletin_week"_s, u"이번 주 일정"_s},
         {u"bulletin_no_events"_s, u"이번 주에는 일정이 없습니다."_s},
         {u"bulletin_next"_s, u"다음 주일"_s},
         {u"bulletin_cut"_s, u"지면이 모자라 뒷부분을 줄였습니다."_s},
         {u"done_bulletin"_s, u"주보를 {file}에 저장했습니다."_s},
         {u"agenda_list"_s, u"다가오는 일정"_s},
         {u"agenda_from"_s, u"시작일"_s},
         {u"agenda_colour"_s, u"예전 색상 {color}"_s},
         {u"agenda_no_events"_s, u"일정 없음"_s},
         {u"agenda_event_count"_s, u"일정 {n}개"_s},
     }},
    {u"en"_s,
     {
         {u"app_title"_s, u"\u271D  Veskara Liturgical Calendar"_s},
         {u"dark_mode"_s, u"\U0001F319 Dark Mode"_s},
         {u"light_mode"_s, u"\u2600\uFE0F Light Mode"_s},
         {u"lang_btn"_s, u"한국어"_s},
         {u"today_btn"_s, u"Today"_s},
         {u"today_mark"_s, u" (Today)"_s},
         {u"select_date"_s, u"Select a date"_s},
         {u"sec_liturgical"_s, u"Liturgical Info"_s},
         {u"sec_lectionary"_s, u"Lectionary (RCL)"_s},
         {u"sec_events"_s, u"Church Events"_s},
         {u"sec_notes"_s, u"Pastoral Notes"_s},
         {u"season_prefix"_s, u"Season: "_s},
         {u"lect_year"_s, u"Lectionary Year {y}"_s},
         {u"no_lect"_s, u"(No lectionary data)"_s},
         {u"readings_unavailable"_s, u"Readings unavailable: lectionary file unreadable"_s},
         {u"add_event"_s, u"+ Add Event"_s},
         {u"delete"_s, u"Delete"_s},
         {u"save_note"_s, u"Save Note"_s},
         {u"saved"_s, u"Saved \u2713"_s},
         {u"saving"_s, u"Saving…"_s},
         {u"not_saved"_s, u"Not saved"_s},
         {u"conflict_title"_s, u"Changed elsewhere"_s},
         {u"conflict_note"_s, u"The note of {date}"_s},
         {u"conflict_sermon"_s, u"The sermon of {date}"_s},
         {u"conflict_question"_s,
          u"{what} was saved elsewhere after this window loaded it. Which text should be kept?"_s},
         {u"conflict_stored"_s, u"Saved elsewhere"_s},
         {u"conflict_mine"_s, u"In this window"_s},
         {u"keep_both"_s, u"Keep both"_s},
         {u"keep_mine"_s, u"Keep this window's"_s},
         {u"keep_stored"_s, u"Keep the saved one"_s},
         {u"close_unsaved"_s, u"Some text could not be saved. Closing the window loses it."_s},
         {u"keep_open"_s, u"Keep the window open"_s},
         {u"close_anyway"_s, u"Close without saving"_s},
         {u"note_placeholder"_s, u"Enter sermon prep, visitation notes, session agenda..."_s},
         {u"sec_sermon"_s, u"Sermon Text"_s},
         {u"sermon_placeholder"_s, u"e.g., Matthew 5:1-12, John 3:16..."_s},
         {u"save_sermon"_s, u"Save Sermon Text"_s},
         {u"dlg_title"_s, u"Add Event"_s},
         {u"dlg_event_lbl"_s, u"Event Title:"_s},
         {u"dlg_event_ph"_s, u"e.g., Cell Group, Session, Visitation..."_s},
         {u"dlg_color_lbl"_s, u"Color:"_s},
         {u"dlg_color_btn"_s, u"More…"_s},
         {u"dlg_add"_s, u"Add"_s},
         {u"dlg_cancel"_s, u"Cancel"_s},
         {u"weekdays"_s, QStringList{u"Sun"_s, u"Mon"_s, u"Tue"_s, u"Wed"_s, u"Thu"_s, u"Fri"_s, u"Sat"_s}},
         {u"ot"_s, u"OT"_s},
         {u"psalm"_s, u"Psalm"_s},
         {u"epistle"_s, u"Epistle"_s},
         {u"gospel"_s, u"Gospel"_s},
         {u"status_easter"_s, u"Easter {year}: {month}/{day}"_s},
         {u"status_season"_s, u"Season: {season}"_s},
         {u"status_lect"_s, u"Lectionary Year {y}"_s},
         {u"status_color"_s, u"Color: {color}"_s},
         {u"menu_view"_s, u"&View"_s},
         {u"show_lunar"_s, u"Show &Lunar Dates"_s},
         {u"view_month"_s, u"&Month"_s},
         {u"view_week"_s, u"&Week"_s},
         {u"view_agenda"_s, u"&Agenda"_s},
         {u"week_range"_s, u"{from} – {to}"_s},
         {u"week_day_head"_s, u"{weekday} {month}/{day}"_s},
         {u"week_more"_s, u"+{n} more"_s},
         {u"tip_prev_week"_s, u"Previous week (PgUp)"_s},
         {u"tip_next_week"_s, u"Next week (PgDn)"_s},
         {u"menu_help"_s, u"&Help"_s},
         {u"menu_about"_s, u"&About Harnoly"_s},
         {u"about_title"_s, u"About Harnoly"_s},
         {u"about_version"_s, u"Version {version}"_s},
         {u"about_license"_s, u"License: {license} (GNU General Public License, version 3 or later)"_s},
         {u"about_files"_s, u"Data files in use"_s},
         {u"about_denom"_s, u"Denomination settings: {path}"_s},
         {u"about_lectionary"_s, u"Lectionary: {path}"_s},
         {u"about_database"_s, u"Database: {path}"_s},
         {u"about_close"_s, u"Close"_s},
         {u"about_rcl"_s,
          u"Table of readings: Revised Common Lectionary, Copyright © 1992 Consultation on Common Texts. "
          u"The program's GPL licence does not cover it."_s},
         {u"tip_prev_year"_s, u"Previous year (Ctrl+PgUp)"_s},
         {u"tip_prev_month"_s, u"Previous month (PgUp)"_s},
         {u"tip_next_month"_s, u"Next month (PgDn)"_s},
         {u"tip_next_year"_s, u"Next year (Ctrl+PgDn)"_s},
         {u"tip_today"_s, u"Go to today (Home)"_s},
         {u"dlg_adds_to"_s, u"Adds to {date}"_s},
         {u"dlg_edit_title"_s, u"Edit Event"_s},
         {u"dlg_edits_on"_s, u"Event on {date}"_s},
         {u"dlg_save"_s, u"Save"_s},
         {u"dlg_time"_s, u"Time:"_s},
         {u"all_day"_s, u"All day"_s},
         {u"dlg_until_time"_s, u"Ends:"_s},
         {u"dlg_days"_s, u"Days:"_s},
         {u"dlg_until_day"_s, u"Several days, the last:"_s},
         {u"dlg_place"_s, u"Place:"_s},
         {u"dlg_details"_s, u"Details:"_s},
         {u"dlg_repeat"_s, u"Repeat:"_s},
         {u"repeat_none"_s, u"Does not repeat"_s},
         {u"repeat_daily"_s, u"Daily"_s},
         {u"repeat_weekly"_s, u"Weekly (choose the days)"_s},
         {u"repeat_monthly_day"_s, u"Monthly on day {day}"_s},
         {u"repeat_monthly_nth"_s, u"Monthly on the {nth} {weekday}"_s},
         {u"repeat_monthly_last"_s, u"Monthly on the last {weekday}"_s},
         {u"repeat_yearly"_s, u"Yearly"_s},
         {u"repeat_custom"_s, u"Custom rule (kept as it is)"_s},
         {u"repeat_every"_s, u"Every (1 = each time):"_s},
         {u"end_never"_s, u"Never ends"_s},
         {u"end_until"_s, u"Until"_s},
         {u"end_count"_s, u"Times"_s},
         {u"err_blank_title"_s, u"Enter the event's title."_s},
         {u"err_long_title"_s, u"An event title can be at most {max} characters."_s},
         {u"err_end_before_start"_s, u"The end time is before the start time."_s},
         {u"err_repeat"_s, u"The event cannot be stored: {why}"_s},
         {u"edit_event"_s, u"Edit"_s},
         {u"ask_delete"_s, u"Delete the event “{title}”?"_s},
         {u"ask_scope_edit"_s, u"“{title}” repeats. What do you want to change?"_s},
         {u"ask_scope_delete"_s, u"“{title}” repeats. What do you want to delete?"_s},
         {u"scope_this"_s, u"This one only"_s},
         {u"scope_series"_s, u"The whole series"_s},
         {u"scope_following"_s, u"This and following"_s},
         {u"ask_scope_move"_s, u"“{title}” repeats. What do you want to move to {date}?"_s},
         {u"dlg_date"_s, u"Date:"_s},
         {u"repeat_start_note"_s,
          u"The rule itself does not fall on {date}; the series still begins on that day, then follows the rule."_s},
         {u"act_undo_event"_s, u"Undo Event Change"_s},
         {u"undo_done"_s, u"The last event change was undone."_s},
         {u"undo_nothing"_s, u"There is no event change to undo."_s},
         {u"undo_changed_since"_s, u"The events changed again since, so the change cannot be undone."_s},
         {u"sermon_title_ph"_s, u"Sermon title"_s},
         {u"search_title"_s, u"Find in Records"_s},
         {u"search_ph"_s, u"Words to find (notes, sermons, events), then Enter"_s},
         {u"search_note"_s, u"Note"_s},
         {u"search_sermon"_s, u"Sermon"_s},
         {u"search_event"_s, u"Event"_s},
         {u"search_none"_s, u"Nothing found."_s},
         {u"search_count"_s, u"{n} found. Click one to go to its day."_s},
         {u"search_more_than"_s,
          u"More than {n} found; the first {n} are shown. Click one to go to its day."_s},
         {u"search_show_more"_s, u"Show more"_s},
         {u"first_reading"_s, u"First Reading"_s},
         {u"or"_s, u" or "_s},
         {u"sheet_church_year"_s, u"Church Year {from}–{to}"_s},
         {u"sheet_page"_s, u"Page {n} of {total}"_s},
         {u"sheet_date"_s, u"{weekday}, {month} {day}"_s},
         {u"sheet_col_date"_s, u"Date"_s},
         {u"sheet_col_day"_s, u"Sunday or Feast"_s},
         {u"sheet_col_color"_s, u"Colour"_s},
         {u"sheet_col_readings"_s, u"Readings"_s},
         {u"sheet_col_sermon"_s, u"Sermon Title"_s},
         {u"menu_file"_s, u"&File"_s},
         {u"act_export_ics"_s, u"Export Calendar (iCalendar)…"_s},
         {u"act_export_notes"_s, u"Export Notes and Sermons…"_s},
         {u"act_print"_s, u"Print…"_s},
         {u"act_preview"_s, u"Print Preview…"_s},
         {u"act_save_pdf"_s, u"Save as PDF…"_s},
         {u"act_backup"_s, u"Back Up Now…"_s},
         {u"act_restore"_s, u"Restore from Backup…"_s},
         {u"act_import_ics"_s, u"Import Calendar…"_s},
         {u"done_import"_s,
          u"Imported from {file}: {added} added, {updated} updated, {unchanged} unchanged, {skipped} skipped."_s},
         {u"import_details"_s, u"What was not imported (skipped events and parts not kept):"_s},
         {u"ok_btn"_s, u"OK"_s},
         {u"act_overview"_s, u"Church Year Overview"_s},
         {u"act_quit"_s, u"&Quit"_s},
         {u"search_reading"_s, u"Reading"_s},
         {u"reading_tip"_s, u"Click to find the other days with this reading"_s},
         {u"range_from"_s, u"From"_s},
         {u"range_to"_s, u"To"_s},
         {u"err_range_reversed"_s, u"The end date lies before the start date."_s},
         {u"ics_title"_s, u"Export Calendar"_s},
         {u"ics_church_year"_s, u"Sundays and feasts of the church year"_s},
         {u"ics_events"_s, u"The congregation's events"_s},
         {u"ics_lang"_s, u"Language"_s},
         {u"ics_lang_ko"_s, u"Korean"_s},
         {u"ics_lang_en"_s, u"English"_s},
         {u"err_nothing_chosen"_s, u"Choose at least one thing to export."_s},
         {u"ics_filter"_s, u"iCalendar files (*.ics)"_s},
         {u"done_ics"_s, u"Calendar saved to {file}."_s},
         {u"sheet_dialog_title"_s, u"What to Print"_s},
         {u"sheet_kind_month"_s, u"Month sheet: {month} (A4 landscape)"_s},
         {u"sheet_kind_year"_s, u"Church-year sheet (A4 portrait)"_s},
         {u"sheet_year_label"_s, u"Church year"_s},
         {u"pdf_filter"_s, u"PDF files (*.pdf)"_s},
         {u"done_pdf"_s, u"PDF saved to {file}."_s},
         {u"notes_title"_s, u"Export Notes and Sermons"_s},
         {u"notes_folder"_s, u"Folder"_s},
         {u"notes_choose"_s, u"Choose…"_s},
         {u"err_no_folder"_s, u"Choose a folder."_s},
         {u"done_notes"_s, u"Wrote {n} Markdown file(s) to {dir}."_s},
         {u"notes_skipped"_s, u"{n} stored text(s) under a key that is no date were not exported: {keys}"_s},
         {u"backup_filter"_s, u"Harnoly backups (*.db)"_s},
         {u"done_backup"_s, u"Records backed up to {file}."_s},
         {u"ask_replace"_s, u"{file} already exists. Replace it?"_s},
         {u"replace_btn"_s, u"Replace"_s},
         {u"ask_restore"_s,
          u"The records will be replaced by those in {file}. The current records are first kept in a "
          u"safety copy beside them. Restore?"_s},
         {u"restore_btn"_s, u"Restore"_s},
         {u"done_restore"_s, u"Records restored from {file}. The previous records are kept in {safety}."_s},
         {u"overview_year"_s, u"Church year"_s},
         {u"overview_hint"_s, u"Click a row or press Enter to go to its day."_s},
         {u"updating_title"_s, u"Updating the records file"_s},
         {u"updating_records"_s,
          u"Bringing {file} from layout version {from} up to {to}. A large file takes a while; the calendar "
          u"opens when it is done."_s},
         {u"records_being_updated"_s,
          u"Another Harnoly is updating the records file {file} just now. Start again once its window shows "
          u"the calendar."_s},
         {u"read_only_records"_s,
          u"This records file was written by a newer Harnoly (layout version {found}; this program knows up "
          u"to "
          u"{known}). It is open read-only: autosave is off and edits cannot be kept."_s},
         {u"records_cleaned"_s, u"Removed from the records file what this program did not create"_s},
         {u"sec_history"_s, u"Before on These Readings"_s},
         {u"history_same_readings"_s, u"Same readings (earlier cycle)"_s},
         {u"history_shared_passage"_s, u"Shared passage: {passage}"_s},
         {u"history_none"_s, u"No sermon yet on these readings."_s},
         {u"history_untitled"_s, u"(untitled)"_s},
         {u"history_series"_s, u"Sermon series {name}: week {week} of {n} · {passage}"_s},
         {u"history_series_crossing"_s, u"⚠ Today is {day}: its own readings are usually preached."_s},
         {u"act_preaching_map"_s, u"Preaching History"_s},
         {u"map_title"_s, u"Preaching Map"_s},
         {u"map_from"_s, u"From year"_s},
         {u"map_to"_s, u"To year"_s},
         {u"map_unpreached"_s, u"Books not preached in these years ({n}): {books}"_s},
         {u"map_all_preached"_s, u"Every book was preached in these years."_s},
         {u"map_cell"_s, u"{book} in {year}: {n} sermon(s)"_s},
         {u"map_hint"_s,
          u"Click a cell to list that year's sermons on the book; double-click a sermon to go to its day."_s},
         {u"map_export_png"_s, u"Export PNG…"_s},
         {u"map_export_pdf"_s, u"Export PDF…"_s},
         {u"png_filter"_s, u"PNG images (*.png)"_s},
         {u"done_png"_s, u"Image saved to {file}."_s},
         {u"series_section"_s, u"Sermon Series"_s},
         {u"series_name"_s, u"Name"_s},
         {u"series_first"_s, u"First Sunday"_s},
         {u"series_sundays"_s, u"Sundays"_s},
         {u"series_passage"_s, u"Book or passage"_s},
         {u"series_add"_s, u"Plan Series"_s},
         {u"series_line"_s, u"{name} · {passage} · {n} Sundays from {first}"_s},
         {u"series_crossing"_s, u"{date} {day}: its own readings are usually preached."_s},
         {u"series_no_crossing"_s, u"Crosses no feast or special Sunday."_s},
         {u"series_empty_name"_s, u"Give the series a name."_s},
         {u"series_long_name"_s, u"A series name has at most {n} characters."_s},
         {u"series_not_sunday"_s, u"The first Sunday must be a Sunday."_s},
         {u"series_sundays_range"_s, u"A series runs from 1 to {n} Sundays."_s},
         {u"series_no_passage"_s, u"Write one book of the Bible or one passage (e.g. Romans, John 20-21)."_s},
         {u"act_settings"_s, u"&Preferences…"_s},
         {u"settings_title"_s, u"Preferences"_s},
         {u"settings_church"_s, u"Church name (window title, sheets, exported calendar's name)"_s},
         {u"settings_denom"_s, u"Denomination file: {path}"_s},
         {u"settings_choose_denom"_s, u"Choose Denomination File…"_s},
         {u"settings_sundays"_s, u"Special Sundays (edits are saved as a copy in the data folder, {path})"_s},
         {u"settings_col_key"_s, u"Key"_s},
         {u"settings_col_name_ko"_s, u"Korean name"_s},
         {u"settings_col_name_en"_s, u"English name"_s},
         {u"settings_col_month"_s, u"Month"_s},
         {u"settings_col_nth"_s, u"Nth"_s},
         {u"settings_col_type"_s, u"Type (nth/last)"_s},
         {u"settings_col_colour"_s, u"Colour key"_s},
         {u"settings_add"_s, u"Add Special Sunday"_s},
         {u"settings_remove"_s, u"Remove Selected"_s},
         {u"settings_lectionary"_s, u"Lectionary file: {path}"_s},
         {u"settings_choose_lectionary"_s, u"Choose Lectionary File…"_s},
         {u"settings_colour"_s, u"New event colour"_s},
         {u"settings_json_filter"_s, u"JSON files (*.json)"_s},
         {u"settings_refused"_s, u"The settings were not applied: {cause}"_s},
         {u"settings_ok"_s, u"Apply"_s},
         {u"dlg_alerts"_s, u"Alerts:"_s},
         {u"alert_at_start"_s, u"At the start"_s},
         {u"alert_10_min"_s, u"10 minutes before"_s},
         {u"alert_30_min"_s, u"30 minutes before"_s},
         {u"alert_1_hour"_s, u"1 hour before"_s},
         {u"alert_1_day"_s, u"1 day before"_s},
         {u"alert_custom"_s, u"Custom"_s},
         {u"alert_custom_suffix"_s, u" minutes before"_s},
         {u"alert_all_day_note"_s, u"An all-day event's alerts count from 00:00 of its day."_s},
         {u"alert_kept"_s, u"Imported alerts kept as they are: {list}"_s},
         {u"alert_minutes_before"_s, u"{n} min before"_s},
         {u"alert_minutes_after"_s, u"{n} min after"_s},
         {u"alert_starts"_s, u"Starts {date} {time}"_s},
         {u"alert_starts_all_day"_s, u"{date}, all day"_s},
         {u"alert_missed"_s, u"Missed: {title}"_s},
         {u"alert_missed_more"_s, u"{count} more missed alerts."_s},
         {u"alert_open"_s, u"Open"_s},
         {u"sec_announcements"_s, u"Announcements"_s},
         {u"announcements_placeholder"_s, u"This Sunday's announcements for the bulletin…"_s},
         {u"conflict_announcements"_s, u"The announcements of {date}"_s},
         {u"act_bulletin"_s, u"Print Bulletin…"_s},
         {u"bulletin_dialog_title"_s, u"Weekly Bulletin"_s},
         {u"bulletin_from"_s, u"The Sunday on or after"_s},
         {u"bulletin_for"_s, u"{date} · {name}"_s},
         {u"bulletin_a4"_s, u"One A4 page"_s},
         {u"bulletin_folded"_s, u"Two A5 pages: one A4 landscape sheet folded in half"_s},
         {u"bulletin_sermon"_s, u"Sermon"_s},
         {u"bulletin_week"_s, u"This Week"_s},
         {u"bulletin_no_events"_s, u"No events this week."_s},
         {u"bulletin_next"_s, u"Next Sunday"_s},
         {u"bulletin_cut"_s, u"Shortened to fit the page."_s},
         {u"done_bulletin"_s, u"Saved the bulletin as {file}."_s},
         {u"agenda_list"_s, u"Coming days"_s},
         {u"agenda_from"_s, u"From"_s},
         {u"agenda_colour"_s, u"colour {color}"_s},
         {u"agenda_no_events"_s, u"no events"_s},
         {u"agenda_event_count"_s, u"events: {n}"_s},
     }},
};

namespace {

// Has to equal a key of STRINGS, because find_entry() looks the code up with at(). Korean is also
// the language t() falls back to, so an entry missing from the English map can still be shown as
// long as the Korean map has it.
const QString KO = u"ko"_s;
// Has to equal the other key of STRINGS. A third language would need more than a new map there,
// since the switch is built from two codes and is_en() divides the formatters into English and
// everything else.
const QString EN = u"en"_s;

// The one place that holds the current language. current(), is_en(), toggle() and subscribe() all
// go through this reference, so they act on the same switch.
ui::Switch& language() {
    // Built on the first call and kept until the program ends. KO is passed first and EN second,
    // and is_en() depends on that order because it asks for at_second(). KO, EN and STRINGS are
    // globals of this source file, so the initialiser of a global in another source file must not
    // call in here: they may not be constructed yet at that point.
    static ui::Switch value(KO, EN);
    return value;
}

// The entry for `key` in language `code`, when that map holds it.
const TextEntry* find_entry(const QString& code, const QString& key) {
    // at() throws std::out_of_range for a code that is not in STRINGS. It does not add an empty
    // map as operator[] would, which could not be used on a const map anyway.
    const StringMap& map = STRINGS.at(code);
    // Compares `key` with the first member of each pair, from the front, until one matches. The
    // cost grows with the position of the entry, and if a key were listed twice in one language
    // the earlier entry would win.
    const auto it = std::ranges::find(map, key, &StringMap::value_type::first);
    // The pointer leads into STRINGS, which is const and lives as long as the program, so callers
    // may keep it and must not delete it. A null result means the key is absent; t() checks for
    // that before it reads the entry.
    return it == map.end() ? nullptr : &it->second;
}

// One left-to-right pass, so a value that itself holds braces is never filled again.
QString fill_placeholders(const QString& entry, const std::vector<NamedValue>& values) {
    // A view lets the slices below be taken without copying. It refers to `entry`, which outlives
    // this function's use of it.
    const QStringView text(entry);
    QString filled;
    // Everything before `pos` has already been written to `filled`, either copied or replaced, and
    // is not looked at again.
    qsizetype pos = 0;
    // Each round that does not leave the loop moves `pos` past the brace it found, so the loop
    // ends. Take "+{n} more" with n = 3: the braces are at 1 and 3, "+" and "3" are written and
    // `pos` becomes 4. The next round finds no brace, and the tail " more" completes "+3 more".
    for (;;) {
        const qsizetype open = text.indexOf(u'{', pos);
        // Becomes -1 both when there is no opening brace and when an opening brace has no closing
        // one after it, so the one test below covers both cases.
        const qsizetype close = open < 0 ? -1 : text.indexOf(u'}', open + 1);
        // An opening brace that is never closed is ordinary text: it stays in the part after
        // `pos`, which is copied when the loop has ended.
        if (close < 0)
            break;
        // The name is what stands strictly between the braces. With braces at 1 and 3 the slice
        // starts at 2 and has length 1. For "{}" the length is 0 and the name is empty.
        const QStringView name = text.sliced(open + 1, close - open - 1);
        // The search starts afresh for each placeholder, so a name used twice in one entry is
        // filled twice, as {n} is in search_more_than. If the caller passes the same name twice,
        // the first value counts. Values that the entry does not mention are ignored, which
        // matters where the languages differ: repeat_monthly_nth has {n} in Korean and {nth} in
        // English, and a caller can pass both.
        const auto value =
            std::find_if(values.begin(), values.end(), [&](const NamedValue& v) { return v.name == name; });
        // The text between the last stop and the opening brace is needed whether or not the name
        // is known, so it is copied before the two cases part.
        filled += text.sliced(pos, open - pos);
        // An unknown name is left visible, braces included, and is no error.
        if (value == values.end()) {
            filled += u'{';
            // Going on right behind the brace, not behind the closing one, keeps a placeholder
            // that starts inside the unknown piece. In "{a{n}" the first name read is "a{n", which
            // matches nothing; the scan resumes at "a", finds {n} and, for n = 3, yields "{a3".
            pos = open + 1;
        } else {
            // The value goes to the output and not back into `text`, so its own braces are not
            // searched. In ask_scope_move a title that reads "{date}" appears as typed, while the
            // entry's own {date} becomes the date.
            filled += value->text;
            // Skips the closing brace. If that was the last character, `pos` equals the length of
            // the text, which both the next search and the final slice accept.
            pos = close + 1;
        }
    }
    // Copies what follows the last replaced placeholder. An entry without placeholders arrives
    // here with `pos` at 0 and is copied whole; one that ends in a placeholder adds nothing.
    filled += text.sliced(pos);
    return filled;
}

// Guards the list lookups of the formatters. `function` and `what` serve only the wording of the
// exception, so a caller passes its own name and the name of the argument.
void require_in_range(const char* function, const char* what, int value, int low, int high) {
    // Both limits belong to the range: for a month, 1 and 12 pass while 0 and 13 throw.
    if (value < low || value > high) {
        // A month of 13 given to fmt_date() reads "fmt_date: month 13 is outside 1..12".
        throw std::out_of_range(std::string(function) + ": " + what + " " + std::to_string(value) +
                                " is outside " + std::to_string(low) + ".." + std::to_string(high));
    }
}

}  // namespace

// The code of the current language, in the form find_entry() uses to choose the map in STRINGS.
QString current() { return language().current(); }

// True when the switch stands at its second value, which is EN by the order given in language().
// The functions here that choose between two wordings in code, and not through STRINGS, ask this
// one.
bool is_en() { return language().at_second(); }

// Changes the language for every later lookup in the program, since there is one switch. Strings
// already returned by t() or the formatters are separate values and keep the language they were
// made in.
void toggle() { language().toggle(); }

// The handler is moved into the switch, and the Subscription that comes back goes straight to the
// caller; nothing about it is kept here.
ui::Subscription subscribe(ui::ChangeHandler handler) { return language().subscribe(std::move(handler)); }

// The number is written as plain decimal digits without a thousands separator, so a year of 2026
// becomes "2026" in both languages. Within each initialiser the name in front of the parentheses
// is the member and the one inside is the parameter, which is why the same word can stand for
// both.
NamedValue::NamedValue(QString name, int value) : name(std::move(name)), text(QString::number(value)) {}

// Takes the text as it is; braces in it need no escaping, because fill_placeholders() does not
// search inserted values. Both arguments are taken by value and moved on, so a temporary string is
// not copied.
NamedValue::NamedValue(QString name, QString value) : name(std::move(name)), text(std::move(value)) {}

// Returns the entry for `key` as one string, and the result is usable even for a key nobody
// defined. Lists are not served here: t("weekdays") finds a QStringList in the current language
// and again in Korean, and therefore returns the word "weekdays".
QString t(const QString& key, const std::vector<NamedValue>& values) {
    const TextEntry* entry = find_entry(current(), key);
    // The null test has to come first, since holds_alternative reads the entry. An entry of the
    // wrong kind counts as missing. When Korean is already the current language, this second
    // lookup repeats the first one and gives the same result.
    if (entry == nullptr || !std::holds_alternative<QString>(*entry))
        entry = find_entry(KO, key);
    // The key itself is the last resort, so a mistyped key shows up on the screen as that key and
    // does not stop the program. Values passed along are dropped in this case.
    if (entry == nullptr || !std::holds_alternative<QString>(*entry))
        return key;
    // Refers to the text inside STRINGS. Neither way of returning below changes it, so the next
    // call finds the entry with its placeholders intact.
    const QString& text = std::get<QString>(*entry);
    // Without values the entry is returned untouched, placeholders included: t("week_more") alone
    // gives "+{n} more" in English. A caller whose entry has placeholders has to pass their
    // values.
    return values.empty() ? text : fill_placeholders(text, values);
}

// Seven names with Sunday at index 0, the order fmt_date() expects. There is no fallback as in
// t(): the pointer is dereferenced without a test, and std::get throws if the entry is not a list.
// Both maps must therefore keep a "weekdays" entry, and it must stay a QStringList.
QStringList weekdays() { return std::get<QStringList>(*find_entry(current(), u"weekdays"_s)); }

namespace detail {

// Prefers the title from the denomination's configuration and falls back to the one in STRINGS.
// Because the source is an argument, a caller can pass one that throws and reach the fallback
// while the real configuration stays as it is.
QString app_title_from(ConfigSource config_source) {
    try {
        // The call stands inside the try block because obtaining the configuration may throw.
        // Binding a reference avoids copying the whole configuration for one title.
        const denom::DenomConfig& config = config_source();
        // The stored bytes are read as UTF-8. The fallback is for exceptions only: a configured
        // title that is empty is returned empty.
        return QString::fromStdString(is_en() ? config.app_title_en : config.app_title_ko);
    } catch (...) {  // whatever went wrong, the window still needs a title
        // This title is compiled into the program, so it needs no configuration. t() still chooses
        // it by the current language.
        return t(u"app_title"_s);
    }
}

}  // namespace detail

// The configuration is asked on each call and the title is not stored, so a call after toggle()
// gives the title in the new language.
QString app_title() { return detail::app_title_from(&denom::current); }

// Writes a date in the form of the current language. For 5 April 2026 with weekday index 0 and
// `is_today` set, English gives "Sun, April 5, 2026 (Today)" and Korean "2026년 4월 5일 (일) (오늘)".
// The weekday is taken from the caller and is not compared with the date.
QString fmt_date(int year, int month, int day, int weekday_idx, bool is_today) {
    // Has to come before the month is used as a list index, since QList::at() does not throw on a
    // bad one. Korean prints the month as a number and would not need the check, but this way a
    // wrong month fails in both languages. Day and year are printed as given and are not checked.
    require_in_range("fmt_date", "month", month, 1, 12);
    // Both languages look the weekday up in a list of seven, so the highest valid index is 6,
    // Saturday.
    require_in_range("fmt_date", "weekday index", weekday_idx, 0, 6);
    // The mark brings its own leading space, so it can be appended directly to the end of either
    // form. On other days the empty string adds nothing.
    const QString today_mark = is_today ? t(u"today_mark"_s) : QString();
    // Comes from the map of the current language, so the name is already "Sun" or "일" when the two
    // forms part below.
    const QString weekday = weekdays().at(weekday_idx);
    if (is_en()) {
        // MONTHS_EN starts with January at index 0, hence month - 1: April is month 4 and stands
        // at index 3.
        return weekday + u", "_s + MONTHS_EN.at(month - 1) + u' ' + QString::number(day) + u", "_s +
               QString::number(year) + today_mark;
    }
    // Runs from the largest unit to the smallest, with the weekday in parentheses after the day.
    // The numbers are not padded, so April is "4월" and not "04월".
    return QString::number(year) + u"년 "_s + QString::number(month) + u"월 "_s + QString::number(day) +
           u"일 ("_s + weekday + u')' + today_mark;
}

// For a date named within other text: it passes false for `is_today`, so the mark is left out even
// when `d` is today. The weekday is worked out from the same date as the other parts, so here they
// agree. A caller that wants the mark uses the longer overload.
QString fmt_date(Date d) {
    return fmt_date(date::year_of(d), date::month_of(d), date::day_of(d), date::sunday_first_index(d), false);
}

// Names a month without a day: for 2026 and 4 it gives "April 2026" in English and "2026년 4월" in
// Korean. As in fmt_date(), the year is printed unchecked.
QString fmt_month_label(int year, int month) {
    // Protects the month lookup in the English branch, and stands before the branch so that a
    // month of 0 or 13 throws in Korean too.
    require_in_range("fmt_month_label", "month", month, 1, 12);
    if (is_en())
        return MONTHS_EN.at(month - 1) + u' ' + QString::number(year);
    return QString::number(year) + u"년 "_s + QString::number(month) + u'월';
}

}  // namespace harnoly::lang
