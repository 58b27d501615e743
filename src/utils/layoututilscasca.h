/*
 * Gives QML a set of colours and image paths, one property for each getter. A property read calls
 * the virtual getter, so a derived profile only overrides the function and bindings see its value
 * without a new property declaration. The skin, menu logo and back-button logo properties also
 * accept writes, which go through non-virtual setters to announceWrite. That function informs
 * listeners through EventDispatcher's events, not through the Qt signals declared here. The class
 * adds no data members, so a profile is defined entirely by what its getters return.
 */
#pragma once
// The base theme profile. Every getter answers a constant; a derived profile overrides the ones it
// changes. Colours are 0xRRGGBB (QML sees them as int); image paths name files packaged with the app,
// relative to its root.

#include "platform/eventdispatcher.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// QML can name this type but can't create one, so the objects have to be made in C++. Most
// properties are marked CONSTANT, which lets QML read them once and not watch them. An override
// must therefore give the same answer for the whole life of its object; a different look needs a
// different profile object, not a getter whose result changes.
class LayoutUtilsCasca : public EventDispatcher
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Theme profiles are read through LayoutUtils.layoutAtual.")
    Q_PROPERTY(int getColorTutorialPageBackground READ getColorTutorialPageBackground CONSTANT)
    Q_PROPERTY(QString imageMainLogo READ imageMainLogo CONSTANT)
    Q_PROPERTY(QString imageMainQuelvo READ imageMainQuelvo CONSTANT)
    Q_PROPERTY(int getAppBackgroundColor READ getAppBackgroundColor CONSTANT)
    Q_PROPERTY(int getAppButtonSignup READ getAppButtonSignup CONSTANT)
    Q_PROPERTY(int getActionBarBackgroundDefaultColor READ getActionBarBackgroundDefaultColor CONSTANT)
    Q_PROPERTY(int getActionBarFontDefaultColor READ getActionBarFontDefaultColor CONSTANT)
    Q_PROPERTY(int getActionBarButtonBackgroundDefaultColor READ getActionBarButtonBackgroundDefaultColor CONSTANT)
    Q_PROPERTY(int getAlertBackgroundDefaultColor READ getAlertBackgroundDefaultColor CONSTANT)
    Q_PROPERTY(int getAlertShadowBackgroundDefaulColor READ getAlertShadowBackgroundDefaulColor CONSTANT)
    Q_PROPERTY(QString getIconeBusca READ getIconeBusca CONSTANT)
    Q_PROPERTY(int getViewInicialBackgroundColor READ getViewInicialBackgroundColor CONSTANT)
    Q_PROPERTY(int getViewOfertasDetalhesBackgroundColor READ getViewOfertasDetalhesBackgroundColor CONSTANT)
    Q_PROPERTY(int getViewMenuBackgroundColor READ getViewMenuBackgroundColor CONSTANT)
    Q_PROPERTY(int getViewInicialLogoBackgroundColor READ getViewInicialLogoBackgroundColor CONSTANT)
    Q_PROPERTY(int getButtonFontDefaultColor READ getButtonFontDefaultColor CONSTANT)
    Q_PROPERTY(int getButtonBackgroundDefaultColor READ getButtonBackgroundDefaultColor CONSTANT)
    Q_PROPERTY(int getButtonBackgroundDownDefaultColor READ getButtonBackgroundDownDefaultColor CONSTANT)
    Q_PROPERTY(int getButtonFacebookFontColor READ getButtonFacebookFontColor CONSTANT)
    Q_PROPERTY(int getButtonFacebookBackgroundColor READ getButtonFacebookBackgroundColor CONSTANT)
    Q_PROPERTY(int getButtonFacebookDownBackgroundColor READ getButtonFacebookDownBackgroundColor CONSTANT)
    Q_PROPERTY(int getButtonFacebookDisabledBackgroundColor READ getButtonFacebookDisabledBackgroundColor CONSTANT)
    Q_PROPERTY(int getButtonMenuBorderColor READ getButtonMenuBorderColor CONSTANT)
    Q_PROPERTY(QString getButtonMenuLogo READ getButtonMenuLogo WRITE setButtonMenuLogo NOTIFY getButtonMenuLogoChanged)
    Q_PROPERTY(QString getButtonAdicionarLogo READ getButtonAdicionarLogo CONSTANT)
    Q_PROPERTY(QString getButtonMapLogo READ getButtonMapLogo CONSTANT)
    Q_PROPERTY(QString getButtonMapCheckLogo READ getButtonMapCheckLogo CONSTANT)
    Q_PROPERTY(QString getButtonRouteLogo READ getButtonRouteLogo CONSTANT)
    Q_PROPERTY(QString getButtonLocalLogo READ getButtonLocalLogo CONSTANT)
    Q_PROPERTY(QString getButtonVoltarLogo READ getButtonVoltarLogo WRITE setButtonVoltarLogo NOTIFY
                   getButtonVoltarLogoChanged)
    Q_PROPERTY(QString getButtonFacebookLogo READ getButtonFacebookLogo CONSTANT)
    Q_PROPERTY(int getFontColorForDarkPages READ getFontColorForDarkPages CONSTANT)
    Q_PROPERTY(QString getIconeBlogueiraFavoritada READ getIconeBlogueiraFavoritada CONSTANT)
    Q_PROPERTY(QString getIconeBlogueiraNFavoritada READ getIconeBlogueiraNFavoritada CONSTANT)
    Q_PROPERTY(int getFontColorForLightPages READ getFontColorForLightPages CONSTANT)
    Q_PROPERTY(int getFontColorForTextInput READ getFontColorForTextInput CONSTANT)
    Q_PROPERTY(int getRendererMenuBackgroundColor READ getRendererMenuBackgroundColor CONSTANT)
    Q_PROPERTY(int getVerticalMenuBackgroundSelectedColor READ getVerticalMenuBackgroundSelectedColor CONSTANT)
    Q_PROPERTY(
        int getVerticalMenuBackgroundGradientStartColor READ getVerticalMenuBackgroundGradientStartColor CONSTANT)
    Q_PROPERTY(int getVerticalMenuBackgroundGradientEndColor READ getVerticalMenuBackgroundGradientEndColor CONSTANT)
    Q_PROPERTY(QUrl getImageSkin READ getImageSkin WRITE setImageSkin NOTIFY getImageSkinChanged)

