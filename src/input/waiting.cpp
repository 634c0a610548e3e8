/*
 * Forwards delays, idle passes and close or open requests to the host layer, turning bool results
 * into 1 or 0.
 */
#include "input/input.h"
#include "platform/bridge/host.h"

void delay(int milliseconds) {
    host::current().delay(milliseconds);
}

void requestidlepasses(bool wanted) {
    host::setidlepasses(wanted);
}

int takecloserequest() {
    return host::takecloserequest() ? 1 : 0;
}

int takeopenrequest(std::string& path) {
    return host::takeopenrequest(path) ? 1 : 0;
}
