// Texts of the history: what undo and redo report, and the names of the
// colour-map steps that the document's own operations make.
#pragma once

inline constexpr char undoneformat[] = "undo: %s";
inline constexpr char redoneformat[] = "redo: %s";
inline constexpr char nothingtoundo[] = "nothing to undo";
inline constexpr char nothingtoredo[] = "nothing to redo";
inline constexpr char historyoutofmemory[] = "out of memory";

inline constexpr char loadstep[] = "load";
inline constexpr char swaphuesstep[] = "u on the colours";
inline constexpr char loadhuesstep[] = "import colours";
