// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/parts/file_chooser.hpp"

#include "ui/parts/quit_request.hpp"

#include <QFileDialog>

#include <utility>

namespace harnoly::ui {
namespace {

// The one slot for a replacement chooser, empty until one is set. It returns a reference so that
// `choose_file` reads the same object `set_file_chooser` swaps.
FileChooser& chooser() {
    static FileChooser current;
    return current;
}

QString choose_in_dialog(QWidget* parent, FileChoice kind, const QString& caption, const QString& suggested,
                         const QString& filter) {
    switch (kind) {
        case FileChoice::save:
            return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
        case FileChoice::open:
            return QFileDialog::getOpenFileName(parent, caption, suggested, filter);
        case FileChoice::folder:
            // A folder has no name filter, so `filter` is dropped here.
            return QFileDialog::getExistingDirectory(parent, caption, suggested);
    }
    // Reached only by a value outside the enum; callers read the empty text as a cancel.
    return {};
}

}  // namespace

QString choose_file(QWidget* parent, FileChoice kind, const QString& caption, const QString& suggested,
                    const QString& filter) {
    // Tested before the replacement is looked up, so a quit silences that one too.
    if (quit::requested())
        return {};
    return chooser() ? chooser()(parent, kind, caption, suggested, filter)
                     : choose_in_dialog(parent, kind, caption, suggested, filter);
}

FileChooser set_file_chooser(FileChooser replacement) {
    return std::exchange(chooser(), std::move(replacement));
}

}  // namespace harnoly::ui
