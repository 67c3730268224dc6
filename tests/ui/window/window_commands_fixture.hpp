// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The window with its questions and file dialogs answered by the test: the
// file chooser hands out `chosen` in turn (or cancels when none is left), the
// asker answers with `answers` in turn (or the first choice), and the next
// modal dialog is handled by test::answer_modal.
#pragma once

#include "tests/support/user_input.hpp"
#include "tests/ui/window/window_fixture.hpp"
#include "ui/parts/ask.hpp"
#include "ui/parts/file_chooser.hpp"

#include <QAction>
#include <QStatusBar>

namespace harnoly::ui {

class WindowCommandsTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        _previous_chooser = set_file_chooser(
            [this](QWidget*, FileChoice kind, const QString&, const QString&, const QString&) {
                choices.push_back(kind);
                if (chosen.empty())
                    return QString();
                const QString next = chosen.front();
                chosen.erase(chosen.begin());
                return next;
            });
        _previous_asker = set_asker([this](QWidget*, const QString& question, const QStringList&) {
            questions.push_back(question);
            if (answers.empty())
                return 0;
            const int next = answers.front();
            answers.erase(answers.begin());
            return next;
        });
    }
    void TearDown() override {
        set_file_chooser(_previous_chooser);
        set_asker(_previous_asker);
        MainWindowTest::TearDown();
    }

    void trigger(const char* action) const { child<QAction>(action)->trigger(); }
    QString message() const { return window->statusBar()->currentMessage(); }
    QString path_text(const std::filesystem::path& path) const {
        return QString::fromStdString(path.string());
    }

    std::vector<QString> chosen;
    std::vector<FileChoice> choices;
    std::vector<int> answers;
    std::vector<QString> questions;

private:
    FileChooser _previous_chooser;
    Asker _previous_asker;
};

}  // namespace harnoly::ui
