// The real program started the ways a user or a desktop may start it:
// without a display, with its standard descriptors closed (headless and on
// a virtual X screen), and where its help and home pages are then found.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUrl>

#include "ui/desktop_session.h"
#include "ui/web_links_config.h"

namespace vullo::test {
namespace {

// The defaults read as a failed run: a child that never starts keeps finished false, CrashExit and
// -1, with the reason in err. Tests assert finished first, as the other fields mean little without
// it.
struct ChildRun {
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString out, err;
    std::string log() const { return ("stdout:\n" + out + "stderr:\n" + err).toStdString(); }
};

// Blocks until the child ends, for at most 10 seconds to start, timeoutMs to run and 5 seconds
// more after a kill. The output is read in one go at the end, so a test sees it whole.
ChildRun runChild(const QString& program, const QStringList& args, const QProcessEnvironment& env, int timeoutMs) {
    QProcess child;
    child.setProcessEnvironment(env);
    // Its own process group, so that a child that hangs goes with everything it started
    // (a virtual X server among them).
    child.setChildProcessModifier([] { setsid(); });
    // The modifier runs in the new process before the program does, so it has to be set before
    // this call.
    child.start(program, args);
    ChildRun run;
    if (!child.waitForStarted(10000)) {
        run.err = child.errorString();
        return run;
    }
    run.finished = child.waitForFinished(timeoutMs);
    // setsid made the child's process id its group id as well, so the negated id sends the signal
    // to the whole group.
    if (!run.finished) {
        ::kill(-static_cast<pid_t>(child.processId()), SIGKILL);
        // Collects the killed child, so that its exit status and the output it left can still be
        // read. finished stays false, which marks the run as timed out.
        child.waitForFinished(5000);
    }
    // The exit code has a meaning only after NormalExit, so both are kept and a test can tell a
    // crash from a plain error code.
    run.status = child.exitStatus();
    run.code = child.exitCode();
    run.out = QString::fromLocal8Bit(child.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(child.readAllStandardError());
    return run;
}

// A copy of the test's own environment less the names given; a name that is not set there is
// passed over.
QProcessEnvironment environmentWithout(std::initializer_list<const char*> names) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* n : names) env.remove(QString::fromLatin1(n));
    return env;
}

// The probe's report: one "key value" line each.
struct Report {
    QStringList lines;
    // The space after the key is part of the match, so "fd1" does not find a line of "fd10". A
    // missing key gives an empty string, which then fails the comparison in the test; a line
    // without a value, such as "end", is looked up in lines instead.
    QString value(const QString& key) const {
        for (const QString& l : lines)
            if (l.startsWith(key + ' ')) return l.mid(key.size() + 1);
        return {};
    }
    QStringList opened() const {
        QStringList o;
        for (const QString& l : lines)
            if (l.startsWith("open ")) o << l.mid(5);
        return o;
    }
};

// A report that cannot be opened comes back empty, so a probe that died early fails on the lines a
// test expects.
Report readReport(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return {QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts)};
}

// Has the name of the category Qt's own X platform plugin logs under, so the test's message looks
// like one from the plugin.
Q_LOGGING_CATEGORY(xcbCategory, "qt.qpa.xcb")

std::vector<std::pair<QtMsgType, QString>> recorded;

// Qt takes a plain function as its message handler, without any state of its own, hence the list
// outside it.
void record(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    recorded.emplace_back(type, QString::fromUtf8(context.category ? context.category : "") + ": " + text);
}

TEST(ProgramStart, MessagesOfAStartWithADisplayPassOnInOrderOnceItIsMade) {
    recorded.clear();
    // Installed before the check is made, so that the check finds this handler in place and the
    // messages it lets go arrive here.
    const QtMessageHandler before = qInstallMessageHandler(record);
    {
        // The block sets the life of the check: nothing may arrive inside it, and the three
        // messages must have arrived, with type and category kept, before "after" is logged.
        vullo::ui::DesktopSessionCheck check;
        qWarning("first");
        qCWarning(xcbCategory) << "could not connect to display :0";
        qInfo("second");
        EXPECT_TRUE(recorded.empty()) << "held back while the application starts";
    }
    qWarning("after");
    qInstallMessageHandler(before);
    const std::vector<std::pair<QtMsgType, QString>> expected = {
        {QtWarningMsg, "default: first"},
        {QtWarningMsg, "qt.qpa.xcb: could not connect to display :0"},
        {QtInfoMsg, "default: second"},
        {QtWarningMsg, "default: after"},
    };
    EXPECT_EQ(recorded, expected);
}

