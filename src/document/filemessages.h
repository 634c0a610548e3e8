// Texts that the data file and the C export show in the message area.
#pragma once

namespace filemessages {

// The line break is part of the text. The two leading spaces centre the 21 characters of the first
// line over the 25 of the second.
inline constexpr const char* overwritequestion =
    "  Warning ! Overwriting\nexisting file. Continue ?";
inline constexpr const char* changedquestion = "File changed on disk\nsince loaded. Overwrite ?";
inline constexpr const char* nofilewritten = "No file written";
inline constexpr const char* fileopenfailed = "File open failed";
// The report that readdocument gives along with READ_BUSY.
inline constexpr const char* fileinuse = "File in use by another program";

inline constexpr const char* errorsavingtiles = "error saving tiles";
inline constexpr const char* errorsavingmap = "error saving map";
inline constexpr const char* errorsavingcolours = "error saving colours";
inline constexpr const char* errorduringsave = "error during save";
inline constexpr const char* savecompleted = "save completed";

// The backup an interrupted save left beside the file, by its name.
inline constexpr const char* backupkeptformat = "Interrupted save kept %.16s";

// Differs from fileopenfailed in its first letter only; the two are separate texts, so a change to
// one does not reach the other.
inline constexpr const char* loadopenfailed = "file open failed";
// From here to loadcompleted are outcomes of a load: refusals of the file, then one failure for
// each section, then the result for the whole file.
inline constexpr const char* errorinheader = "error in file header";
inline constexpr const char* unsupportedtype = "unsupported file type";
inline constexpr const char* incorrecttilesize = "incorrect tile size in file";
inline constexpr const char* errorloadingtiles = "error loading tiles";
inline constexpr const char* errorloadingmap = "error loading map";
inline constexpr const char* errorloadingcolours = "error loading colours";
inline constexpr const char* fileerrorduringload = "file error during load";
inline constexpr const char* loadcompleted = "load completed";

// At most 20 bytes of the name are shown, so the text takes 34 bytes and a terminator. A longer
// wording must still fit the 40 bytes of exportnotice, or its end is cut off.
inline constexpr const char* exportfileformat = "Export file \"%.20s\"";
inline constexpr const char* exportingtiles = "exporting tiles...";
inline constexpr const char* exportingmap = "exporting map...";
// Shown for the colours part, whose failure text says "colours" instead.
inline constexpr const char* exportinghues = "exporting hues...";
inline constexpr const char* errorexportingtiles = "error exporting tiles";
inline constexpr const char* errorexportingmap = "error exporting map";
inline constexpr const char* errorexportingcolours = "error exporting colours";
inline constexpr const char* errorduringexport = "error during export";
inline constexpr const char* exportcompleted = "export completed";

} // namespace filemessages
