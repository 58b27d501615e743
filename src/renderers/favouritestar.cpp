/*
 * Sends favourite requests through one HTTP service and turns each outcome into a state change or
 * a message to the user. send() starts a request, and the handlers set in the constructor take
 * over: answer() sorts what came back, while a fault goes to requestFailed(). Two helpers do
 * similar work for lists.
 */
#include "renderers/favouritestar.h"

#include "components/home/homerecords.h"
#include "components/kesto/dialog/alert.h"
#include "components/kesto/http_request/httpserviceorvani.h"
#include "utils/layoututils.h"

FavouriteStar::FavouriteStar(QObject *parent) : QObject(parent), m_service(HTTPServiceOrvani::create())
{
    m_service->onResult(this, [this](const QVariant &a) { answer(a); });
    m_service->onFault(this, [this](const QVariantMap &) {
        requestFailed();
        showMessage(qtTrId("FALHA_CONEXAO"));
    });
}

FavouriteStar::~FavouriteStar() = default;

QString FavouriteStar::starIcon(bool favourite)
{
    return favourite ? LayoutUtils::getIconeBlogueiraFavoritada() : LayoutUtils::getIconeBlogueiraNFavoritada();
}

void FavouriteStar::showMessage(const QString &text)
{
    Alert::showMessage(text.toLower());
}

bool FavouriteStar::listAnswerRead(homerecords::Outcome outcome)
{
    // A list that was read gives true and no message; the other two outcomes show their text and
    // give false.
    if (outcome == homerecords::Outcome::Empty)
        showMessage(qtTrId("ERRO_BUSCA2"));
    else if (outcome == homerecords::Outcome::Unreadable)
        showMessage(qtTrId("ERRO_BUSCA1"));
    return outcome == homerecords::Outcome::Read;
}

bool FavouriteStar::followList(bool empty, const QString &emptyText, bool *visible, QString *text)
{
    const QString shown = empty ? emptyText : QString();
    // With both values unchanged nothing is written and false comes back, so the caller can skip
    // its change notification.
    if (empty == *visible && shown == *text)
        return false;
    *visible = empty;
    *text = shown;
    return true;
}

void FavouriteStar::send(const RequestUrl &url)
{
    m_service->setUrl(url);
    m_service->send();
}

void FavouriteStar::answer(const QVariant &answer)
{
    // Runs before the answer is read, so it also happens for empty and unreadable ones.
    answerArrived();
    const homerecords::FavouriteAnswer read = homerecords::readFavourite(answer);
    switch (read.outcome) {
    case homerecords::Outcome::Empty:
        showMessage(qtTrId("ERRO_CODIGO_2"));
        break;
    case homerecords::Outcome::Unreadable:
        showMessage(qtTrId("ERRO_CODIGO_1"));
        break;
    case homerecords::Outcome::Read:
        favouriteAnswered(read.favoritada);
        break;
    }
}
