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
# Rules that no pattern kind holds, expanded as they came.
RECEIVED = [
    "FREQ=DAILY;BYMONTH=2,3;COUNT=40",
    "FREQ=DAILY;INTERVAL=2;BYDAY=MO,WE,FR;COUNT=20",
    "FREQ=WEEKLY;INTERVAL=2;BYMONTH=1,2,7;BYDAY=SA,MO",
    "FREQ=MONTHLY;BYDAY=TU;COUNT=3",
    "FREQ=MONTHLY;BYDAY=-2TU",
    "FREQ=MONTHLY;BYDAY=5TH",
    "FREQ=MONTHLY;BYMONTHDAY=-3",
    "FREQ=MONTHLY;BYMONTHDAY=1,15;COUNT=30",
    "FREQ=MONTHLY;BYDAY=1SU,-1SU",
    "FREQ=MONTHLY;BYDAY=FR;BYMONTHDAY=13",
    "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-2",
    "FREQ=MONTHLY;BYDAY=MO,WE;BYSETPOS=1,-1;COUNT=12",
    "FREQ=MONTHLY;INTERVAL=2;BYMONTH=3,4,5,6",
    "FREQ=YEARLY;BYMONTH=3;BYDAY=TH",
    "FREQ=YEARLY;BYMONTHDAY=1",
    "FREQ=YEARLY;BYDAY=20MO",
    "FREQ=YEARLY;BYYEARDAY=1,100,-1",
    "FREQ=YEARLY;BYWEEKNO=20;BYDAY=MO",
    "FREQ=DAILY;BYHOUR=9,17;COUNT=25",
    "FREQ=HOURLY;INTERVAL=7;COUNT=30",
    "FREQ=MINUTELY;INTERVAL=45;BYHOUR=10,11;COUNT=20",
]
RULES += RECEIVED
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

# Series of every kind that began long ago, such as birthdays: only the dates of the views are compared.
OLD = [("18491231", "FREQ=YEARLY"), ("16000229", "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29"),
       ("18000106T090000", "FREQ=DAILY;INTERVAL=3"), ("17990101T090000", "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,SU;WKST=MO"),
       ("18451015T090000", "FREQ=MONTHLY;BYDAY=-1FR"), ("18451015T090000", "FREQ=MONTHLY;INTERVAL=5;BYMONTHDAY=31"),
       ("17000101T120000", "FREQ=MONTHLY;BYDAY=-2TU"), ("18000101T080000", "FREQ=YEARLY;BYWEEKNO=1,30;BYDAY=WE")]
shown = datetime(2024, 1, 1, tzinfo=device)
for text, rule in OLD:
    isDate = "T" not in text
    begin = datetime.strptime(text, "%Y%m%d" if isDate else "%Y%m%dT%H%M%S").replace(tzinfo=device)
    start = rrule.rrulestr(rule, dtstart=begin)[0]
    name = f"old {text} {rule}"
    value = f";VALUE=DATE:{start:%Y%m%d}" if isDate else f":{start:%Y%m%dT%H%M%S}"
    print(f"UID:{name}|SUMMARY:{name}|DTSTART{value}|RRULE:{rule}" + ("" if isDate else "|DURATION:PT30M"))
    for occurrence in rrule.rrulestr(rule, dtstart=start).between(shown, end, inc=True):
        if occurrence < end:
            print(f"{occurrence:%Y-%m-%d %H:%M} {name}")

