// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// One day of the month grid.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/database.hpp"
#include "palette/theme.hpp"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

class QMouseEvent;
class QPainter;
class QResizeEvent;

namespace harnoly::ui {

// What a cell shows, gathered before any widget is touched.
struct DayFill {
    Date date;
    QColor liturgical{Qt::white};
    std::optional<QString> special;  // a feast's name, then the special Sundays kept on it, one per line
    bool in_month = false;
    bool is_today = false;
    bool has_text = false;  // a note or sermon text is written
    // The first events of the day, as many as a cell shows lines for.
    std::vector<database::EventRecord> events;
    QString holidays;  // public holidays' names, one per line; empty on other days
    QString lunar;     // the small lunar date; empty outside the lunar tables' years
    // How many events the day has in all; never taken as fewer than `events`.
    std::size_t event_count = 0;
    bool has_conflict = false;  // a conflict copy waits on the day for the user's choice
};

// Its number and small lunar date, marks when the day has a note or sermon
// text or a conflict copy, its special name, its public holidays and up to two event lines, each
// cut to the cell's width. The cell paints all of them itself: a month of
// cells built from labels polished, laid out and restyled six child widgets
// each, most of the cost of drawing the window.
class DayCell : public QWidget {
    Q_OBJECT
public:
    // What a cell draws: the top row, then its lines from the top down.
    enum class Element { number, lunar, mark, special, holidays, events };
    // Between the top row and each line below it.
    static constexpr int kRowSpacing = 2;
    // The events a cell shows a line for at most; the rest it counts.
    static constexpr std::size_t kShownEvents = 2;
    // Before a conflict copy's line, and in the top row of its day.
    static constexpr QChar kConflictMark = QChar(0x21C4);  // ⇄

    // Empty and unstyled until set_day.
    explicit DayCell(QWidget* parent = nullptr);

    void set_day(const DayFill& fill, bool selected);
    // Takes the colours of the current theme.
    void restyle();
    void set_lunar_shown(bool shown);

    std::optional<Date> date() const { return _content.date; }
    // How the cell stands and the colours its box and lines are drawn in.
    theme::CellState state() const { return _state; }
    const theme::CellColours& colours() const { return _colours; }

    // An element as it is drawn: its text cut to the cell (empty when it
    // shows nothing), where, in which font and colour.
    QString text_of(Element element) const { return _drawn[index(element)].text; }
    QRect rect_of(Element element) const { return _drawn[index(element)].rect; }
    QFont font_of(Element element) const { return _fonts[index(element)]; }
    QColor colour_of(Element element) const;
    // The colour event line `line` is drawn in: its event's own colour made
    // readable on the cell, or colour_of(events) for the "+N" line.
    QColor event_line_colour(qsizetype line) const;

    // The events whose lines the cell shows, first to last, and which of
    // them is drawn at `pos` (none over the "+N" line or elsewhere).
    const std::vector<database::EventRecord>& shown_events() const { return _shown_events; }
    std::optional<std::size_t> event_line_at(QPoint pos) const;

    // The height `lines` lines take in `font`.
    static int lines_height(const QFont& font, int lines);

    // The room all its lines ask for: the grid gives a busy week's row more
    // of the height.
    QSize sizeHint() const override { return _wanted; }

signals:
    void clicked(harnoly::Date d);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Drawn {
        QString text;
        QRect rect;
        bool operator==(const Drawn&) const = default;
    };
    // What the cell shows of its day, whole, before cutting to the cell.
    struct Content {
        std::optional<Date> date;
        QString special;
        QString holidays;
        QString lunar;
        QStringList event_titles;     // the first events' lines
        QList<QColor> event_colours;  // their events' own colours, as stored
        qsizetype event_count = 0;
        bool has_text = false;
        bool has_conflict = false;
        bool operator==(const Content&) const = default;
    };
    static constexpr std::size_t index(Element element) { return static_cast<std::size_t>(element); }

    // Works out the state and colours, and the fonts when today's badge came
    // or went (it makes the number bold); true then.
    bool _take_state();
    QFont _element_font(Element element) const;
    void _take_fonts();
    // Measures the top row, tells the grid the room the cell now asks for,
    // and cuts the texts to the cell and places them, now or, while hidden,
    // once shown.
    void _refit();
    int _badge_room() const;
    int _row_height() const;
    QSize _wanted_size() const;
    // Repaints only when what is drawn changed.
    void _fit_texts();
    void _paint_event_lines(QPainter& painter) const;

    Content _content;
    std::vector<database::EventRecord> _shown_events;
    QColor _liturgical{Qt::white};
    bool _is_current_month = true;
    bool _is_today = false;
    bool _is_selected = false;
    bool _lunar_shown = true;
    bool _fit_pending = false;  // texts set while hidden, not yet cut to the width
    theme::CellState _state = theme::CellState::off;
    theme::CellColours _colours;
    // The number, the lunar date and the mark as shown, with their sizes; measured at each refit.
    std::array<QString, 3> _row_texts;
    std::array<QSize, 3> _row_sizes;
    std::array<Drawn, 6> _drawn;
    std::array<QFont, 6> _fonts;
    QSize _wanted;
};

}  // namespace harnoly::ui
