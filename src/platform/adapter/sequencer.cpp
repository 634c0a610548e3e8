/*
 * Answers from the Memory Mode register's current value, with nothing cached.
 */
#include "platform/adapter/sequencer.h"

#include "platform/adapter/state.h"

namespace adapter {

bool unchained() {
    return detail::state().sequencer.unchained();
}

} // namespace adapter
