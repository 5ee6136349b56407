/*
 * Keeps a pointer to the most recently constructed AppInterface; only that object's destruction
 * clears it.
 */
#include "common/widgets/appinterface.h"

static AppInterface *s_instance = nullptr;

AppInterface::AppInterface() {
    s_instance = this;
}

AppInterface::~AppInterface() {
    if (s_instance == this)
        s_instance = nullptr;
}

AppInterface *AppInterface::instance() {
    return s_instance;
}
