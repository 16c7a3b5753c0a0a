#include "Texts.h"

#include "ProductInfo.h"

using namespace Qt::StringLiterals;

QString infoText()
{
    return u"%1 version %2.\r\n%3"_s.arg(QLatin1String(ProductInfo::name),
                                         QLatin1String(ProductInfo::version),
                                         QLatin1String(ProductInfo::copyright));
}

QString farewellText()
{
    return u"Hopefully you found this program to be useful.  If you would like to donate, please visit "_s
        + QLatin1String(ProductInfo::webAddress)
        + u" and click the 'donate' button.  Donations help fund the "_s
        // "used to created" is the message's own wording, kept as it has always read.
        + u"tools and caffeinated beverages used to created tools like this.  Thank you."_s;
}
