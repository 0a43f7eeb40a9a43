// Signed releases: the key and the archive that the service's commands write, and their download.
#include "server/release_archive.h"
#include "server/release_publishing.h"
#include "server/software_release.h"

#include "service_fixture.h"
#include "service_program.h"

#include "service/endpoints.h"
#include "update/file_bytes.h"
#include "update/release_signature.h"
#include "update/soft_info.h"

#include <archive.h>
#include <archive_entry.h>
#include <httplib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace selvane::test {
namespace {

namespace fs = std::filesystem;
using server::ArchiveEntry;

// A new temporary folder, removed with all it holds at the end of the test.
class TempFolder {
public:
    TempFolder()
    {
        std::string path = (fs::temp_directory_path() / "selvane-release-XXXXXX").string();
        if (!::mkdtemp(path.data()))
            throw std::runtime_error("cannot create a temporary folder");
        m_path = path;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    fs::path operator/(const fs::path &relative) const { return m_path / relative; }

private:
    fs::path m_path;
};

void WriteFile(const fs::path &path, const std::string &content, fs::perms mode = fs::perms(0644))
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
    fs::permissions(path, mode);
}

std::string ReadFile(const fs::path &path)
{
    return ReadFileBytes(path).value_or(std::string());
}

unsigned ModeOf(const fs::path &path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// The entries of a zip archive in their order, read back as the client's unpacking reads them.
std::vector<ArchiveEntry> ReadZip(const fs::path &path)
{
    std::unique_ptr<archive, decltype(&archive_read_free)> reader(archive_read_new(), archive_read_free);
    archive_read_support_format_zip(reader.get());
    if (archive_read_open_filename(reader.get(), path.c_str(), 16384) != ARCHIVE_OK)
        throw std::runtime_error("cannot open " + path.string());
    std::vector<ArchiveEntry> entries;
    archive_entry *header = nullptr;
    while (archive_read_next_header(reader.get(), &header) == ARCHIVE_OK) {
        ArchiveEntry &entry = entries.emplace_back();
        entry.path = archive_entry_pathname(header);
        entry.mode = archive_entry_perm(header);
        entry.directory = archive_entry_filetype(header) == AE_IFDIR;
        // A zip entry always has a time: one given none holds the format's earliest, 1980-01-01.
        constexpr std::int64_t kZipEarliest = 315532800;
        if (archive_entry_mtime_is_set(header) && archive_entry_mtime(header) != kZipEarliest)
            entry.mtime = archive_entry_mtime(header);
        if (archive_entry_filetype(header) == AE_IFLNK)
            entry.link_target = archive_entry_symlink(header);
        char buffer[4096];
        for (la_ssize_t got; (got = archive_read_data(reader.get(), buffer, sizeof buffer)) > 0;)
            entry.content.append(buffer, static_cast<std::size_t>(got));
    }
    return entries;
}

ArchiveEntry File(std::string path, std::string content, unsigned mode = 0644)
{
    return {.path = std::move(path), .content = std::move(content), .mode = mode};
}

// Each line of the key's text that appears in the output.
std::vector<std::string> KeyLinesIn(const std::string &output, const std::string &pem)
{
    std::vector<std::string> found;
    std::istringstream lines(pem);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && output.find(line) != std::string::npos)
            found.push_back(line);
    return found;
}

TEST(ReleaseArchiveTest, EntriesAreWrittenAsGivenAndAFailedWriteKeepsTheOldArchive)
{
    const TempFolder folder;
    const fs::path zip = folder / "hostile.zip";
    const std::vector<ArchiveEntry> entries{
        File("Selvane", std::string("\x7f" "ELF\0\xff", 6), 0755),
        File("../evil", "outside"),
        File("a/..", "dots"),
        {.path = "sub/dir/file", .content = "nested", .mode = 0600, .mtime = 1767312000},
        File("empty", ""),
        {.path = "sub/", .mode = 0755, .directory = true},
        {.path = "link", .mode = 0777, .link_target = "../../etc/passwd"},
    };
    std::string error;
    ASSERT_TRUE(server::WriteZipArchive(zip, entries, error)) << error;
    EXPECT_EQ(ReadZip(zip), entries);
    EXPECT_EQ(ModeOf(zip), 0644u) << "an archive is written to be served";

    EXPECT_FALSE(server::WriteZipArchive(zip, std::vector{File("", "nameless")}, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadZip(zip), entries);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / ""), fs::directory_iterator()), 1)
        << "no partial file is left behind";
}

