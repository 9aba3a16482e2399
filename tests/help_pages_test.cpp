// Where the help and home pages are looked for, and what opening them does
// when the page or the desktop's opener is missing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <vector>

#include "ui/help_pages.h"

namespace vullo::test {
namespace {

// Checks pageAddress, which builds a QUrl from a configured address, a page name, the program's
// folder and a relative folder, and openPage, which passes a QUrl to an opener supplied by the
// caller. The opener here only records what it is asked, so no browser starts.
struct PlaceCase {
    const char* programDir;
    const char* page;  // the local file the address must name
};

TEST(HelpPages, ThePageBesideTheProgramIsAFileAddressOfItsWholePath) {
    // The folders hold a space, #, ?, % and ë, which must stay part of the path: read as URL
    // syntax, # would cut it off at "/opt/odd ". The ".." drops the last folder, so /usr/bin gives
    // /usr/share, also when the folder ends in a slash.
    const std::vector<PlaceCase> table = {
        {"/usr/bin", "/usr/share/vullo/help/help.html"},
        {"/opt/odd #prefix?x=1/bin", "/opt/odd #prefix?x=1/share/vullo/help/help.html"},
        {"/home/jan/50%/spel/bin", "/home/jan/50%/spel/share/vullo/help/help.html"},
        {"/tmp/stage/usr/local/bin/", "/tmp/stage/usr/local/share/vullo/help/help.html"},
        {"/home/zoë/vullo/build/src", "/home/zoë/vullo/build/share/vullo/help/help.html"},
    };
    for (const PlaceCase& c : table) {
        const QUrl url = ui::pageAddress({}, "help.html", QString::fromUtf8(c.programDir), "../share/vullo/help");
        EXPECT_TRUE(url.isLocalFile()) << c.programDir;
        EXPECT_EQ(url.toLocalFile(), QString::fromUtf8(c.page)) << url.toString().toStdString();
    }
}

TEST(HelpPages, AnAddressSetInTheBuildWins) {
    EXPECT_EQ(ui::pageAddress("https://vullo.nl/hulp.html", "help.html", "/usr/bin", "../share/vullo/help"),
              QUrl("https://vullo.nl/hulp.html"));
    // A plain absolute path is accepted too and becomes a file address.
    EXPECT_EQ(ui::pageAddress("/srv/www/help.html", "help.html", "/usr/bin", "../share/vullo/help"),
              QUrl::fromLocalFile("/srv/www/help.html"));
}

TEST(HelpPages, OpeningReportsAMissingPageAndAFailingOpener) {
    QTemporaryDir dir;
    QFile page(dir.filePath("help #1.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    std::vector<QUrl> asked;
    // Captured by reference, so changing it later changes what the same opener answers.
    bool opens = true;
    const ui::UrlOpener opener = [&](const QUrl& url) {
        asked.push_back(url);
        return opens;
    };

    EXPECT_TRUE(ui::openPage(opener, QUrl::fromLocalFile(page.fileName())));
    // A web address reaches the opener with no file behind it.
    EXPECT_TRUE(ui::openPage(opener, QUrl("https://vullo.nl/")));
    // Stops the test here if nothing was recorded, before asked[0] is read.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].toLocalFile(), page.fileName());

    EXPECT_FALSE(ui::openPage(opener, QUrl::fromLocalFile(dir.filePath("missing.html"))));
    EXPECT_FALSE(ui::openPage(opener, QUrl::fromLocalFile(dir.path()))) << "a folder is not a page";
    EXPECT_FALSE(ui::openPage(opener, QUrl()));
    EXPECT_EQ(asked.size(), 2u) << "the opener is not asked for what cannot be opened";

    // From here the opener itself refuses, and its false must come back through openPage.
    opens = false;
    EXPECT_FALSE(ui::openPage(opener, QUrl("https://vullo.nl/")));
    EXPECT_FALSE(ui::openPage({}, QUrl("https://vullo.nl/")));
}

}  // namespace
}  // namespace vullo::test
