/*
 * Pure helpers for updating the program: whether a release version calls for an install, whether a
 * name has no path part, the program's file name, and a batch text that removes the old program.
 */
#include "update/update_rules.h"

namespace selvane {

bool ReleaseDiffers(std::string_view releaseVersion, std::string_view ownVersion)
{
    return !releaseVersion.empty() && releaseVersion != ownVersion;
}

bool IsPlainFileName(std::string_view name)
{
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const char c : name) {
        if (c == '/' || c == '\\' || c == ':')
            return false;
    }
    return true;
}

std::string ProgramFileName(std::string_view appName)
{
    return std::string(appName) + std::string(kProgramSuffix);
}

std::string UpdateBatchText(std::string_view programName)
{
    const std::string quoted = "\"" + std::string(programName) + "\"";
    // The batch repeats del until the file no longer exists, and only then deletes itself.
    return "@echo off\r\n"
           ":loop\r\n"
           "del " + quoted + "\r\n"
           "if exist " + quoted + " goto loop\r\n"
           "del update.bat\r\n";
}

}  // namespace selvane
