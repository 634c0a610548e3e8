/*
 * Passes a save on to the page's storage, with STOREWAITMS as its limit.
 */
#include "platform/webhost/webstorage.h"

extern "C" {
int webhost_store(int milliseconds);
}

namespace webhost {

int storefolder(const char*) {
    return webhost_store(STOREWAITMS);
}

} // namespace webhost
