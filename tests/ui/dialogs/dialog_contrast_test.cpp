// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The dialogs as drawn, in both themes: every check box and radio button
// (checked or not) and every field's frame stands at 3:1 against the
// dialog, every text at 4.5:1 against what it is drawn on. Measured on the
// pixels, so whatever draws them (style sheet, style, palette) is checked.
#include "core/calendar/date.hpp"
#include "core/records/database.hpp"
#include "palette/contrast.hpp"
#include "palette/theme.hpp"
#include "tests/support/temp_dir.hpp"
#include "ui/dialogs/about_dialog.hpp"
#include "ui/dialogs/calendar_export_dialog.hpp"
#include "ui/dialogs/church_year_view.hpp"
#include "ui/dialogs/event/event_dialog.hpp"
#include "ui/dialogs/notes_export_dialog.hpp"
#include "ui/dialogs/search_dialog.hpp"
#include "ui/dialogs/sheet_choice_dialog.hpp"
#include "ui/parts/app_style.hpp"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;
namespace theme = harnoly::theme;
namespace date = harnoly::date;
namespace ui = harnoly::ui;

namespace {

// The colour most pixels of `area` have: what the rest is drawn on.
QColor ground_of(const QImage& image, const QRect& area) {
    // Counts each colour exactly, with no grouping of near shades. The map is walked in rising
    // order and only a higher count replaces the last, so of two equal counts the lower colour
    // value wins. An area wholly outside the image has no pixels and gives black.
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb most = 0;
    int seen = -1;
    for (const auto& [rgb, n] : counts) {
        if (n > seen) {
            most = rgb;
            seen = n;
        }
    }
    return QColor::fromRgb(most);
}

// The strongest contrast any pixel of `area` makes with `ground`.
double strongest(const QImage& image, const QRect& area, const QColor& ground) {
    // 1.0 is the ratio of a colour with itself, so an area that is empty or all ground gives 1.0
    // and fails both limits. One pixel is enough to set the result: the soft edges of letters
    // blend into the ground, and the strongest pixel comes nearest to the colour the text was
    // drawn in.
    double best = 1.0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            best = std::max(best, theme::contrast_ratio(QColor::fromRgb(image.pixel(x, y)), ground));
    }
    return best;
}

// The rectangle comes in the widget's own coordinates and the picture is of the dialog. A mark at
// (2, 3) in a widget placed at (20, 40) is looked for at (22, 43).
QRect in_dialog(const QWidget* w, const QWidget* dialog, QRect r) {
    return r.translated(w->mapTo(dialog, QPoint(0, 0)));
}

// The frame ring of a field: its outer two pixels.
double frame_contrast(const QImage& image, const QRect& r, const QColor& ground) {
    // A QRect's bottom() is its last row, not the one after it: a field with top 10 and height 30
    // has bottom 39, so the strip starts at 38 and takes rows 38 and 39. The right side works
    // alike. The best of the four strips counts, so a field marked by a line on one side alone
    // passes too.
    return std::max({strongest(image, QRect(r.left(), r.top(), r.width(), 2), ground),
                     strongest(image, QRect(r.left(), r.bottom() - 1, r.width(), 2), ground),
                     strongest(image, QRect(r.left(), r.top(), 2, r.height()), ground),
                     strongest(image, QRect(r.right() - 1, r.top(), 2, r.height()), ground)});
}

// Measuring only collects these and the test judges them, so one run names each control that falls
// short instead of stopping at the first.
struct Finding {
    std::string what;
    double ratio;
    double needed;
};

