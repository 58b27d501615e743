/*
 * Checks that the locale chain decides which texts a shared bundle returns, and that a key without
 * a text comes back as itself, both with no chain set and for an unknown key.
 */
#include "quelvotest.h"
#include "platform/resourcebundle.h"

class TestResourceBundle : public QObject
{
    Q_OBJECT
private slots:
    void chainSelectsTheTexts();
};

void TestResourceBundle::chainSelectsTheTexts()
{
    ResourceBundle *bundle = ResourceBundle::instance();
    QCOMPARE(bundle->getString("APP_NAME"), QStringLiteral("APP_NAME"));
    QSignalSpy changed(bundle, &ResourceBundle::localeChainChanged);
    bundle->setLocaleChain({"en_US", "pt_BR"});
    QCOMPARE(bundle->localeChain().first(), QStringLiteral("en_US"));
    QCOMPARE(bundle->getString("APP_NAME"), QStringLiteral("Quelvo"));
    QCOMPARE(bundle->getString("NO_SUCH_KEY"), QStringLiteral("NO_SUCH_KEY"));
    // Setting an equal chain again must stay silent, so the spy still counts the one change.
    bundle->setLocaleChain({"en_US", "pt_BR"});
    QCOMPARE(changed.count(), 1);
    bundle->setLocaleChain({});
    QCOMPARE(bundle->getString("APP_NAME"), QStringLiteral("APP_NAME"));
}

QUELVO_TEST_MAIN(TestResourceBundle)
#include "tst_resourcebundle.moc"
