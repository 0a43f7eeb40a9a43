#pragma once
#include <string>
#include <string_view>

namespace selvane {

// Values from the service are outside input; pages take them only in these safe forms. A value
// that holds none of the characters these functions change goes into the page byte for byte.

// A text value for element content. "&", "<", ">" and '"' become entities, except:
// - the markup that the marketplace puts into titles on purpose, kept as it stands when the value
//   both opens and closes the element: <span class=...> whose only attribute is a plain class
//   name, and <b>, <strong>, <em>, <i> without attributes, with their closing tags; <br> (also
//   <br/> and <br />) on its own. Tag names in any case. Anything else that looks like a tag,
//   and a tag that the value opens but does not close (or closes out of order), shows as text,
//   so that no value reaches into the page around it;
// - a complete character reference ("&amp;", "&#36;", "&#x24;"), kept so that it shows the
//   character it stands for instead of its own spelling.
std::string SafeText(std::string_view value);

// A URL value for an attribute: empty unless it starts with "http://" or "https://" (any case),
// which keeps out "javascript:" and every other scheme; '"', "'", "<", ">", blanks and other
// control characters are percent-encoded, so the value can neither leave its attribute nor
// break the page's lines.
std::string SafeUrl(std::string_view url);

}  // namespace selvane
