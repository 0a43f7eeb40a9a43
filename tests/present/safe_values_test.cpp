// What outside values can do to a page, and what they become there.
#include "present/safe_values.h"

#include <gtest/gtest.h>

namespace selvane {
namespace {

// A value, what it must become, and a label printed when they differ.
struct Case {
    const char *what;
    std::string_view value;
    std::string_view safe;
};

TEST(SafeText, HostileValues)
{
    // SafeText keeps character references that end in a semicolon. It also keeps span with only a
    // bare-name class, b, strong, em, i and br, as long as each opens and closes in order. Every
    // other <, >, quote and bare & is escaped.
    const Case cases[] = {
        {"plain text, byte for byte", "羊毛围巾 2024新款 50% off", "羊毛围巾 2024新款 50% off"},
        {"highlight", "<span class=H>羊毛</span>围巾", "<span class=H>羊毛</span>围巾"},
        {"quoted classes", "<span class=\"h\">a</span><span class='h x-1'>b</span>",
         "<span class=\"h\">a</span><span class='h x-1'>b</span>"},
        {"tag names in any case", "<SPAN CLASS=H>a</Span><B>b</B>c<BR>", "<SPAN CLASS=H>a</Span><B>b</B>c<BR>"},
        {"simple elements", "<b>a</b><strong>b</strong><em>c</em><i>d</i>e<br>f<br/>g<br />h",
         "<b>a</b><strong>b</strong><em>c</em><i>d</i>e<br>f<br/>g<br />h"},
        {"nested", "<span class=a><b>x</b></span>", "<span class=a><b>x</b></span>"},
        {"script", "<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"attribute breakout", "\" onmouseover=\"alert(1)", "&quot; onmouseover=&quot;alert(1)"},
        {"closing the page's elements", "x</a></div><div onclick=alert(1)>",
         "x&lt;/a&gt;&lt;/div&gt;&lt;div onclick=alert(1)&gt;"},
        {"event handler beside class", "<span class=x onclick=alert(1)>a</span>",
         "&lt;span class=x onclick=alert(1)&gt;a&lt;/span&gt;"},
        {"style beside class", "<span class=\"a\" style=\"color:red\">a</span>",
         "&lt;span class=&quot;a&quot; style=&quot;color:red&quot;&gt;a&lt;/span&gt;"},
        {"attribute glued to the class value", "<span class=\"a\"onclick=\"x\">a</span>",
         "&lt;span class=&quot;a&quot;onclick=&quot;x&quot;&gt;a&lt;/span&gt;"},
        {"class value that is not a name", "<span class=a:b>x</span><span class=\"a;b\">y</span>",
         "&lt;span class=a:b&gt;x&lt;/span&gt;&lt;span class=&quot;a;b&quot;&gt;y&lt;/span&gt;"},
        {"span without class", "<span>a</span>", "&lt;span&gt;a&lt;/span&gt;"},
        {"attribute on b and br", "<b onclick=x>a</b><br style=x>", "&lt;b onclick=x&gt;a&lt;/b&gt;&lt;br style=x&gt;"},
        {"longer tag names", "<bold>a</bold><iframe>", "&lt;bold&gt;a&lt;/bold&gt;&lt;iframe&gt;"},
        {"picture with handler", "<img src=x onerror=alert(1)>", "&lt;img src=x onerror=alert(1)&gt;"},
        {"comment opener", "a<!--b", "a&lt;!--b"},
        {"unterminated tag", "a<span class=H", "a&lt;span class=H"},
        {"unterminated at the end", "a<b", "a&lt;b"},
        {"element left open", "<b>a", "&lt;b&gt;a"},
        {"stray closing tag", "a</span>b", "a&lt;/span&gt;b"},
        {"crossed elements", "<b><i>a</b></i>", "&lt;b&gt;<i>a&lt;/b&gt;</i>"},
        {"character references stay", "A&amp;B &#36; &#x24; &lt;b&gt;", "A&amp;B &#36; &#x24; &lt;b&gt;"},
        {"bare ampersands", "AT&T & x &#; &#x; &; &#12a;", "AT&amp;T &amp; x &amp;#; &amp;#x; &amp;; &amp;#12a;"},
        {"reference without its semicolon", "&amp", "&amp;amp"},
        {"comparison signs", "5 > 3 < 4", "5 &gt; 3 &lt; 4"},
    };
    // In the crossed case only <i> finds its pair, so only the b tags are escaped.
    for (const Case &c : cases)
        EXPECT_EQ(SafeText(c.value), c.safe) << c.what;
}

TEST(SafeUrl, HostileValues)
{
    const Case cases[] = {
        {"plain, byte for byte", "http://item.example/i?id=1&x=2#f", "http://item.example/i?id=1&x=2#f"},
        {"https in any case", "HTTPS://A.example/", "HTTPS://A.example/"},
        {"http in mixed case", "HtTp://a.example/", "HtTp://a.example/"},
        {"encoded and non-ASCII bytes", "http://a.example/%E5%9B%B4/围巾", "http://a.example/%E5%9B%B4/围巾"},
        {"script scheme", "javascript:alert(1)", ""},
        {"script scheme in capitals", "JAVASCRIPT:alert(1)", ""},
        {"data", "data:text/html,<script>alert(1)</script>", ""},
        {"leading blank", " http://a.example/", ""},
        {"scheme-relative", "//evil.example/x", ""},
        {"one slash", "http:/a.example/", ""},
        {"other scheme", "ftp://a.example/", ""},
        {"empty", "", ""},
        {"attribute breakout", "http://a.example/p\" onerror=\"alert(1)", "http://a.example/p%22%20onerror=%22alert(1)"},
        {"tag breakout", "http://a.example/'><script>", "http://a.example/%27%3E%3Cscript%3E"},
        {"blanks and line breaks", "http://a.example/b c\td\r\ne\x7F", "http://a.example/b%20c%09d%0D%0Ae%7F"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SafeUrl(c.value), c.safe) << c.what;
}

}  // namespace
}  // namespace selvane
