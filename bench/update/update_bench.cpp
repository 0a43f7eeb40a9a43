// The steps of an update with a 16 MiB program: download, unpacking, signature check, each beside
// the floor of what it must at least do (the bare transfer, libarchive's inflation alone, a plain
// copy of the program's bytes).
#include "canned_server.h"
#include "server/release_archive.h"
#include "service/http_get.h"
#include "update/download_file.h"
#include "update/file_bytes.h"
#include "update/release_signature.h"
#include "update/unpack_archive.h"

#include <archive.h>
#include <openssl/evp.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>

namespace selvane::bench {
namespace {

namespace fs = std::filesystem;

// 16u << 20 is 16 × 1,048,576 = 16,777,216 bytes.
constexpr std::size_t kProgramBytes = 16u << 20;

// A release as it comes: the program (half random, half text, so it compresses about as a real
// one does), its signature and a few small files, zipped, in a folder of its own.
class Release final {
public:
    Release()
    {
        std::string folder = (fs::temp_directory_path() / "update-bench-XXXXXX").string();
        // mkdtemp overwrites the XXXXXX in place with a unique name and returns null on failure,
        // which is why the string's own writable buffer is passed.
        if (!mkdtemp(folder.data()))
            throw std::runtime_error("cannot create a temporary folder");
        root = folder;
        fs::create_directory(root / "program");

        // A fixed seed makes the random half the same bytes on every run, so runs compare.
        std::mt19937_64 random(7);
        program.reserve(kProgramBytes);
        while (program.size() < kProgramBytes / 2)
            program.push_back(static_cast<char>(random()));
        // The phrase is appended whole until the size is reached or passed; the resize then trims
        // the last copy to exactly kProgramBytes.
        while (program.size() < kProgramBytes)
            program += "text of a program: strings, tables and the like; ";
        program.resize(kProgramBytes);

        const auto key = GenerateReleaseKey();
        // The signature is empty whenever the key is, so passing the check below also guarantees
        // that key holds a value when publicKey reads it.
        const auto signature = key ? SignMessage(program, key->privatePem) : std::nullopt;
        if (!signature)
            throw std::runtime_error("cannot sign");
        publicKey = key->publicHex;
        std::vector<server::ArchiveEntry> entries{
            {.path = "Selvane", .content = program, .mode = 0755},
            {.path = "Selvane.sig", .content = *signature},
        };
        // Thirty text files of 4096 bytes each, every one a single letter repeated: file 27 holds
        // 'a' + 1, that is, all b.
        for (int i = 0; i < 30; ++i)
            entries.push_back({.path = "data/file" + std::to_string(i) + ".txt", .content = std::string(4096, 'a' + i % 26)});
        std::string error;
        if (!server::WriteZipArchive(archive(), entries, error))
            throw std::runtime_error(error);
    }
    ~Release()
    {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(root, ignored);
    }

    fs::path archive() const { return root / "release.zip"; }
    fs::path programDir() const { return root / "program"; }

