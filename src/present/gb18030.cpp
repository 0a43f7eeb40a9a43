#include "present/gb18030.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace selvane {

namespace {

class Converter final {
public:
    Converter() : m_cd(iconv_open("GB18030", "UTF-8"))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("iconv has no UTF-8 to GB18030 converter");
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    iconv_t get() const { return m_cd; }

private:
    iconv_t m_cd;
};

}  // namespace

std::string ToGb18030(std::string_view utf8)
{
    const Converter converter;
    // A character takes at most twice as many bytes in GB18030 as in UTF-8 (U+0080 to U+07FF: 2 to 4).
    std::string out(utf8.size() * 2, '\0');
    char *in = const_cast<char *>(utf8.data());
    std::size_t inLeft = utf8.size();
    char *outPtr = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(converter.get(), &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1))
            break;
        // EILSEQ or EINVAL (a sequence cut off at the end): replace one byte and go on.
        if (errno != EILSEQ && errno != EINVAL)
            throw std::runtime_error("GB18030 conversion failed");
        *outPtr++ = '?';
        --outLeft;
        ++in;
        --inLeft;
    }
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace selvane
