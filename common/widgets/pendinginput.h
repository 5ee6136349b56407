#pragma once
#include <QtGlobal>

class QKeyEvent;
class QWidget;

// While it lives, the keys that press buttons (Return, Enter, Space) do
// nothing in `window`: their presses and releases are dropped, not kept for
// later. Every other key, click and wheel turn goes on as usual, and so do
// the other windows, timers, sounds and repaints. The end of a turn holds
// these keys back so in the game's window while the answer shows: a Return
// meant for the last word must not start the next turn.
//
// When it ends, each of these keys that is still held down (or whose last
// release may yet turn out to be a repetition, see HeldKeys) is held back in
// every window: its repetitions and releases are dropped until it is
// pressed anew. A key pressed for what came before never acts on what
// follows; a key that is up is not affected.
class InputBlock {
public:
    explicit InputBlock(const QWidget *window);
    ~InputBlock();
    InputBlock(const InputBlock &) = delete;
    InputBlock &operator=(const InputBlock &) = delete;

private:
    const QWidget *m_window;
};

// The keys that press buttons (Return, Enter, Space), followed through
// their presses and releases in every window of the program.
//
// A key held down repeats. On X11 every repetition reaches the program as a
// release and a press of the key carrying the same time stamp. Qt marks such
// a pair as a repetition only when the press has already arrived as it
// handles the release; on a busy connection about one pair in three comes
// as a plain release and a fresh-looking press. The program pairs them
// itself: a press with the time stamp of the release just before it (to
// within PairedWithinMs) continues the press before that release; a release
// that is not followed by such a press is a real one. The decision is made
// when the next press arrives, so it never depends on how fast events are
// handled. While no window of the program has the keyboard, the keys are
// not seen: what the program knew of them is forgotten.
namespace HeldKeys {

// A release and a press of one key this close in time (the X server's
// clock, in milliseconds) are one repetition; no finger releases and presses
// a key again within a few milliseconds.
constexpr quint64 PairedWithinMs = 2;

// Starts following the keys, once per program (the windows with default
// buttons and InputBlock call it). Keys pressed before are not known.
void follow();

// Whether this key press repeats a key that is held down: paired with the
// key's release just before it, or marked so by Qt while the key is down
// as far as the program has seen (Qt also marks a new press after the
// keyboard was away in another program). Valid while the press is
// delivered; Qt's mark alone for a key that is not followed.
bool isRepeat(const QKeyEvent *press);

// Whether `key` (Qt::Key_Return, Qt::Key_Enter or Qt::Key_Space) is held
// back now, by the end of an InputBlock.
bool isHeldBack(int key);

} // namespace HeldKeys
