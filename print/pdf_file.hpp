// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// A sheet saved as a PDF file, whole or not at all.
#pragma once

#include <QPageLayout>

#include <filesystem>
#include <functional>

class QPagedPaintDevice;

namespace harnoly::print {

// Paints with `paint` on a PDF writer whose file takes `path`'s place only
// once the painting is done; a failure leaves no file and no half of one.
// A link is written through; a target that is no regular file is refused
// before anything is painted.
// Throws std::runtime_error "<path>: <why>" (and what `paint` throws).
void write_pdf(const std::filesystem::path& path, const std::function<void(QPagedPaintDevice&)>& paint);

}  // namespace harnoly::print
