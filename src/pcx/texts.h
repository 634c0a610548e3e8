// Texts of the PCX import; the decoder's own are in formats/pcxtexts.h.
#pragma once

namespace pcxtexts {

inline constexpr const char* fileopenfailed = "file open failed";

} // namespace pcxtexts