// Every control of `dialog` as drawn.
std::vector<Finding> measure(QDialog* dialog) {
    // One picture serves all measurements, in a fixed format without transparency, so that pixels
    // are read alike whatever the grab returned.
    const QImage image = dialog->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor dialog_ground = ground_of(image, image.rect());
    std::vector<Finding> found;
    const auto name = [](const QWidget* w) {
        return std::string(w->metaObject()->className()) + " " + w->objectName().toStdString() + " '" +
               w->property("text").toString().toStdString() + "'";
    };
    for (QWidget* w : dialog->findChildren<QWidget*>()) {
        // Disabled controls are not held to the limits, and hidden ones are not in the picture:
        // their area would show whatever lies there instead.
        if (!w->isVisibleTo(dialog) || !w->isEnabled())
            continue;
        const QRect area = in_dialog(w, dialog, w->rect());
        // The order of these branches matters. Push buttons are abstract buttons too, but fail the
        // second half of this test and go on to the last branch.
        if (auto* button = qobject_cast<QAbstractButton*>(w);
            button != nullptr && (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))) {
            // The style itself is asked where it puts the mark and the words, so the areas follow
            // whichever style draws them. Both come back in the button's own coordinates.
            QStyleOptionButton option;
            option.initFrom(button);
            const bool check = qobject_cast<QCheckBox*>(w) != nullptr;
            const QRect mark = button->style()->subElementRect(
                check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
            const QRect text = button->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
            // Taken from the button's own area, not the dialog's, since it may stand on a panel of
            // another colour.
            const QColor ground = ground_of(image, area);
            found.push_back({name(w) + (button->isChecked() ? " checked" : " unchecked") + " mark",
                             strongest(image, in_dialog(w, dialog, mark), ground),
                             theme::kLargeTextContrast});
            found.push_back({name(w) + " text", strongest(image, in_dialog(w, dialog, text), ground),
                             theme::kTextContrast});
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                   qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractScrollArea*>(w)) {
            if (qobject_cast<QLineEdit*>(w) && qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                continue;  // the spin box's own line
            // Qt's header view is a scroll area by inheritance, so it would otherwise be measured
            // as a field.
            if (qobject_cast<QHeaderView*>(w))
                continue;  // a table's heading, no field
            // Held against the dialog's ground, not the field's own: the frame has to show where
            // the field begins.
            found.push_back(
                {name(w) + " frame", frame_contrast(image, area, dialog_ground), theme::kLargeTextContrast});
        } else if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && !label->text().isEmpty()) {
            found.push_back({name(w), strongest(image, area, ground_of(image, area)), theme::kTextContrast});
        } else if (auto* push = qobject_cast<QPushButton*>(w); push != nullptr && !push->text().isEmpty()) {
            // Three pixels are cut from each side, so a button of 80 by 24 is searched in 74 by
            // 18. Otherwise a strong border could pass for readable text. The ground still comes
            // from the whole button.
            found.push_back({name(w), strongest(image, area.adjusted(3, 3, -3, -3), ground_of(image, area)),
                             theme::kTextContrast});
        }
    }
    return found;
}

// Holds a way to make the dialog rather than the dialog, so each is built after SetUp has set the
// theme and the records.
struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
};

const std::vector<DialogCase>& dialogs() {
    // Built once and shared by both themes; only the functions are kept, never a widget.
    static const std::vector<DialogCase> cases{
        {"event",
         [] {
             auto dialog = std::make_unique<ui::EventDialog>(date::make(2027, 3, 14));
             dialog->findChild<QCheckBox*>(u"all_day_box"_s)
                 ->setChecked(false);  // the end box shows unchecked
             return dialog;
         }},
        {"event repeating weekly",
         [] {
             auto dialog = std::make_unique<ui::EventDialog>(date::make(2027, 3, 14));
             // A state of its own, because measure() sees only the controls that are visible in
             // the dialog as it was made.
             dialog->findChild<QComboBox*>(u"repeat_kind"_s)->setCurrentIndex(2);
             return dialog;
         }},
        {"print", [] { return std::make_unique<ui::SheetChoiceDialog>(2027, 3, 2027); }},
        {"calendar export",
         [] {
             return std::make_unique<ui::CalendarExportDialog>(date::make(2026, 11, 29),
                                                               date::make(2027, 11, 27));
         }},
        {"notes export",
         [] {
             return std::make_unique<ui::NotesExportDialog>(date::make(2027, 1, 1), date::make(2027, 12, 31));
         }},
        {"search", [] { return std::make_unique<ui::SearchDialog>(); }},
        {"about", [] { return std::make_unique<ui::AboutDialog>(); }},
        {"church-year overview", [] { return std::make_unique<ui::ChurchYearView>(2027); }},
    };
    return cases;
}

class DialogContrastTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The overview shows sermon titles: an empty records file of its own.
        harnoly::database::setup(dir.path());
        harnoly::database::init_db();
        // The parameter is true for dark. toggle() only flips, so it is called just when the theme
        // differs, and the style is applied afterwards to take up the new colours.
        if (theme::is_dark() != GetParam())
            theme::toggle();
        ui::apply_app_style();
    }
    void TearDown() override {
        // Leaves the light theme behind, as theme and style are shared by the whole process.
        if (theme::is_dark())
            theme::toggle();
        ui::apply_app_style();
    }

    harnoly::test_support::TempDir dir;
};

TEST_P(DialogContrastTest, EveryControlAndTextStandsOutInEveryDialog) {
    for (const DialogCase& c : dialogs()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QDialog> dialog = c.make();
        dialog->show();
        // A window not yet on screen may not have its final layout and size, and the areas would
        // then be wrong.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        const std::vector<Finding> found = measure(dialog.get());
        // Without this, a dialog in which nothing was found would pass, as the loop below would
        // have nothing to check.
        EXPECT_FALSE(found.empty());
        for (const Finding& f : found)
            EXPECT_GE(f.ratio, f.needed) << f.what << ": " << f.ratio;
    }
}

// Runs the test twice, and the names end in light and dark instead of 0 and 1, so a failure tells
// its theme.
INSTANTIATE_TEST_SUITE_P(Themes, DialogContrastTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "dark" : "light";
                         });

}  // namespace
