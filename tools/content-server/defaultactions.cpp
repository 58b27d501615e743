#include "defaultactions.h"

#include "serverlogging.h"

static const QStringList switchNames = {QStringLiteral("login"), QStringLiteral("share"), QStringLiteral("invite"),
                                        QStringLiteral("logout"), QStringLiteral("tampa")};

void DeviceCheckAction::setSwitch(const QString &name, const QString &value)
{
    if (!switchNames.contains(name)) {
        qCWarning(lcContentServer, "DeviceCheckAction: unknown switch %s", qPrintable(name));
        return;
    }
    m_overrides.insert(name, value);
}

void DeviceCheckAction::omitSwitch(const QString &name)
{
    if (!switchNames.contains(name)) {
        qCWarning(lcContentServer, "DeviceCheckAction: unknown switch %s", qPrintable(name));
        return;
    }
    m_overrides.insert(name, std::nullopt);
}

void DeviceCheckAction::resetSwitches()
{
    m_overrides.clear();
}

ContentAnswer DeviceCheckAction::answer(const ContentRequest &request) const
{
    Fields fields;
    for (const QString &name : switchNames) {
        std::optional<QString> value;
        if (m_overrides.contains(name))
            value = m_overrides.value(name);
        else if (name == QLatin1String("tampa"))
            value = compareVersions(request.value(QStringLiteral("versao")), m_minimumVersion) < 0
                        ? QStringLiteral("1")
                        : QStringLiteral("0");
        else
            value = QStringLiteral("1");
        if (value)
            fields.append({name, *value});
    }
    return answer::record(fields);
}

QString termsText(const QString &language)
{
    if (language == QLatin1String("en_US"))
        return QStringLiteral("Quelvo terms of use.\n"
                              "By using the app you agree to respect other members and the content they share. "
                              "Posts, photos and comments stay the property of their authors.");
    return QStringLiteral("Termos de uso do Quelvo.\n"
                          "Ao usar o aplicativo você concorda em respeitar os outros membros e o conteúdo que "
                          "eles compartilham. Publicações, fotos e comentários continuam sendo dos seus autores.");
}

ContentAnswer termsAnswer(const ContentRequest &request)
{
    return answer::record(Fields{{QStringLiteral("termos"), termsText(request.value(QStringLiteral("linguagem")))}});
}

static QList<long long> versionParts(const QString &version)
{
    QList<long long> parts;
    for (const QString &part : version.split(u'.')) {
        qsizetype digits = 0;
        while (digits < part.size() && digits < 18 && part.at(digits) >= u'0' && part.at(digits) <= u'9')
            ++digits;
        parts << (digits ? part.left(digits).toLongLong() : 0);
    }
    return parts;
}

// The first differing part decides: "1.9" against "1.10.42" ties on 1, then 9 is below 10, giving
// -1. "1.2" equals "1.2.0".
int compareVersions(const QString &a, const QString &b)
{
    const QList<long long> left = versionParts(a);
    const QList<long long> right = versionParts(b);
    for (qsizetype i = 0; i < qMax(left.size(), right.size()); ++i) {
        const long long l = left.value(i, 0);
        const long long r = right.value(i, 0);
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}
