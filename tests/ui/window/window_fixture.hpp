// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The setting for a window test: records and preferences in private folders,
// the shipped configuration, a fixed today and failures caught instead of
// shown in message boxes; and the whole window over it.
#pragma once

#include "core/calendar/denom.hpp"
#include "core/records/database.hpp"
#include "palette/theme.hpp"
#include "tests/support/temp_dir.hpp"
#include "text/lang.hpp"
#include "text/today.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/window/calendar_widget.hpp"
#include "ui/window/day_cell.hpp"
#include "ui/window/detail_panel.hpp"
#include "ui/window/main_window.hpp"

#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QString>
#include <QTextEdit>
#include <QtTest/QTest>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace harnoly::ui::test {

inline const Date kToday = date::make(2026, 3, 15);  // the 4th Sunday of Lent, with readings

struct Report {
    QString action;
    QString detail;
};

class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(settings_dir.path().string()));
        denom::load(std::filesystem::path(HARNOLY_DATA_DIR) / "denom.json");
        database::setup(dir.path());
        set_fixed_today(kToday);
        set_error_reporter([this](QWidget*, const QString& action, const QString& detail) {
            reports.push_back({action, detail});
        });
    }
    void TearDown() override {
        set_error_reporter({});
        set_fixed_today(std::nullopt);
    }

    test_support::TempDir dir;
    test_support::TempDir settings_dir;
    std::vector<Report> reports;
};

}  // namespace harnoly::ui::test

namespace harnoly::ui {

using test::kToday;
using test::Report;

// The whole window over that setting. Each test leaves Korean and the light theme.
class MainWindowTest : public test::WindowFixture {
protected:
    void SetUp() override {
        // Each test starts from no stored preferences and keeps its own.
        WindowFixture::SetUp();
        database::init_db();
        window = std::make_unique<MainWindow>();
        window->show();
    }
    void TearDown() override {
        window.reset();
        if (lang::is_en())
            lang::toggle();
        if (theme::is_dark())
            theme::toggle();
        WindowFixture::TearDown();
    }

    template <class W>
    W* child(const char* name) const {
        auto* w = window->findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    CalendarWidget* calendar() const { return child<CalendarWidget>("calendar"); }
    DetailPanel* panel() const { return child<DetailPanel>("detail"); }
    QString status() const { return child<QLabel>("status_label")->text(); }
    QString heading() const { return child<QLabel>("date_label")->text(); }
    QTextEdit* note() const { return child<QTextEdit>("note_edit"); }

    // The cell of `day` in the displayed month.
    DayCell* cell_of(int day) const {
        const Date wanted =
            date::make(calendar()->displayed_year(), static_cast<unsigned>(calendar()->displayed_month()),
                       static_cast<unsigned>(day));
        for (auto* cell : calendar()->findChildren<DayCell*>()) {
            if (cell->date() == wanted)
                return cell;
        }
        ADD_FAILURE() << "no cell for day " << day;
        return nullptr;
    }
    void click_day(int day) const { QTest::mouseClick(cell_of(day), Qt::LeftButton); }
    void click(const char* button) const { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }

    void break_table(const char* table) const {
        SQLite::Database db(database::db_path().string(), SQLite::OPEN_READWRITE);
        db.exec(std::string("DROP TABLE ") + table);
    }

    std::unique_ptr<MainWindow> window;
};

}  // namespace harnoly::ui
