// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/app/draft_offer.hpp"

#include "core/records/announcements.hpp"
#include "core/records/database.hpp"
#include "core/records/drafts.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/dialogs/conflict_dialog.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/quit_request.hpp"
#include "ui/window/day_texts.hpp"

#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// What became of one draft, and so whether it stays in the drafts file. offer picks the load, save
// and merge functions for the draft's kind, settle compares the two texts and asks the user, and
// offer_drafts collects the results: written and dropped both remove the draft, kept puts it back
// for the next start, and written alone makes offer_drafts return true.
enum class Outcome { written, dropped, kept };

// Puts `mine` (the draft) beside `stored` and stores the user's choice, only
// over the text shown: one changed meanwhile keeps the draft for next time.
template <class Value, class Show, class Merge, class Save>
Outcome settle(QWidget* parent, const QString& what, const Value& stored, const Value& mine, Show show,
               Merge merge, Save save_if_unchanged) {
    // Compared before the quit check, so a draft that matches the records is dropped even while
    // the program is quitting.
    if (stored == mine)
        return Outcome::dropped;
    // Once a quit is requested no further dialog opens; the remaining drafts that differ pass
    // through here and are kept.
    if (quit::requested())
        return Outcome::kept;
    ConflictDialog dialog(what, show(stored), show(mine), parent);
    dialog.setObjectName(u"draft_conflict_dialog"_s);
    if (dialog.exec() != QDialog::Accepted)
        return Outcome::kept;
    if (dialog.choice() == ConflictDialog::Choice::stored)
        return Outcome::dropped;
    const Value chosen = dialog.choice() == ConflictDialog::Choice::both ? merge(mine, stored) : mine;
    // The callback returns true when the save did not happen, because the save functions return a
    // value only then. Reversing this would discard a draft that was never stored.
    return save_if_unchanged(stored, chosen) ? Outcome::kept : Outcome::written;
}

// Each load happens just before its dialog, and the value loaded is also what the save later
// checks against, so a change made while the dialog is open is noticed.
Outcome offer(QWidget* parent, const drafts::Draft& draft) {
    const Date d = draft.date;
    const auto as_text = [](const std::string& text) { return qt_text(text); };
    if (draft.kind == drafts::Kind::announcements) {
        // A weekday's or an overlong one is never put to the user: it could not be stored.
        database::check_announcements(d, draft.text);
        return settle(parent, lang::t(u"conflict_announcements"_s, {{u"date"_s, lang::fmt_date(d)}}),
                      database::load_announcements(d), draft.text, as_text, kept_both_notes,
                      [d](const std::string& stored, const std::string& chosen) {
                          return database::save_announcements_if_unchanged(d, stored, chosen).has_value();
                      });
    }
    if (draft.kind == drafts::Kind::note) {
        return settle(parent, lang::t(u"conflict_note"_s, {{u"date"_s, lang::fmt_date(d)}}),
                      database::load_note(d), draft.text, as_text, kept_both_notes,
                      [d](const std::string& stored, const std::string& chosen) {
                          return database::save_note_if_unchanged(d, stored, chosen).has_value();
                      });
    }
    // Reached for a draft that is neither announcements nor a note. Title and text are compared
    // and saved as one Sermon, so a difference in the title alone also opens the dialog.
    return settle(parent, lang::t(u"conflict_sermon"_s, {{u"date"_s, lang::fmt_date(d)}}),
                  database::load_sermon(d), database::Sermon{draft.title, draft.text}, shown_sermon,
                  kept_both_sermons, [d](const database::Sermon& stored, const database::Sermon& chosen) {
                      return database::save_sermon_if_unchanged(d, stored, chosen).has_value();
                  });
}

}  // namespace

bool offer_drafts(QWidget* parent) {
    // Declared outside the callback so that texts already stored still count if writing the drafts
    // file fails afterwards.
    bool wrote = false;
    report_failure(parent, FailedAction::offer_drafts, [&] {
        const std::filesystem::path file = drafts::file_for(database::db_path());
        const std::vector<drafts::Draft> pending = drafts::read(file);
        if (pending.empty())
            return;
        std::vector<drafts::Draft> left;
        for (const drafts::Draft& draft : pending) {
            // Starts as kept so that an exception from offer leaves the draft in the list.
            Outcome outcome = Outcome::kept;
            try {
                outcome = offer(parent, draft);
            } catch (const std::exception& e) {
                // The draft stays; the others are still offered.
                report_error(parent, failed_action_text(FailedAction::offer_drafts), e);
            }
            wrote = wrote || outcome == Outcome::written;
            if (outcome == Outcome::kept)
                left.push_back(draft);
        }
        // Written once, after the last draft: a failure before this point leaves the file with all
        // its drafts.
        drafts::write(file, left);
    });
    return wrote;
}

}  // namespace harnoly::ui