public:
    // The data of a property-change update notice: "kind" ("update"), "property", "oldValue", "newValue".
    static QVariantMap propertyChangeData(const QString &property, const QVariant &oldValue, const QVariant &newValue);

    // Given a parent, the profile is deleted together with it by Qt's object tree; with null,
    // whoever created it must delete it.
    explicit LayoutUtilsCasca(QObject *parent = nullptr);

    // The getter returns quint32 but its property is an int. The conversion keeps the value
    // because a 24-bit colour fits: 0xEB0E5F arrives in QML as 15404639, and the largest,
    // 0xFFFFFF, as 16777215. An override that fills the top byte, such as 0xFF000000, would reach
    // QML as a negative number.
    virtual quint32 getColorTutorialPageBackground() const { return 0xEB0E5Fu; }
    // The path is plain text without a scheme, unlike getImageSkin(), which answers a QUrl; the
    // user of the path has to supply the root.
    virtual QString imageMainLogo() const { return QStringLiteral("images/logos/main_logo.png"); }
    virtual QString imageMainQuelvo() const { return QStringLiteral("images/logos/main_logo_quelvo.png"); }
    virtual quint32 getAppBackgroundColor() const { return 0xFFFFFFu; }
    // One step of blue away from the tutorial page background, 0x60 against 0x5F. They are
    // separate values, so changing one leaves the other as it was.
    virtual quint32 getAppButtonSignup() const { return 0xEB0E60u; }
    // The menu view and the initial view's logo area repeat this 0xF1EEE7. Nothing links the three
    // getters, so a profile that changes the shade has to override each of them.
    virtual quint32 getActionBarBackgroundDefaultColor() const { return 0xF1EEE7u; }
    virtual quint32 getActionBarFontDefaultColor() const { return 0xFFFFFFu; }
    // The same 0xFF99AA is written out in six getters: here, in the pressed button colour, in the
    // renderer menu background and in the three vertical menu colours. Overriding this one changes
    // none of the others, so a new accent colour needs all six.
    virtual quint32 getActionBarButtonBackgroundDefaultColor() const { return 0xFF99AAu; }
    virtual quint32 getAlertBackgroundDefaultColor() const { return 0xF8F8F8u; }
    virtual quint32 getAlertShadowBackgroundDefaulColor() const { return 0xDADADAu; }
    virtual QString getIconeBusca() const { return QStringLiteral("/images/icons/buttons/icone_busca.png"); }
    virtual quint32 getViewInicialBackgroundColor() const { return 0xF8F8F8u; }
    virtual quint32 getViewOfertasDetalhesBackgroundColor() const { return 0xE8E8E8u; }
    virtual quint32 getViewMenuBackgroundColor() const { return 0xF1EEE7u; }
    virtual quint32 getViewInicialLogoBackgroundColor() const { return 0xF1EEE7u; }
    virtual quint32 getButtonFontDefaultColor() const { return 0x6E6E6Eu; }
    virtual quint32 getButtonBackgroundDefaultColor() const { return 0xFD898Du; }
    virtual quint32 getButtonBackgroundDownDefaultColor() const { return 0xFF99AAu; }
    virtual quint32 getButtonFacebookFontColor() const { return 0xFFFFFFu; }
    // The normal, pressed and disabled backgrounds share 0x3B5998, so in this profile the colour
    // alone doesn't show the button's state. A derived profile that wants visible states overrides
    // the next two getters as well.
    virtual quint32 getButtonFacebookBackgroundColor() const { return 0x3B5998u; }
    virtual quint32 getButtonFacebookDownBackgroundColor() const { return 0x3B5998u; }
    virtual quint32 getButtonFacebookDisabledBackgroundColor() const { return 0x3B5998u; }
    virtual quint32 getButtonMenuBorderColor() const { return 0xFFFFFFu; }
    // This answer is also what setButtonMenuLogo() compares a written path with, so an override
    // changes both the icon and which writes count as different.
    virtual QString getButtonMenuLogo() const { return QStringLiteral("images/icons/buttons/icone_menu.png"); }
    virtual QString getButtonAdicionarLogo() const
    {
        return QStringLiteral("images/icons/buttons/icone_adicionar.png");
    }
    virtual QString getButtonMapLogo() const { return QStringLiteral("images/icons/buttons/icone_mapa.png"); }
    virtual QString getButtonMapCheckLogo() const { return QStringLiteral("images/icons/buttons/icone_check.png"); }
    virtual QString getButtonRouteLogo() const { return QStringLiteral("images/icons/buttons/icone_rota.png"); }
    virtual QString getButtonLocalLogo() const { return QStringLiteral("images/icons/buttons/icone_localizacao.png"); }
    virtual QString getButtonVoltarLogo() const { return QStringLiteral("images/icons/buttons/icone_voltar.png"); }
    virtual QString getButtonFacebookLogo() const { return QStringLiteral("images/icons/buttons/icone_facebook.png"); }
    // Goes with getFontColorForLightPages(): the caller picks the getter that suits its page, as
    // neither looks at a background. A profile that turns a light page dark doesn't switch the
    // text colour by itself.
    virtual quint32 getFontColorForDarkPages() const { return 0xFFFFFFu; }
    virtual QString getIconeBlogueiraFavoritada() const
    {
        return QStringLiteral("images/icons/buttons/icone_blogueira_favoritada.png");
    }
    virtual QString getIconeBlogueiraNFavoritada() const
    {
        return QStringLiteral("images/icons/buttons/icone_blogueira_nfavoritada.png");
    }
    virtual quint32 getFontColorForLightPages() const { return 0x6E6E6Eu; }
    // Slightly lighter than the text of light pages: 0x70 is 112 in each channel, against 110 for
    // 0x6E.
    virtual quint32 getFontColorForTextInput() const { return 0x707070u; }
    virtual quint32 getRendererMenuBackgroundColor() const { return 0xFF99AAu; }
    virtual quint32 getVerticalMenuBackgroundSelectedColor() const { return 0xFF99AAu; }
    // The start and end colours are equal, so a gradient drawn between them is flat. Overriding
    // only one of the two is enough to make it visible.
    virtual quint32 getVerticalMenuBackgroundGradientStartColor() const { return 0xFF99AAu; }
    virtual quint32 getVerticalMenuBackgroundGradientEndColor() const { return 0xFF99AAu; }
    // The skin of list images: the plain picture skin.
    virtual QUrl getImageSkin() const;

    // These store nothing: the getters keep their constants. A value that differs from the getter's
    // is announced to the "propertyChange" listeners, with the constant as the old value.
    void setImageSkin(const QUrl &skin);
    // With this class's getter and a listener registered, writing
    // "images/icons/buttons/icone_menu.png" sends nothing, as it equals the constant. Writing
    // "x.png" sends a notice with that constant as "oldValue" and "x.png" as "newValue", and the
    // next read still gives the constant.
    void setButtonMenuLogo(const QString &path);
    void setButtonVoltarLogo(const QString &path);

signals:
    // Declared for bindings; never sent, since the values never change.
    void getImageSkinChanged();
    // The NOTIFY entry of the property needs this signal; a bound property with neither NOTIFY nor
    // CONSTANT makes QML warn that it can't follow changes.
    void getButtonMenuLogoChanged();
    void getButtonVoltarLogoChanged();

protected:
    // Open to derived profiles that add writable properties of their own. The name must be spelled
    // as in Q_PROPERTY, with its "get" prefix, because listeners receive it as text and the
    // compiler can't check it. An equal value or the lack of a listener ends the call without a
    // notice.
    void announceWrite(const QString &property, const QVariant &current, const QVariant &written);
};
