#include "ui/standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace vullo::ui {

void openClosedStandardStreams() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number is `fd` itself while the lower ones are open.
        const int opened = open("/dev/null", O_RDWR);
        if (opened < 0) return;  // nothing better to do: carry on as started
        if (opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

}  // namespace vullo::ui
