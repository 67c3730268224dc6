// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The setting for a window test: records and preferences in private folders,
// the shipped configuration, a fixed today and failures caught instead of
// shown in message boxes.
#pragma once

#include "core/database.hpp"
#include "core/denom.hpp"
#include "text/today.hpp"
#include "ui/error_report.hpp"

#include "tests/support/temp_dir.hpp"

#include <QSettings>
#include <QString>

#include <gtest/gtest.h>

#include <filesystem>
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
