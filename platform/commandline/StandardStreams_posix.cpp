// SPDX-License-Identifier: GPL-3.0-or-later

#include "StandardStreams.h"

#include <QScopeGuard>

#include <cerrno>
#include <clocale>
#include <fcntl.h>
#include <iconv.h>
#include <langinfo.h>
#include <string>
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

QByteArray inTerminalEncoding(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    // The environment's locale for the while: Qt 6.8 moves the program's own character
    // set to UTF-8 whatever the terminal's is.
    const std::string programLocale = std::setlocale(LC_CTYPE, nullptr);
    const auto restore = qScopeGuard([&] { std::setlocale(LC_CTYPE, programLocale.c_str()); });
    std::setlocale(LC_CTYPE, "");
    const QByteArray characterSet = ::nl_langinfo(CODESET);
    // The C locale's ASCII is taken for UTF-8, as Qt takes it and as the terminals that
    // run in it show it.
    if (characterSet.isEmpty() || characterSet == "UTF-8" || characterSet == "ANSI_X3.4-1968")
        return utf8;
    // The likenesses are those of the environment's locale, which iconv reads now.
    const iconv_t converter = ::iconv_open(characterSet + "//TRANSLIT", "UTF-8");
    if (converter == iconv_t(-1))
        return utf8;
    QByteArray converted(4 * utf8.size(), Qt::Uninitialized); // room for any likeness
    char *in = const_cast<char *>(utf8.constData());
    std::size_t inLeft = std::size_t(utf8.size());
    char *out = converted.data();
    std::size_t outLeft = std::size_t(converted.size());
    while (inLeft > 0 && outLeft > 0) {
        if (::iconv(converter, &in, &inLeft, &out, &outLeft) != std::size_t(-1))
            break;
        // A character without a likeness: "?" in its place.
        *out++ = '?';
        --outLeft;
        do {
            ++in;
            --inLeft;
        } while (inLeft > 0 && (*in & 0xC0) == 0x80);
    }
    ::iconv_close(converter);
    converted.truncate(out - converted.constData());
    return converted;
}
