// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Veskara Calendar

// The event dialog: date, title, colour, time, place, details, alerts and repeat of
// a new event or of one being edited.
#pragma once

#include "core/calendar/date.hpp"
#include "core/records/events.hpp"
#include "ui/dialogs/event/event_colour_section.hpp"

#include <QColor>
#include <QDialog>
#include <QString>

#include <functional>
#include <optional>

class QBoxLayout;
class QLabel;

namespace harnoly::ui {

class EventAlertSection;
class EventDateSection;
class EventDetailsSection;
class EventEndDateSection;
class EventPlaceSection;
class EventRepeatSection;
class EventTimeSection;
class EventTitleSection;

class EventDialog : public QDialog {
    Q_OBJECT
public:
    // Answers the colour chooser: an invalid colour means it was cancelled.
    using ColorChooser = EventColourSection::Chooser;
    // Stores the fields; a throw keeps the dialog open with its message.
    using Store = std::function<void(const database::EventFields& fields)>;

    // A new event on `day`; the dialog names the date.
    explicit EventDialog(Date day, QWidget* parent = nullptr);
    // `event` filled in for editing; `with_repeat` false for one occurrence
    // of a series, which becomes a single event.
    EventDialog(Date day, const database::EventRecord& event, bool with_repeat, QWidget* parent = nullptr);

    // What the confirm button does once the fields pass their checks; it
    // stores them on day().
    void set_store(Store store);

    // The date in the date field: where the event is to be stored.
    Date day() const { return _day; }
    void set_day(Date day);
    // A new event starting at `hh_mm` ("HH:mm"), as a double click in the week's hours asks.
    void set_start_time(const QString& hh_mm);

    // The typed title without leading and trailing Unicode white space.
    QString title() const;
    // "#1565C0" until a colour is picked, then the picked colour as "#rrggbb".
    QString color() const;
    // Every field as the records store takes it. Throws std::invalid_argument
    // for a repeat the rules cannot say.
    database::EventFields fields() const;

    // Replaces the colour chooser (tests answer it); an empty function
    // restores QColorDialog. Returns the previous one.
    static ColorChooser set_color_chooser(ColorChooser chooser);

private:
    void _build(bool editing, bool with_repeat, const QString& colour);
    void _add_buttons(QBoxLayout* layout, bool editing);
    // Checks the fields, stores them, and closes; or shows why not.
    void _confirm();
    // Why the fields cannot be stored, in the current language; empty when they can.
    QString _problem() const;
    // Every field's change checks the shown error again.
    void _watch_fields();
    // A shown error goes once the fields are fixed, or names what is still wrong.
    void _recheck();

    void _move_to(Date day);

    Date _day;
    QString _day_key;  // the label's text: "adds to" or "event on" the date
    Store _store;
    QLabel* _day_label = nullptr;
    EventDateSection* _date = nullptr;
    EventTitleSection* _title = nullptr;
    EventColourSection* _colour = nullptr;
    EventTimeSection* _time = nullptr;
    EventEndDateSection* _end_date = nullptr;
    EventPlaceSection* _place = nullptr;
    EventDetailsSection* _details = nullptr;
    EventAlertSection* _alerts = nullptr;
    EventRepeatSection* _repeat = nullptr;
    QLabel* _error = nullptr;
};

}  // namespace harnoly::ui
