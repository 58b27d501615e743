/*
 * Fills both paragraphs from the translations when the screen is made, then announces them with a
 * single signal.
 */
#include "views/viewsobrevelisa.h"

#include "utils/layoututils.h"

QString ViewSobreVelisa::getAppLogo() const
{
    return LayoutUtils::imageMainLogo();
}

void ViewSobreVelisa::creationComplete()
{
    m_paragrafo1 = QStringLiteral("\r\t") + qtTrId("SOBRE_VELISA_PARAGRAFO_1");
    m_paragrafo2 = QStringLiteral("\r\t") + qtTrId("SOBRE_VELISA_PARAGRAFO_2");
    emit paragraphsChanged();
}
