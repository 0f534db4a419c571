/*
 * Splits a line into views of its blank-separated fields and keeps the line, so RestAfter can
 * return the text from a field onward with its inner blanks.
 */
#include "dat_fields.h"

namespace demodata {

namespace {
// CR counts as a blank, so the CR of a CR LF line never ends up in the last field.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
}  // namespace

DatFields::DatFields(std::string_view line) : line_(line) {
    for (std::size_t i = 0; i < line.size();) {
        while (i < line.size() && IsBlank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) ++i;
        if (i > start) fields_.push_back(line.substr(start, i - start));
    }
}

std::string_view DatFields::RestAfter(std::size_t n) const {
    if (n >= fields_.size()) return {};
    const auto start = static_cast<std::size_t>(fields_[n].data() - line_.data());
    std::string_view rest = line_.substr(start);
    while (!rest.empty() && IsBlank(rest.back())) rest.remove_suffix(1);
    return rest;
}

}  // namespace demodata
