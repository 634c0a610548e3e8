/*
 * Reads the mode flag from the one shared adapter state.
 */
#include "platform/adapter/state.h"

namespace adapter {

bool graphicsmode() {
    return detail::state().graphicsmode;
}

} // namespace adapter
