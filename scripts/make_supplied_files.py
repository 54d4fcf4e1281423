#!/usr/bin/env python3
"""Writes the supplied data files of the program folder under dist/.

Data/1000.Txt and Data/10000.Txt hold every 3- and 4-digit line once. The drawing
history of the default lottery is a SAMPLE made by a seeded generator: it is not a
real lottery's results.
"""
import datetime
import pathlib
import random

dist = pathlib.Path(__file__).resolve().parent.parent / "dist"


def write_lines(path, lines):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes("".join(line + "\r\n" for line in lines).encode("ascii"))


write_lines(dist / "Data" / "1000.Txt", [" ".join(f"{n:03d}") for n in range(1000)])
write_lines(dist / "Data" / "10000.Txt", [" ".join(f"{n:04d}") for n in range(10000)])

rng = random.Random(20150704)
day = datetime.date(2015, 1, 1)
drawings = []
while day <= datetime.date(2026, 11, 30):
    if day.weekday() != 6:  # no Sunday drawings
        digits = " ".join(str(rng.randrange(10)) for _ in range(4))
        drawings.append(f"{day.month}/{day.day}/{day.year} {digits}")
    day += datetime.timedelta(days=1)
write_lines(dist / "Drawings" / "Delaware_Midday_Pick-4.dat", drawings)
