#pragma once
// The actions every server answers out of the box: the device check and the terms text.

#include "answerwriter.h"
#include "contentrequest.h"

#include <QMap>
#include <optional>

// "checarDispositivo": the app's feature switches and the lid (tampa) for versions below a minimum.
class DeviceCheckAction
{
public:
    static constexpr char defaultMinimumVersion[] = "1.10.42";

    // name is one of login, share, invite, logout, tampa. Any text goes, also odd ones ("-1", "abc").
    // Setting tampa fixes it; otherwise it is computed from the request's versao.
    void setSwitch(const QString &name, const QString &value);
    // Leaves the element out of the answer.
    void omitSwitch(const QString &name);
    // Back to login, share, invite and logout at "1" and a computed tampa.
    void resetSwitches();

    void setMinimumVersion(const QString &version) { m_minimumVersion = version; }
    QString minimumVersion() const { return m_minimumVersion; }

    ContentAnswer answer(const ContentRequest &request) const;

private:
    // A name mapped to nullopt is left out.
    QMap<QString, std::optional<QString>> m_overrides;
    QString m_minimumVersion = QString::fromLatin1(defaultMinimumVersion);
};

// "termos": the terms text, English for linguagem=en_US, Portuguese otherwise.
ContentAnswer termsAnswer(const ContentRequest &request);
QString termsText(const QString &language);

// Dotted numeric comparison ("1.9" < "1.10.42"; missing parts are 0; a part's leading digits count).
// Negative, zero or positive as a is below, equal to or above b.
int compareVersions(const QString &a, const QString &b);
