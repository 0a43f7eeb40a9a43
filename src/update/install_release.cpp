/*
 * Installs one release step by step and returns false at the first step that fails: name check,
 * download, unpack, archive removal, signature check, then start.
 */
#include "update/install_release.h"

#include "update/download_file.h"
#include "update/release_signature.h"
#include "update/update_rules.h"

namespace selvane {

bool InstallRelease(const SOFT_INFO &info, const UpdateSettings &settings, const HttpOptions &http,
                    const UpdateHooks &hooks)
{
    const UpdatePlaces &places = settings.places;
    // app_name becomes a path under tempDir, so a name that IsPlainFileName rejects ends the
    // install before any file is touched.
    if (!IsPlainFileName(info.app_name))
        return false;
    const std::filesystem::path archive = places.tempDir / info.app_name;
    HttpOptions download = http;
    download.stop = hooks.stop;
    if (!DownloadFile(info.archive_url, archive, download))
        return false;
    const std::filesystem::path destination = places.programFile.parent_path();
    if (!UnpackArchive(archive, destination, hooks.askOverwrite, hooks.stop))
        return false;
    std::error_code ignored;
    std::filesystem::remove(archive, ignored);
    const std::filesystem::path program = destination / ProgramFileName(info.app_name);
    // The signature is checked on the file that now sits in the program's folder; a stop requested
    // during unpacking still prevents the start.
    if (!VerifyProgramSignature(program, settings.publicKeyHex) || hooks.stop.stop_requested())
        return false;
    hooks.startProgram(program);
    return true;
}

}  // namespace selvane
