"""Prints a series for each rule and zone, followed by the starts that dateutil gives it on a device in zone argv[1]."""

import sys
from datetime import datetime

from dateutil import rrule, tz

RULES = [
    "FREQ=DAILY;INTERVAL=9;COUNT=40",
    "FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR;UNTIL=20240410T120000Z",
    "FREQ=WEEKLY;COUNT=45",
    "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,TU;WKST=SU;COUNT=20",
    "FREQ=WEEKLY;INTERVAL=2;BYDAY=SU,TU;WKST=MO;COUNT=20",
    "FREQ=MONTHLY",
    "FREQ=MONTHLY;BYMONTHDAY=31;COUNT=9",
    "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=-1",
    "FREQ=MONTHLY;BYDAY=2TU",
    "FREQ=MONTHLY;INTERVAL=3;BYDAY=-1FR",
    "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1",
    "FREQ=MONTHLY;BYDAY=-1MO,-1TU,-1WE,-1TH,-1FR;BYSETPOS=-1",
    "FREQ=MONTHLY;BYDAY=SA,SU;BYSETPOS=2",
    "FREQ=YEARLY",
    "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29",
    "FREQ=YEARLY;BYMONTH=5;BYDAY=2SU",
]
# The times lie so that most series fall on another day on the device than in their own zone.
ZONES = [("Europe/Berlin", 9), ("America/New_York", 21), ("Australia/Sydney", 7), ("Asia/Kolkata", 1), ("UTC", 23)]

device = tz.gettz(sys.argv[1])
end = datetime(2026, 3, 1, tzinfo=device)
for rule in RULES:
    for zone, hour in ZONES:
        start = rrule.rrulestr(rule, dtstart=datetime(2024, 2, 1, hour, tzinfo=tz.gettz(zone)))[0]
        name = f"{zone} {rule}"
        value = f":{start:%Y%m%dT%H%M%S}Z" if zone == "UTC" else f";TZID={zone}:{start:%Y%m%dT%H%M%S}"
        print(f"UID:{name}|SUMMARY:{name}|DTSTART{value}|DURATION:PT30M|RRULE:{rule}")
        for occurrence in rrule.rrulestr(rule, dtstart=start).between(start, end, inc=True):
            if occurrence < end:
                print(f"{occurrence.astimezone(device):%Y-%m-%d %H:%M} {name}")
