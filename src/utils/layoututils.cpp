#include "utils/layoututils.h"

#include "events/appevents.h"
#include "utils/layoututilsquelvo.h"

#include <QJSEngine>

LayoutUtils::LayoutUtils(QObject *parent) : QObject(parent)
{
    staticEventDispatcher()->addEventListener(AppEvents::kPropertyChange, this, [this](AppEvent &e) {
        if (e.data().toMap().value(QStringLiteral("property")).toString() == QLatin1String("layoutAtual"))
            emit layoutAtualChanged();
    });
}

std::unique_ptr<LayoutUtilsCasca> LayoutUtils::layoutAtual()
{
    // The one place that chooses the profile.
    return std::make_unique<LayoutUtilsQuelvo>();
}

void LayoutUtils::setLayoutAtual(LayoutUtilsCasca *profile)
{
    const std::unique_ptr<LayoutUtilsCasca> previous = layoutAtual();
    staticEventDispatcher()->dispatchEvent(
        AppEvents::kPropertyChange, LayoutUtilsCasca::propertyChangeData(QStringLiteral("layoutAtual"),
                                                                         QVariant::fromValue<QObject *>(previous.get()),
                                                                         QVariant::fromValue<QObject *>(profile)));
}

EventDispatcher *LayoutUtils::staticEventDispatcher()
{
    static EventDispatcher dispatcher;
    return &dispatcher;
}

LayoutUtilsCasca *LayoutUtils::newLayoutAtual() const
{
    // release gives up the C++ ownership, so that the JavaScript engine named on the next line is
    // the sole owner.
    LayoutUtilsCasca *profile = layoutAtual().release();
    QJSEngine::setObjectOwnership(profile, QJSEngine::JavaScriptOwnership);
    return profile;
}
