#pragma once
// The text of a printed PDF as pdftotext reads it back, page by page, and
// the printout's column headings as they read there.
#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace rectest {

// Runs of blanks become one: the PDF's text keeps the words and their order.
inline std::string Squeeze(const std::string& s) {
    std::string out = std::regex_replace(s, std::regex(" +"), " ");
    while (!out.empty() && out.back() == ' ') out.pop_back();
    while (!out.empty() && out.front() == ' ') out.erase(0, 1);
    return out;
}

// The PDF's text by pages, each a list of lines (blank lines kept).
inline std::vector<std::vector<std::string>> PdfPages(const std::string& pdf) {
    std::string cmd = "pdftotext -layout '" + pdf + "' - 2>/dev/null";
    FILE* p = popen(cmd.c_str(), "r");
    std::string text;
    if (p) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) text.append(buf, n);
        pclose(p);
    }
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    std::istringstream in(text);
    while (std::getline(in, line)) {
        size_t ff;
        while ((ff = line.find('\f')) != std::string::npos) {
            pages.back().push_back(Squeeze(line.substr(0, ff)));
            pages.emplace_back();
            line.erase(0, ff + 1);
        }
        pages.back().push_back(Squeeze(line));
    }
    while (!pages.empty() && pages.back().size() <= 1 &&
           (pages.back().empty() || pages.back()[0].empty()))
        pages.pop_back();
    return pages;
}

inline std::vector<std::string> NonEmpty(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
        if (!l.empty()) out.push_back(l);
    return out;
}

inline const char* const kHeadings[] = {
    "# # % Practice Pass #",
    "Name Date Lesson Activity Att Cor Cor Grade Test? Mins",
    "---------------- ------ ------------------------------------ ----------- --- ---- ---- "
    "-------- ----- ----",
};

}  // namespace rectest
