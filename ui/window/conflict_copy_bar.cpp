// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

#include "ui/window/conflict_copy_bar.hpp"

#include "core/records/conflict_copies.hpp"
#include "text/code_points.hpp"
#include "text/lang.hpp"
#include "text/qt_text.hpp"
#include "ui/parts/error_report.hpp"
#include "ui/parts/restyle.hpp"
#include "ui/parts/sheets.hpp"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

namespace harnoly::ui {
namespace {

// The stored list comes from a sync: it is cut before it is shown.
constexpr qsizetype kShownFields = 300;

// iCalendar property names and the words for them.
constexpr std::array<std::pair<QStringView, QStringView>, 9> kFieldKeys{{
    {u"SUMMARY", u"field_summary"},
    {u"DTSTART", u"field_start"},
    {u"DTEND", u"field_end"},
    {u"DURATION", u"field_end"},
    {u"LOCATION", u"field_place"},
    {u"DESCRIPTION", u"field_details"},
    {u"RRULE", u"field_repeat"},
    {u"EXDATE", u"field_repeat"},
    {u"COLOR", u"field_colour"},
}};

// Letter case is ignored, so "dtstart" finds its words too. Two properties may share a word: DTEND
// and DURATION both give the one for the end.
QString field_word(const QString& name) {
    for (const auto& [property, key] : kFieldKeys) {
        if (name.compare(property, Qt::CaseInsensitive) == 0)
            return lang::t(key.toString());
    }
    return name;
}

}  // namespace

QString conflict_fields_text(const std::string& fields) {
    QStringList words;
    // The cut comes before the split, so the limit bounds the work as well as the text; a name
    // that straddles it is looked up in its shortened form.
    for (const QString& name :
         left_code_points(qt_text(fields), kShownFields).split(u',', Qt::SkipEmptyParts)) {
        const QString word = field_word(name.trimmed());
        // Tests the word, not the property: "DTEND, DURATION" shows one entry. A part of spaces
        // alone is empty once trimmed and is left out.
        if (!word.isEmpty() && !words.contains(word))
            words << word;
    }
    return isolated(words.join(u", "_s));
}

ConflictCopyBar::ConflictCopyBar(QWidget* parent) : QWidget(parent) {
    setObjectName(u"conflict_copy_bar"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _question = new QLabel(this);
    _question->setObjectName(u"conflict_copy_question"_s);
    // Field names that are not known appear as received; without this, QLabel could take markup in
    // them for rich text.
    _question->setTextFormat(Qt::PlainText);
    _question->setWordWrap(true);
    layout->addWidget(_question);
    auto* buttons = new QHBoxLayout;
    _keep_this = new QPushButton(this);
    _keep_this->setObjectName(u"conflict_keep_this_btn"_s);
    _keep_shared = new QPushButton(this);
    _keep_shared->setObjectName(u"conflict_keep_shared_btn"_s);
    buttons->addWidget(_keep_this);
    buttons->addWidget(_keep_shared);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(_keep_this, &QPushButton::clicked, this, [this] { _resolve(true); });
    connect(_keep_shared, &QPushButton::clicked, this, [this] { _resolve(false); });
    relabel();
    restyle();
    hide();
}

// Copies the id and the field list and does not keep the pointer, so the event need not outlive
// the call. Null is allowed and means that nothing is chosen.
void ConflictCopyBar::show_for(const database::EventRecord* event) {
    if (event == nullptr || event->conflict_of.empty()) {
        _copy.reset();
        hide();
        return;
    }
    _copy = event->id;
    _fields = event->conflict_fields;
    // Must follow the assignment to _fields, which the question's text is built from.
    relabel();
    show();
}

void ConflictCopyBar::_resolve(bool keep_this) {
    if (!_copy)
        return;
    const std::int64_t copy = *_copy;
    const bool done = report_failure(this, FailedAction::resolve_conflict, [&] {
        if (keep_this)
            database::keep_conflict_copy(copy);
        else
            database::drop_conflict_copy(copy);
    });
    // After a failure the bar stays up with the same copy, so the user can choose again.
    if (!done)
        return;
    // Cleared before the signal: a slot that calls show_for() for another event would otherwise
    // have its bar hidden again here.
    show_for(nullptr);
    emit resolved();
}

// Builds the question from the stored field list, so a change of language needs no event at hand.
void ConflictCopyBar::relabel() {
    _question->setText(lang::t(u"conflict_copy_question"_s, {{u"fields"_s, conflict_fields_text(_fields)}}));
    _keep_this->setText(lang::t(u"conflict_keep_this"_s));
    _keep_shared->setText(lang::t(u"conflict_keep_shared"_s));
}

void ConflictCopyBar::restyle() {
    namespace sheets = theme::sheets;
    _question->setStyleSheet(sheets::text(sheets::Text::unsaved));
    set_style(_keep_this, sheets::button(sheets::Button::accent));
    set_style(_keep_shared, sheets::button(sheets::Button::accent));
}

}  // namespace harnoly::ui
