// SPDX-License-Identifier: GPL-3.0-or-later

#include "Texts.h"

#include "ProductInfo.h"

#include <QCoreApplication>

#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// The project's description, written out here for translators to find.
//: What zorvantile --help says the program is, below its usage line.
constexpr const char *description = QT_TRANSLATE_NOOP(
    "Texts", "Digital 'flash cards' to help you learn hexadecimal addition and multiplication.");
static_assert(std::string_view(description) == ProductInfo::description,
              "the description of the project has changed: write it here too");

} // namespace

QString infoText()
{
    //: The first line of the info text at the bottom left: the program's name and its
    //: version number. One line of 193 pixels in Arial 8 points, about 35 characters.
    const QString versionLine
        = QCoreApplication::translate("Texts", "%1 version %2.")
              .arg(QLatin1String(ProductInfo::name), QLatin1String(ProductInfo::version));
    // The copyright line is a legal notice and stays as it is.
    return versionLine + u"\r\n"_s + QLatin1String(ProductInfo::copyright);
}

QString farewellText()
{
    //: The message box shown when the window closes. %1 is the maker's web address;
    //: 'donate' is the name of the button on that web page, which is in English. The
    //: English reads "used to created": a slip in the original message, kept as it has
    //: always read; translate "used to create". The box wraps the text itself.
    return QCoreApplication::translate(
               "Texts",
               "Hopefully you found this program to be useful.  If you would like to donate, "
               "please visit %1 and click the 'donate' button.  Donations help fund the tools "
               "and caffeinated beverages used to created tools like this.  Thank you.")
        .arg(QLatin1String(ProductInfo::webAddress));
}

QString programDescription()
{
    return QCoreApplication::translate("Texts", description);
}
