#!/usr/bin/python3
"""Plays in the real program as a screen reader would: reads its accessible
tree over the AT-SPI bus and listens to the events it sends.

Run by e2e_atspi.sh inside a private D-Bus session with the accessibility bus.
Usage: e2e_atspi.py path/to/tumblewick artifacts-folder
Needs $DISPLAY, $XDG_CONFIG_HOME prepared (one word: "zebra", sound off,
30-second turns) and xdotool.
"""
import os
import re
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
import pyatspi  # noqa: E402
from gi.repository import GLib  # noqa: E402

BIN, ARTIFACTS = sys.argv[1], sys.argv[2]
WORD = "zebra"

log = open(os.path.join(ARTIFACTS, "e2e_atspi_events.txt"), "w")
events = []  # every event heard: (type, source name, source role, data, focused)
app_proc = None
failures = []


def note(text):
    log.write(text + "\n")
    log.flush()


def fail(text):
    note("FAIL: " + text)
    print("FAIL: " + text, file=sys.stderr)
    failures.append(text)


def check(condition, text):
    if not condition:
        fail(text)
    return condition


def on_event(event):
    try:
        source = event.source
        name, role = source.name or "", source.getRoleName()
        focused = source.getState().contains(pyatspi.STATE_FOCUSED)
    except Exception:  # the source may be gone already
        name, role, focused = "", "", False
    data = event.any_data
    data = data if isinstance(data, str) else ""
    events.append((event.type, name, role, data, focused, event.detail1))
    note("event %s(%d) from %s %r: %r%s" % (event.type, event.detail1, role, name, data,
                                           " (focused)" if focused else ""))


