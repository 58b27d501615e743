#pragma once
// The theme facade: every value of the profile in force, read afresh at each call. In QML it is the
// singleton LayoutUtils; its colour values are numbers (toColor turns one into a color). QML sees the
// colours as int, which holds every 0xRRGGBB value and which its tools know. Layouts read the theme
// through the Ui module's Theme, which keeps one profile and reads it again when layoutAtual is
// written (layoutAtualChanged).

#include "utils/layoututilscasca.h"

#include <QColor>
#include <QObject>
#include <memory>

class LayoutUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int getColorTutorialPageBackground READ getColorTutorialPageBackground CONSTANT)
    Q_PROPERTY(QString imageMainLogo READ imageMainLogo CONSTANT)
    Q_PROPERTY(QString imageMainLogoQuelvo READ imageMainLogoQuelvo CONSTANT)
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
    Q_PROPERTY(QString getButtonMenuLogo READ getButtonMenuLogo CONSTANT)
    Q_PROPERTY(QString getButtonAdicionarLogo READ getButtonAdicionarLogo CONSTANT)
    Q_PROPERTY(QString getButtonMapLogo READ getButtonMapLogo CONSTANT)
    Q_PROPERTY(QString getButtonMapCheckLogo READ getButtonMapCheckLogo CONSTANT)
    Q_PROPERTY(QString getButtonRouteLogo READ getButtonRouteLogo CONSTANT)
    Q_PROPERTY(QString getButtonLocalLogo READ getButtonLocalLogo CONSTANT)
    Q_PROPERTY(QString getButtonVoltarLogo READ getButtonVoltarLogo CONSTANT)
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
    // A new profile at every read; announced at every write of the profile in force.
    Q_PROPERTY(LayoutUtilsCasca *layoutAtual READ newLayoutAtual NOTIFY layoutAtualChanged)
    Q_PROPERTY(EventDispatcher *staticEventDispatcher READ staticEventDispatcher CONSTANT)

