// Arbitrary bytes as a downloaded release archive: whatever they hold, unpacking leaves only plain
// files directly in the destination folder and nothing beside it.
#include "update/unpack_archive.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// One folder per process: "archive" is the input, "program/" the destination, and nothing else may
// appear in it.
const fs::path &Workspace()
{
    static const fs::path root = [] {
        std::string folder = (fs::temp_directory_path() / "unpack-fuzz-XXXXXX").string();
        if (!mkdtemp(folder.data()))
            std::abort();
        return fs::path(folder);
    }();
    return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const fs::path archive = Workspace() / "archive";
    const fs::path destination = Workspace() / "program";
    fs::remove_all(destination);
    fs::create_directory(destination);
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }

    bool replace = false;
    selvane::UnpackArchive(archive, destination, [&replace](const std::string &name) {
        if (!selvane::FlatEntryName(name) || *selvane::FlatEntryName(name) != name)
            std::abort();
        return replace = !replace;
    });

    for (const auto &entry : fs::directory_iterator(Workspace()))
        if (entry.path() != archive && entry.path() != destination)
            std::abort();
    for (const auto &entry : fs::directory_iterator(destination))
        if (!entry.is_regular_file() || entry.is_symlink())
            std::abort();
    return 0;
}
