/*
 * Turns header taps and searches into navigation: a tab pushes its feed, or refreshes it when it
 * is already on top, and Enter in the search box hands the text to the top screen. The post
 * identity held here travels with the pushed feeds. Resizes of the icon row give the unit for the
 * layout.
 */
#include "components/header/headervelisadurvane.h"

#include "components/kesto/dialog/alert.h"
#include "platform/viewnavigator.h"
#include "quelvo.h"
#include "views/viewnames.h"

#include <QVariantMap>
#include <cmath>

using namespace Qt::StringLiterals;

headerVelisaDurvane::headerVelisaDurvane(QObject *parent)
    : QObject(parent), m_btnFotos(new DisablableDrawnButton(this)), m_btnVideos(new DisablableDrawnButton(this)),
      m_caixaBusca(new TextInputRestrictVelisaDurvane(this))
{
    connect(m_btnFotos, &DrawnButton::clicked, this, &headerVelisaDurvane::btnFotos_clickHandler);
    connect(m_btnVideos, &DrawnButton::clicked, this, &headerVelisaDurvane::btnVideos_clickHandler);
    connect(m_caixaBusca, &TextInputRestrictVelisaDurvane::enter, this, &headerVelisaDurvane::busca);
}

void headerVelisaDurvane::setNavigator(ViewNavigator *navigator)
{
    m_navigator = navigator;
}

void headerVelisaDurvane::setApplicationSize(ApplicationSize applicationSize)
{
    m_applicationSize = std::move(applicationSize);
}

ViewNavigator *headerVelisaDurvane::navigator() const
{
    // A navigator set on the header wins over the app's main one. The result can be null, so
    // busca() and tab() check it before use.
    if (m_navigator)
        return m_navigator;
    const quelvo *app = quelvo::instance();
    return app ? app->mainvn() : nullptr;
}

void headerVelisaDurvane::setTipo_elemento(const QString &value)
{
    if (value == m_tipo_elemento)
        return;
    m_tipo_elemento = value;
    emit postChanged();
}

void headerVelisaDurvane::setId_blogueira(const QString &value)
{
    if (value == m_id_blogueira)
        return;
    m_id_blogueira = value;
    emit postChanged();
}

void headerVelisaDurvane::setId_elemento(const QString &value)
{
    if (value == m_id_elemento)
        return;
    m_id_elemento = value;
    emit postChanged();
}

void headerVelisaDurvane::setTem_video(bool value)
{
    if (value != m_tem_video) {
        m_tem_video = value;
        emit tem_videoChanged();
    }
    // Outside the comparison on purpose: the first call must set the button even when the value
    // equals the member's starting one.
    m_btnVideos->setIs_enabled(value);
}

void headerVelisaDurvane::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    emit visibleChanged();
}

void headerVelisaDurvane::setBtnVideosVisible(bool visible)
{
    if (visible == m_btnVideosVisible)
        return;
    m_btnVideosVisible = visible;
    emit btnVideosVisibleChanged();
}

int headerVelisaDurvane::unitFor(const QSizeF &application, qreal rowWidth)
{
    qreal base = application.width();
    // Uses the app's short side: 410 by 800 with a row of 410 takes the width, 800 by 410 with a
    // row of 800 takes the height, and both give 32.8, floored to 32.
    if (application.height() < rowWidth)
        base = application.height();
    return int(std::floor(base * 0.08));
}

void headerVelisaDurvane::hgroup1_resizeHandler(qreal rowWidth)
{
    m_rowWidth = rowWidth;
    QSizeF application;
    if (m_applicationSize) {
        application = m_applicationSize();
    } else if (const quelvo *app = quelvo::instance()) {
        application = QSizeF(app->width(), app->height());
    }
    const int unit = unitFor(application, rowWidth);
    if (unit == m_unit)
        return;
    m_unit = unit;
    emit unitChanged();
}

void headerVelisaDurvane::busca()
{
    const QString text = m_caixaBusca->text();
    QString term = text;
    const qsizetype space = term.indexOf(u' ');
    // Only the first space is dropped, and only for the length test: "a b c" counts as the four
    // characters "ab c". The screen still gets the text as typed.
    if (space >= 0)
        term.remove(space, 1);
    if (term.size() < kMinimumSearchLength) {
        Alert::showMessage(qtTrId("BUSCA_COM_MAIS_QUE_3_CHARS"));
        return;
    }
    ViewNavigator *stack = navigator();
    // With no navigator or no active screen the search ends here without a message.
    if (View *top = stack ? stack->activeView() : nullptr)
        top->atualiza(text);
}

void headerVelisaDurvane::btnFotos_clickHandler()
{
    tab(ViewNames::kViewVelisaFotos);
}

void headerVelisaDurvane::btnVideos_clickHandler()
{
    tab(ViewNames::kViewVelisaVideos);
}

void headerVelisaDurvane::tab(QLatin1String feed)
{
    ViewNavigator *stack = navigator();
    if (!stack)
        return;
    View *top = stack->activeView();
    // Refreshing the feed already on top avoids stacking a copy of it. The marker goes through the
    // same atualiza() that carries search texts.
    if (top && top->className() == feed) {
        top->atualiza(QString::fromLatin1(kVimDoHeadear));
        return;
    }
    stack->pushView(feed, QVariantMap{{u"tipo_elemento"_s, m_tipo_elemento},
                                      {u"id_blogueira"_s, m_id_blogueira},
                                      {u"visao_salvo"_s, QString::fromLatin1(kVimDoHeadear)}});
}
