/*
 * Checks the theme values through three routes: the facade, a directly built base or network
 * profile, and the fresh profile that the facade hands out. One static table drives the value
 * checks and also supplies the names for a check of the declared properties, so a property that
 * has no row makes the counts fail. The remaining tests cover writes: a write may send a change
 * notice but must leave every value as it was. Properties are mostly reached by name through Qt's
 * meta-object system, the way QML reaches them, so the names in the table have to match the
 * declared ones exactly.
 */
#include "quelvotest.h"

#include "components/imageorvani_01.h"
#include "events/appevents.h"
#include "utils/layoututils.h"
#include "utils/layoututilscasca.h"
#include "utils/layoututilsquelvo.h"

#include <QMetaProperty>

class TestLayoutUtils : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs a slot ending in _data before the slot of the same name, then calls that slot
    // once per row. The two names must stay paired.
    void themeValues_data();
    void themeValues();
    void everyValueIsInTheTable();
    void layoutAtualIsAFreshNetworkProfile();
    void writingLayoutAtualNotifiesOnceAndChangesNothing();
    void profileWrites_data();
    void profileWrites();
};

namespace {

// One expected value as seen from both sides. The type held in the variants matters: quint32 marks
// a colour and QString a path, and sameValue() picks its comparison from that.
struct ThemeRow
{
    const char *facadeName;
    // Usually equal to facadeName, but not always: the facade's imageMainLogoQuelvo is
    // imageMainQuelvo on the profiles, which is why both names are kept.
    const char *profileName;
    QVariant base;
    QVariant network;
};

// The facade's property, the profiles' property, the base value, the network value.
const QList<ThemeRow> &themeRows()
{
    // Built once and then shared by reference between the tests. The explicit quint32 keeps each
    // colour an unsigned variant; a plain literal such as 0xEB0E5F would be stored as int and miss
    // the colour branch of sameValue().
    static const QList<ThemeRow> rows = {
        {"getColorTutorialPageBackground", "getColorTutorialPageBackground", quint32(0xEB0E5F), quint32(0xFFFFFF)},
        {"imageMainLogo", "imageMainLogo", QStringLiteral("images/logos/main_logo.png"),
         QStringLiteral("images/logos/main_logo_quelvo.png")},
        {"imageMainLogoQuelvo", "imageMainQuelvo", QStringLiteral("images/logos/main_logo_quelvo.png"),
         QStringLiteral("images/logos/main_logo_quelvo.png")},
        {"getAppBackgroundColor", "getAppBackgroundColor", quint32(0xFFFFFF), quint32(0xFFFFFF)},
        {"getAppButtonSignup", "getAppButtonSignup", quint32(0xEB0E60), quint32(0xAA832D)},
        {"getActionBarBackgroundDefaultColor", "getActionBarBackgroundDefaultColor", quint32(0xF1EEE7),
         quint32(0xF1EEE7)},
        {"getActionBarFontDefaultColor", "getActionBarFontDefaultColor", quint32(0xFFFFFF), quint32(0xFFFFFF)},
        {"getActionBarButtonBackgroundDefaultColor", "getActionBarButtonBackgroundDefaultColor", quint32(0xFF99AA),
         quint32(0xAA832D)},
        {"getAlertBackgroundDefaultColor", "getAlertBackgroundDefaultColor", quint32(0xF8F8F8), quint32(0xF8F8F8)},
        {"getAlertShadowBackgroundDefaulColor", "getAlertShadowBackgroundDefaulColor", quint32(0xDADADA),
         quint32(0xDADADA)},
        {"getIconeBusca", "getIconeBusca", QStringLiteral("/images/icons/buttons/icone_busca.png"),
         QStringLiteral("/images/icons/buttons/icone_busca.png")},
        {"getViewInicialBackgroundColor", "getViewInicialBackgroundColor", quint32(0xF8F8F8), quint32(0xF8F8F8)},
        {"getViewOfertasDetalhesBackgroundColor", "getViewOfertasDetalhesBackgroundColor", quint32(0xE8E8E8),
         quint32(0xE8E8E8)},
        {"getViewMenuBackgroundColor", "getViewMenuBackgroundColor", quint32(0xF1EEE7), quint32(0xF1EEE7)},
        {"getViewInicialLogoBackgroundColor", "getViewInicialLogoBackgroundColor", quint32(0xF1EEE7),
         quint32(0xF1EEE7)},
        {"getButtonFontDefaultColor", "getButtonFontDefaultColor", quint32(0x6E6E6E), quint32(0x6E6E6E)},
        {"getButtonBackgroundDefaultColor", "getButtonBackgroundDefaultColor", quint32(0xFD898D), quint32(0xAA832D)},
        {"getButtonBackgroundDownDefaultColor", "getButtonBackgroundDownDefaultColor", quint32(0xFF99AA),
         quint32(0xAA832D)},
        {"getButtonFacebookFontColor", "getButtonFacebookFontColor", quint32(0xFFFFFF), quint32(0xFFFFFF)},
        {"getButtonFacebookBackgroundColor", "getButtonFacebookBackgroundColor", quint32(0x3B5998), quint32(0x3B5998)},
        {"getButtonFacebookDownBackgroundColor", "getButtonFacebookDownBackgroundColor", quint32(0x3B5998),
         quint32(0x3B5998)},
        {"getButtonFacebookDisabledBackgroundColor", "getButtonFacebookDisabledBackgroundColor", quint32(0x3B5998),
         quint32(0x3B5998)},
        {"getButtonMenuBorderColor", "getButtonMenuBorderColor", quint32(0xFFFFFF), quint32(0xFFFFFF)},
        {"getButtonMenuLogo", "getButtonMenuLogo", QStringLiteral("images/icons/buttons/icone_menu.png"),
         QStringLiteral("images/icons/buttons/icone_menu_quelvo.png")},
        {"getButtonAdicionarLogo", "getButtonAdicionarLogo", QStringLiteral("images/icons/buttons/icone_adicionar.png"),
         QStringLiteral("images/icons/buttons/icone_adicionar.png")},
        {"getButtonMapLogo", "getButtonMapLogo", QStringLiteral("images/icons/buttons/icone_mapa.png"),
         QStringLiteral("images/icons/buttons/icone_mapa.png")},
        {"getButtonMapCheckLogo", "getButtonMapCheckLogo", QStringLiteral("images/icons/buttons/icone_check.png"),
         QStringLiteral("images/icons/buttons/icone_check.png")},
        {"getButtonRouteLogo", "getButtonRouteLogo", QStringLiteral("images/icons/buttons/icone_rota.png"),
         QStringLiteral("images/icons/buttons/icone_rota.png")},
        {"getButtonLocalLogo", "getButtonLocalLogo", QStringLiteral("images/icons/buttons/icone_localizacao.png"),
         QStringLiteral("images/icons/buttons/icone_localizacao.png")},
        {"getButtonVoltarLogo", "getButtonVoltarLogo", QStringLiteral("images/icons/buttons/icone_voltar.png"),
         QStringLiteral("images/icons/buttons/icone_voltar_quelvo.png")},
        {"getButtonFacebookLogo", "getButtonFacebookLogo", QStringLiteral("images/icons/buttons/icone_facebook.png"),
         QStringLiteral("images/icons/buttons/icone_facebook.png")},
        {"getFontColorForDarkPages", "getFontColorForDarkPages", quint32(0xFFFFFF), quint32(0xFFFFFF)},
        {"getIconeBlogueiraFavoritada", "getIconeBlogueiraFavoritada",
         QStringLiteral("images/icons/buttons/icone_blogueira_favoritada.png"),
         QStringLiteral("images/icons/buttons/icone_blogueira_favoritada.png")},
        {"getIconeBlogueiraNFavoritada", "getIconeBlogueiraNFavoritada",
         QStringLiteral("images/icons/buttons/icone_blogueira_nfavoritada.png"),
         QStringLiteral("images/icons/buttons/icone_blogueira_nfavoritada.png")},
        {"getFontColorForLightPages", "getFontColorForLightPages", quint32(0x6E6E6E), quint32(0x6E6E6E)},
        {"getFontColorForTextInput", "getFontColorForTextInput", quint32(0x707070), quint32(0x707070)},
        {"getRendererMenuBackgroundColor", "getRendererMenuBackgroundColor", quint32(0xFF99AA), quint32(0xAA832D)},
        {"getVerticalMenuBackgroundSelectedColor", "getVerticalMenuBackgroundSelectedColor", quint32(0xFF99AA),
         quint32(0xAA832D)},
        {"getVerticalMenuBackgroundGradientStartColor", "getVerticalMenuBackgroundGradientStartColor",
         quint32(0xFF99AA), quint32(0xAA832D)},
        {"getVerticalMenuBackgroundGradientEndColor", "getVerticalMenuBackgroundGradientEndColor", quint32(0xFF99AA),
         quint32(0xAA832D)},
    };
    return rows;
}

// Colours are compared as numbers (QML sees them as int), paths as text.
bool sameValue(const QVariant &actual, const QVariant &expected)
{
    // The expected type selects the rule, and the actual type is checked as well as the number.
    // For example, quint32(0xEB0E5F) matches only a property that yields the int 15404639; the
    // same number delivered as an unsigned value or as text fails.
    if (expected.typeId() == QMetaType::UInt)
        return actual.typeId() == QMetaType::Int && actual.toUInt() == expected.toUInt();
    return actual == expected;
}

QByteArray describe(const QVariant &actual, const QVariant &expected)
{
    // The type name is part of the message because a value can fail on its type alone, when both
    // numbers would print the same. The three-argument arg() substitutes in one pass, so a percent
    // sign inside a value is not taken for a placeholder.
    return QStringLiteral("%1 (%2), expected %3")
        .arg(actual.toString(), actual.typeName(), expected.toString())
        .toUtf8();
}

int ownPropertyCount(const QMetaObject &meta, const QMetaObject &base)
{
    // propertyCount() includes inherited properties, so subtracting the ancestor's count leaves
    // those declared between the two classes. The second argument has to be an ancestor of the
    // first.
    return meta.propertyCount() - base.propertyCount();
}

} // namespace

