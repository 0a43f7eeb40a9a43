#pragma once
#include <string>
#include <string_view>

namespace selvane {

// The release is installed when its version text differs from the client's own, compared
// exactly; an empty version (no software information) never updates.
bool ReleaseDiffers(std::string_view releaseVersion, std::string_view ownVersion);

// True when the name is a bare file name: not empty, no drive, no path separator of any
// system, not "." or "..".
bool IsPlainFileName(std::string_view name);

// What programs are called on this system: ".exe" on Windows, nothing elsewhere.
#ifdef _WIN32
inline constexpr std::string_view kProgramSuffix = ".exe";
#else
inline constexpr std::string_view kProgramSuffix = "";
#endif

// The file name of the release's program.
std::string ProgramFileName(std::string_view appName);

// The batch file that deletes the old program once it has ended, and then itself: five lines,
// each ended by CR LF, naming the program by its bare file name.
inline constexpr std::string_view kUpdateBatchName = "update.bat";
std::string UpdateBatchText(std::string_view programName);

}  // namespace selvane
