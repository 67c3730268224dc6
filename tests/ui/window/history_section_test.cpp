// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The panel's "before on these readings": its list on Easter 2027 in both
// languages, hidden on a plain weekday, and a click on a sermon asking for its day.
#include "panel_fixture.hpp"

#include "core/records/sermon_series.hpp"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace harnoly::test {
namespace {

using date::make;

// Four sermons and one series surround Easter 2027 (28 March): two sermons from earlier Easters,
// one sharing a Gospel passage, and one on Romans 8:28 that must not be listed there. The tests
// load a date into the panel and read back its list and labels.
class HistorySectionTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
        lectionary::set_file(std::filesystem::path(HARNOLY_DATA_DIR) / "lectionary.json");
        database::save_sermon(make(2024, 3, 31), "빈 무덤 앞에서", "막 16:1-8");
        // Saved without a passage, so its row ends after the reason, with no dash and text behind
        // it.
        database::save_sermon(make(2021, 4, 4), "부활의 아침", "");
        database::save_sermon(make(2025, 8, 10), "막달라 마리아", "본문: 요한복음 20:11-18");
        database::save_sermon(make(2025, 8, 17), "믿음", "로마서 8:28");
        // Six weekly Sundays from 7 March: 28 March is three weeks on, hence week 4, and 4 April
        // is week 5.
        series::add(series::make_series("부활의 증인들", make(2027, 3, 7), 6, "요한복음 20-21"));
    }

    QListWidget* history_list() const { return child<QListWidget>(u"history_list"_s); }

    QStringList rows() const {
        QStringList texts;
        for (int i = 0; i < history_list()->count(); ++i)
            texts << history_list()->item(i)->text();
        return texts;
    }
};

TEST_F(HistorySectionTest, EasterListsTheEarlierEastersThenTheSharedGospel) {
    panel->load_date(make(2027, 3, 28));
    EXPECT_TRUE(history_list()->isVisibleTo(panel.get()));
    // The two Easters come first, the later year on top, then the shared passage.
    EXPECT_EQ(rows(),
              (QStringList{u"2024-03-31 · 부활주일 · 빈 무덤 앞에서\n같은 성서정과 (이전 주기) — 막 16:1-8"_s,
                           u"2021-04-04 · 부활주일 · 부활의 아침\n같은 성서정과 (이전 주기)"_s,
                           u"2025-08-10 · 성령강림절 후 9주일 · 막달라 마리아\n"
                           u"같은 구절: 요한복음 20:11-18 — 본문: 요한복음 20:11-18"_s}));
    // Easter falls inside the series: the panel says so.
    EXPECT_EQ(text(u"history_series"_s),
              u"설교 시리즈 부활의 증인들: 6주 중 4주째 · 요한복음 20-21\n"
              u"⚠ 오늘은 부활주일: 보통 그 날의 본문으로 설교합니다."_s);

    switch_language();
    EXPECT_EQ(rows().at(2),
              u"2025-08-10 · 9th Sunday after Pentecost · 막달라 마리아\n"
              u"Shared passage: John 20:11-18 — 본문: 요한복음 20:11-18"_s);
    EXPECT_EQ(text(u"history_series"_s),
              u"Sermon series 부활의 증인들: week 4 of 6 · John 20-21\n"
              u"⚠ Today is Easter Sunday: its own readings are usually preached."_s);
    // Still inside the series but no longer Easter Sunday, so the second line with the warning has
    // to go.
    panel->load_date(make(2027, 4, 4));
    EXPECT_EQ(text(u"history_series"_s), u"Sermon series 부활의 증인들: week 5 of 6 · John 20-21"_s);
    switch_language();
}

TEST_F(HistorySectionTest, AClickOnASermonAsksForItsDay) {
    panel->load_date(make(2027, 3, 28));
    QSignalSpy chosen(panel.get(), &ui::DetailPanel::date_chosen);
    QListWidget* list = history_list();
    list->show();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    // wait() counts signals that arrive after it starts, so the panel has to emit from the event
    // loop, once mouseClick() has returned.
    ASSERT_TRUE(chosen.wait(1000));
    EXPECT_EQ(chosen.at(0).at(0).value<Date>(), make(2021, 4, 4));
}

TEST_F(HistorySectionTest, AWeekdayShowsNoHistoryAndASundayWithoutAnyTellsSo) {
    panel->load_date(make(2027, 3, 30));
    // isVisibleTo() asks whether the widget would show if the panel did, so the panel itself need
    // not be on screen.
    EXPECT_FALSE(history_list()->isVisibleTo(panel.get()));
    EXPECT_FALSE(child(u"history_none"_s)->isVisibleTo(panel.get()));
    // A Sunday, 15 weeks after Easter, whose readings match none of the stored sermons.
    panel->load_date(make(2027, 7, 11));
    EXPECT_FALSE(history_list()->isVisibleTo(panel.get()));
    EXPECT_TRUE(child(u"history_none"_s)->isVisibleTo(panel.get()));
    EXPECT_EQ(text(u"history_none"_s), u"이 본문으로 전한 설교가 아직 없습니다."_s);
}

}  // namespace
}  // namespace harnoly::test
