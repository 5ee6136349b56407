#pragma once
#include <QPoint>
#include <QRect>

class QWidget;

// Where the program's windows go on the screen. The main window is passed
// in where it matters: a window the program never placed opens over it, and
// a window not yet framed by the window manager counts on the same frame.
namespace Placement {

// Makes a window visible and brings it to the front. A hidden window goes
// where it was, or where the program placed it; the first time, a window
// the program does not place goes over `main` (the main window itself
// where the window manager puts it). Either way its frame, title bar
// included, is kept on the screen (see placeContent).
void showWindow(QWidget *w, const QWidget *main);

// Puts a window's content area (not its frame) at `topLeft` on the screen,
// as the layout gives positions; a window manager adds its frame around it.
// Where the window with its frame does not fit there on the screen (a
// small screen, or a large scale factor), it goes as near as it fits.
void placeContent(QWidget *w, const QPoint &topLeft, const QWidget *main);

// Places a window's content area at `topLeft`, then shows it in front.
void showAt(QWidget *w, const QPoint &topLeft, const QWidget *main);

// Where a window's frame goes to lie inside `available`, moved as little as
// possible; a frame larger than `available` starts at its top left, so
// that the title bar can be reached.
QRect fitFrame(const QRect &frame, const QRect &available);

// The area of the screen at `point` that windows may take (without panels
// and docks), or an empty rectangle where the platform has no screen that
// anybody sees (the offscreen platform of the tests): windows are then left
// where the program puts them.
QRect availableAreaAt(const QPoint &point);

// Makes `window` belong to `owner` for the window manager (which opens it
// over the owner) without making it the owner's child: `window` stays a
// top-level window of its own. Does nothing when either is missing.
// On X11 only a window of the dialog kind (Qt::Dialog) tells the window
// manager whom it belongs to (WM_TRANSIENT_FOR); Qt drops it for Qt::Window.
void setTransientParent(QWidget *window, QWidget *owner);

} // namespace Placement