TEST(ProgramStart, WithoutADisplayItSaysSoInOneLineAndExitsWithOne) {
    const std::vector<std::pair<const char*, const char*>> displays = {
        {"DISPLAY", ":64999"},  // a display nobody serves
        {nullptr, nullptr},     // no display named at all
    };
    for (const auto& [name, value] : displays) {
        QProcessEnvironment env = environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"});
        // Forces the platform that needs an X display; otherwise Qt could choose another one and
        // start after all.
        env.insert("QT_QPA_PLATFORM", "xcb");
        if (name) env.insert(name, value);
        SCOPED_TRACE(name ? value : "no DISPLAY");
        const ChildRun run = runChild(QStringLiteral(VULLO_PROGRAM), {}, env, 30000);
        ASSERT_TRUE(run.finished) << run.log();
        // Qt aborts the process by itself when no platform plugin can start. That would show here
        // as CrashExit, so the status is checked apart from the code.
        EXPECT_EQ(run.status, QProcess::NormalExit) << "the program aborted\n" << run.log();
        EXPECT_EQ(run.code, 1) << run.log();
        // Compares all of standard error, so one extra line from Qt fails the test too.
        EXPECT_EQ(run.err, QString::fromLatin1(vullo::ui::noDesktopSessionLine) + '\n') << run.log();
        EXPECT_TRUE(run.out.isEmpty()) << run.log();
    }
}

// --lang names a language the program has, or it says so in one line and
// exits with 2, before it looks for a display.
TEST(ProgramStart, ALanguageNotOfferedIsOneLineAndExitTwo) {
    const QProcessEnvironment env = environmentWithout({"DISPLAY", "WAYLAND_DISPLAY"});
    const std::vector<std::pair<QStringList, const char*>> cases = {
        {{"--lang", "fr"}, "vullo: --lang takes nl|en, not 'fr'\n"},
        {{"--lang=EN"}, "vullo: --lang takes nl|en, not 'EN'\n"},
        {{"--lang"}, "vullo: --lang takes nl|en, not ''\n"},
        // A terminal's escape, a line break and a byte that is not UTF-8, which
        // only a shell passes on as bytes.
        {{"-c", "exec \"$0\" --lang \"$(printf '\\033[31m\\nx\\377')\"", QStringLiteral(VULLO_PROGRAM)},
         "vullo: --lang takes nl|en, not '\\x1b[31m\\nx\\xff'\n"},
    };
    for (const auto& [args, line] : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const bool shell = args.front() == "-c";
        const ChildRun run =
            runChild(shell ? QStringLiteral("/bin/sh") : QStringLiteral(VULLO_PROGRAM), args, env, 30000);
        ASSERT_TRUE(run.finished) << run.log();
        EXPECT_EQ(run.code, 2) << run.log();
        EXPECT_EQ(run.err, QString::fromLatin1(line)) << run.log();
        EXPECT_TRUE(run.out.isEmpty()) << run.log();
    }
}

// On X the keyboard library reads strings past what the sanitizer's strict
// string checks allow; programs on an X screen run without those checks.
QProcessEnvironment environmentFor(const QString& platform) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (platform == "xcb" && env.contains("ASAN_OPTIONS")) {
        // Only this one option goes: "strict_string_checks=1:detect_leaks=0" becomes
        // "detect_leaks=0".
        QStringList options = env.value("ASAN_OPTIONS").split(':', Qt::SkipEmptyParts);
        options.removeIf([](const QString& o) { return o.startsWith("strict_string_checks="); });
        env.insert("ASAN_OPTIONS", options.join(':'));
    }
    return env;
}

// Starts the probe through the shell with the given redirections (for
// example "<&- >&- 2>&-") and returns its report.
Report probeWithClosedStreams(const QString& redirections, const QStringList& wrapper, const QString& platform,
                              ChildRun& run) {
    // Removed with all it holds when this function returns, so the report is read into memory
    // before that.
    QTemporaryDir dir;
    // The report goes through a file, because the streams that could carry it may be closed.
    const QString report = dir.filePath("report");
    QStringList args = wrapper;
    // After the script, sh takes the next arguments as $0, $1 and $2: the probe, the report's path
    // and the platform. exec puts the probe in the shell's place, so the exit code is the probe's
    // own.
    args << "sh"
         << "-c"
         << "exec \"$0\" \"$1\" \"$2\" " + redirections << QStringLiteral(VULLO_START_PROBE) << report << platform;
    // A data folder of its own: each start finds no game kept by another.
    QProcessEnvironment env = environmentFor(platform);
    env.insert("XDG_DATA_HOME", dir.filePath("data"));
    // The list is passed by reference, so runChild sees it without its first entry whichever
    // argument is evaluated first. That entry is sh, or the wrapper's program if there is one.
    run = runChild(args.takeFirst(), args, env, 40000);
    return readReport(report);
}