def pump(seconds, until=None):
    """Lets events arrive for up to `seconds`, or until `until()` holds."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        if until is not None:
            result = until()
            if result:
                return result
        time.sleep(0.02)
    return until() if until is not None else None


def heard(kind, predicate, since=0):
    """The first event of type `kind` from index `since` on that matches."""
    for e in events[since:]:
        if e[0] == kind and predicate(e):
            return e
    return None


def wait_event(kind, predicate, seconds, since=0):
    return pump(seconds, lambda: heard(kind, predicate, since))


SHOWING = "object:state-changed:showing"


def wait_spoken(predicate, seconds, since=0):
    """Waits for a notification that becomes showing; `predicate` gets its name.

    A screen reader speaks such an event at once, wherever the focus is, and
    reads the text from the object itself (Orca: role name and name). A change
    of name or description would be spoken only on the focused object, and
    Qt 6.4's bridge sends it with a reference to the object instead of the new
    text (any_data is an Accessible), which leaves a screen reader nothing to
    say."""
    e = wait_event(SHOWING, lambda e: e[2] == "notification" and e[5] == 1 and predicate(e[1]),
                   seconds, since)
    return e[1] if e else None


def walk(acc, depth=0):
    if acc is None or depth > 30:
        return
    yield acc
    for i in range(acc.childCount):
        try:
            child = acc.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def find(root, name=None, role=None, description=None):
    for acc in walk(root):
        if name is not None and acc.name != name:
            continue
        if role is not None and acc.getRoleName() != role:
            continue
        if description is not None and acc.description != description:
            continue
        return acc
    return None


def text_of(acc):
    try:
        t = acc.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""


# Every way a screen reader asks for the text around an offset: the three
# calls with each boundary. (Qt 6.4's bridge has no GetStringAtOffset, the
# newer call by granularity; a screen reader falls back on these.)
BOUNDARIES = [("char", pyatspi.TEXT_BOUNDARY_CHAR), ("word start", pyatspi.TEXT_BOUNDARY_WORD_START),
              ("word end", pyatspi.TEXT_BOUNDARY_WORD_END),
              ("sentence start", pyatspi.TEXT_BOUNDARY_SENTENCE_START),
              ("sentence end", pyatspi.TEXT_BOUNDARY_SENTENCE_END),
              ("line start", pyatspi.TEXT_BOUNDARY_LINE_START),
              ("line end", pyatspi.TEXT_BOUNDARY_LINE_END)]


def timed(what, call):
    """Runs a query of the program; None (after a failure) when it gave no
    answer within a second. A program that hangs answers nothing more: the
    caller stops asking."""
    began = time.monotonic()
    try:
        result = call()
    except Exception as e:  # the bus gives up on a program that does not answer
        fail("%s: no answer (%s)" % (what, e))
        return None
    took = time.monotonic() - began
    if took > 1.0:
        fail("%s: answered after %.1f s" % (what, took))
        return None
    return result


def check_text_field(acc, label, expected):
    """What a screen reader asks a text field, at every offset: the text
    around it for every boundary, the attribute run (one, over the whole
    text: a run that ends early makes a screen reader drop the last
    character), and where each character is on the screen. Returns False
    once the program stops answering."""
    text = acc.queryText()
    count = text.characterCount
    if not check(text.getText(0, -1) == expected and count == len(expected),
                 "%s reads %r, not %r" % (label, text.getText(0, -1), expected)):
        return True
    for offset in list(range(count + 1)) + [count + 1]:
        inside = offset <= count
        for name, boundary in BOUNDARIES:
            for call, method in (("before", text.getTextBeforeOffset), ("at", text.getTextAtOffset),
                                 ("after", text.getTextAfterOffset)):
                what = "%s: the %s %s offset %d" % (label, name, call, offset)
                got = timed(what, lambda: method(offset, boundary))
                if got is None:
                    return False
                piece, start, end = got
                if start == end or start < 0:
                    check(piece == "", "%s: %r with an empty range" % (what, piece))
                    check(not (call == "at" and offset < count),
                          "%s: nothing, inside the text" % what)
                    continue
                check(inside and 0 <= start < end <= count and piece == expected[start:end],
                      "%s: %r at %d..%d" % (what, piece, start, end))
                if call == "at":
                    check(start <= offset <= end, "%s: %d..%d" % (what, start, end))
        if inside:
            got = timed("%s: the attributes at %d" % (label, offset),
                        lambda: text.getAttributeRun(offset, False))
            if got is None:
                return False
            check(tuple(got[1:]) == (0, count),
                  "%s: the attribute run at %d is %d..%d, not the whole text 0..%d"
                  % (label, offset, got[1], got[2], count))
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    for offset in range(count):
        x, y, w, h = text.getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)
        if not check(w > 0 and h > 0 and box.x <= x and x + w <= box.x + box.width
                     and box.y <= y and y + h <= box.y + box.height,
                     "%s: character %d is at %r, the field at %r"
                     % (label, offset, (x, y, w, h), (box.x, box.y, box.width, box.height))):
            continue
        at = text.getOffsetAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
        check(at == offset, "%s: the middle of character %d leads to %d" % (label, offset, at))
    return True


def xdo(*args):
    subprocess.run(["xdotool", *args], check=False, timeout=20)


def press(acc):
    """Carries out an object's first action, as a screen reader's command does."""
    acc.queryAction().doAction(0)


def spelled(letters):
    return ", ".join(letters)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == app_proc.pid:
                return app
        except Exception:
            pass
    return None


def main_window_ids():
    """The X windows of the program's main window, by xdotool."""
    return subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(app_proc.pid),
                           "--name", "^Tumblewick$"], capture_output=True, text=True).stdout.split()


def main_frame():
    app = find_app()
    if app is None:
        return None
    return find(app, name="Tumblewick", role="frame")


def announcements(since):
    """The texts announced (notifications that became showing) since `since`."""
    return [e[1] for e in events[since:] if e[0] == SHOWING and e[2] == "notification" and e[5] == 1]


