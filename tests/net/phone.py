#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Veskara Calendar

"""A phone's calendar app, played by python3-caldav: adds, edits, deletes
and lists events of one calendar collection.

Usage: phone.py URL USER PASSWORD add UID SUMMARY DATE
       phone.py URL USER PASSWORD edit UID SUMMARY
       phone.py URL USER PASSWORD delete UID
       phone.py URL USER PASSWORD list      (one "UID<TAB>SUMMARY" line each)
"""
import sys

import caldav


def main():
    url, user, password, action, *args = sys.argv[1:]
    client = caldav.DAVClient(url=url, username=user, password=password)
    calendar = caldav.Calendar(client=client, url=url)
    if action == "add":
        uid, summary, date = args
        calendar.save_event(
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VEVENT\r\n"
            f"UID:{uid}\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:{date}\r\n"
            f"SUMMARY:{summary}\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
    elif action == "edit":
        uid, summary = args
        event = calendar.event_by_uid(uid)
        event.vobject_instance.vevent.summary.value = summary
        event.save()
    elif action == "delete":
        calendar.event_by_uid(args[0]).delete()
    elif action == "list":
        for event in calendar.events():
            vevent = event.vobject_instance.vevent
            print(f"{vevent.uid.value}\t{vevent.summary.value}")
    else:
        sys.exit(f"unknown action {action}")


if __name__ == "__main__":
    main()
