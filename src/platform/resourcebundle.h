#pragma once

#include <QObject>
#include <QStringList>
#include <QTranslator>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;
#include <memory>
#include <vector>

// Keyed user-interface texts with a locale chain. Texts are Qt id-based translations:
// every compiled catalogue :/i18n/<area>_<locale>.qm of the chain's first locale is
// installed, so qtTrId("KEY") in C++ and qsTrId("KEY") in QML answer in that locale.
// A key without a text reads as the key itself.
class ResourceBundle : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QStringList localeChain READ localeChain WRITE setLocaleChain NOTIFY localeChainChanged)
public:
    static ResourceBundle *instance();
    static ResourceBundle *create(QQmlEngine *, QJSEngine *);

    QStringList localeChain() const { return m_chain; }
    void setLocaleChain(const QStringList &chain);
    // "pt_BR" for a Portuguese system, else "en_US".
    static QStringList systemLocaleChain();

    Q_INVOKABLE QString getString(const QString &key) const;

signals:
    void localeChainChanged();

private:
    explicit ResourceBundle(QObject *parent = nullptr);
    void installTranslators();

    QStringList m_chain;
    std::vector<std::unique_ptr<QTranslator>> m_translators;
};