void TestLayoutUtils::themeValues_data()
{
    // The column types and their order must match the values streamed into each row below.
    QTest::addColumn<QString>("facadeName");
    QTest::addColumn<QString>("profileName");
    QTest::addColumn<QVariant>("base");
    QTest::addColumn<QVariant>("network");
    for (const ThemeRow &row : themeRows())
        QTest::newRow(row.facadeName) << row.facadeName << row.profileName << row.base << row.network;
}

void TestLayoutUtils::themeValues()
{
    QFETCH(QString, facadeName);
    QFETCH(QString, profileName);
    QFETCH(QVariant, base);
    QFETCH(QVariant, network);

    // The facade as QML sees it: the network value, whatever the edition.
    LayoutUtils facade;
    // An unknown name gives an invalid variant, which matches neither a colour nor a path, so a
    // misspelt or removed property shows up as a failed row.
    const QVariant fromFacade = facade.property(facadeName.toUtf8());
    QVERIFY2(sameValue(fromFacade, network), describe(fromFacade, network));

    // Both profiles are read under the same name. For getAppButtonSignup the base must give
    // 0xEB0E60 and the network 0xAA832D, while the facade above must already have given the
    // network's number.
    LayoutUtilsCasca baseProfile;
    LayoutUtilsQuelvo networkProfile;
    const QVariant fromBase = baseProfile.property(profileName.toUtf8());
    const QVariant fromNetwork = networkProfile.property(profileName.toUtf8());
    QVERIFY2(sameValue(fromBase, base), describe(fromBase, base));
    QVERIFY2(sameValue(fromNetwork, network), describe(fromNetwork, network));
    // The temporary profile lives until the end of this statement, which is long enough for the
    // value to be taken into the variant.
    const QVariant fromLayoutAtual = LayoutUtils::layoutAtual()->property(profileName.toUtf8());
    QVERIFY2(sameValue(fromLayoutAtual, network), describe(fromLayoutAtual, network));
}

