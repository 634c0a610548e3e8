// libFuzzer target: readpcx on arbitrary bytes. The first byte chooses the
// tile size (bit 0 set: 8-pixel tiles); the rest is the file.
#include "base/geometry.h"
#include "display/video.h"
#include "pcx/importpcx.h"
#include "pcx/state.h"
#include "platform/bridge/host.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// A display and nothing else.
class DisplayOnly final : public host::basehost {
  public:
    bool displayavailable(std::string&) override { return true; }
    bool mousepresent() override { return false; }
    void pump() override {}
    void delay(int) override {}
    void modechanged(bool) override {}
};

DisplayOnly screenonly;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    host::install(&screenonly);
    return initvideo() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    settilegeometry(data[0] & 1 ? 8 : 16);
    static std::uint8_t none = 0;
    std::FILE* file =
        ::fmemopen(size > 1 ? const_cast<std::uint8_t*>(data + 1) : &none, size - 1, "rb");
    if (file == nullptr) return 0;
    readpcx(file, pcx.pcxheader);
    std::fclose(file);
    return 0;
}
