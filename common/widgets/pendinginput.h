#pragma once

// Delivers the keys and clicks already waiting in the event queue and drops
// them, so that input made before a change of situation (for instance while
// a sound played with input held back) does not act on what follows it.
// Other events are delivered as usual.
void discardPendingInput();
