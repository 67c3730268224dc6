// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Choosing the name of a file to write, the way every command of the window does.
#pragma once

#include <QString>

#include <filesystem>

class QWidget;

namespace harnoly::ui {

// The name of a file to write, empty when the user cancelled; it starts in
// the home folder as `suggested_name`. A name typed without an extension
// gets `suffix`, so a phone or a PDF reader knows the file; the file dialog
// asks before it hands out the name of a file that exists, and a file the
// added extension names is asked about here.
QString choose_output(QWidget* parent, const QString& caption, const QString& suggested_name,
                      const QString& filter, const QString& suffix);

// A chosen name as the file system spells it.
std::filesystem::path to_path(const QString& name);

}  // namespace harnoly::ui
