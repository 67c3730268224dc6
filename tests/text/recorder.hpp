// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A listener owner for tests: logs "name:value", plus "/state" when it has a
// probe, so a test can see what the switched state looked like at call time.
#pragma once

#include <QString>

#include <vector>

namespace harnoly::test {

struct Recorder {
    QString name;
    std::vector<QString>* log;
    QString (*probe)() = nullptr;

    void on_change(const QString& value) {
        QString entry = name + u':' + value;
        if (probe != nullptr) entry += u'/' + probe();
        log->push_back(entry);
    }
};

}  // namespace harnoly::test
