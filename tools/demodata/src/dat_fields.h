// The blank-separated fields of a line of the text data files (nav.dat, apt.dat), as
// views into the line.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace demodata {

class DatFields {
public:
    explicit DatFields(std::string_view line);
    std::size_t size() const { return fields_.size(); }
    std::string_view operator[](std::size_t i) const { return fields_[i]; }
    // The text after the first n fields, without blanks around it.
    std::string_view RestAfter(std::size_t n) const;

private:
    std::string_view line_;
    std::vector<std::string_view> fields_;
};

// Calls take(line) for each line of the text, without its LF.
template <typename Take>
void ForEachLine(std::string_view text, Take&& take) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        take(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

}  // namespace demodata
