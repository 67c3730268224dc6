// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// Choosing a file or folder for a command: Qt's file dialog by default.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace harnoly::ui {

enum class FileChoice { save, open, folder };

// Answers with the chosen path, or an empty text when the user cancelled
// (at once after a quit signal, see quit_request.hpp).
// `suggested` is the starting name or folder; `filter` as QFileDialog takes it.
using FileChooser = std::function<QString(QWidget* parent, FileChoice kind, const QString& caption,
                                          const QString& suggested, const QString& filter)>;

QString choose_file(QWidget* parent, FileChoice kind, const QString& caption, const QString& suggested,
                    const QString& filter = {});

// Replaces the chooser (tests answer for the user); an empty function
// restores the file dialog. Returns the previous one.
FileChooser set_file_chooser(FileChooser chooser);

}  // namespace harnoly::ui
