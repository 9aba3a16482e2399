// The help pages as files: the Dutch page and its English twin link to
// each other at their top, show the same pictures in the same sections,
// take nothing from elsewhere (every link and picture is a file shipped
// beside them or a place on the page itself), and each quotes the game in
// its own language: a text in <samp> is one the game shows in the page's
// language, and no text of the other language stands on the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "frontend/text_table.h"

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

// The text a reader sees: tags dropped, the entities the pages use
// decoded, every run of white space one blank.
std::string shownText(const std::string& html) {
    std::string text = std::regex_replace(html, std::regex("<[^>]*>"), "");
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"},         {"&gt;", ">"},          {"&times;", "\u00d7"}, {"&hellip;", "\u2026"},
        {"&minus;", "\u2212"}, {"&middot;", "\u00b7"}, {"&nbsp;", " "},       {"&amp;", "&"},
    };
    for (const auto& [entity, character] : entities) {
        for (auto at = text.find(entity); at != std::string::npos; at = text.find(entity, at))
            text.replace(at, std::string_view(entity).size(), character);
    }
    text = std::regex_replace(text, std::regex("\\s+"), " ");
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// A text of the table as a pattern: its places "{1}", "{2}", ... stand
// for anything the game fills in.
std::regex textPattern(std::string_view text) {
    std::string pattern;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '{' && i + 2 < text.size() && text[i + 2] == '}') {
            pattern += ".+";
            i += 2;
            continue;
        }
        if (std::string_view("\\^$.|?*+()[]{}").find(text[i]) != std::string_view::npos) pattern += '\\';
        pattern += text[i];
    }
    return std::regex(pattern);
}

// The texts of a language, without the empty ones.
std::vector<std::string> textsOf(const frontend::Language& language) {
    std::vector<std::string> texts;
    for (const frontend::TextId id : frontend::allTextIds())
        if (!frontend::text(language, id).empty()) texts.emplace_back(frontend::text(language, id));
    return texts;
}

// What is wrong with a page written for `own` against the game's texts,
// or nothing: a <samp> that is no text of its language, or a text of
// `other` (one `own` lacks) on the page. Of a text with places, its
// longest piece between them stands for it, when that is long enough not
// to be a plain word of the page.
std::string languageFault(const std::string& page, const frontend::Language& own, const frontend::Language& other) {
    const std::vector<std::string> ownTexts = textsOf(own);
    for (const std::string& quoted : matches(page, "<samp>([^<]*(?:<[^/][^<]*)*)</samp>")) {
        const std::string shown = shownText(quoted);
        const bool known = std::any_of(ownTexts.begin(), ownTexts.end(),
                                       [&](const std::string& t) { return std::regex_match(shown, textPattern(t)); });
        if (!known) return "'" + shown + "' is not a text of the game in " + std::string(own.name);
    }
    const std::string shown = shownText(page);
    for (const std::string& foreign : textsOf(other)) {
        if (std::find(ownTexts.begin(), ownTexts.end(), foreign) != ownTexts.end()) continue;
        std::string piece;
        for (const std::string& p : matches(foreign, "((?:[^{]|\\{[^0-9])+)"))
            if (p.size() > piece.size()) piece = p;
        const bool inOwn = std::any_of(ownTexts.begin(), ownTexts.end(),
                                       [&](const std::string& t) { return t.find(piece) != std::string::npos; });
        if (piece.size() >= 12 && !inOwn && shown.find(piece) != std::string::npos)
            return "'" + piece + "' is the game's " + std::string(other.name) + " text";
    }
    return {};
}

const frontend::Language& dutch() { return frontend::languageOf("nl"); }
const frontend::Language& english() { return *frontend::findLanguage("en"); }

TEST(HelpPageFiles, EachQuotesTheGameInItsOwnLanguage) {
    EXPECT_EQ(languageFault(readPage("help.html"), dutch(), english()), "");
    EXPECT_EQ(languageFault(readPage("help-en.html"), english(), dutch()), "");
    for (const char* name : pages) EXPECT_NE(readPage(name).find("<samp>"), std::string::npos) << name;
}

TEST(HelpPageFiles, AQuoteOfTheOtherLanguageOrOfNoTextIsCaught) {
    struct Case {
        const char* page;
        bool english;  // the page is written for the English game
        bool fault;
    };
    const Case cases[] = {
        {"<p><samp>no solution</samp></p>", true, false},
        {"<p><samp>move 12 / 33</samp>, then <samp>new puzzle at level 2: 8 &times; 8 does not reach level "
         "3</samp></p>",
         true, false},
        {"<p><samp>pause at move 7 &lt;space&gt; for the\n  next move</samp></p>", true, false},
        {"<p><samp>geen oplossing</samp></p>", true, true},
        {"<p>The status line says zoekproces afgebroken.</p>", true, true},
        {"<p>It says <code>Gefeliciteerd ! Opgelost in 2:31. Volgende: N.</code></p>", true, true},
        {"<p><samp>no solution found</samp></p>", true, true},
        {"<p><samp>zet 3 / 22 (puzzel 10-2-48213/3)</samp></p>", false, false},
        {"<p><samp>Congratulations! Solution found.</samp></p>", false, true},
        {"<p>Na een hint: <samp>hint: only one tile fits here</samp></p>", false, true},
        // A text the two languages share is at home in both.
        {"<p><samp>searching 12 secs.</samp></p>", false, false},
    };
    for (const Case& c : cases) {
        const frontend::Language& own = c.english ? english() : dutch();
        const frontend::Language& other = c.english ? dutch() : english();
        EXPECT_EQ(languageFault(c.page, own, other).empty(), !c.fault) << c.page;
    }
}

}  // namespace
}  // namespace vullo::test