public:
    // The default argument matters: QML makes a singleton without a create function through its
    // default constructor.
    explicit LayoutUtils(QObject *parent = nullptr);

    // The profile in force, made anew at each call: always the network profile.
    static std::unique_ptr<LayoutUtilsCasca> layoutAtual();
    // Stores nothing; sends one "propertyChange" update notice for "layoutAtual" on
    // staticEventDispatcher, with a fresh network profile as the old value and profile as the new one.
    // Both are valid only while the notice is dispatched.
    static void setLayoutAtual(LayoutUtilsCasca *profile);
    // The facade's change notifier; never null.
    static EventDispatcher *staticEventDispatcher();

    // Keeps the low 24 bits and gives an opaque colour, since QColor::fromRgb ignores the alpha
    // byte. For example, 15404639 is 0xEB0E5F, which gives red 235, green 14 and blue 95. A
    // negative int is masked too: -1 becomes 0xFFFFFF, white.
    Q_INVOKABLE static QColor toColor(int rgb) { return QColor::fromRgb(QRgb(rgb) & 0xFFFFFFu); }

    // The temporary unique_ptr lives until the whole expression is done, so the number is copied
    // out before the profile is freed. The call is virtual: the answer is the network profile's
    // 0xFFFFFF, not the base's 0xEB0E5F. The other forwarding getters work in the same way.
    static quint32 getColorTutorialPageBackground() { return layoutAtual()->getColorTutorialPageBackground(); }
    // The QString is returned by value and so outlives the profile. A reference or pointer into
    // the profile would dangle as soon as the statement ends.
    static QString imageMainLogo() { return layoutAtual()->imageMainLogo(); }
    // The name differs between the layers: the profile's getter is imageMainQuelvo. The network
    // profile inherits it from the base, and its own imageMainLogo names the same file, so this
    // getter and imageMainLogo both give images/logos/main_logo_quelvo.png.
    static QString imageMainLogoQuelvo() { return layoutAtual()->imageMainQuelvo(); }
    // Not overridden by the network profile, so the base's 0xFFFFFF comes through. As a property
    // it is the int 16777215, still positive, as is any 24-bit colour.
    static quint32 getAppBackgroundColor() { return layoutAtual()->getAppBackgroundColor(); }
    static quint32 getAppButtonSignup() { return layoutAtual()->getAppButtonSignup(); }
    static quint32 getActionBarBackgroundDefaultColor() { return layoutAtual()->getActionBarBackgroundDefaultColor(); }
    static quint32 getActionBarFontDefaultColor() { return layoutAtual()->getActionBarFontDefaultColor(); }
    // The network profile answers 0xAA832D here, the same number as for the sign-up button and the
    // default button background. They are separate overrides, so changing one leaves the others as
    // they are.
    static quint32 getActionBarButtonBackgroundDefaultColor()
    {
        return layoutAtual()->getActionBarButtonBackgroundDefaultColor();
    }
    static quint32 getAlertBackgroundDefaultColor() { return layoutAtual()->getAlertBackgroundDefaultColor(); }
    static quint32 getAlertShadowBackgroundDefaulColor()
    {
        return layoutAtual()->getAlertShadowBackgroundDefaulColor();
    }
    static QString getIconeBusca() { return layoutAtual()->getIconeBusca(); }
    static quint32 getViewInicialBackgroundColor() { return layoutAtual()->getViewInicialBackgroundColor(); }
    static quint32 getViewOfertasDetalhesBackgroundColor()
    {
        return layoutAtual()->getViewOfertasDetalhesBackgroundColor();
    }
    static quint32 getViewMenuBackgroundColor() { return layoutAtual()->getViewMenuBackgroundColor(); }
    static quint32 getViewInicialLogoBackgroundColor() { return layoutAtual()->getViewInicialLogoBackgroundColor(); }
    static quint32 getButtonFontDefaultColor() { return layoutAtual()->getButtonFontDefaultColor(); }
    static quint32 getButtonBackgroundDefaultColor() { return layoutAtual()->getButtonBackgroundDefaultColor(); }
    // In the network profile this equals getButtonBackgroundDefaultColor, both 0xAA832D, so a
    // button that only swaps these two colours looks the same when pressed. In the base they
    // differ: 0xFD898D and 0xFF99AA.
    static quint32 getButtonBackgroundDownDefaultColor()
    {
        return layoutAtual()->getButtonBackgroundDownDefaultColor();
    }
    static quint32 getButtonFacebookFontColor() { return layoutAtual()->getButtonFacebookFontColor(); }
    static quint32 getButtonFacebookBackgroundColor() { return layoutAtual()->getButtonFacebookBackgroundColor(); }
    static quint32 getButtonFacebookDownBackgroundColor()
    {
        return layoutAtual()->getButtonFacebookDownBackgroundColor();
    }
    // The normal, down and disabled Facebook backgrounds all come from the base as 0x3B5998, so
    // the disabled state cannot be told from this colour alone.
    static quint32 getButtonFacebookDisabledBackgroundColor()
    {
        return layoutAtual()->getButtonFacebookDisabledBackgroundColor();
    }
    static quint32 getButtonMenuBorderColor() { return layoutAtual()->getButtonMenuBorderColor(); }
    // Writing the property of the same name on a profile does not alter this result: the setter
    // stores nothing, and the profile read here is a new one anyway.
    static QString getButtonMenuLogo() { return layoutAtual()->getButtonMenuLogo(); }
    static QString getButtonAdicionarLogo() { return layoutAtual()->getButtonAdicionarLogo(); }
    static QString getButtonMapLogo() { return layoutAtual()->getButtonMapLogo(); }
    static QString getButtonMapCheckLogo() { return layoutAtual()->getButtonMapCheckLogo(); }
    static QString getButtonRouteLogo() { return layoutAtual()->getButtonRouteLogo(); }
    static QString getButtonLocalLogo() { return layoutAtual()->getButtonLocalLogo(); }
    static QString getButtonVoltarLogo() { return layoutAtual()->getButtonVoltarLogo(); }
    static QString getButtonFacebookLogo() { return layoutAtual()->getButtonFacebookLogo(); }
    static quint32 getFontColorForDarkPages() { return layoutAtual()->getFontColorForDarkPages(); }
    static QString getIconeBlogueiraFavoritada() { return layoutAtual()->getIconeBlogueiraFavoritada(); }
    static QString getIconeBlogueiraNFavoritada() { return layoutAtual()->getIconeBlogueiraNFavoritada(); }
    // The counterpart of getFontColorForDarkPages: 0x6E6E6E for text on light pages against
    // 0xFFFFFF on dark ones. The caller has to know which kind of page it draws, since nothing
    // here chooses between them.
    static quint32 getFontColorForLightPages() { return layoutAtual()->getFontColorForLightPages(); }
    static quint32 getFontColorForTextInput() { return layoutAtual()->getFontColorForTextInput(); }
    static quint32 getRendererMenuBackgroundColor() { return layoutAtual()->getRendererMenuBackgroundColor(); }
    static quint32 getVerticalMenuBackgroundSelectedColor()
    {
        return layoutAtual()->getVerticalMenuBackgroundSelectedColor();
    }
    // Start and end are both 0xAA832D in the network profile, so a gradient drawn between them is
    // a flat colour. To get a visible gradient, the two overrides in LayoutUtilsQuelvo must
    // differ.
    static quint32 getVerticalMenuBackgroundGradientStartColor()
    {
        return layoutAtual()->getVerticalMenuBackgroundGradientStartColor();
    }
    static quint32 getVerticalMenuBackgroundGradientEndColor()
    {
        return layoutAtual()->getVerticalMenuBackgroundGradientEndColor();
    }

signals:
    // Sent by every instance after each "layoutAtual" notice on staticEventDispatcher.
    void layoutAtualChanged();

private:
    // For QML: the new profile belongs to the JavaScript engine, which frees it.
    LayoutUtilsCasca *newLayoutAtual() const;
};
