/*
 * Asks the server for the tutorial's posts and shows them one at a time, the current post's
 * children filling the carousel. The result and fault handlers are set before creationComplete
 * sends the request; answer stores the posts, and vertical swipes step through them by way of
 * show. Closing stores "0" under the first-run key, then pushes the edition's home screen.
 */
#include "views/viewvelisatutorial.h"

#include <QLocale>
#include <QRandomGenerator>

#include "components/carrosseltutorial.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "platform/resourcebundle.h"
#include "platform/viewnavigator.h"
#include "quelvo.h"
#include "utils/joomlautils.h"
#include "utils/sessioncookieutils.h"
#include "utils/sessionkeys.h"
#include "views/viewnames.h"

ViewVelisaTutorial::ViewVelisaTutorial(QObject *parent)
    : View(parent), m_lista(new CarrosselTutorial(this)), m_datasourceXML(HTTPServiceOrvani::create())
{
    m_datasourceXML->onResult(this, [this](const QVariant &result) { answer(result); });
    m_datasourceXML->onFault(this, [](const QVariantMap &) {
        if (quelvo *app = quelvo::instance())
            app->setPopupWaiting(false);
    });
}

ViewVelisaTutorial::~ViewVelisaTutorial() = default;

void ViewVelisaTutorial::creationComplete()
{
    quelvo *app = quelvo::instance();
    // In the app's first run the back button stays out of the way until the next view change.
    if (app && JoomlaUtils::firstAccess() != QLatin1String("0")) {
        app->btnVoltar()->setVisible(false);
        app->btnVoltar()->setEnabled(false);
    }
    RequestUrl url = JoomlaUtils::requestFrame(QStringLiteral("tutorial"));
    url.add(JoomlaUtils::getUserCredentialPairs());
    // A new random number makes the address differ with each request, so a cache that goes by
    // address does not answer it.
    url.add(QStringLiteral("sem_pre_nao"),
            QString::number(QRandomGenerator::global()->generateDouble(), 'f', QLocale::FloatingPointShortest));
    url.add(QStringLiteral("apptype"),
            JoomlaUtils::isVelisa() ? QStringLiteral("velisadurvane") : QStringLiteral("quelvo"));
    const QStringList chain = ResourceBundle::instance()->localeChain();
    // value(0) gives an empty text when the locale chain is empty, where at(0) would fail.
    url.add(QStringLiteral("lang"), chain.value(0));
    m_datasourceXML->setUrl(url);
    m_datasourceXML->send();
}

void ViewVelisaTutorial::answer(const QVariant &result)
{
    if (quelvo *app = quelvo::instance())
        app->setPopupWaiting(false);
    const QList<PostRecord> posts = feedrecords::readPosts(result);
    // An answer without posts leaves the list and the shown post as they were.
    if (posts.isEmpty())
        return;
    m_posts = posts;
    if (m_index < m_posts.size())
        show(m_index);
}

void ViewVelisaTutorial::show(int index)
{
    // The index must lie inside m_posts, because at() requires it.
    m_index = index;
    m_itemAtual = m_posts.at(index);
    m_lista->setDataProvider(m_itemAtual->filhos);
    emit itemAtualChanged();
}

void ViewVelisaTutorial::lista_gestureSwipeHandler(int offsetX, int offsetY)
{
    Q_UNUSED(offsetX);
    if (m_posts.isEmpty())
        return;
    // Going back stops at the first post, going forward wraps. With three posts, -1 at index 2
    // tests 3 < 3 and shows index 0, while 1 at index 0 does nothing.
    if (offsetY == 1 && m_index > 0)
        show(m_index - 1);
    else if (offsetY == -1)
        show(m_index + 1 < m_posts.size() ? m_index + 1 : 0);
}

void ViewVelisaTutorial::closeTutorial()
{
    SessionCookieUtils::setCookieVal(SessionKeys::kFirst, QStringLiteral("0"));
    if (quelvo *app = quelvo::instance())
        app->mainvn()->pushView(JoomlaUtils::isVelisa() ? ViewNames::kViewVelisaFotos : ViewNames::kViewQuelvoHome);
}