void TestLayoutUtils::everyValueIsInTheTable()
{
    // Sets drop duplicates, so a row entered twice cannot make up for a missing one when the size
    // is checked.
    QSet<QString> facadeNames;
    QSet<QString> profileNames;
    for (const ThemeRow &row : themeRows()) {
        facadeNames.insert(row.facadeName);
        profileNames.insert(row.profileName);
    }
    // A new theme value needs a table row and a change to this number, and to the totals 42 and 41
    // below.
    QCOMPARE(facadeNames.size(), 40);

    // The facade has the 40 values, layoutAtual and staticEventDispatcher, and no image skin.
    const QMetaObject &facade = LayoutUtils::staticMetaObject;
    // 40 values plus 2 others. The exact total together with the lookups by name rules out both a
    // missing property and an extra one.
    QCOMPARE(ownPropertyCount(facade, QObject::staticMetaObject), 42);
    for (const QString &name : std::as_const(facadeNames))
        QVERIFY2(facade.indexOfProperty(name.toUtf8()) >= 0, qPrintable(name));
    QVERIFY(facade.indexOfProperty("layoutAtual") >= 0);
    QVERIFY(facade.indexOfProperty("staticEventDispatcher") >= 0);

    // A profile has the 40 values and the image skin, and adds no property of its own below.
    const QMetaObject &casca = LayoutUtilsCasca::staticMetaObject;
    // Counted from EventDispatcher, which the profiles inherit, so its own properties stay out of
    // the total: 40 values plus the image skin.
    QCOMPARE(ownPropertyCount(casca, EventDispatcher::staticMetaObject), 41);
    for (const QString &name : std::as_const(profileNames))
        QVERIFY2(casca.indexOfProperty(name.toUtf8()) >= 0, qPrintable(name));
    // The network profile may change what the inherited properties return, but must not declare
    // any, or the two profiles would no longer offer the same set.
    QCOMPARE(ownPropertyCount(LayoutUtilsQuelvo::staticMetaObject, casca), 0);

    // The image skin has no row in the table, so its two values are checked here.
    QCOMPARE(LayoutUtilsCasca().getImageSkin(), ImageOrvani_01::plainImageSkin());
    QCOMPARE(LayoutUtilsQuelvo().getImageSkin(), ImageOrvani_01::skinQuelvoImage());
}