def no_answer_exposed(frame, where):
    for acc in walk(frame):
        for what, value in (("name", acc.name), ("description", acc.description),
                            ("text", text_of(acc))):
            if value and WORD in value.lower():
                fail("%s: the %s %r exposes the answer in its %s (%r)"
                     % (where, acc.getRoleName(), acc.name, what, value))


def run():
    global app_proc
    # Listening before the program starts, as a screen reader already running.
    pyatspi.Registry.registerEventListener(
        on_event, SHOWING, "window:activate", "object:state-changed:focused")

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    app_proc = subprocess.Popen([BIN], env=env, stdout=open(os.path.join(ARTIFACTS, "e2e_atspi_app.log"), "w"),
                                stderr=subprocess.STDOUT)
    frame = pump(20, main_frame)
    if not check(frame is not None, "the main window did not appear on the accessibility bus"):
        return

    # The main window's controls: roles and names a screen reader says.
    controls = [("Letter Pot", "text"), ("Your Word", "text"), ("Enter", "push button"),
                ("Start Game", "push button"), ("Start Turn", "push button"),
                ("End Game", "push button"), ("Seconds per Turn", "panel"),
                ("90 seconds", "radio button"), ("60 seconds", "radio button"),
                ("30 seconds", "radio button"), ("Letter Pot", "label"), ("Your Word", "label"),
                ("Words this turn:", "label"), ("Points this turn:", "label"),
                ("Total Points:", "label")]
    for name, role in controls:
        check(find(frame, name=name, role=role) is not None, "no %s named %r" % (role, name))
    pot = find(frame, name="Letter Pot", role="text")
    states = pot.getState()
    check(states.contains(pyatspi.STATE_READ_ONLY), "the Letter Pot is not read-only")
    check(not states.contains(pyatspi.STATE_EDITABLE), "the Letter Pot says it is editable")
    check(find(frame, name="Your Word", role="text").getState().contains(pyatspi.STATE_EDITABLE),
          "Your Word is not editable")
    counters = {d: find(frame, role="label", description=d)
                for d in ("Words this turn", "Points this turn", "Total Points")}
    for d, acc in counters.items():
        check(acc is not None and acc.name == "0", "the counter %r reads %r" % (d, acc and acc.name))

    # Return presses Start Game; the focus goes to Your Word, which reads the
    # pot's letters before its name, and the turn, the time and the total as
    # its description. Nothing is announced besides: the focus move says it.
    wid = main_window_ids()
    if not check(wid, "no X window for the main window"):
        return
    xdo("windowfocus", wid[0])
    pump(0.5)
    your_word = find(frame, name="Your Word", role="text")
    start = len(events)
    xdo("key", "Return")
    focused = wait_event("object:state-changed:focused",
                         lambda e: e[2] == "text" and e[5] == 1 and e[1].endswith("Your Word"), 10, start)
    if not check(focused is not None, "the focus did not go to Your Word when the game started"):
        return
    check(sorted(text_of(pot)) == sorted(WORD), "the pot %r is not a scramble" % text_of(pot))
    check(your_word.name == spelled(text_of(pot)) + ". Your Word",
          "Your Word reads %r with the pot %r" % (your_word.name, text_of(pot)))
    check(re.match(r"^Turn 1 of 5, \d+ seconds left\. Total 0 points\.$", your_word.description or ""),
          "Your Word's description reads %r" % your_word.description)
    check(pot.description == spelled(text_of(pot)), "the pot's description reads %r" % pot.description)
    pump(0.5)
    check(announcements(start) == [], "announced at the start: %r" % announcements(start))

    # The text fields read whole and answer at once, empty or not.
    if not check_text_field(your_word, "Your Word", ""):
        return
    xdo("type", "--delay", "40", "lis")
    pump(0.5)
    if not (check_text_field(pot, "the Letter Pot", text_of(pot))
            and check_text_field(your_word, "Your Word", "lis")):
        return
    xdo("key", "BackSpace", "BackSpace", "BackSpace")

    # Wrong words: the banner's text is spoken, the same text twice in a
    # row too, once for each word.
    for entry, banner in (("zz", "Nope!"), ("zz", "Nope!"), ("zzzzz", "Missing Letters!"),
                          (text_of(pot), "Not my word!")):
        since = len(events)
        xdo("type", "--delay", "40", entry)
        xdo("key", "Return")
        check(wait_spoken(lambda text: text == banner, 10, since) is not None,
              "%r spoke no %r" % (entry, banner))
        pump(0.3)
        check(announcements(since) == [banner], "%r announced %r" % (entry, announcements(since)))

    no_answer_exposed(frame, "turn 1")

    # A correct word: one announcement with its points, the total and the
    # new scramble's letters; the counters read their new values.
    since = len(events)
    xdo("type", "--delay", "40", WORD)
    xdo("key", "Return")
    spoken = wait_spoken(lambda text: text.startswith("Right"), 10, since)
    if check(spoken is not None, "nothing was spoken after a correct word"):
        check(spoken == "Right, 15 points, total 15. Next: " + spelled(text_of(pot)),
              "spoken %r, the pot shows %r" % (spoken, text_of(pot)))
    pump(0.3)
    check(len(announcements(since)) == 1, "a correct word announced %r" % announcements(since))
    for d, value in (("Words this turn", "1"), ("Points this turn", "15"), ("Total Points", "15")):
        check(counters[d].name == value, "the counter %r reads %r, not %r" % (d, counters[d].name, value))

    # Each secondary window, opened from its menu, reports its activation
    # with its title; its values read as values.
    version = re.compile(r"^\d+\.\d+\.\d+ \S+$")
    windows = [
        ("Show Maintenance", "Maintenance", [("Number of words", lambda n: n == "1")]),
        ("Show Scores", "High Scores", []),
        ("About...", "About Tumblewick", [("Version", version.match),
                                          ("Credits", lambda n: n.startswith("Developed by"))]),
        ("Check Now", "Self Test", [("Version", version.match)]),
    ]
    opened = {}
    for item, title, values in windows:
        menu_item = find(frame, name=item, role="menu item")
        if not check(menu_item is not None, "no menu item %r" % item):
            continue
        since = len(events)
        press(menu_item)
        e = wait_event("window:activate", lambda e: e[1] == title, 10, since)
        if not check(e is not None, "the %r window did not announce itself" % title):
            continue
        check(e[2] in ("frame", "dialog"), "the %r window has the role %r" % (title, e[2]))
        check(e[3] == title, "the %r window announced %r" % (title, e[3]))
        window = find(find_app(), name=title, role=e[2])
        opened[title] = window
        for description, good in values:
            label = find(window, role="label", description=description)
            if check(label is not None, "%r has no label described %r" % (title, description)):
                check(good(label.name), "%r: the %r label reads %r" % (title, description, label.name))
        if title == "Maintenance":
            new_word = find(window, name="New word", role="text")
            if check(new_word is not None, "Maintenance has no New word field"):
                if not check_text_field(new_word, "New word", ""):
                    return

    # The countdown at ten seconds left and the end of the turn, with its
    # word, are spoken, each once.
    since = len(events)
    check(wait_spoken(lambda text: text == "10 seconds left.", 30, since) is not None,
          "the last ten seconds were not announced")
    check(wait_spoken(lambda text: text == "Time's up. The word was zebra.", 15, since) is not None,
          "the end of the turn was not announced with its word")
    pump(0.3)
    check(announcements(since) == ["10 seconds left.", "Time's up. The word was zebra."],
          "the end of the turn announced %r" % announcements(since))
    answer = find(frame, role="label", description="The Word Was")
    check(answer is not None and answer.name == WORD,
          "after the turn the answer reads %r" % (answer and answer.name))

    # The next turn: Your Word reads the new letters, and the word of the
    # last one is no longer held anywhere.
    press(find(frame, name="Start Turn", role="push button"))
    check(pump(10, lambda: your_word.name == spelled(text_of(pot)) + ". Your Word"),
          "Your Word reads %r in turn 2" % your_word.name)
    no_answer_exposed(frame, "turn 2")

    # The Update window reads its status, not its caption. (With no network
    # here, an error box follows at once and takes the activation.)
    if opened.get("Self Test") is not None:
        since = len(events)
        press(find(opened["Self Test"], name="Check for Updates", role="push button"))
        e = wait_event(SHOWING, lambda e: e[1] == "Update" and e[2] == "frame" and e[5] == 1, 10, since)
        if check(e is not None, "the Update window did not show"):
            status = find(find(find_app(), name="Update", role="frame"), role="label", description="Status")
            check(status is not None and status.name in ("Checking for updates...", "This version is current."),
                  "the Update status reads %r" % (status and status.name))


