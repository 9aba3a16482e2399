/*
 * Works out a page's address, from the build's settings or from the executable's folder, and hands
 * it to an opener the caller supplies. Finding and opening are separate steps, and a missing local
 * page shows only in the second.
 */
#include "ui/help_pages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "ui/web_links_config.h"

namespace vullo::ui {

QUrl pageAddress(const QString& configured, const QString& fileName, const QString& programDir,
                 const QString& helpDirFromProgram) {
    if (!configured.isEmpty()) return QUrl::fromUserInput(configured);
    // With programDir "/opt/bin" and helpDirFromProgram "../help", help.html becomes
    // /opt/help/help.html once cleanPath has folded the "..". An absolute helpDirFromProgram makes
    // filePath ignore programDir.
    const QString page = QDir(programDir).filePath(helpDirFromProgram + QLatin1Char('/') + fileName);
    return QUrl::fromLocalFile(QDir::cleanPath(page));
}

namespace {

QUrl installedPage(const char* configured, std::string_view fileName) {
    return pageAddress(QString::fromUtf8(configured),
                       QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())),
                       QCoreApplication::applicationDirPath(), QString::fromUtf8(vullo_config::helpDirFromProgram));
}

}  // namespace

QUrl helpPageAddress(std::string_view fileName) { return installedPage(vullo_config::helpUrl, fileName); }

QUrl homePageAddress() { return installedPage(vullo_config::homeUrl, "index.html"); }

bool openPage(const UrlOpener& opener, const QUrl& address) {
    if (!address.isValid()) return false;
    if (address.isLocalFile() && !QFileInfo(address.toLocalFile()).isFile()) return false;
    // The test for an empty opener comes first, as calling an empty std::function throws.
    return opener && opener(address);
}

}  // namespace vullo::ui
