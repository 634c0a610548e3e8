// Texts of the PCX decoder's results.
#pragma once

namespace pcxtexts {

inline constexpr const char* fileformaterror = "file format error";
inline constexpr const char* unsupportedtype = "unsupported image type";
// The size is spelled out here, while decodepcx compares with PCX_MAXWIDTH and PCX_MAXHEIGHT; when
// those change, this text has to follow.
inline constexpr const char* imagetoolarge = "image exceeds 320x200";
inline constexpr const char* errorreadingfile = "error reading file";
inline constexpr const char* errorreadingcolourmap = "warning: error reading colour map";
inline constexpr const char* imagetoosmall = "image too small";
inline constexpr const char* errorduringimport = "error during import";

} // namespace pcxtexts