TEST(ReleaseKeyTest, KeygenWritesAPrivateKeyOnlyItsOwnerReadsAndPrintsOnlyThePublicKey)
{
    const TempFolder folder;
    const fs::path keyFile = folder / "release.pem";
    const ProgramRun run = RunServiceProgram({"keygen", "--key", keyFile.string()});
    ASSERT_EQ(run.status, 0);
    std::smatch publicKey;
    ASSERT_TRUE(std::regex_search(run.output, publicKey, std::regex("public key ([0-9a-f]{64})\n"))) << run.output;
    EXPECT_EQ(ModeOf(keyFile), 0600u);

    const std::string pem = ReadFile(keyFile);
    const auto signature = SignMessage("release", pem);
    ASSERT_TRUE(signature) << "the file holds an Ed25519 private key";
    EXPECT_TRUE(VerifyMessage("release", *signature, publicKey[1].str())) << "the printed key is its public key";
    EXPECT_EQ(KeyLinesIn(run.output, pem), std::vector<std::string>{});

    EXPECT_EQ(RunServiceProgram({"keygen", "--key", keyFile.string()}).status, 1);
    EXPECT_EQ(ReadFile(keyFile), pem) << "a key file is never replaced";
}

TEST(SignedReleaseTest, SignReleasePacksTheProgramFolderWithSignaturesThatVerify)
{
    const TempFolder folder;
    const fs::path program = folder / "bin";
    std::vector<ArchiveEntry> programFiles{
        File("Selvane", std::string("\x7f" "ELF program\0\xff", 14), 0755),
        File("Selvane.exe", "MZ program", 0755),
        File("notes.txt", "read me", 0600),
        File("plugins/platforms/libqxcb.so", "plugin", 0644),
    };
    const std::int64_t fileTime = 1767312000;  // 2026-01-02, a whole second
    for (ArchiveEntry &file : programFiles) {
        WriteFile(program / file.path, file.content, fs::perms(file.mode));
        fs::last_write_time(program / file.path,
                            fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(fileTime))));
        file.mtime = fileTime;
    }
    WriteFile(program / "Selvane.sig", "the signature of an earlier build");

    const fs::path keyFile = folder / "release.pem";
    const ProgramRun keygen = RunServiceProgram({"keygen", "--key", keyFile.string()});
    ASSERT_EQ(keygen.status, 0);
    const std::string publicHex = keygen.output.substr(keygen.output.rfind(' ') + 1, 64);
    const fs::path out = folder / "release";
    const ProgramRun sign = RunServiceProgram({"sign-release", "--key", keyFile.string(), "--archive-in",
                                               program.string(), "--out", out.string(), "--app-name", "Selvane",
                                               "--version", "v2.1"});
    ASSERT_EQ(sign.status, 0);
    EXPECT_EQ(KeyLinesIn(sign.output, ReadFile(keyFile)), std::vector<std::string>{});

    std::string error;
    const auto release = server::LoadRelease(out.string(), error);
    ASSERT_TRUE(release) << error;
    EXPECT_EQ(release->version, "v2.1");
    EXPECT_EQ(release->app_name, "Selvane");
    EXPECT_EQ(release->archive_file, "Selvane-v2.1.zip");

    std::map<std::string, ArchiveEntry> packed;
    for (ArchiveEntry &entry : ReadZip(out / release->archive_file))
        packed[entry.path] = std::move(entry);
    const std::vector<std::string> signatures{"Selvane.exe.sig", "Selvane.sig"};
    EXPECT_EQ(packed.size(), programFiles.size() + signatures.size());
    for (const ArchiveEntry &file : programFiles)
        EXPECT_EQ(packed[file.path], file) << file.path;

    const fs::path installed = folder / "installed";
    for (const auto &[path, entry] : packed)
        WriteFile(installed / path, entry.content);
    EXPECT_TRUE(VerifyProgramSignature(installed / "Selvane", publicHex));
    EXPECT_TRUE(VerifyProgramSignature(installed / "Selvane.exe", publicHex));
}

