#pragma once
#include <memory>

class QObject;

// Delivers the keys and clicks already waiting in the event queue and drops
// them, so that input made before a change of situation (for instance while
// the end of a turn played out) does not act on what follows it. Other
// events are delivered as usual.
void discardPendingInput();

// While it lives, the program drops every key, click and wheel turn the
// player makes, in every window; everything else (timers, sounds, repaints)
// goes on. The end of a turn holds input back so, as its sound plays.
class InputBlock {
public:
    InputBlock();
    ~InputBlock();
    InputBlock(const InputBlock &) = delete;
    InputBlock &operator=(const InputBlock &) = delete;

private:
    std::unique_ptr<QObject> m_sink;
};
