/*
 * Passes waiting, idle passes and the window's requests on to the host, giving its yes or no as 1
 * or 0.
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

int takeopenrequest(std::vector<std::string>& paths) {
    return host::takeopenrequest(paths) ? 1 : 0;
}
