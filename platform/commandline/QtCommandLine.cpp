// SPDX-License-Identifier: GPL-3.0-or-later

#include "QtCommandLine.h"

#include <span>

namespace {

enum class Takes {
    Nothing,
    NextArgument, // the next argument if there is one; the option goes either way
    NextArgumentIfAny, // the last argument is no option but left to the program
    RestAfterEquals, // "-style=fusion"; the name ends in "="
};

struct QtOption
{
    const char *name; // with one dash
    Takes takes;
};

// Qt 6.4's options, pass by pass, as QGuiApplication, the X11 platform plugin,
// QCoreApplication and QApplication read them.
constexpr QtOption platformOptions[] = {
    {"-platformpluginpath", Takes::NextArgument},
    {"-platform", Takes::NextArgument},
    {"-platformtheme", Takes::NextArgument},
    {"-qwindowgeometry", Takes::NextArgument},
    {"-qwindowtitle", Takes::NextArgument},
    {"-qwindowicon", Takes::NextArgument},
#ifndef Q_OS_WIN
    {"-geometry", Takes::NextArgument},
    {"-title", Takes::NextArgument},
    {"-icon", Takes::NextArgument},
#endif
};

#ifndef Q_OS_WIN
constexpr QtOption x11Options[] = {
    {"-display", Takes::NextArgumentIfAny},
    {"-name", Takes::NextArgumentIfAny},
    {"-nograb", Takes::Nothing},
    {"-dograb", Takes::Nothing},
    {"-visual", Takes::NextArgumentIfAny},
};
#endif

constexpr QtOption coreOptions[] = {
    {"-qmljsdebugger=", Takes::RestAfterEquals},
    {"-qmljsdebugger", Takes::NextArgumentIfAny},
};

constexpr QtOption guiOptions[] = {
    {"-plugin", Takes::NextArgument},       {"-reverse", Takes::Nothing},
    {"-session", Takes::NextArgumentIfAny}, {"-testability", Takes::Nothing},
    {"-style=", Takes::RestAfterEquals},    {"-style", Takes::NextArgumentIfAny},
};

constexpr QtOption widgetsOptions[] = {
    {"-qdevel", Takes::Nothing},
    {"-qdebug", Takes::Nothing},
    {"-stylesheet", Takes::NextArgumentIfAny},
    {"-stylesheet=", Takes::RestAfterEquals},
    {"-widgetcount", Takes::Nothing},
};

const QtOption *findOption(std::span<const QtOption> pass, QByteArrayView argument,
                           bool valueFollows)
{
    for (const QtOption &option : pass) {
        const QByteArrayView name(option.name);
        const bool matches = option.takes == Takes::RestAfterEquals
            ? argument.startsWith(name)
            : argument == name && (option.takes != Takes::NextArgumentIfAny || valueFollows);
        if (matches)
            return &option;
    }
    return nullptr;
}

} // namespace

QtCommandLine::QtCommandLine(QByteArrayList arguments)
    : left(std::move(arguments))
{
    const auto takeOut = [this](std::span<const QtOption> pass) {
        QByteArrayList kept;
        for (qsizetype i = 0; i < left.size(); ++i) {
            QByteArrayView argument = left[i];
            if (!argument.startsWith('-')) {
                kept << left[i];
                continue;
            }
            if (argument.startsWith("--"))
                argument = argument.sliced(1);
            const QtOption *option = findOption(pass, argument, i + 1 < left.size());
            if (!option) {
                kept << left[i];
                continue;
            }
            const QByteArrayView name = QByteArrayView(option->name).sliced(1);
            switch (option->takes) {
            case Takes::Nothing:
                break;
            case Takes::RestAfterEquals:
                values.emplace_back(name.chopped(1).toByteArray(),
                                    argument.sliced(name.size() + 1).toByteArray());
                break;
            case Takes::NextArgument:
            case Takes::NextArgumentIfAny:
                if (++i < left.size())
                    values.emplace_back(name.toByteArray(), left[i]);
                break;
            }
        }
        left = kept;
    };
    takeOut(platformOptions);
#ifndef Q_OS_WIN
    takeOut(x11Options);
#endif
    takeOut(coreOptions);
    takeOut(guiOptions);
    takeOut(widgetsOptions);
}

QtCommandLine::QtCommandLine(int argc, char **argv)
    : QtCommandLine([argc, argv] {
        QByteArrayList arguments;
        for (int i = 1; i < argc; ++i)
            arguments << QByteArray(argv[i]);
        return arguments;
    }())
{ }

std::optional<QByteArray> QtCommandLine::value(QByteArrayView option) const
{
    for (auto it = values.rbegin(); it != values.rend(); ++it) {
        if (it->first == option)
            return it->second;
    }
    return std::nullopt;
}