def whole_games(helper):
    """Two whole games in a copy of the program whose clock beats every 50 ms:
    one that enters the top ten, one of 0 points. The end of each game is one
    announcement with the last word and the total, said where the player is;
    the name filed, its rank."""
    global app_proc
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    app_proc = subprocess.Popen([helper, "--tick-ms", "50"], env=env,
                                stdout=open(os.path.join(ARTIFACTS, "e2e_atspi_games.log"), "w"),
                                stderr=subprocess.STDOUT)
    frame = pump(20, main_frame)
    if not check(frame is not None, "the test copy's main window did not appear"):
        return
    wid = main_window_ids()
    if not check(wid, "no X window for the test copy's main window"):
        return
    for game, words, total, high in ((1, 2, 30, True), (2, 0, 0, False)):
        xdo("windowfocus", wid[0])
        # Return acts in the main window once the last game's word has shown
        # for a moment (1.5 s).
        pump(1.7)
        start = len(events)
        xdo("key", "Return")  # Start Game
        for _ in range(words):
            xdo("type", "--delay", "20", WORD)
            xdo("key", "Return")
        since = start
        for turn in range(1, 5):
            # The turn ends; Return presses Start Turn once the word has
            # shown for a moment (1.5 s).
            ended = wait_spoken(lambda t: t == "Time's up. The word was zebra.", 10, since)
            if not check(ended is not None, "game %d: turn %d did not end" % (game, turn)):
                return
            pump(1.7)
            since = len(events)
            xdo("key", "Return")
        end = "Game over. The word was zebra. Total %d points." % total
        if high:
            end += " A new high score!"
            activated = wait_event("window:activate", lambda e: e[1] == "Congratulations!", 10, since)
            check(activated is not None, "game %d: no Congratulations window" % game)
        spoken = wait_spoken(lambda t: t.startswith("Game over"), 15, since)
        check(spoken == end, "game %d ended with %r, not %r" % (game, spoken, end))
        pump(0.5)
        check(announcements(since) == ["10 seconds left.", end],
              "game %d: the last turn announced %r" % (game, announcements(since)))
        if high:
            since = len(events)
            xdo("type", "--delay", "40", "Ada")
            xdo("key", "Return")
            check(wait_spoken(lambda t: t == "Your score is number 1 in the top ten.", 10, since)
                  is not None, "the new rank was not spoken")


def main():
    try:
        run()
        if app_proc is not None and app_proc.poll() is None:
            app_proc.kill()
            app_proc.wait(10)
        helper = os.path.join(os.path.dirname(BIN), "tests", "session_helper")
        if check(os.access(helper, os.X_OK), "no test copy of the program at %s" % helper):
            whole_games(helper)
    finally:
        if app_proc is not None and app_proc.poll() is None:
            app_proc.kill()
            app_proc.wait(10)
    if failures:
        sys.exit(1)
    print("PASS: controls, values, announcements and windows read over AT-SPI; events in %s"
          % os.path.join(ARTIFACTS, "e2e_atspi_events.txt"))


main()
