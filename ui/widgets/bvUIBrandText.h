#pragma once

#include <QString>

namespace bvUI {

// The text with the product's name held together by a no-break space, so that
// a wrapped label never ends a line on "Brevanto" and starts the next with "VPN".
inline QString keepBrandWhole(QString text)
{
    return text.replace(QStringLiteral("Brevanto VPN"), QStringLiteral("Brevanto") + QChar(0x00a0) + "VPN");
}

}  // namespace bvUI
