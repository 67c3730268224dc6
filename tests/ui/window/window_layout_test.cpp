// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The day panel on a 1366x768 laptop: the window filling the screen less
// the desktop's bar and the title bar shows the heading, the readings, the
// events with their buttons and the note's first lines without scrolling;
// the long sections fold away.
#include "tests/ui/window/window_fixture.hpp"
#include "ui/parts/section_title.hpp"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextCursor>

#include <string>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// 768 less about 68 for the desktop's bar and the window's title bar.
constexpr QSize kLaptopWindow(1366, 700);

class WindowLayoutTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        database::add_event(kToday, "주일 예배");
        database::add_event(kToday, "구역장 모임");
        database::save_note(
            kToday,
            "첫째 줄: 심방 명단 확인\n둘째 줄\n셋째 줄\n넷째 줄\n다섯째 줄\n여섯째 줄\n일곱째 줄\n여덟째 줄");
        panel()->load_date(kToday);
        window->resize(kLaptopWindow);
        QTest::qWait(20);
    }
    QScrollArea* scroll() const { return child<QScrollArea>("panel_scroll"); }
    QRect in_view(const QWidget* w, const QRect& r) const {
        return r.translated(w->mapTo(scroll()->viewport(), QPoint(0, 0)));
    }
    // The widgets that must show, by what they are.
    std::vector<std::pair<std::string, const QWidget*>> must_show() const {
        std::vector<std::pair<std::string, const QWidget*>> shown{
            {"day heading", child<QLabel>("date_label")},
            {"event list", child<QListWidget>("event_list")},
            {"add button", child<QPushButton>("add_event_btn")},
            {"edit button", child<QPushButton>("edit_event_btn")},
            {"delete button", child<QPushButton>("del_event_btn")},
        };
        for (const QLabel* reading : panel()->findChildren<QLabel*>(u"ReadingValue"_s))
            shown.emplace_back("reading " + reading->text().toStdString(), reading);
        return shown;
    }
    // The note's first line, where the box draws it.
    QRect first_note_line() const {
        QTextCursor at_start(note()->document());
        return in_view(note()->viewport(), note()->cursorRect(at_start));
    }
};

TEST_F(WindowLayoutTest, EverythingButTheNotesRestShowsWithoutScrolling) {
    for (int language = 0; language < 2; ++language) {
        SCOPED_TRACE(lang::current().toStdString());
        QTest::qWait(20);
        const QRect view = scroll()->viewport()->rect();
        EXPECT_EQ(scroll()->verticalScrollBar()->value(), 0);
        const auto shown = must_show();
        EXPECT_EQ(shown.size(), 9u);
        for (const auto& [what, w] : shown) {
            EXPECT_TRUE(w->isVisible()) << what;
            EXPECT_TRUE(view.contains(in_view(w, w->rect())))
                << what << " at y " << in_view(w, w->rect()).top() << ".." << in_view(w, w->rect()).bottom()
                << " of " << view.height();
        }
        const QRect line = first_note_line();
        EXPECT_TRUE(view.contains(line))
            << "note line at y " << line.top() << ".." << line.bottom() << " of " << view.height();
        // And the second line too.
        EXPECT_LT(line.bottom() + line.height(), view.bottom());
        child<QPushButton>("lang_btn")->click();
    }
}

// The readings and the sermon fold away at a click on their title (Space
// with the keys) and open again; the note moves up by what they took.
TEST_F(WindowLayoutTest, LongSectionsCollapse) {
    SectionTitle* sermon_title = nullptr;
    SectionTitle* readings_title = nullptr;
    for (SectionTitle* title : panel()->findChildren<SectionTitle*>()) {
        if (title->text() == lang::t(u"sec_sermon"_s))
            sermon_title = title;
        if (title->text() == lang::t(u"sec_lectionary"_s))
            readings_title = title;
    }
    ASSERT_NE(sermon_title, nullptr);
    ASSERT_NE(readings_title, nullptr);
    EXPECT_TRUE(sermon_title->is_open());
    auto* sermon = child<QTextEdit>("sermon_edit");
    const int note_top = first_note_line().top();

    QTest::mouseClick(sermon_title, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_FALSE(sermon->isVisible());
    EXPECT_FALSE(child<QLineEdit>("sermon_title_edit")->isVisible());
    EXPECT_FALSE(sermon_title->is_open());
    const int folded_top = first_note_line().top();
    EXPECT_LE(folded_top, note_top - sermon->height());

    QTest::keyClick(readings_title, Qt::Key_Space);
    QTest::qWait(20);
    EXPECT_FALSE(child<QWidget>("LectBox")->isVisible());
    EXPECT_LT(first_note_line().top(), folded_top);

    // A language switch keeps them folded, and a click opens them again.
    child<QPushButton>("lang_btn")->click();
    EXPECT_FALSE(sermon_title->is_open());
    EXPECT_EQ(sermon_title->text(), u"Sermon Text"_s);
    EXPECT_FALSE(sermon->isVisible());
    QTest::qWait(20);
    const int english_folded_top = first_note_line().top();
    QTest::mouseClick(sermon_title, Qt::LeftButton);
    QTest::mouseClick(readings_title, Qt::LeftButton);
    QTest::qWait(20);
    EXPECT_TRUE(sermon->isVisible());
    EXPECT_TRUE(child<QWidget>("LectBox")->isVisible());
    EXPECT_GE(first_note_line().top(), english_folded_top + sermon->height());
}

}  // namespace
}  // namespace harnoly::ui
