// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "print/pdf_file.hpp"

#include <QPdfWriter>
#include <QSaveFile>
#include <QString>

#include <stdexcept>

namespace harnoly::print {

void write_pdf(const std::filesystem::path& path, const std::function<void(QPagedPaintDevice&)>& paint) {
    const QString name = QString::fromStdString(path.string());
    // QSaveFile writes beside the target and renames over it on commit.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error(path.string() + ": " + file.errorString().toStdString());
    }
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Harnoly"));
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        paint(writer);
    }
    if (!file.commit())
        throw std::runtime_error(path.string() + ": " + file.errorString().toStdString());
}

}  // namespace harnoly::print
