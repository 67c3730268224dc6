// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "print/pdf_file.hpp"

#include "core/system/output_file.hpp"

#include <QFile>
#include <QPdfWriter>
#include <QString>

namespace harnoly::print {

void write_pdf(const std::filesystem::path& path, const std::function<void(QPagedPaintDevice&)>& paint) {
    // Checked and opened before the painting, written beside the file a link
    // names and renamed over it once the painting is done.
    file_write::PendingFile pending(path, file_write::Existing::replace);
    QFile file;
    if (!file.open(pending.descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        pending.fail("cannot write: " + file.errorString().toStdString());
    {
        QPdfWriter writer(&file);
        writer.setCreator(QStringLiteral("Harnoly"));
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
        paint(writer);
    }
    if (!file.flush() || file.error() != QFileDevice::NoError)
        pending.fail("cannot write: " + file.errorString().toStdString());
    file.close();
    pending.commit();
}

}  // namespace harnoly::print