void TestLayoutUtils::layoutAtualIsAFreshNetworkProfile()
{
    // Both profiles are held at the same time. If the first were released before the second was
    // made, the new object could get the same address and the pointer comparison would prove
    // nothing.
    const std::unique_ptr<LayoutUtilsCasca> first = LayoutUtils::layoutAtual();
    const std::unique_ptr<LayoutUtilsCasca> second = LayoutUtils::layoutAtual();
    QVERIFY(first.get() != second.get());
    QVERIFY(qobject_cast<LayoutUtilsQuelvo *>(first.get()));
    QVERIFY(qobject_cast<LayoutUtilsQuelvo *>(second.get()));
    const QMetaObject *meta = first->metaObject();
    // Inherited properties come first in the index order, so this starts at the first one declared
    // below EventDispatcher and compares every later one between the two objects.
    for (int i = EventDispatcher::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        QCOMPARE(p.read(first.get()), p.read(second.get()));
    }

    // QML reads get a new object each time too.
    LayoutUtils facade;
    // The property hands over a raw pointer, and this test deletes both objects itself. They stay
    // alive together until the addresses have been compared.
    auto *a = facade.property("layoutAtual").value<LayoutUtilsCasca *>();
    auto *b = facade.property("layoutAtual").value<LayoutUtilsCasca *>();
    QVERIFY(a && b && a != b);
    delete a;
    delete b;
}

void TestLayoutUtils::writingLayoutAtualNotifiesOnceAndChangesNothing()
{
    EventDispatcher *notifier = LayoutUtils::staticEventDispatcher();
    QVERIFY(notifier);
    // Listeners are registered on this object, so repeated calls must return the same one for a
    // later notice to reach them.
    QCOMPARE(LayoutUtils::staticEventDispatcher(), notifier);

    QObject listener;
    QList<QVariantMap> notices;
    bool oldWasNetwork = false;
    bool rereadIsNetwork = false;
    // The lambda refers to local variables of this test, so it may run only while they exist.
    notifier->addEventListener(AppEvents::kPropertyChange, &listener, [&](AppEvent &e) {
        const QVariantMap data = e.data().toMap();
        notices.append(data);
        // The old profile is examined inside the handler, so the test does not depend on that
        // object once the notice has been delivered.
        oldWasNetwork = qobject_cast<LayoutUtilsQuelvo *>(data.value("oldValue").value<QObject *>());
        // Reading again during the notice shows that a listener already gets the network profile,
        // not the one just written.
        rereadIsNetwork = qobject_cast<LayoutUtilsQuelvo *>(LayoutUtils::layoutAtual().get());
    });

    LayoutUtilsCasca baseProfile;
    LayoutUtils::setLayoutAtual(&baseProfile);

    // No event loop runs between the write and this check, so the notice must have been delivered
    // during the call.
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices[0].value("kind").toString(), "update");
    QCOMPARE(notices[0].value("property").toString(), "layoutAtual");
    QCOMPARE(notices[0].value("newValue").value<QObject *>(), &baseProfile);
    QVERIFY(oldWasNetwork);
    QVERIFY(rereadIsNetwork);
    // Had the write taken effect, these reads would give the base profile's main_logo.png,
    // 0xEB0E5F and 0xEB0E60.
    QCOMPARE(LayoutUtils::imageMainLogo(), "images/logos/main_logo_quelvo.png");
    QCOMPARE(LayoutUtils::getColorTutorialPageBackground(), 0xFFFFFFu);
    QCOMPARE(LayoutUtils::getAppButtonSignup(), 0xAA832Du);

    // Every write notifies, also the same profile again.
    LayoutUtils::setLayoutAtual(&baseProfile);
    QCOMPARE(notices.size(), 2);
}