// Both fields must tell the same: "<&-" closes 0, ">&-" closes 1 and "2>&-" closes 2.
struct ClosedStreams {
    const char* redirections;
    std::vector<int> closed;
};

TEST(ProgramStart, ClosedStandardStreamsLeadToDevNullAndTheWindowStillComes) {
    const std::vector<ClosedStreams> cases = {{"<&- >&- 2>&-", {0, 1, 2}}, {"2>&-", {2}}, {"<&- >&-", {0, 1}}};
    for (const ClosedStreams& c : cases) {
        SCOPED_TRACE(c.redirections);
        ChildRun run;
        const Report report = probeWithClosedStreams(c.redirections, {}, "offscreen", run);
        const std::string lines = report.lines.join('\n').toStdString();
        ASSERT_TRUE(run.finished) << run.log() << lines;
        EXPECT_EQ(run.status, QProcess::NormalExit) << run.log();
        EXPECT_EQ(run.code, 0) << run.log() << lines;
        // A closed number would go to the next file or socket the program opens, and text meant
        // for the standard stream would end up in it.
        for (int fd : c.closed) EXPECT_EQ(report.value(QStringLiteral("fd%1").arg(fd)), "/dev/null") << lines;
        EXPECT_EQ(report.value("shown"), "yes") << lines;
        EXPECT_TRUE(report.lines.contains("end")) << lines;
    }
}

#ifdef VULLO_WITH_XVFB
TEST(ProgramStart, ClosedStandardErrorOnAnXScreenStillShowsTheWindow) {
    ChildRun run;
    // The redirection stands in the inner sh, so it closes the probe's standard error and leaves
    // the wrapper's open.
    const Report report = probeWithClosedStreams("2>&-", {"bash", QStringLiteral(VULLO_WITH_XVFB)}, "xcb", run);
    const std::string lines = report.lines.join('\n').toStdString();
    ASSERT_TRUE(run.finished) << run.log() << lines;
    EXPECT_EQ(run.code, 0) << run.log() << lines;
    EXPECT_EQ(report.value("fd2"), "/dev/null") << lines;
    EXPECT_EQ(report.value("shown"), "yes") << lines;
    EXPECT_TRUE(report.lines.contains("end")) << lines;
}
#endif

TEST(ProgramStart, FromTheBuildTreeTheHelpButtonAndTheLogoOpenTheBuildTreesPages) {
    ChildRun run;
    const Report report = probeWithClosedStreams("", {}, "offscreen", run);
    const std::string lines = report.lines.join('\n').toStdString();
    ASSERT_TRUE(run.finished) << run.log();
    EXPECT_EQ(run.code, 0) << run.log();
    const QStringList opened = report.opened();
    // Asserted because the loop below indexes the list; the order counts too, help first and home
    // second.
    ASSERT_EQ(opened.size(), 2) << lines;
    const QString pages = QDir::cleanPath(QStringLiteral(VULLO_BUILD_HELP_DIR));
    const std::vector<std::pair<const char*, QString>> expected = {{vullo_config::helpUrl, pages + "/help.html"},
                                                                   {vullo_config::homeUrl, pages + "/index.html"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QStringList parts = opened[i].split(' ');
        ASSERT_EQ(parts.size(), 2) << lines;
        const auto& [configured, page] = expected[i];
        // An address set in the build wins over the page beside the program.
        const QUrl want = *configured ? QUrl::fromUserInput(configured) : QUrl::fromLocalFile(page);
        EXPECT_EQ(QUrl(parts[0]), want) << lines;
        // Only a page on disk can be looked for; for a web address the second word is left
        // unchecked.
        if (want.isLocalFile()) {
            EXPECT_EQ(parts[1], "exists") << lines;
        }
    }
    EXPECT_EQ(report.value("status"), "welkom bij de Vullo") << lines;
}

}  // namespace
}  // namespace vullo::test
