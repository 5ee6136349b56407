#pragma once
#include <QString>

class QLineEdit;
class QWidget;

// What assistive technology (a screen reader on the accessibility bus) is
// told beyond what Qt tells it by itself.
namespace Accessibility {

// Installs the interface factory that
// - gives the program's own top-level windows (classes derived straight from
//   QWidget) the role of a window, named by their title. Qt's default for
//   such a widget is a nameless "filler", which a screen reader does not
//   announce when it opens; a window reports its activation with its title;
// - gives the announcers of announce() the role of a notification;
// - gives every line edit (class QLineEdit itself) a text interface that
//   reads whole: Qt 6.4's own reports each text attribute run as empty,
//   which makes a screen reader end the text one character early, has no
//   character rectangles, and spins for ever when asked for the word at the
//   end of the text. Everything else stays as Qt has it: editing, state,
//   value, selection, cursor, and a password field's text stays hidden.
// Call it once the QApplication exists; calling it again does nothing.
void install();

// Makes a line edit read-only, and tells a screen reader so: read-only, not
// editable. Its text can still be read, selected and copied. Moving to it
// with Tab leaves its
// text unselected (the text of an editable field is selected then, to be
// typed over): a screen reader would say "selected" on the way in and
// "unselected" on the way out.
void setReadOnly(QLineEdit *field);

// Has a screen reader speak `text` at once, wherever the keyboard focus is,
// without changing the screen. The focus usually stays in a field while the
// news happens elsewhere, and a screen reader follows the focused object.
//
// Qt's bridge to the accessibility bus sends a change of name or description
// with a reference to the object instead of the new text, which a screen
// reader then cannot speak; but it does speak a notification the moment it
// becomes showing, reading it from the object itself. So each window has an
// announcer: an empty child of no size with the notification role, renamed
// to the text and shown anew for every announcement (the same text twice is
// spoken twice). `window` is the window the news belongs to, or any widget
// in it.
void announce(QWidget *window, const QString &text);

// Empties the window's announcer: an announcement stays readable in it (a
// screen reader reads it from there), which must not give away what a new
// situation hides (the last turn's word, once the next turn runs).
void clearAnnouncement(QWidget *window);

// Keeps a line edit's name current without telling: read with the field
// (first of all, when the focus comes to it), but a change is not announced.
// An empty text gives the field its usual name back.
void setQuietName(QLineEdit *field, const QString &text);

// Keeps a line edit's description current without telling: a screen reader
// reads it with the field (when the focus comes to it, and when the player
// asks where they are), but a change is not announced, as a change of
// accessible description would be (a countdown changes it every second).
void setQuietDescription(QLineEdit *field, const QString &text);

// Announces `text` (as announce() does) once `window` has the keyboard
// focus: at once when it has it, else when it next gets it. A window that
// comes to the front is announced by a screen reader, which would drop an
// announcement made just before.
void announceWhenFocused(QWidget *window, const QString &text);

} // namespace Accessibility
