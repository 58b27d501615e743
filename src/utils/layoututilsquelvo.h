/*
 * Replaces the tutorial background, the main logo, the accent colours, two button icons and the
 * image skin; a getter not listed here falls through to the base constant.
 * LayoutUtils::layoutAtual creates this class, so an edit here shows at the next read.
 */
#pragma once
// The network profile, in force for both editions. It overrides the values that differ from the base.

#include "utils/layoututilscasca.h"

class LayoutUtilsQuelvo : public LayoutUtilsCasca
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Theme profiles are read through LayoutUtils.layoutAtual.")

public:
    explicit LayoutUtilsQuelvo(QObject *parent = nullptr);

    quint32 getColorTutorialPageBackground() const override { return 0xFFFFFFu; }
    // The same file that the base names in imageMainQuelvo; if it is renamed, both must change.
    QString imageMainLogo() const override { return QStringLiteral("images/logos/main_logo_quelvo.png"); }
    quint32 getAppButtonSignup() const override { return 0xAA832Du; }
    quint32 getActionBarButtonBackgroundDefaultColor() const override { return 0xAA832Du; }
    // Normal and pressed backgrounds are the same colour here, unlike in the base.
    quint32 getButtonBackgroundDefaultColor() const override { return 0xAA832Du; }
    quint32 getButtonBackgroundDownDefaultColor() const override { return 0xAA832Du; }
    QString getButtonMenuLogo() const override { return QStringLiteral("images/icons/buttons/icone_menu_quelvo.png"); }
    QString getButtonVoltarLogo() const override
    {
        return QStringLiteral("images/icons/buttons/icone_voltar_quelvo.png");
    }
    quint32 getRendererMenuBackgroundColor() const override { return 0xAA832Du; }
    quint32 getVerticalMenuBackgroundSelectedColor() const override { return 0xAA832Du; }
    // Matches the end colour, so the gradient is flat.
    quint32 getVerticalMenuBackgroundGradientStartColor() const override { return 0xAA832Du; }
    quint32 getVerticalMenuBackgroundGradientEndColor() const override { return 0xAA832Du; }
    // skinQuelvoImage.
    QUrl getImageSkin() const override;
};
