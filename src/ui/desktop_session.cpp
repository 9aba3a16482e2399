#include "ui/desktop_session.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace vullo::ui {

namespace {

// A message with copies of its context's strings, which belong to the caller.
struct HeldMessage {
    QtMsgType type;
    int line;
    QByteArray file, function, category;
    QString text;
};

const char* orNull(const QByteArray& b) { return b.isNull() ? nullptr : b.constData(); }

// Qt's threads may report while the application starts.
std::mutex heldMutex;
QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage>* held = nullptr;

// What the X11 and Wayland platform plugins say when there is no display.
bool saysNoDisplay(const QString& text) {
    return text.contains(QLatin1String("could not connect to display")) ||
           text.contains(QLatin1String("Failed to create wl_display"));
}

void passOnHeldMessages() {
    if (!held) return;
    for (HeldMessage& m : *held) {
        const QMessageLogContext context(orNull(m.file), m.line, orNull(m.function), orNull(m.category));
        previousHandler(m.type, context, m.text);
    }
    held->clear();
}

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldMutex);
    if (!held) {
        previousHandler(type, context, text);
        return;
    }
    if (type != QtFatalMsg) {
        held->push_back({type, context.line, QByteArray(context.file), QByteArray(context.function),
                         QByteArray(context.category), text});
        return;
    }
    for (const HeldMessage& m : *held) {
        if (saysNoDisplay(m.text)) {
            std::fprintf(stderr, "%s\n", noDesktopSessionLine);
            std::fflush(stderr);
            // Qt is half-way through its start: leave without running exit handlers.
            std::_Exit(1);
        }
    }
    passOnHeldMessages();
    previousHandler(type, context, text);
}

}  // namespace

DesktopSessionCheck::DesktopSessionCheck() {
    held = new std::vector<HeldMessage>;
    previousHandler = qInstallMessageHandler(holdOrExit);
}

DesktopSessionCheck::~DesktopSessionCheck() {
    qInstallMessageHandler(previousHandler);
    const std::lock_guard lock(heldMutex);
    passOnHeldMessages();
    delete held;
    held = nullptr;
}

}  // namespace vullo::ui
