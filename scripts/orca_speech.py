#!/usr/bin/python3
"""Reads what a screen reader said from the log of speech-dispatcher (at log
level 5, where every message, its start, its end or its cancellation is
written), for scripts/orca_game.sh.

  orca_speech.py wait-quiet LOG [SECONDS]
      Returns once nothing is queued or being spoken and nothing new came for
      a moment, or after SECONDS (8 by default).
  orca_speech.py report LOG STEPS
      Prints every utterance with the step that caused it. STEPS has one line
      per step: the time it began (seconds since 1970) and what it did,
      separated by a tab; a line with nothing after the tab ends the report
      (what is said after it, as the screen reader stops, is left out).
"""
import calendar
import html
import os
import re
import sys
import time

# "[Sun Dec 13 02:44:35 2026 : 287803] speechd:     17:REPLY:|225-1"; the
# microseconds are not padded. The server logs its local time: the harness
# runs it with TZ=UTC.
RECORD = re.compile(rb"^\[(\w{3} \w{3} +\d+ \d\d:\d\d:\d\d \d{4}) : (\d+)\] speechd: *", re.M)
QUEUED = re.compile(rb"^Queueing message \|(.*)\| with priority (\d+)\s*$", re.S)
# Replies to the client on file descriptor FD: 225-ID (message queued),
# 700-ID (an index mark reached, its name on the third line), 701-ID begin,
# 702-ID end, 703-ID cancelled. Lines end in CR LF, as the protocol has it.
REPLY = re.compile(rb"^(\d+):REPLY:\|(\d{3})-(\d+)\r?\n(?:\d{3}-[^\r\n]*\r?\n)?(?:700-([^\r\n]*)\r?\n)?")
MARK = re.compile(r'<mark name="(\d+):(\d+)"/>')


def stamp(date, micros):
    t = time.strptime(date.decode(), "%a %b %d %H:%M:%S %Y")
    return calendar.timegm(t) + int(micros) / 1e6


class Utterance:
    def __init__(self, queued, ssml, priority):
        self.queued = queued
        self.ssml = ssml
        self.priority = priority
        self.begin = self.end = self.cancelled = None
        self.mark = None  # the last index mark reached: (start, end) in text

    @property
    def text(self):
        plain = MARK.sub("", self.ssml)
        plain = re.sub(r"</?speak>", "", plain)
        return html.unescape(plain).strip()

    @property
    def finished(self):
        return self.end is not None or self.cancelled is not None

    def heard(self):
        """The text up to the end of the word being spoken when cut off."""
        if self.mark is None:
            return ""
        plain = html.unescape(re.sub(r"</?speak>", "", MARK.sub("", self.ssml)))
        return plain[: self.mark[1]].strip()


