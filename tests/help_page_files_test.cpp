// The help pages as files: the Dutch page and its English twin link to
// each other at their top, show the same pictures in the same sections,
// and take nothing from elsewhere: every link and picture is a file
// shipped beside them or a place on the page itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace vullo::test {
namespace {

const std::string helpDir = VULLO_SOURCE_DIR "/data/help/";
const char* const pages[] = {"help.html", "help-en.html"};

std::string readPage(const std::string& name) {
    std::ifstream in(helpDir + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first group of every match, in order.
std::vector<std::string> matches(const std::string& text, const std::string& pattern) {
    const std::regex re(pattern);
    std::vector<std::string> found;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), re); m != std::sregex_iterator(); ++m)
        found.push_back((*m)[1]);
    return found;
}

std::string header(const std::string& page) {
    const auto start = page.find("<header>");
    const auto end = page.find("</header>");
    if (start == std::string::npos || end == std::string::npos) return {};
    return page.substr(start, end - start);
}

TEST(HelpPageFiles, EachPageLinksToTheOtherAtItsTop) {
    EXPECT_NE(header(readPage("help.html")).find("href=\"help-en.html\""), std::string::npos);
    EXPECT_NE(header(readPage("help-en.html")).find("href=\"help.html\""), std::string::npos);
}

TEST(HelpPageFiles, BothShowTheSamePicturesInTheSameSections) {
    const std::string dutch = readPage("help.html");
    const std::string english = readPage("help-en.html");
    ASSERT_FALSE(dutch.empty());
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(matches(dutch, "<img src=\"([^\"]+)\""), matches(english, "<img src=\"([^\"]+)\""));
    // Each section's pictures, section by section.
    const auto sections = [](const std::string& page) {
        std::vector<std::vector<std::string>> pictures;
        std::istringstream lines(page);
        for (std::string line; std::getline(lines, line);) {
            if (line.rfind("<h2", 0) == 0) pictures.emplace_back();
            for (const std::string& src : matches(line, "<img src=\"([^\"]+)\""))
                if (!pictures.empty()) pictures.back().push_back(src);
        }
        return pictures;
    };
    EXPECT_EQ(sections(dutch), sections(english));
    EXPECT_EQ(matches(dutch, "data-keys=\"([^\"]*)\""), matches(english, "data-keys=\"([^\"]*)\""));
}

TEST(HelpPageFiles, TakeNothingFromElsewhere) {
    // Shipped beside the pages: data/help's files, the logo, and the home
    // page, made from index.html.in.
    const std::set<std::string> shippedElsewhere = {"index.html", "logo.png", "logo@2x.png"};
    for (const char* name : pages) {
        SCOPED_TRACE(name);
        const std::string page = readPage(name);
        ASSERT_FALSE(page.empty());
        const std::vector<std::string> ids = matches(page, " id=\"([^\"]+)\"");
        const std::set<std::string> places(ids.begin(), ids.end());
        for (const std::string& ref : matches(page, "(?:href|src)=\"([^\"]*)\"")) {
            EXPECT_EQ(ref.find(':'), std::string::npos) << ref << " comes from elsewhere";
            EXPECT_NE(ref.rfind("//", 0), 0u) << ref << " comes from elsewhere";
            const auto hash = ref.find('#');
            const std::string file = ref.substr(0, hash);
            if (!file.empty()) {
                EXPECT_TRUE(shippedElsewhere.count(file) || std::filesystem::is_regular_file(helpDir + file))
                    << ref << " is not shipped";
            } else if (hash != std::string::npos) {
                EXPECT_TRUE(places.count(ref.substr(hash + 1))) << ref << " names no place on the page";
            }
        }
        EXPECT_EQ(page.find("url("), std::string::npos) << "no style from elsewhere";
        EXPECT_EQ(page.find("<script"), std::string::npos);
    }
}

}  // namespace
}  // namespace vullo::test
