/*
 * Supplies the texts, logo and colour of the screen that asks for an update. The two texts are
 * empty until creationComplete fills them and emits textsChanged, so bindings made earlier read
 * them again then.
 */
#include "views/viewtampa.h"

#include "utils/joomlautils.h"
#include "utils/layoututils.h"

QString ViewTampa::getAppLogo() const
{
    return LayoutUtils::imageMainLogo();
}

QColor ViewTampa::corDinamica() const
{
    return QColor::fromRgb(JoomlaUtils::isVelisa() ? 0xF1EEE7 : 0xFFFFFF);
}

void ViewTampa::creationComplete()
{
    m_tampatxt = QStringLiteral("Olá! Para continuar navegando pelo aplicativo, atualize sua versão. Incluímos várias "
                                "funcionalidades pra facilitar ainda mais a usabilidade.");
    m_versaotxt = QStringLiteral("Sua versão atual: ") + JoomlaUtils::minhaVersao();
    emit textsChanged();
}
