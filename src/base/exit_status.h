#pragma once
// The programs' exit statuses, one table for every mode.

namespace base::exit_status {

inline constexpr int kDone = 0;          // done (solved, written)
inline constexpr int kRefused = 1;       // the model was refused or has no solution
inline constexpr int kFileOrUsage = 2;   // a file could not be read or written, or wrong usage
inline constexpr int kScriptRanOut = 3;  // the key script ended while the program waited

}  // namespace base::exit_status
