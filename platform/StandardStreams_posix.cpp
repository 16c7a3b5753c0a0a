#include "StandardStreams.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// True when the descriptor was closed; it is then open on the null device, where the
// open succeeds.
bool reopenIfClosed(int descriptor, int mode)
{
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
        return false;
    // open gives the lowest free number, which is this one: the lower ones are open by
    // now.
    ::open("/dev/null", mode);
    return true;
}

} // namespace

ClosedStreams openClosedStandardStreams()
{
    ClosedStreams closed;
    closed.input = reopenIfClosed(STDIN_FILENO, O_RDONLY);
    closed.output = reopenIfClosed(STDOUT_FILENO, O_WRONLY);
    closed.error = reopenIfClosed(STDERR_FILENO, O_WRONLY);
    return closed;
}
