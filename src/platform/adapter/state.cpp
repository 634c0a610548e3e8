#include "platform/adapter/state.h"

namespace adapter::detail {

State& state() {
    static State instance;
    return instance;
}

} // namespace adapter::detail

namespace adapter {

bool graphicsmode() {
    return detail::state().graphicsmode;
}

} // namespace adapter
