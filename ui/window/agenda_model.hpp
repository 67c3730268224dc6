// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The agenda's rows: for each listed day its heading, then its events. The
// days are read a few weeks at a time from the "from" date on, more as the
// view asks for them (fetchMore), never the whole future at once.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"
#include "ui/window/agenda_days.hpp"

#include <QAbstractListModel>
#include <QString>

#include <cstddef>
#include <optional>
#include <vector>

namespace harnoly::ui {

class AgendaModel : public QAbstractListModel {
    Q_OBJECT
public:
    // The days one reading takes in at most, and the events after which it
    // ends with the day it is on (a crowded month comes a few days at a time).
    static constexpr int kChunkDays = 28;
    static constexpr std::size_t kChunkEvents = 2000;
    // Beyond the display roles: the row's date (a QDate) and whether it is
    // a day's heading.
    enum Role { DateRole = Qt::UserRole + 1, HeadingRole };

    explicit AgendaModel(QObject* parent = nullptr);

    // Lists the first stretch from `from` on. Throws what the records throw;
    // the rows stay as they were then.
    void show_from(Date from);
    // Reads the days listed so far again (the records or the language
    // changed). Throws as show_from.
    void reload();

    Date from() const { return _from; }
    // The language the rows' texts were read in (they name the days).
    const QString& language() const { return _language; }
    // The last day read so far.
    Date read_until() const { return _until; }
    // The event on `row`; none for a heading or outside the rows.
    const database::EventRecord* event_at(int row) const;
    std::optional<Date> date_at(int row) const;
    // The heading row of `d`; none when `d` is not listed.
    std::optional<int> heading_row(Date d) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    // Never throws (the view calls it while scrolling): a failed reading is
    // announced by load_failed and nothing more is read until the next
    // show_from or reload.
    void fetchMore(const QModelIndex& parent) override;

signals:
    void load_failed(const QString& why);

private:
    struct Row {
        std::size_t day;
        std::optional<std::size_t> event;
    };
    void _append(std::vector<AgendaDay> days);
    QVariant _heading_data(const AgendaDay& day, int role) const;
    QVariant _event_data(const AgendaDay& day, const database::EventRecord& event, int role) const;

    Date _from;
    Date _until;
    QString _language;
    bool _failed = false;
    std::vector<AgendaDay> _days;
    std::vector<Row> _rows;
};

}  // namespace harnoly::ui
