#pragma once

#include <string>

#include <QSettings>
#include <QString>

namespace bvUI {

// The client's persistent per-user switches, in Qt's native settings for the
// organisation "brevanto" and the application "BrevantoVPN"
// ($XDG_CONFIG_HOME/brevanto/BrevantoVPN.conf), and two helpers that several
// parts of the client share.
class Settings : public QSettings
{
public:
    Settings();
    ~Settings() override;

    bool getBool(const QString& group, const QString& key, bool defaultValue);
    void setBool(const QString& group, const QString& key, bool value);

    // Whether the user wants the tunnel up; true until they say otherwise.
    bool isVPNEnabled();
    void setVPNEnabled(bool enabled);

    // The client's locale: BV_LOCALE as it is (even empty) when set, else the
    // system locale's name without its territory ("en_US" gives "en").
    static std::string getLocale();
    // The first word of "affiliate.id" in the resource folder; "" without one.
    static std::string getAffiliateId();
};

}  // namespace bvUI
