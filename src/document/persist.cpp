/*
 * Keeps one replaceable hook and passes written files' names to it.
 */
#include "document/persist.h"

namespace {

persisthook installed = nullptr;

} // namespace

void setpersisthook(persisthook hook) {
    installed = hook;
}

int persistwritten(const char* name) {
    return installed == nullptr || installed(name);
}
