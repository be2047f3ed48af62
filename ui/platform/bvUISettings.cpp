/*
 * Reads and writes boolean switches in per-user QSettings groups, and works out the locale and the
 * affiliate id from the environment, the system locale and a resource file.
 */
#include "ui/platform/bvUISettings.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <QLocale>

#include "components/core/bvAIAppInfo.h"

namespace bvUI {

Settings::Settings() : QSettings(QStringLiteral("brevanto"), QStringLiteral("BrevantoVPN"))
{
}

Settings::~Settings() = default;

// The group is entered for this one lookup and left again, so any group that was open before is
// current again afterwards.
bool Settings::getBool(const QString& group, const QString& key, bool defaultValue)
{
    beginGroup(group);
    const bool value = this->value(key, defaultValue).toBool();
    endGroup();
    return value;
}

void Settings::setBool(const QString& group, const QString& key, bool value)
{
    beginGroup(group);
    setValue(key, QVariant(value));
    endGroup();
}

bool Settings::isVPNEnabled()
{
    return getBool(QStringLiteral("VPN"), QStringLiteral("enabled"), true);
}

void Settings::setVPNEnabled(bool enabled)
{
    setBool(QStringLiteral("VPN"), QStringLiteral("enabled"), enabled);
}

std::string Settings::getLocale()
{
    if (const char* locale = std::getenv("BV_LOCALE"))
        return locale;
    QString name = QLocale::system().name();
    name.chop(3);  // "_US"; a name as short as "C" leaves nothing
    return name.toStdString();
}

std::string Settings::getAffiliateId()
{
    boost::filesystem::path resources;
    try {
        resources = bvAI::AppInfo::Default().pathForKey(bvAI::kApplicationResourcePath);
    } catch (const std::logic_error&) {
        return std::string();  // no application information yet: no resource folder
    }
    // A missing or unreadable file leaves the id empty.
    std::ifstream file((resources / "affiliate.id").string());
    std::string id;
    // The read stops at the first whitespace, so a file holding "abc 123" gives "abc".
    if (file)
        file >> id;
    return id;
}

}  // namespace bvUI