# Series without a count that began years before the views, which the expansion must reach in step, and starts that
# their rule does not give, which are an occurrence of their own.
LATE = [("20190107T090000", "FREQ=HOURLY;INTERVAL=7;UNTIL=20240301T000000Z"),
        ("20190107T090000", "FREQ=HOURLY;INTERVAL=25;BYDAY=MO;UNTIL=20240701T000000Z"),
        ("20190107T090000", "FREQ=HOURLY;INTERVAL=7;BYHOUR=1,8;UNTIL=20240501T000000Z"),
        ("20190107T090000", "FREQ=MINUTELY;INTERVAL=45;BYHOUR=10,11;UNTIL=20240201T000000Z"),
        ("20190107T090000", "FREQ=MINUTELY;INTERVAL=100;BYDAY=SA;UNTIL=20240301T000000Z"),
        ("20190107T090000", "FREQ=DAILY;INTERVAL=11;BYMONTH=1,6"),
        ("20190107T090000", "FREQ=WEEKLY;INTERVAL=3;BYDAY=TH,SA"),
        ("20190107T090000", "FREQ=YEARLY;BYDAY=MO;BYWEEKNO=1,10,20"),
        ("20190107T090000", "FREQ=YEARLY;BYWEEKNO=30,53;BYDAY=FR"),
        ("20190107T090000", "FREQ=YEARLY;BYWEEKNO=-1;BYDAY=SU"),
        ("20190107T090000", "FREQ=YEARLY;BYWEEKNO=1,52;BYDAY=MO,SU;WKST=SU"),
        ("20190107T090000", "FREQ=MONTHLY;INTERVAL=5;BYDAY=TU;BYSETPOS=2"),
        ("20240105T090000", "FREQ=MINUTELY;INTERVAL=45;BYHOUR=10,11;UNTIL=20240110T000000Z"),
        ("20240102T090000", "FREQ=MONTHLY;BYDAY=FR;BYMONTHDAY=13"),
        ("20240102T090000", "FREQ=YEARLY;BYWEEKNO=20;BYDAY=MO")]
for text, rule in LATE:
    begin = datetime.strptime(text, "%Y%m%dT%H%M%S").replace(tzinfo=tz.UTC)
    name = f"late {text} {rule}"
    print(f"UID:{name}|SUMMARY:{name}|DTSTART:{text}Z|DURATION:PT30M|RRULE:{rule}")
    occurrences = rrule.rrulestr(rule, dtstart=begin).between(shown, end, inc=True)
    if shown <= begin < end and begin not in occurrences:
        occurrences.insert(0, begin)
    for occurrence in occurrences:
        if occurrence < end:
            print(f"{occurrence.astimezone(device):%Y-%m-%d %H:%M} {name}")

# Series that repeat within a day and began long before the kept range, with more starts in it than a series keeps:
# those of the weeks about today (1 March 2024) are compared.
WITHIN = [(None, "20230101T000000", "FREQ=HOURLY;INTERVAL=2"),
          ("America/New_York", "20220902T090000", "FREQ=MINUTELY;INTERVAL=20;BYHOUR=9,10,11,12,13,14,15,16"),
          (None, "20230101T000000", "FREQ=HOURLY;INTERVAL=6"),
          (None, "20230101T000000", "FREQ=HOURLY;INTERVAL=6;BYMINUTE=44"),
          ("Europe/Berlin", "20220315T073000", "FREQ=MINUTELY;INTERVAL=240"),
          # Counted from long before: the count is walked to today.
          (None, "20100101T000000", "FREQ=HOURLY;COUNT=200000")]
near, far = datetime(2024, 2, 23, tzinfo=device), datetime(2024, 4, 26, tzinfo=device)
for zone, text, rule in WITHIN:
    begin = datetime.strptime(text, "%Y%m%dT%H%M%S").replace(tzinfo=tz.gettz(zone) if zone else tz.UTC)
    name = f"within {text} {rule}"
    value = f";TZID={zone}:{text}" if zone else f":{text}Z"
    print(f"UID:{name}|SUMMARY:{name}|DTSTART{value}|DURATION:PT10M|RRULE:{rule}")
    for occurrence in rrule.rrulestr(rule, dtstart=begin).between(near, far, inc=True):
        if occurrence < far:
            print(f"{occurrence.astimezone(device):%Y-%m-%d %H:%M} {name}")

# Series within a day that ended before today, further back than the starts before today are looked for: all their
# starts, of which the last are kept.
ENDED = [(None, "20230913T120000", "FREQ=MINUTELY;UNTIL=20230915T120000Z"),
         ("Australia/Sydney", "20240223T090000", "FREQ=SECONDLY;UNTIL=20240223T000000Z")]
for zone, text, rule in ENDED:
    begin = datetime.strptime(text, "%Y%m%dT%H%M%S").replace(tzinfo=tz.gettz(zone) if zone else tz.UTC)
    name = f"ended {text} {rule}"
    value = f";TZID={zone}:{text}" if zone else f":{text}Z"
    print(f"UID:{name}|SUMMARY:{name}|DTSTART{value}|DURATION:PT1M|RRULE:{rule}")
    for occurrence in rrule.rrulestr(rule, dtstart=begin):
        print(f"{occurrence.astimezone(device):%Y-%m-%d %H:%M} {name}")
