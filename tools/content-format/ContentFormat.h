#pragma once
// The one written form of every JSON file under assets/: two-space indentation, a value on one
// line when it fits in kLineWidth and nests at most kMaxDepth containers deep, otherwise one
// entry a line (an all-scalar list fills its lines instead); comments are "//" keys and come
// first, then "name", "type", "template", "params", then the authored order, with "components",
// "children", "object" and "objects" last. A leading // comment block (the old controller form)
// becomes the root's "//" key; any other // or /* */ comment is refused, so nothing is lost.

#include <string>

namespace content_format {

inline constexpr int kLineWidth = 120;
inline constexpr int kMaxDepth = 4;

struct Result {
    bool ok = false;
    std::string text;   ///< the file in the written form (when ok)
    std::string error;  ///< "line 3: ..." (when not ok)
};

/// Rewrites JSON text into the written form. The value is unchanged but for the key order and
/// the comment keys; a text that fails to parse, repeats a key or keeps a comment elsewhere fails.
Result Format(const std::string& text);

}  // namespace content_format
