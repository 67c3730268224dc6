// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/dialogs/sheet_printing.hpp"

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

// Sends a chosen sheet to a printer, a preview or a PDF file, with paint_sheet doing the drawing
// for all three. Printing and saving let exceptions reach the caller, while the preview reports
// them itself because it paints later, from inside a Qt signal.
QPageLayout::Orientation orientation_of(const SheetChoice& choice) {
    return choice.kind == SheetChoice::Kind::month ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void paint_sheet(QPagedPaintDevice& device, const SheetChoice& choice) {
    if (choice.kind == SheetChoice::Kind::month) {
        print::paint_month_sheet(device, choice.year, choice.month, true);
    } else {
        print::paint_year_sheet(device, choice.year, true);
    }
}

void print_sheet(QWidget* parent, const SheetChoice& choice) {
    QPrinter printer(QPrinter::HighResolution);
    // The dialog opens on the sheet's page shape.
    print::set_up_a4(printer, orientation_of(choice));
    QPrintDialog dialog(&printer, parent);
    // Cancelling returns quietly, just as a finished print does. The dialog works on this same
    // printer object, so the user's settings are in place when painting starts.
    if (dialog.exec() != QDialog::Accepted)
        return;
    paint_sheet(printer, choice);
}

QPrintPreviewDialog* make_preview(QWidget* parent, const SheetChoice& choice) {
    auto* dialog = new QPrintPreviewDialog(parent);
    dialog->setObjectName(QStringLiteral("print_preview"));
    // Set before the dialog is returned, so the first paint request already has the right page
    // shape.
    print::set_up_a4(*dialog->printer(), orientation_of(choice));
    QObject::connect(
        dialog, &QPrintPreviewDialog::paintRequested, dialog, [dialog, choice](QPrinter* printer) {
            report_failure(dialog, FailedAction::preview_sheet, [&] { paint_sheet(*printer, choice); });
        });
    return dialog;
}

void save_sheet_pdf(const std::filesystem::path& path, const SheetChoice& choice) {
    print::write_pdf(path, [&](QPagedPaintDevice& device) { paint_sheet(device, choice); });
}

}  // namespace harnoly::ui
