/*
 * Tests the request-signing pieces: Md5Hex against the RFC 1321 vectors; PercentEncode, which
 * turns every byte into %XX; SignRequest, which nests an MD5 of the condition values inside a
 * second MD5; and GetStamp, whose value follows the local clock as set through TZ.
 */
#include "service/md5.h"
#include "service/signing.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace selvane {
namespace {

TEST(Md5Hex, MatchesRfc1321TestSuite)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto &[input, digest] : cases)
        EXPECT_EQ(Md5Hex(input), digest) << input;
}

TEST(PercentEncode, EncodesEveryByteInUpperCaseHex)
{
    // Even plain letters and spaces are encoded, and a NUL byte survives because that input is
    // built with an explicit length.
    const std::pair<std::string, std::string> cases[] = {
        {"上海", "%E4%B8%8A%E6%B5%B7"},
        {"a b", "%61%20%62"},
        {"\t", "%09"},
        {"", ""},
        {std::string("\0\xff", 2), "%00%FF"},
    };
    for (const auto &[input, encoded] : cases)
        EXPECT_EQ(PercentEncode(input), encoded);
}

TEST(SignRequest, DigestsPidReversedStampInnerDigestAndStamp)
{
    // Computed independently: md5("mm_1_2_3" + "0000000031" + md5("16commissionVolume_desc2") + "1300000000").
    EXPECT_EQ(SignRequest("mm_1_2_3", "1300000000", "16commissionVolume_desc2"), "c38c0c04becad5e6d944e99e802a6dea");
    // Checking the same call against Md5Hex pins the layout of the signed text, not only the fixed
    // digest.
    EXPECT_EQ(SignRequest("mm_1_2_3", "1300000000", "16commissionVolume_desc2"),
              Md5Hex("mm_1_2_3" "0000000031" + Md5Hex("16commissionVolume_desc2") + "1300000000"));
}

// Sets TZ for one scope and restores the previous value on exit; tzset makes the C library read
// the variable again.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char *zone)
    {
        if (const char *old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_old.empty())
            unsetenv("TZ");
        else
            setenv("TZ", m_old.c_str(), 1);
        tzset();
    }

private:
    std::string m_old;
};

TEST(GetStamp, FollowsTheLocalClock)
{
    // POSIX zone names have the sign reversed: "CST-8" is UTC+8, where the stamp is Unix time.
    const std::pair<const char *, long> zones[] = {{"CST-8", 0}, {"UTC0", -28800}, {"EST5", -28800 - 5 * 3600}};
    for (const auto &[zone, offset] : zones) {
        ScopedTimeZone tz(zone);
        // Bracketing the stamp between two clock reads keeps a second ticking over in between from
        // failing the test.
        const long before = static_cast<long>(std::time(nullptr));
        const long stamp = GetStamp();
        const long after = static_cast<long>(std::time(nullptr));
        EXPECT_GE(stamp, before + offset) << zone;
        EXPECT_LE(stamp, after + offset) << zone;
    }
}

}  // namespace
}  // namespace selvane