class Log:
    """The utterances of a log, read as it grows."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.rest = b""
        self.utterances = []
        self.by_id = {}
        self.pending = None  # queued, its id not yet replied
        self.last_activity = 0.0
        self.last_time = 0.0

    def read(self):
        try:
            with open(self.path, "rb") as f:
                f.seek(self.offset)
                data = f.read()
        except OSError:
            return
        self.offset += len(data)
        data = self.rest + data
        starts = [m.start() for m in RECORD.finditer(data)]
        # The last record may still be being written: kept for the next read.
        if not starts:
            self.rest = data
            return
        self.rest = data[starts[-1]:]
        for a, b in zip(starts, starts[1:]):
            self.record(data[a:b])

    def flush(self):
        if self.rest:
            self.record(self.rest)
            self.rest = b""

    def record(self, chunk):
        head = RECORD.match(chunk)
        if not head:
            return
        when = stamp(head.group(1), head.group(2))
        # The server reads the second and the microsecond apart: just after
        # a second turns over, a line may carry the second before. (Its
        # threads may also write a few microseconds out of order.)
        if self.last_time - 1.0 <= when < self.last_time - 0.5:
            when += 1.0
        self.last_time = max(self.last_time, when)
        body = chunk[head.end():]
        q = QUEUED.match(body)
        if q:
            self.pending = Utterance(when, q.group(1).decode("utf-8", "replace"), int(q.group(2)))
            self.last_activity = time.monotonic()
            return
        r = REPLY.match(body)
        if not r:
            return
        fd, code, ident = r.group(1), r.group(2), int(r.group(3))
        key = (fd, ident)
        if code == b"225" and self.pending is not None:
            self.by_id[key] = self.pending
            self.utterances.append(self.pending)
            self.pending = None
            return
        u = self.by_id.get(key)
        if u is None:
            return
        self.last_activity = time.monotonic()
        if code == b"701":
            u.begin = when
        elif code == b"702":
            u.end = when
        elif code == b"703":
            u.cancelled = when
        elif code == b"700" and r.group(4):
            m = re.match(rb"(\d+):(\d+)$", r.group(4))
            if m:
                u.mark = (int(m.group(1)), int(m.group(2)))

    def busy(self):
        return self.pending is not None or any(not u.finished for u in self.utterances)


def wait_quiet(path, limit):
    log = Log(path)
    deadline = time.monotonic() + limit
    settle = 0.8  # a screen reader often speaks again right after an event
    while time.monotonic() < deadline:
        log.read()
        if not log.busy() and time.monotonic() - log.last_activity >= settle:
            return 0
        time.sleep(0.1)
    return 0


def report(path, steps_path):
    log = Log(path)
    log.read()
    log.flush()
    steps = []
    with open(steps_path, encoding="utf-8") as f:
        for line in f:
            when, _, what = line.rstrip("\n").partition("\t")
            steps.append((float(when), what))
    # The end: the time of the line with no step.
    stop = next((when for when, what in steps if not what), float("inf"))
    steps = [(when, what) for when, what in steps if what and when < stop]
    if not steps:
        print("(no steps were recorded)")
        return 1
    origin = steps[0][0]
    utterances = sorted(log.utterances, key=lambda u: u.queued)
    print("What Orca said, step by step. Times are in seconds from the program's start;")
    print("each utterance is listed under the step during which Orca queued it:")
    print("  spoken A-B s    spoken to its end")
    print("  cut off at A s  interrupted (by a key or by newer speech), after the words shown")
    print("  never spoken    cancelled before it began")
    print()

    def rel(t):
        return "%6.1f" % (t - origin)

    # Speech before the first step (the screen reader starting) is left out.
    index = 0
    for number, (when, what) in enumerate(steps):
        end = steps[number + 1][0] if number + 1 < len(steps) else stop
        print("%s s  %s" % (rel(when), what))
        said = []
        while index < len(utterances) and utterances[index].queued < end:
            u = utterances[index]
            index += 1
            if u.queued < when:
                continue
            said.append(u)
        if not said:
            print("             (nothing said)")
        for u in said:
            print("             %s" % describe(u, rel))
        print()
    return 0


def describe(u, rel):
    text = '"%s"' % u.text
    if u.cancelled is not None and u.begin is None:
        fate = "never spoken: cancelled at %s s" % rel(u.cancelled).strip()
    elif u.cancelled is not None:
        heard = u.heard()
        fate = "cut off at %s s" % rel(u.cancelled).strip()
        if heard and heard != u.text:
            fate += ' after "%s"' % heard
        elif heard:
            fate += " in its last word"
        else:
            fate += " at once"
    elif u.end is not None:
        start = u.begin if u.begin is not None else u.queued
        fate = "spoken %s-%s s" % (rel(start).strip(), rel(u.end).strip())
    elif u.begin is not None:
        fate = "still speaking at the end"
    else:
        fate = "still waiting at the end"
    return "%-46s %s" % (text, fate)


def main(argv):
    if len(argv) >= 3 and argv[1] == "wait-quiet":
        return wait_quiet(argv[2], float(argv[3]) if len(argv) > 3 else 8.0)
    if len(argv) == 4 and argv[1] == "report":
        return report(argv[2], argv[3])
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
