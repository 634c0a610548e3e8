// Texts of the PCX import; the decoder's own are in formats/pcxtexts.h.
#pragma once

namespace pcxtexts {

inline constexpr const char* fileopenfailed = "file open failed";

// The name of a placement, as undo and redo report it; "#" is the number of
// tiles changed.
inline constexpr const char* placestep = "place picture in # tiles";

} // namespace pcxtexts