TEST(SignedReleaseTest, TheServiceServesTheArchiveAsItIsAtEachDownload)
{
    const TempFolder folder;
    const fs::path program = folder / "bin";
    const fs::path out = folder / "release";
    const auto key = GenerateReleaseKey();
    ASSERT_TRUE(key);
    std::string error;
    WriteFile(program / "Selvane", "first build", fs::perms(0755));
    ASSERT_TRUE(server::BuildSignedRelease(program, "Selvane", "v2.1", key->privatePem, out, error)) << error;
    std::ofstream(out / server::kReleaseDescription, std::ios::app) << "extra_a=A 1\nextra_b=B 2\nextra_c=C 3\n";

    TestServiceOptions options;
    options.items = 50;
    options.release_dir = out.string();
    const TestService service(options);
    SOFT_INFO info;
    ASSERT_TRUE(TOK().GetSoftInfo(service.base() + std::string(endpoints::kSoftInfo), kPid, info));
    EXPECT_EQ(info.version, "v2.1");
    EXPECT_EQ(info.app_name, "Selvane");
    EXPECT_EQ(info.archive_url, service.base() + "releases/Selvane-v2.1.zip");
    EXPECT_EQ(info.extra_a, "A 1");
    EXPECT_EQ(info.extra_b, "B 2");
    EXPECT_EQ(info.extra_c, "C 3");

    const fs::path archive = out / "Selvane-v2.1.zip";
    const std::string path = "/releases/Selvane-v2.1.zip";
    httplib::Client client(service.base().substr(0, service.base().size() - 1));
    client.set_keep_alive(true);
    const httplib::Result first = client.Get(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->status, 200);
    EXPECT_EQ(first->get_header_value("Content-Type"), "application/zip");
    EXPECT_EQ(first->body, ReadFile(archive));

    WriteFile(program / "Selvane", "second build", fs::perms(0755));
    ASSERT_TRUE(server::BuildSignedRelease(program, "Selvane", "v2.1", key->privatePem, out, error)) << error;
    const httplib::Result second = client.Get(path);
    ASSERT_TRUE(second);
    EXPECT_NE(second->body, first->body);
    EXPECT_EQ(second->body, ReadFile(archive));
    // On a kept-alive connection a request is read only once the one before it is logged.
    const std::string logged = " GET \"" + path + "\" 200 " + std::to_string(first->body.size()) + " ";
    EXPECT_NE(ReadFile(service.access_log_path()).find(logged), std::string::npos) << logged;

    fs::remove(archive);
    EXPECT_EQ(Fetch(info.archive_url).status, 404);
    fs::create_directory(archive);
    EXPECT_EQ(Fetch(info.archive_url).status, 404);
}

TEST(SignedReleaseTest, FoldersAndNamesThatCannotMakeAReleaseAreRefused)
{
    const auto key = GenerateReleaseKey();
    ASSERT_TRUE(key);
    struct Refusal {
        const char *why;
        std::string app_name = "Selvane";
        std::string version = "v2";
        std::function<void(const fs::path &program)> change;
        std::string key;
        bool out_inside = false;
    };
    const Refusal refusals[]{
        {.why = "no app name", .app_name = ""},
        {.why = "the app name is a folder's", .app_name = ".."},
        {.why = "a path for an app name", .app_name = "bin/Selvane"},
        {.why = "a Windows path for an app name", .app_name = "C:\\Selvane"},
        {.why = "an app name that breaks the address", .app_name = "Selvane?x=1"},
        {.why = "no version", .version = ""},
        {.why = "a version of two lines", .version = "v2\r\nx=1"},
        {.why = "a version with a path", .version = "v2/../v3"},
        {.why = "neither program in the folder", .app_name = "Other"},
        {.why = "the program only in a subfolder",
         .change = [](const fs::path &program) { fs::rename(program / "Selvane", program / "sub" / "Selvane"); }},
        {.why = "a symbolic link in the folder",
         .change = [](const fs::path &program) { fs::create_symlink("../Selvane", program / "sub" / "link"); }},
        {.why = "a key that cannot sign", .key = "-----BEGIN PRIVATE KEY-----\nAAAA\n-----END PRIVATE KEY-----\n"},
        {.why = "the output inside the program folder", .out_inside = true},
    };
    for (const Refusal &refusal : refusals) {
        const TempFolder folder;
        const fs::path program = folder / "bin";
        WriteFile(program / "Selvane", "program", fs::perms(0755));
        WriteFile(program / "sub" / "data", "data");
        if (refusal.change)
            refusal.change(program);
        const fs::path out = refusal.out_inside ? program / "release" : folder / "release";
        std::string error;
        EXPECT_FALSE(server::BuildSignedRelease(program, refusal.app_name, refusal.version,
                                                refusal.key.empty() ? key->privatePem : refusal.key, out, error))
            << refusal.why;
        EXPECT_FALSE(error.empty()) << refusal.why;
        EXPECT_FALSE(fs::exists(out / server::kReleaseDescription)) << refusal.why;
    }
}

}  // namespace
}  // namespace selvane::test