// A profile notifies only when the written value differs from its own constant, unlike the
// facade's layoutAtual, where each write notifies. Several rows write one value to both profiles
// to show that the outcome depends on the receiver.
void TestLayoutUtils::profileWrites_data()
{
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("written");
    QTest::addColumn<bool>("notifies");

    const QUrl otherSkin(QStringLiteral("qrc:/Quelvo/Ui/SomeOtherSkin.qml"));
    QTest::newRow("network skin, another class") << true << "getImageSkin" << QVariant(otherSkin) << true;
    QTest::newRow("network skin, its own class")
        << true << "getImageSkin" << QVariant(ImageOrvani_01::skinQuelvoImage()) << false;
    // The plain skin differs from the network's constant, so it notifies here; the next row writes
    // it to the base profile, where it is the constant and stays silent.
    QTest::newRow("network skin, the base's class")
        << true << "getImageSkin" << QVariant(ImageOrvani_01::plainImageSkin()) << true;
    QTest::newRow("base skin, its own class")
        << false << "getImageSkin" << QVariant(ImageOrvani_01::plainImageSkin()) << false;
    QTest::newRow("base menu logo, another path")
        << false << "getButtonMenuLogo" << QVariant(QStringLiteral("images/x.png")) << true;
    QTest::newRow("network menu logo, its own path")
        << true << "getButtonMenuLogo" << QVariant(QStringLiteral("images/icons/buttons/icone_menu_quelvo.png"))
        << false;
    QTest::newRow("network back logo, the base's path")
        << true << "getButtonVoltarLogo" << QVariant(QStringLiteral("images/icons/buttons/icone_voltar.png")) << true;
    QTest::newRow("base back logo, its own path")
        << false << "getButtonVoltarLogo" << QVariant(QStringLiteral("images/icons/buttons/icone_voltar.png")) << false;
}

void TestLayoutUtils::profileWrites()
{
    QFETCH(bool, network);
    QFETCH(QString, property);
    QFETCH(QVariant, written);
    QFETCH(bool, notifies);

    // Held through the base type, so the same steps run on either profile and the values come from
    // the object actually created.
    std::unique_ptr<LayoutUtilsCasca> profile(network ? new LayoutUtilsQuelvo : new LayoutUtilsCasca);
    const QByteArray name = property.toUtf8();
    // Read before any write, as the reference for all later comparisons.
    const QVariant constant = profile->property(name);

    // Without listeners a write is silent and changes nothing.
    QVERIFY(profile->setProperty(name, written));
    QCOMPARE(profile->property(name), constant);

    QObject listener;
    QList<QVariantMap> notices;
    profile->addEventListener(AppEvents::kPropertyChange, &listener,
                              [&](AppEvent &e) { notices.append(e.data().toMap()); });
    // setProperty() returns true only for a declared property that accepts the write, so this also
    // shows that the property is writable. The value is the one written before: for "images/x.png"
    // the notice must still come, because the first write was not kept.
    QVERIFY(profile->setProperty(name, written));
    QCOMPARE(profile->property(name), constant);
    QCOMPARE(notices.size(), notifies ? 1 : 0);
    // Rows that expect silence leave the list empty, so its first entry may be read only here.
    if (notifies) {
        QCOMPARE(notices[0].value("kind").toString(), "update");
        QCOMPARE(notices[0].value("property").toString(), property);
        // The notice reports the attempted change, from the constant to the written value,
        // although the property still reads as the constant afterwards.
        QCOMPARE(notices[0].value("oldValue"), constant);
        QCOMPARE(notices[0].value("newValue"), written);
    }
}

QUELVO_GUI_TEST_MAIN(TestLayoutUtils)
#include "tst_layoututils.moc"
