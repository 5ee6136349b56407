/*
 * Points each store at the one message-box reporter, loads them, switches them to deferred saving,
 * and at the end collects every save failure and picks the ones the user must see.
 */
#include "app/Session.h"

Session::Session(Desktop &desktop) : m_reporter(desktop) {
    for (Store *store : stores())
        store->setReporter(&m_reporter);
}

void Session::load() {
    m_dictionary.load();
    m_preferences.load();
    m_scores.load();
}

void Session::deferSaves() {
    for (Store *store : stores())
        store->setSavesDeferred(true);
}

Session::EndResult Session::saveAtEnd() {
    EndResult result;
    for (Store *store : stores()) {
        bool hadChanges = false;
        const std::optional<Store::Failure> failure = store->saveDeferred(&hadChanges);
        if (!failure)
            continue;
        result.failures << *failure;
        // A failure with no unsaved changes whose path and reason the reporter already showed
        // stays in failures but is not told again.
        if (hadChanges || !m_reporter.toldAbout(failure->path, failure->reason))
            result.toTell << *failure;
    }
    return result;
}