    fs::path root;
    std::string program;
    std::string publicKey;
};

const Release &TheRelease()
{
    // Built on the first call and shared by every benchmark after it; its folder is removed when
    // the static is destroyed at exit.
    static const Release release;
    return release;
}

void CountBytes(benchmark::State &state, std::size_t bytes)
{
    // Ten iterations of the 16 MiB program, for example, report 167,772,160 bytes, from which the
    // library derives a rate.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void BM_HttpGet_Floor(benchmark::State &state)
{
    test::CannedServer server;
    server.Reply(200, *ReadFileBytes(TheRelease().archive()));
    const std::string url = server.base() + "release.zip";
    for (auto _ : state)
        benchmark::DoNotOptimize(HttpGet(url, DownloadHttpOptions()));
    // This pair counts the zipped archive's size, while the unpacking, copy and signature
    // benchmarks count only the program's size.
    CountBytes(state, fs::file_size(TheRelease().archive()));
}
BENCHMARK(BM_HttpGet_Floor)->Unit(benchmark::kMillisecond);

void BM_DownloadFile(benchmark::State &state)
{
    test::CannedServer server;
    server.Reply(200, *ReadFileBytes(TheRelease().archive()));
    const std::string url = server.base() + "release.zip";
    // Every iteration downloads to the same path inside the release folder, so removing that
    // folder at exit also removes the download.
    const fs::path target = TheRelease().root / "downloaded";
    for (auto _ : state)
        if (!DownloadFile(url, target, DownloadHttpOptions()))
            state.SkipWithError("the download failed");
    CountBytes(state, fs::file_size(TheRelease().archive()));
}
BENCHMARK(BM_DownloadFile)->Unit(benchmark::kMillisecond);

// The floor of unpacking: libarchive inflating every entry into nothing.
void BM_InflateEntries_Floor(benchmark::State &state)
{
    for (auto _ : state) {
        // The reader is created and freed in every iteration, including on the early return, so
        // opening the archive is part of the floor.
        const std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
        archive_read_support_format_zip(reader.get());
        if (archive_read_open_filename(reader.get(), TheRelease().archive().c_str(), 64 * 1024) != ARCHIVE_OK) {
            state.SkipWithError("cannot open the archive");
            return;
        }
        archive_entry *entry = nullptr;
        const void *block = nullptr;
        std::size_t size = 0;
        la_int64_t offset = 0;
        // archive_read_data_block returns ARCHIVE_EOF at the end of each entry, ending the inner
        // loop; the outer loop ends when no header is left, so all 32 entries are inflated.
        while (archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK)
            while (archive_read_data_block(reader.get(), &block, &size, &offset) == ARCHIVE_OK)
                benchmark::DoNotOptimize(block);
    }
    // Only the program's size is counted, although every entry is inflated, so the rate lines up
    // with BM_UnpackArchive's.
    CountBytes(state, TheRelease().program.size());
}
BENCHMARK(BM_InflateEntries_Floor)->Unit(benchmark::kMillisecond);

void BM_UnpackArchive(benchmark::State &state)
{
    const auto replace = [](const std::string &) { return true; };
    for (auto _ : state)
        if (!UnpackArchive(TheRelease().archive(), TheRelease().programDir(), replace))
            state.SkipWithError("the unpacking failed");
    CountBytes(state, TheRelease().program.size());
}
BENCHMARK(BM_UnpackArchive)->Unit(benchmark::kMillisecond);

// The floor of writing the program: a plain copy of a file of its size.
void BM_CopyProgram_Floor(benchmark::State &state)
{
    const fs::path source = TheRelease().root / "plain";
    {
        std::ofstream out(source, std::ios::binary);
        out << TheRelease().program;
    }
    for (auto _ : state)
        fs::copy_file(source, TheRelease().root / "copy", fs::copy_options::overwrite_existing);
    CountBytes(state, TheRelease().program.size());
}
BENCHMARK(BM_CopyProgram_Floor)->Unit(benchmark::kMillisecond);

// The floor of the signature check: Ed25519 hashes the whole program once with SHA-512.
void BM_Sha512_Floor(benchmark::State &state)
{
    // EVP_MAX_MD_SIZE bytes fit any digest OpenSSL returns; SHA-512 fills 64 of them and sets
    // length to 64.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (auto _ : state)
        EVP_Digest(TheRelease().program.data(), TheRelease().program.size(), digest, &length, EVP_sha512(), nullptr);
    CountBytes(state, TheRelease().program.size());
}
BENCHMARK(BM_Sha512_Floor)->Unit(benchmark::kMillisecond);

void BM_VerifyProgramSignature(benchmark::State &state)
{
    const auto replace = [](const std::string &) { return true; };
    // The archive is unpacked once, outside the loop, so each iteration reads and checks the
    // program file on disk without unpacking it again.
    if (!UnpackArchive(TheRelease().archive(), TheRelease().programDir(), replace)) {
        state.SkipWithError("the unpacking failed");
        return;
    }
    for (auto _ : state)
        if (!VerifyProgramSignature(TheRelease().programDir() / "Selvane", TheRelease().publicKey))
            state.SkipWithError("the signature did not verify");
    CountBytes(state, TheRelease().program.size());
}
BENCHMARK(BM_VerifyProgramSignature)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace selvane::bench
