// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/sheet_printing.hpp"

#include "print/bulletin_sheet.hpp"
#include "print/month_sheet.hpp"
#include "print/pdf_file.hpp"
#include "print/sheet_page.hpp"
#include "print/year_sheet.hpp"
#include "ui/parts/error_report.hpp"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <stdexcept>

namespace harnoly::ui {

// Sends one sheet choice to a printer, a preview or a PDF file. All three routes end in
// paint_sheet, which picks the painter by kind and reports whether bulletin text was cut. The
// printer and preview routes first set the page from orientation_of: months and folded bulletins
// are landscape, church years and unfolded bulletins portrait.
QPageLayout::Orientation orientation_of(const SheetChoice& choice) {
    const bool wide = choice.kind == SheetChoice::Kind::month ||
                      (choice.kind == SheetChoice::Kind::bulletin && choice.folded);
    return wide ? QPageLayout::Landscape : QPageLayout::Portrait;
}

bool paint_sheet(QPagedPaintDevice& device, const SheetChoice& choice) {
    switch (choice.kind) {
        case SheetChoice::Kind::month:
            print::paint_month_sheet(device, choice.year, choice.month, true);
            return false;
        case SheetChoice::Kind::church_year:
            print::paint_year_sheet(device, choice.year, true);
            return false;
        case SheetChoice::Kind::bulletin:
            break;
    }
    // Reached only for a bulletin, since the other kinds return false above; it is found by its
    // Sunday, not by year and month.
    return print::paint_bulletin(device, print::bulletin_content(choice.sunday, true),
                                 choice.folded ? print::BulletinLayout::folded : print::BulletinLayout::a4)
        .cut;
}

void print_sheet(QWidget* parent, const SheetChoice& choice) {
    QPrinter printer(QPrinter::HighResolution);
    // The dialog opens on the sheet's page shape.
    print::set_up_a4(printer, orientation_of(choice));
    QPrintDialog dialog(&printer, parent);
    // Cancelling returns before anything is painted.
    if (dialog.exec() != QDialog::Accepted)
        return;
    paint_sheet(printer, choice);
}

QPrintPreviewDialog* make_preview(QWidget* parent, const SheetChoice& choice) {
    auto* dialog = new QPrintPreviewDialog(parent);
    dialog->setObjectName(QStringLiteral("print_preview"));
    print::set_up_a4(*dialog->printer(), orientation_of(choice));
    // The choice is captured by copy because painting happens on later requests, when the caller's
    // object may be gone. Errors are reported inside the handler, so they do not pass through Qt's
    // signal code.
    QObject::connect(
        dialog, &QPrintPreviewDialog::paintRequested, dialog, [dialog, choice](QPrinter* printer) {
            report_failure(dialog, FailedAction::preview_sheet, [&] { paint_sheet(*printer, choice); });
        });
    return dialog;
}

bool save_sheet_pdf(const std::filesystem::path& path, const SheetChoice& choice) {
    // The callback sets this while write_pdf runs, so it is read only afterwards; if write_pdf
    // throws, no result is returned.
    bool cut = false;
    print::write_pdf(path, [&](QPagedPaintDevice& device) { cut = paint_sheet(device, choice); });
    return cut;
}

}  // namespace harnoly::ui
