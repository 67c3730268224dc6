// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A day panel over a temporary database, a fixture configuration and a small
// fixture lectionary, with "today" fixed at 1 February 2026 and error reports
// captured. Each test starts and leaves Korean and the light theme.
#pragma once

#include "core/calendar/denom.hpp"
#include "core/calendar/lectionary.hpp"
#include "core/records/database.hpp"
#include "palette/theme.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/user_input.hpp"
#include "text/lang.hpp"
#include "text/today.hpp"
#include "ui/dialogs/event/event_dialog.hpp"
#include "ui/parts/ask.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/window/detail_panel.hpp"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages for Qt's strings.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace harnoly::test {

// The fixtures folder comes in as a macro from the build, so the tests find their files whatever
// directory they are started in.
inline const std::filesystem::path kUiFixtures = std::filesystem::path(HARNOLY_FIXTURES_DIR) / "ui";

// One call of the error reporter, kept as the two texts it was given; the parent widget is
// dropped.
struct Report {
    QString action;
    QString detail;
};

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Language and theme outlive a single test, so a leak from an earlier one is caught before
        // anything is set up. A fatal failure here skips the test body.
        ASSERT_FALSE(lang::is_en()) << "an earlier test left English on";
        ASSERT_FALSE(theme::is_dark()) << "an earlier test left the dark theme on";
        database::setup(_dir.path());
        database::init_db();
        // SetUp runs on the finished object, so the virtual call picks a derived fixture's file:
        // PanelRclOffTest loads denom_rcl_off.json here.
        denom::load(kUiFixtures / config_file());
        lectionary::set_file(kUiFixtures / "lectionary_panel.json");
        ui::set_fixed_today(date::make(2026, 2, 1));
        // The setter hands back the reporter it replaces, which TearDown puts back. The new one
        // holds `this` and must not stay installed after the fixture is gone.
        _previous_reporter =
            ui::set_error_reporter([this](QWidget*, const QString& action, const QString& detail) {
                reports.push_back({action, detail});
            });
        // Questions are answered with the next of `answers`, else the first choice (go ahead).
        _previous_asker =
            ui::set_asker([this](QWidget*, const QString& question, const QStringList& choices) {
                // Recorded before the answer is chosen, so a question that falls back to the first
                // choice is listed too.
                questions.push_back({question, choices});
                if (answers.empty())
                    return 0;
                // The answer is an index into the choices and is used once: with `answers` = {1}
                // the first question gets the second choice and the next one gets 0.
                const int answer = answers.front();
                answers.erase(answers.begin());
                return answer;
            });
        // Built last, so the panel starts with the database, configuration, lectionary, fixed day
        // and both captures in place.
        panel = std::make_unique<ui::DetailPanel>();
    }

    void TearDown() override {
        // The panel goes first, while the captures are still installed, so anything it reports on
        // its way out still lands in this fixture.
        panel.reset();
        ui::set_error_reporter(_previous_reporter);
        ui::set_asker(_previous_asker);
        ui::set_fixed_today(std::nullopt);
        // toggle() flips the state, so it is called only when English is on; an unconditional call
        // would leave English behind after a Korean test.
        if (lang::is_en())
            lang::toggle();
        if (theme::is_dark())
            theme::toggle();
    }

    virtual std::string config_file() const { return "denom_rcl_on.json"; }

    // What the window does on each switch.
    void switch_language() const {
        // The language changes first, because relabel() has to read the new one. switch_theme()
        // keeps the same order.
        lang::toggle();
        panel->relabel();
    }
    void switch_theme() const {
        theme::toggle();
        panel->restyle();
    }

    template <class W = QLabel>
    W* child(const QString& name) const {
        // findChild gives null for a missing name and also for a widget of another type.
        // ADD_FAILURE is used because ASSERT macros need a function returning void.
        W* w = panel->findChild<W*>(name);
        if (w == nullptr)
            ADD_FAILURE() << "no child " << name.toStdString();
        return w;
    }
    QString text(const QString& label_name) const { return child<QLabel>(label_name)->text(); }

    QLabel* reading_name(const QString& key) const {
        return child<QLabel>(QStringLiteral("ReadingLabel_") + key);
    }
    QLabel* reading_value(const QString& key) const {
        // The value label's name carries no key, so it is looked up under the parent it shares
        // with the keyed name label, not in the whole panel.
        return reading_name(key)->parentWidget()->findChild<QLabel*>(QStringLiteral("ReadingValue"));
    }

    QTextEdit* note_edit() const { return child<QTextEdit>(QStringLiteral("note_edit")); }
    QTextEdit* sermon_edit() const { return child<QTextEdit>(QStringLiteral("sermon_edit")); }
    QListWidget* event_list() const { return child<QListWidget>(QStringLiteral("event_list")); }
    void click(const QString& button) const { child<QPushButton>(button)->click(); }

    // The user's hands (see user_input.hpp), for the suites outside this namespace.
    static void type_into(QTextEdit* box, const QString& typed) { test::type_into(box, typed); }
    template <class Dialog>
    static void answer_modal(std::function<void(Dialog*)> answer) {
        test::answer_modal<Dialog>(std::move(answer));
    }

    QStringList event_rows() const {
        QStringList rows;
        for (int i = 0; i < event_list()->count(); ++i)
            rows << event_list()->item(i)->text();
        return rows;
    }

    // Makes every write fail inside the database, whoever runs the tests:
    // another connection holds the write lock (the records never run a
    // trigger, so none can refuse). Reads go on.
    void refuse_writes() const {
        if (_write_lock)
            return;
        _write_lock.emplace(database::db_path(), SQLite::OPEN_READWRITE);
        _write_lock->exec("BEGIN IMMEDIATE");
    }
    void allow_all() const { _write_lock.reset(); }

    std::unique_ptr<ui::DetailPanel> panel;
    std::vector<Report> reports;
    struct Question {
        QString text;
        QStringList choices;
    };
    std::vector<Question> questions;
    std::vector<int> answers;

private:
    test_support::TempDir _dir;
    ui::ErrorReporter _previous_reporter;
    ui::Asker _previous_asker;
    mutable std::optional<SQLite::Database> _write_lock;
};

class PanelRclOffTest : public PanelTest {
protected:
    std::string config_file() const override { return "denom_rcl_off.json"; }
};

}  // namespace harnoly::test
