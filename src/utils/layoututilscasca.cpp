/*
 * Turns writes to the skin and the two button logos into notices. Each setter passes announceWrite
 * the property's name, the getter's present answer and the written value, and propertyChangeData
 * packs them into the map that is dispatched. The getters are virtual, so a derived profile's
 * override supplies the old value.
 */
#include "utils/layoututilscasca.h"

#include "components/imageorvani_01.h"
#include "events/appevents.h"

LayoutUtilsCasca::LayoutUtilsCasca(QObject *parent) : EventDispatcher(parent) {}

QVariantMap LayoutUtilsCasca::propertyChangeData(const QString &property, const QVariant &oldValue,
                                                 const QVariant &newValue)
{
    return {{QStringLiteral("kind"), QStringLiteral("update")},
            {QStringLiteral("property"), property},
            {QStringLiteral("oldValue"), oldValue},
            {QStringLiteral("newValue"), newValue}};
}

QUrl LayoutUtilsCasca::getImageSkin() const
{
    return ImageOrvani_01::plainImageSkin();
}

void LayoutUtilsCasca::setImageSkin(const QUrl &skin)
{
    announceWrite(QStringLiteral("getImageSkin"), getImageSkin(), skin);
}

void LayoutUtilsCasca::setButtonMenuLogo(const QString &path)
{
    announceWrite(QStringLiteral("getButtonMenuLogo"), getButtonMenuLogo(), path);
}

void LayoutUtilsCasca::setButtonVoltarLogo(const QString &path)
{
    announceWrite(QStringLiteral("getButtonVoltarLogo"), getButtonVoltarLogo(), path);
}

void LayoutUtilsCasca::announceWrite(const QString &property, const QVariant &current, const QVariant &written)
{
    // As no write is kept, sending the same differing path twice announces it twice, both times
    // with the getter's answer as the old value.
    if (written == current || !hasEventListener(AppEvents::kPropertyChange))
        return;
    dispatchEvent(AppEvents::kPropertyChange, propertyChangeData(property, current, written));
}
