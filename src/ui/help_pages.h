// The two pages the window opens, the help page and the home page, and
// opening them through the desktop.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <string_view>

namespace vullo::ui {

// The address the build names (non-empty `configured`), else the page
// `fileName` in the folder `helpDirFromProgram`, taken relative to
// `programDir`, as a file address (any character of the path allowed).
QUrl pageAddress(const QString& configured, const QString& fileName, const QString& programDir,
                 const QString& helpDirFromProgram);

// The help page and the home page of this program, found from the folder
// of the running executable. Needs a QCoreApplication.
// The help page is help.html, or the file of another language's help
// ("help-en.html").
QUrl helpPageAddress(std::string_view fileName = "help.html");
QUrl homePageAddress();

using UrlOpener = std::function<bool(const QUrl&)>;

// Hands the address to the opener. Returns false, without calling the
// opener, for a local page that does not exist, and when the opener
// reports that it could not open the address.
bool openPage(const UrlOpener& opener, const QUrl& address);

}  // namespace vullo::ui
