/*
 * Keeps the application's installed translators in step with a locale chain. Setting a new chain
 * swaps the translators and then signals, and getString() answers from whatever is installed at
 * that moment. C++ and QML share one instance.
 */
#include "platform/resourcebundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QQmlEngine>

// The compiled catalogues live in a static library: pull their resource in explicitly.
static void initTranslationResources()
{
    Q_INIT_RESOURCE(translations);
}

ResourceBundle::ResourceBundle(QObject *parent) : QObject(parent)
{
    initTranslationResources();
}

ResourceBundle *ResourceBundle::instance()
{
    static ResourceBundle *bundle = new ResourceBundle(QCoreApplication::instance());
    return bundle;
}

ResourceBundle *ResourceBundle::create(QQmlEngine *, QJSEngine *)
{
    ResourceBundle *bundle = instance();
    // Without this the QML engine may delete an object that C++ callers still use.
    QQmlEngine::setObjectOwnership(bundle, QQmlEngine::CppOwnership);
    return bundle;
}

QStringList ResourceBundle::systemLocaleChain()
{
    if (QLocale::system().language() == QLocale::Portuguese)
        return {QStringLiteral("pt_BR"), QStringLiteral("en_US")};
    return {QStringLiteral("en_US"), QStringLiteral("pt_BR")};
}

void ResourceBundle::setLocaleChain(const QStringList &chain)
{
    if (chain == m_chain)
        return;
    m_chain = chain;
    // Runs before the signal, so texts read again in response already come from the new locale.
    installTranslators();
    emit localeChainChanged();
}

QString ResourceBundle::getString(const QString &key) const
{
    return qtTrId(key.toUtf8().constData());
}

void ResourceBundle::installTranslators()
{
    for (auto &t : m_translators)
        QCoreApplication::removeTranslator(t.get());
    m_translators.clear();
    if (m_chain.isEmpty())
        return;
    // Only the first locale selects files: "pt_BR" gives the filter "*_pt_BR.qm".
    const QString suffix = QLatin1Char('_') + m_chain.first() + QStringLiteral(".qm");
    const QDir dir(QStringLiteral(":/i18n"));
    for (const QString &file : dir.entryList({QLatin1Char('*') + suffix}, QDir::Files)) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(dir.filePath(file))) {
            QCoreApplication::installTranslator(translator.get());
            // installTranslator() takes no ownership, so the vector must keep the translator
            // alive.
            m_translators.push_back(std::move(translator));
        }
    }
}
